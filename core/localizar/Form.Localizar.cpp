/*
 * One search window serves many tables: a key picks an entry in a fixed list, and that entry
 * supplies the title and the lookup class. Preparing stores the key and captions, the first show
 * runs FormShow and then listar, and listar hands the model to a new lookup that fills the grid.
 * Confirming a row copies its values into result fields or into a student window's holder, then
 * closes the dialog as accepted. The grid's model points into a dataset that lives with FEntity,
 * so the model must let go of it before FEntity is replaced or destroyed.
 */
#include "Form.Localizar.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "Classe.Entity.Cadastro.Aluno.Dados.Interessados.h"
#include "Classe.Localizar.Alunos.h"
#include "Classe.Localizar.Consultor.h"
#include "Classe.Localizar.Dias.h"
#include "Classe.Localizar.Horarios.h"
#include "Classe.Localizar.Interessados.h"
#include "Classe.Localizar.Marketing.h"
#include "Classe.Localizar.Materias.Escolares.h"
#include "Classe.Localizar.Modulos.h"
#include "Classe.Localizar.Motivos.h"
#include "Classe.Localizar.Pacote.h"
#include "Classe.Localizar.Professor.h"
#include "Classe.Localizar.Responsavel.h"
#include "Classe.Localizar.Sala.h"
#include "Classe.Localizar.Turmas.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QAction>
#include "Caixa.Pesquisa.h"
#include "Colunas.h"
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// One looked-up table: its key, the title shown, whether an empty search box
// lists every row, and its lookup class.
struct Tabela
{
    QString chave;
    QString titulo;
    bool listaSemTexto;
    // A plain function pointer, so the list of tables costs no lookups: one is built only when
    // listar calls this.
    std::shared_ptr<iLocalizacao> (*criar)();
};

// Gives every lookup class a function of one and the same type, which is what Tabela::criar can
// hold.
template <class T> std::shared_ptr<iLocalizacao> nova() { return T::New(); }

// Finds the entry by exact, case-sensitive comparison, so responsavel_aluno must be passed in
// lower case. An unknown key gives nullptr, which each caller has to test. The pointer stays good
// for the whole run because the list is static and constant.
const Tabela *procurarTabela(const QString &chave)
{
    static const QList<Tabela> tabelas{
        {QStringLiteral("DIAS"), QStringLiteral("Localizar dias de aula"), true, &nova<TEntityPesquisarDias>},
        {QStringLiteral("HORARIOS_AULAS"), QStringLiteral("Localizar horários aulas"), true,
            &nova<TEntityPesquisarHorarios>},
        {QStringLiteral("SALA"), QStringLiteral("Localizar Sala"), true, &nova<TEntityPesquisarSala>},
        {QStringLiteral("CADASTRO_PROFESSORES"), QStringLiteral("Localizar professores"), true,
            &nova<TEntityPesquisarProfessor>},
        {QStringLiteral("PACOTE"), QStringLiteral("Localizar pacote"), true, &nova<TClasseEntityLocalizarPacote>},
        {QStringLiteral("MARKETING"), QStringLiteral("Localizar marketing"), true,
            &nova<TClasseEntityLocalizarMarketing>},
        {QStringLiteral("TURMAS"), QStringLiteral("Localizar turmas"), true, &nova<TClasseEntityLocalizarTurmas>},
        {QStringLiteral("CADASTRO_ALUNO"), QStringLiteral("Localizar aluno"), true, &nova<TEntityPesquisarAlunos>},
        {QStringLiteral("INTERESSADOS"), QStringLiteral("Localizar interessados"), false,
            &nova<TEntityPesquisarInteressados>},
        {QStringLiteral("responsavel_aluno"), QStringLiteral("Localizar responsável"), false,
            &nova<TEntityPesquisarResponsavel>},
        {QStringLiteral("CONSULTORES"), QStringLiteral("Localizar Consultores"), true,
            &nova<TEntityPesquisarConsultor>},
        {QStringLiteral("MODULOS"), QStringLiteral("Localizar Modulos / Cursos"), true, &nova<TEntityPesquisarModulos>},
        {QStringLiteral("MATERIAIS_ESCOLARES"), QStringLiteral("Localizar Materiais Escolares"), true,
            &nova<TEntityPesquisarMateriais>},
        {QStringLiteral("MOTIVOS_CANC_DESIST"), QStringLiteral("Localizar Motivos"), true,
            &nova<TEntityPesquisarMotivos>},
    };
    for (const Tabela &t : tabelas)
        if (t.chave == chave)
            return &t;
    return nullptr;
}

