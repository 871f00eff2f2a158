/*
 * Edits the single row that holds the card's back message and logo, moving it between the entity's
 * dataset and the window. FormShow loads the row and mostrarLinha displays it, but only while the
 * dataset is browsing, so that typing is not overwritten. novo and editar open the row, salvar and
 * excluir each change it inside one transaction, and cancelar gives it up. A newly chosen logo
 * waits in FLogo, apart from the preview in Image1, until salvar passes it on.
 */
#include "Form.Configurar.Carteira.h"
#include "Botoes.Rodape.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QBuffer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

// The grid model starts without a dataset; FormShow hands it to listarGrid before anything is
// displayed.
TFormConfigurarCarteira::TFormConfigurarCarteira(QWidget *parent)
    : TFormModeloBase(parent), DataSource1(std::make_unique<GridModel>(nullptr))
{
    setObjectName(QStringLiteral("form_configurarCarteira"));
    setWindowTitle(QStringLiteral("Configurar carteirinha"));
    resize(620, 430);
    Panel1->show();

    auto *layout = new QVBoxLayout(corpo());
    Label1 = new QLabel(QStringLiteral("Mensagem para ser impressa no verso (Até 255 caracteres)"), corpo());
    Label1->setObjectName(QStringLiteral("Label1"));
    Memo1 = new QPlainTextEdit(corpo());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMinimumHeight(90);
    Memo1->setMaximumHeight(120);
    Label1->setBuddy(Memo1);
    // Lets eventFilter see the memo's key presses, which drive the character counter.
    Memo1->installEventFilter(this);
    // A paste longer than the column is cut where the column ends.
    conectar(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // Setting the shortened text fires textChanged again; that inner call finds the length
        // within the limit and returns, so it does not loop. A paste that makes 300 characters is
        // cut to the first 255.
        const QString texto = Memo1->toPlainText();
        if (texto.size() <= kTamanhoMensagem)
            return;
        Memo1->setPlainText(texto.left(kTamanhoMensagem));
        // setPlainText puts the cursor back at the start, so it is moved to the end for typing to
        // go on from there.
        Memo1->moveCursor(QTextCursor::End);
    });
    lblTotalCaracteres = new QLabel(QStringLiteral("Total carcteres : 00"), corpo());
    lblTotalCaracteres->setObjectName(QStringLiteral("lblTotalCaracteres"));
    layout->addWidget(Label1);
    layout->addWidget(Memo1);
    layout->addWidget(lblTotalCaracteres);

    GroupBox1 = new QGroupBox(QStringLiteral("Logo da carteira"), corpo());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *grupo = new QHBoxLayout(GroupBox1);
    Image1 = new QLabel(GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // A fixed size, because the logo is scaled to this label's size and must not make the window
    // grow.
    Image1->setFixedSize(200, 110);
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);
    auto *botoesLogo = new QVBoxLayout;
    btnLocalizar = new QPushButton(QStringLiteral("Localizar"), GroupBox1);
    btnLocalizar->setObjectName(QStringLiteral("btnLocalizar"));
    btnLimpar = new QPushButton(QStringLiteral("Limpar"), GroupBox1);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    botoesLogo->addWidget(btnLocalizar);
    botoesLogo->addWidget(btnLimpar);
    botoesLogo->addStretch();
    grupo->addWidget(Image1);
    grupo->addLayout(botoesLogo);
    grupo->addStretch();
    layout->addWidget(GroupBox1);
    layout->addStretch();

    // The footer buttons appear in the order of these calls, and the stretch after them keeps them
    // together.
    const BotoesRodape botao(Panel2, layoutBotoes());
    btnNovo = botao(QStringLiteral("Novo"), "btnNovo");
    btnSalvar = botao(QStringLiteral("Salvar"), "btnSalvar");
    btnEditar = botao(QStringLiteral("Editar"), "btnEditar");
    btnExcluir = botao(QStringLiteral("Excluir"), "btnExcluir");
    btnCancelar = botao(QStringLiteral("Cancelar"), "btnCancelar");
    layoutBotoes()->addStretch();

    conectar(btnNovo, &QPushButton::clicked, this, &TFormConfigurarCarteira::novo);
    conectar(btnSalvar, &QPushButton::clicked, this, &TFormConfigurarCarteira::salvar);
    conectar(btnEditar, &QPushButton::clicked, this, &TFormConfigurarCarteira::editar);
    conectar(btnExcluir, &QPushButton::clicked, this, &TFormConfigurarCarteira::excluir);
    conectar(btnCancelar, &QPushButton::clicked, this, &TFormConfigurarCarteira::cancelar);
    conectar(btnLocalizar, &QPushButton::clicked, this, &TFormConfigurarCarteira::localizar);
    conectar(btnLimpar, &QPushButton::clicked, this, &TFormConfigurarCarteira::limpar);

    FEntity = TEntityConfigurarCarteira::New();
}

TFormConfigurarCarteira::~TFormConfigurarCarteira() = default;

void TFormConfigurarCarteira::FormShow()
{
    TFormModeloBase::FormShow();
    // The list is loaded before the signal is connected, so the row that is already current raises
    // no call; the direct mostrarLinha below shows it.
    FEntity->listarGrid(DataSource1.get());
    conectar(&FEntity->dados(), &DataSet::currentChanged, this, [this] { mostrarLinha(); });
    mostrarLinha();
}

// Both an insert and an edit count as pending; a closed dataset does not.
bool TFormConfigurarCarteira::edicaoPendente() const
{
    const DataSet &ds = FEntity->dados();
    return ds.active() && ds.state() != DataSet::State::Browse;
}