// The column readers take the values of the row the dataset stands on at the moment of the call;
// they do not move it.
QString texto(DataSet &linha, const char *coluna) { return linha.fieldByName(QString::fromLatin1(coluna)).asString(); }
int inteiro(DataSet &linha, const char *coluna) { return linha.fieldByName(QString::fromLatin1(coluna)).asInteger(); }
Money dinheiro(DataSet &linha, const char *coluna) { return linha.fieldByName(QString::fromLatin1(coluna)).asMoney(); }
// A date or time left empty is day zero, midnight.
QDate dia(DataSet &linha, const char *coluna)
{
    const QDate d = linha.fieldByName(QString::fromLatin1(coluna)).asDate();
    // The holders therefore get a valid date even from an empty column: 30 December 1899 stands
    // for no date, and code reading the holder has to know that.
    return d.isValid() ? d : QDate(1899, 12, 30);
}
QTime hora(DataSet &linha, const char *coluna)
{
    const QTime t = linha.fieldByName(QString::fromLatin1(coluna)).asTime();
    // After this an empty time and a real midnight look the same to the reader.
    return t.isValid() ? t : QTime(0, 0);
}

QFrame *painel(QWidget *pai, const QString &nome)
{
    auto *p = new QFrame(pai);
    p->setObjectName(nome);
    return p;
}

} // namespace

TFormLocalizarRegistro::TFormLocalizarRegistro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormLocalizarRegistro"));
    setWindowTitle(QStringLiteral("Localizar registro"));
    // Without a frame there is no title bar: lblCaption shows the title, Panel1 does the dragging
    // and the buttons do the closing.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(250.0 / 255.0);
    resize(788, 498);

    auto *fundo = new QVBoxLayout(this);
    fundo->setContentsMargins(0, 0, 0, 0);
    Panel1 = painel(this, QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    // A press that a child ignores, as a plain label does, travels up to Panel1, so the window can
    // be dragged by its caption too. Buttons and edit boxes keep their own presses.
    Panel1->installEventFilter(this);
    fundo->addWidget(Panel1);
    auto *layout = new QVBoxLayout(Panel1);

    auto *topo = new QHBoxLayout;
    lblCaption = new QLabel(Panel1);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont fonte(QStringLiteral("Segoe UI"));
    fonte.setPixelSize(16);
    fonte.setBold(true);
    lblCaption->setFont(fonte);
    QPalette cor = lblCaption->palette();
    cor.setColor(QPalette::WindowText, QColor(215, 26, 73));
    lblCaption->setPalette(cor);
    SpeedButton1 = Controles::botao(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("Voltar"));
    topo->addWidget(lblCaption, 1);
    topo->addWidget(SpeedButton1);
    layout->addLayout(topo);

    Panel2 = painel(Panel1, QStringLiteral("Panel2"));
    auto *faixa = new QHBoxLayout(Panel2);
    faixa->setContentsMargins(0, 0, 0, 0);
    cbPesquisar = new QComboBox(Panel2);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setEditable(true);
    // The chooser is editable, and without this policy pressing Enter in it would add the typed
    // text as a new field. The text can still be something that matches no caption, a case
    // limitarPesquisa has to cope with.
    cbPesquisar->setInsertPolicy(QComboBox::NoInsert);
    cbPesquisar->setToolTip(QStringLiteral("Qual informação deseja buscar?"));
    cbPesquisar->setMinimumContentsLength(20);
    SearchBox2 = new QLineEdit(Panel2);
    SearchBox2->setObjectName(QStringLiteral("SearchBox2"));
    SearchBox2->setToolTip(QStringLiteral("Digite a informação que deseja buscar"));
    QAction *buscar =
        SearchBox2->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    buscar->setObjectName(QStringLiteral("actPesquisar"));
    faixa->addWidget(cbPesquisar);
    faixa->addWidget(SearchBox2, 1);
    layout->addWidget(Panel2);

    // The model starts with no dataset; until listar has run, linhaAtual returns nullptr and
    // choosing does nothing.
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = TFormModeloBase::criarGrade(Panel1, QStringLiteral("DBGrid1"));
    DBGrid1->setFrameShape(QFrame::NoFrame);
    DBGrid1->horizontalHeader()->setSectionsClickable(false);
    DBGrid1->setModel(DataSource1);
    GridModel::bindSelection(DBGrid1, DataSource1);
    // Columns take the width their field asks for, in characters.
    Controles::larguras(DBGrid1, DataSource1);
    layout->addWidget(DBGrid1, 1);

    Panel3 = painel(Panel1, QStringLiteral("Panel3"));
    auto *botoes = new QHBoxLayout(Panel3);
    botoes->setContentsMargins(0, 0, 0, 0);
    SpeedButton2 = Controles::botao(Panel3, QStringLiteral("SpeedButton2"), QStringLiteral("Selecionar"));
    SpeedButton3 = Controles::botao(Panel3, QStringLiteral("SpeedButton3"), QStringLiteral("Cancelar"));
    botoes->addStretch();
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(SpeedButton3);
    layout->addWidget(Panel3);

    FImage = new QLabel(this);
    FImage->setObjectName(QStringLiteral("FImage"));
    FImage->hide();

    // Choosing a field takes the user on to the search box, which then
    // takes no more than that field's column holds.
    connect(cbPesquisar, &QComboBox::currentTextChanged, this, [this] { limitarPesquisa(); });
    connect(cbPesquisar, &QComboBox::currentIndexChanged, this, [this] {
        // The signal also comes from code: the first caption added becomes the current one during
        // preparing, and FormShow changes the index again. An empty caption leaves the focus where
        // it is.
        if (!cbPesquisar->currentText().isEmpty())
            SearchBox2->setFocus();
    });
    // Typing alone does not search. Each listing builds a new lookup, so it waits for Enter or the
    // icon in the box.
    conectar(SearchBox2, &QLineEdit::returnPressed, this, [this] { listar(); });
    conectar(buscar, &QAction::triggered, this, [this] { listar(); });
    conectar(DBGrid1, &QTableView::doubleClicked, this, [this] { selecionarRegistro(); });
    conectar(SpeedButton2, &QPushButton::clicked, this, [this] { selecionarRegistro(); });
    // Leaving this way writes no result field, so after a first use the caller reads zeros and
    // empty texts.
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(SpeedButton3, &QPushButton::clicked, this, &QDialog::reject);
}

TFormLocalizarRegistro::~TFormLocalizarRegistro()
{
    // The grid's model points into the lookup's dataset.
    DataSource1->setDataSet(nullptr);
}

// The key is only stored here, not checked. With an unknown one the window still opens, but keeps
// its general title, lists nothing and ignores every attempt to choose.
void TFormLocalizarRegistro::prepararTabela(
    const QString &item1_Cb, const QString &item2_Cb, const QString &tabela_pesquisa)
{
    // Adding the first caption already fires the chooser's signals. FEntity is still null then, so
    // limitarPesquisa merely lifts the limit. Captions are appended, so a second preparing call
    // would leave the earlier ones in the chooser.
    cbPesquisar->addItems({item1_Cb, item2_Cb});
    FTabela = tabela_pesquisa;
}

void TFormLocalizarRegistro::prepararTabelaAlunos(const QString &item1_Cb, const QString &item2_Cb,
    const QString &item3_cb, const QString &item4_cb, const QString &tabela_pesquisa)
{
    cbPesquisar->addItems({item1_Cb, item2_Cb, item3_cb, item4_cb});
    FTabela = tabela_pesquisa;
}

void TFormLocalizarRegistro::prepararTabelaInteressados(const QString &item1_Cb, const QString &item2_Cb,
    const QString &item3_cb, const QString &tabela_pesquisa, GridModel *value)
{
    Q_UNUSED(value);
    cbPesquisar->addItems({item1_Cb, item2_Cb, item3_cb});
    FTabela = tabela_pesquisa;
}

// Guardians are prepared just as prospects are; only the table key tells listar and
// selecionarRegistro which of the two is meant.
void TFormLocalizarRegistro::prepararTabelaResponsavel(const QString &item1_Cb, const QString &item2_Cb,
    const QString &item3_cb, const QString &tabela_pesquisa, GridModel *value)
{
    prepararTabelaInteressados(item1_Cb, item2_Cb, item3_cb, tabela_pesquisa, value);
}