bool TFormConfigurarCarteira::eventFilter(QObject *watched, QEvent *event)
{
    // The counter tells what the memo held when the key went down.
    if (watched == Memo1 && event->type() == QEvent::KeyPress)
        lblTotalCaracteres->setText(QStringLiteral("Total carcteres: ") + QString::number(Memo1->toPlainText().size()));
    // The event is passed on, so counting never swallows the key.
    return TFormModeloBase::eventFilter(watched, event);
}

// Tells whether the configuration already exists: novo refuses when it does, while editar and
// excluir do nothing when it does not.
bool TFormConfigurarCarteira::haLinha() const
{
    DataSet &ds = FEntity->dados();
    return ds.active() && !ds.isEmpty();
}

void TFormConfigurarCarteira::mostrarLinha()
{
    DataSet &ds = FEntity->dados();
    // While a row is being inserted or edited the boxes hold the user's text, so a change signal
    // from the dataset must not refill them.
    if (!ds.active() || ds.state() != DataSet::State::Browse)
        return;
    // With no row both boxes are emptied, which also clears what was on show before a deletion.
    const bool linha = !ds.isEmpty();
    Memo1->setPlainText(linha ? ds.fieldByName(Tab::CONFIG_CARTEIRA::MENSAGEM).asString() : QString());
    mostrarLogo(linha ? ds.fieldByName(Tab::CONFIG_CARTEIRA::LOGO).asBytes() : QByteArray());
}

void TFormConfigurarCarteira::mostrarLogo(const QByteArray &bytes)
{
    QPixmap logo;
    // Missing bytes and bytes that are not a readable image end the same way, with an empty frame
    // and no error.
    if (bytes.isEmpty() || !logo.loadFromData(bytes)) {
        Image1->clear();
        return;
    }
    // The proportions are kept within the 200 by 110 box: an 800 by 220 logo is shown as 200 by
    // 55, and a square one as 110 by 110.
    Image1->setPixmap(logo.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFormConfigurarCarteira::novo()
{
    // Only one configuration may exist. Abort must leave the method here, as nothing else stops
    // the insert below.
    if (haLinha()) {
        Msg::warning(QStringLiteral("ATENÇÃO! Não é possível ter mais de uma configuração cadastradas"));
        Abort();
    }
    Memo1->setFocus();
    FEntity->inserir();
    // Cleared by hand, since mostrarLinha does nothing once the dataset is inserting.
    Memo1->clear();
    Image1->clear();
    lblCaption->setText(windowTitle() + QStringLiteral(" -> Inserindo*"));
}

void TFormConfigurarCarteira::editar()
{
    if (!haLinha())
        return;
    FEntity->editar();
    Memo1->setFocus();
    lblCaption->setText(windowTitle() + QStringLiteral(" -> Editando*"));
}

void TFormConfigurarCarteira::salvar()
{
    // The row is one operation: kept whole or not at all; the entity reports
    // a failure once it has ended.
    {
        Database::Transaction operacao;
        // The logo is passed by address only when FLogo holds an image; otherwise the entity
        // receives a null pointer and has to accept it.
        FEntity->getMENSAGEM(Memo1).getLOGO(FLogo.vazia() ? nullptr : &FLogo).gravar();
        operacao.commit();
    }
    // An exception in the block skips these lines, so the caption still says that the row is being
    // inserted or edited.
    lblCaption->setText(windowTitle());
    mostrarLinha();
}

void TFormConfigurarCarteira::excluir()
{
    if (!haLinha())
        return;
    // The question comes before the operation opens.
    if (!FEntity->opConfirmarExclusao())
        return;
    // Declared outside the block so that the result outlives the transaction; the window is
    // refreshed only after the commit and only for a real deletion.
    bool excluiu = false;
    {
        Database::Transaction operacao;
        excluiu = FEntity->opExcluir();
        operacao.commit();
    }
    if (excluiu) {
        Image1->clear();
        mostrarLinha();
    }
}

void TFormConfigurarCarteira::cancelar()
{
    DataSet &ds = FEntity->dados();
    // With nothing being edited the button has no effect.
    if (ds.active() && ds.state() != DataSet::State::Browse) {
        FEntity->cancelar();
        // Needs the dataset back in browse state: it then restores the stored message and logo
        // over what was typed.
        mostrarLinha();
    }
}

void TFormConfigurarCarteira::localizar()
{
    const QString arquivo = Dialogs::instance().openFileName(
        QStringLiteral("Selecionar logo da carteira"), QStringLiteral("Imagens JPEG (*.jpg *.jpeg)"));
    if (arquivo.isEmpty())
        return;
    QImageReader leitor(arquivo);
    const QImage imagem = leitor.read();
    // Thrown before FLogo is touched, so a file that cannot be read leaves the earlier choice and
    // preview in place.
    if (imagem.isNull())
        throw Exception(
            QStringLiteral("ERRO! Não foi possível carregar a imagem %1: %2").arg(arquivo, leitor.errorString()));
    // The picture is encoded again as JPEG in memory at its full size; the scaling below is only
    // for the preview and does not reach the saved bytes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    FLogo.bytes = buffer.data();
    Image1->setPixmap(QPixmap::fromImage(imagem).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Empties the preview and the waiting image only; the row itself is not touched here.
void TFormConfigurarCarteira::limpar()
{
    Image1->clear();
    FLogo = ImagemJpeg();
}