void TFormLocalizarRegistro::setVisible(bool visible)
{
    // Only a change from hidden to shown centres the window, so a repeated call does not pull back
    // one the user has dragged away.
    if (visible && !isVisible()) {
        // Style and layout are settled first because they can change the size, and the centring
        // below uses rect().
        ensurePolished();
        if (layout())
            layout()->activate();
        // Subtracting the window's own centre gives its top left corner. A 788 by 498 window on a
        // free area of 1920 by 1040 starting at 0,0 has centres 959,519 and 393,248, so it moves
        // to 566,271.
        if (QScreen *s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    QDialog::setVisible(visible);
}

void TFormLocalizarRegistro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for them would reset the chosen field and search again.
    if (event->spontaneous())
        return;
    Controles::nomear(this);
    // A failed first listing is reported; the window still opens, without a list.
    Sinais::executar(this, [this] { FormShow(); });
}

bool TFormLocalizarRegistro::eventFilter(QObject *watched, QEvent *event)
{
    // The window has no frame: its panel drags it.
    if (watched == Panel1 && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle()) {
        // The platform carries out the rest of the drag, so the press is consumed here. The native
        // window must already exist, hence the windowHandle test in the condition.
        windowHandle()->startSystemMove();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormLocalizarRegistro::FormShow()
{
    // Preselects the second caption, not the first; each preparing operation adds at least two. It
    // comes before listar because the search uses the caption current at that moment.
    cbPesquisar->setCurrentIndex(1);
    SearchBox2->setFocus();
    const Tabela *tabela = procurarTabela(FTabela);
    if (!tabela)
        return;
    lblCaption->setText(tabela->titulo);
    listar();
}

// Runs one complete search with a fresh lookup. It is used for the first listing as well as for
// each later search, so nothing from the previous lookup carries over except the caption and text
// on the window.
void TFormLocalizarRegistro::listar()
{
    const Tabela *tabela = procurarTabela(FTabela);
    if (!tabela)
        return;
    // Should the new lookup fail to open, the previous list stays.
    std::shared_ptr<iLocalizacao> entidade = tabela->criar();
    // The model has to be detached before the next line: the assignment can free the old lookup
    // together with the dataset the model still points to.
    DataSource1->setDataSet(nullptr);
    FEntity = std::move(entidade);
    // This needs the new FEntity. Before the first listing there was no lookup to ask about the
    // column, so the box had no limit; changing the caption alone would not set one either.
    limitarPesquisa();
    QString valor = SearchBox2->text();
    // Where an empty box may not list, the return leaves the model without a dataset: the grid is
    // blank and Selecionar has no row to take. The lookup is already in place by then, so the box
    // keeps its column limit.
    if (valor.isEmpty()) {
        // Prospects and guardians are listed only when asked for.
        if (!tabela->listaSemTexto)
            return;
        // In SQL's LIKE this pattern matches any text, so opening the window for SALA with an
        // empty box asks for all its rows.
        valor = QStringLiteral("%");
    }
    // The lookup receives the visible caption, not a column name, so the captions given at
    // preparing must be ones it knows. The model was emptied above, and the list shows only what
    // this call puts there.
    FEntity->pesquisarLegenda(cbPesquisar->currentText(), valor, DataSource1);
}

void TFormLocalizarRegistro::limitarPesquisa()
{
    // The result is null before the first listing and when the caption matches no column, as after
    // free typing in the chooser. The limit is then lifted, so that one left by an earlier field
    // does not remain.
    const Colunas::Coluna *coluna = FEntity ? FEntity->colunaDaLegenda(cbPesquisar->currentText()) : nullptr;
    if (coluna)
        CaixaPesquisa::limitar(SearchBox2, *coluna);
    else
        CaixaPesquisa::liberar(SearchBox2);
}

DataSet *TFormLocalizarRegistro::linhaAtual() const
{
    DataSet *ds = DataSource1->dataSet();
    // Returns the dataset itself, standing on its current row, and not a copy. A caller must take
    // what it needs before the next listing replaces it.
    return ds && ds->active() && !ds->isEmpty() ? ds : nullptr;
}

// Reads the list when called and not when a row was chosen. Closing the dialog leaves the list in
// place, so it works afterwards, but only until the dialog is freed. No row, or a list without
// this column, gives 0.
int TFormLocalizarRegistro::retornarDuracaoMeses() const
{
    DataSet *ds = linhaAtual();
    const Field *f = ds ? ds->findField(QStringLiteral("DURACAO_MESES")) : nullptr;
    return f ? f->asInteger() : 0;
}

Money TFormLocalizarRegistro::retornarValorHora() const
{
    DataSet *ds = linhaAtual();
    const Field *f = ds ? ds->findField(QStringLiteral("VALOR_POR_HORA_AULA")) : nullptr;
    return f ? f->asMoney() : Money();
}

// Stores the chosen row in one of three ways: prospects and guardians go to a holder, cancellation
// reasons are read straight from the row, and the other tables use the lookup's code and name plus
// a few columns of their own.
void TFormLocalizarRegistro::selecionarRegistro()
{
    DataSet *linha = linhaAtual();
    // With no row to take, the window stays open and the results stay as they were.
    if (!linha || !procurarTabela(FTabela))
        return;
    DataSet &ds = *linha;
    if (FTabela == QLatin1String("INTERESSADOS")) {
        // Neither holder branch sets FRetornoCodigo. It remains 0 although the dialog is accepted,
        // so for these two tables a caller cannot use the code to tell whether a row was chosen.
        copiarDadosInteressado(ds);
    } else if (FTabela == QLatin1String("responsavel_aluno")) {
        copiarDadosResponsavel(ds);
    } else if (FTabela == QLatin1String("MOTIVOS_CANC_DESIST")) {
        FRetornoCodigo = inteiro(ds, "ID");
        FRetornarMotivo = texto(ds, "MOTIVO");
    } else {
        // Tested before any result is written, so a refused class leaves nothing half copied and
        // the user can pick another. Only the exact text Nao refuses; an empty value passes.
        if (FTabela == QLatin1String("TURMAS") && texto(ds, "ATIVA") == QLatin1String("Nao")) {
            Msg::error(QStringLiteral("ERRO! Esta turma não esta ativa. Por favor escolha outra turma"));
            return;
        }
        // FEntity cannot be null here: a current row needs a dataset, and the model gets one only
        // in listar, after FEntity is set.
        FRetornoCodigo = FEntity->resultCodigo();
        FRetornoNome = FEntity->resultName();
        if (FTabela == QLatin1String("TURMAS")) {
            FRetornarHorarioTurma = texto(ds, "HORARIOS");
            FRetornarDiaTurma = texto(ds, "DIAS");
            FRetornarCodigoSala = inteiro(ds, "ID_SALA");
        } else if (FTabela == QLatin1String("PACOTE")) {
            // The duration in months doubles as the number of instalments: a row with 12 in
            // DURACAO_MESES gives 12 instalments.
            FRetonarQTDEParcelas = inteiro(ds, "DURACAO_MESES");
            FRetornarValorDoPacote = dinheiro(ds, "VALOR_AVISTA");
            FRetornarValorDoPacoteDesconto = dinheiro(ds, "VALOR_COM_DESCONTO");
            FRetornarValorTotalParcelado = dinheiro(ds, "VALOR_PARCELADO");
            FRetornarValorPorParcela = dinheiro(ds, "VALOR_POR_PARCELA");
        } else if (FTabela == QLatin1String("CADASTRO_ALUNO")) {
            FRetornarCPF = texto(ds, "CPF");
            FRetornarRG = texto(ds, "RG");
            FRetornoMatricula = inteiro(ds, "MATRICULAS");
            FRetornarStatusMatricula = texto(ds, "SITAUCAO_MATRICULA");
            FRetornarIdPacote = inteiro(ds, "ID_PACOTE");
        } else if (FTabela == QLatin1String("MATERIAIS_ESCOLARES")) {
            FRetornoValorMaterial = dinheiro(ds, "VALOR_VENDA");
            FRetornarQuantidadeEstoqueMaterial = inteiro(ds, "QUANTIDADE");
        }
    }
    // Tables with no branch of their own, such as SALA, arrive here with just code and name.
    accept();
}

void TFormLocalizarRegistro::copiarDadosResponsavel(DataSet &linha)
{
    // Without an open student window there is nowhere to put the guardian.
    TClasseDadosResponsavelTemporario *h = TClasseDadosResponsavelTemporario::atual();
    // Only the copying is skipped: selecionarRegistro still accepts and closes the window.
    if (!h)
        return;
    h->NOME = texto(linha, "NOME");
    h->DATA_NASCIMENTO = dia(linha, "DATA_NASCIMENTO");
    h->CPF = texto(linha, "CPF");
    h->RG = texto(linha, "RG");
    h->ORGAO_EXPEDIDOR = texto(linha, "ORGAO_EXPEDIDOR");
    h->ENDERECO = texto(linha, "ENDERECO");
    h->BAIRRO = texto(linha, "BAIRRO");
    h->NUMERO = inteiro(linha, "NUMERO");
    h->COMPLEMENTO = texto(linha, "COMPLEMENTO");
    h->CEP = texto(linha, "CEP");
    h->CIDADE = texto(linha, "CIDADE");
    h->ESTATO = texto(linha, "ESTATO");
    h->TELEFONE = texto(linha, "TELEFONE");
    h->CELULAR = texto(linha, "CELULAR");
    h->WHATSAPP = texto(linha, "WHATSAPP");
    h->EMAIL = texto(linha, "EMAIL");
    h->OBS = texto(linha, "OBS");
    // The picture's format is recognised from the stored bytes; none, or
    // bytes that are no picture, give an empty picture.
    QPixmap foto;
    foto.loadFromData(linha.fieldByName(Tab::CADASTRO_ALUNO::FOTO).asBytes());
    // Set even when the picture is empty, so that a photo from an earlier choice cannot stay in
    // the label and go to the wrong guardian.
    FImage->setPixmap(foto);
    // The label is the argument here, so the picture has to be in it before the call.
    h->getFoto(FImage);
}

// Fills the prospect holder field by field and, unlike the guardian copy, takes no photo. Empty
// columns are assigned as well, so they overwrite what an earlier choice left in those fields.
void TFormLocalizarRegistro::copiarDadosInteressado(DataSet &linha)
{
    TClasseDadosInteressados *h = TClasseDadosInteressados::atual();
    if (!h)
        return;
    h->NOME = texto(linha, "NOME");
    h->DATA_NASCIMENTO = dia(linha, "DATA_NASCIMENTO");
    h->ENDERECO = texto(linha, "ENDERECO");
    h->BAIRRO = texto(linha, "BAIRRO");
    h->COMPLEMENTO = texto(linha, "COMPLEMENTO");
    h->NUMERO = inteiro(linha, "NUMERO");
    h->CEP = texto(linha, "CEP");
    h->CIDADE = texto(linha, "CIDADE");
    h->ESTADO = texto(linha, "ESTADO");
    h->CPF = texto(linha, "CPF");
    h->RG = texto(linha, "RG");
    h->ID_PACOTE = inteiro(linha, "ID_PACOTE");
    h->PACOTE = texto(linha, "PACOTE");
    h->ID_MARKETING = inteiro(linha, "ID_MARKETING");
    h->MARKETING = texto(linha, "MARKETING");
    h->ID_SITUACAO = inteiro(linha, "ID_SITUACAO");
    h->SITUACAO = texto(linha, "SITUACAO");
    h->TELEFONE = texto(linha, "TELEFONE");
    h->CELULAR = texto(linha, "CELULAR");
    h->WHATSAPP = texto(linha, "WHATSAPP");
    h->EMAIL = texto(linha, "EMAIL");
    // Date and time of registration are separate columns with separate defaults; if both are empty
    // the holder gets 30 December 1899 at 00:00.
    h->DATA_CADASTRO = dia(linha, "DATA_CADASTRO");
    h->HORA_CADASTRO = hora(linha, "HORA_CADASTRO");
    h->GRAU_INTERESSE = texto(linha, "GRAU_INTERESSE");
    h->TURNO_PREFERENCIAL = texto(linha, "TURNO_PREFERENCIAL");
    h->TURMAR_INTERESSE1 = texto(linha, "TURMAR_INTERESSE1");
    h->TURMAR_INTERESSE2 = texto(linha, "TURMAR_INTERESSE2");
    h->TURMAR_INTERESSE3 = texto(linha, "TURMAR_INTERESSE3");
    h->MEIO_PAGAMENTO = texto(linha, "MEIO_PAGAMENTO");
    h->VALOR_DO_ORCAMENTO = dinheiro(linha, "VALOR_DO_ORCAMENTO");
    h->VALOR_DO_ORCAMENTO_DESCONTO = dinheiro(linha, "VALOR_DO_ORCAMENTO_DESCONTO");
    h->QUANTIDADE_PARCELAS = inteiro(linha, "QUANTIDADE_PARCELAS");
    h->VALOR_PARCELADO = dinheiro(linha, "VALOR_PARCELADO");
    h->RESPONSAVEL = texto(linha, "RESPONSAVEL");
    h->OBS = texto(linha, "OBS");
}
