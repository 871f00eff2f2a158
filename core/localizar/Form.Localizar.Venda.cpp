/*
 * Lets the user find a sale by one field or by a period and keeps the code and total of the one
 * chosen. The constructor builds the controls and then the FEntity lookup; each search sets its
 * criteria on FEntity, runs it and binds the result to DataSource1, the grid's model. Choosing a
 * row reads it back through that model, fills FCodigoVenda and FValorVenda and accepts the dialog.
 */
#include "Form.Localizar.Venda.h"
#include "Edit.Data.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Controles.h"
#include "Caixa.Pesquisa.h"
#include "Colunas.h"
#include "Classe.Entity.Localizar.Venda.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The field list's items and the column each searches.
QString colunaDoItem(const QString &item)
{
    if (item == QLatin1String("Venda"))
        return QStringLiteral("ID");
    // The accent calls for QStringLiteral: QLatin1String would take the two UTF-8 bytes of "ó" as
    // two characters and never match.
    if (item == QStringLiteral("Cód. Aluno"))
        return QStringLiteral("ID_CLIENTE_ALUNO");
    if (item == QLatin1String("Nome"))
        return QStringLiteral("ALUNO_CLIENTE");
    if (item == QLatin1String("CPF"))
        return QStringLiteral("CPF");
    return {}; // refused by the search
}

QLineEdit *caixaData(QWidget *pai, const QString &nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    TEditData::preparar(e);
    // Measured in the box's own font, so the limit follows the font size: eleven characters plus
    // 16 pixels.
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return e;
}

} // namespace

TFormLocalizarVenda::TFormLocalizarVenda(QWidget *parent)
    : TFormModeloLocalizar(QStringLiteral("FormLocalizarVenda"), QStringLiteral("Localizar venda"), parent)
{
    setWindowOpacity(250.0 / 255.0);
    resize(900, 560);

    auto *barra = new QHBoxLayout;
    cbPesquisar = new QComboBox(this);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setEditable(true);
    // The field can be typed as well as picked; without NoInsert, pressing Enter would add the
    // typed text to the list.
    cbPesquisar->setInsertPolicy(QComboBox::NoInsert);
    cbPesquisar->addItems(
        {QStringLiteral("Venda"), QStringLiteral("Cód. Aluno"), QStringLiteral("Nome"), QStringLiteral("CPF")});
    cbPesquisar->setCurrentIndex(0);
    SearchBox1 = new QLineEdit(this);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setToolTip(QStringLiteral("Digite o que deseja pesquisar"));
    QAction *buscar =
        SearchBox1->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    buscar->setObjectName(QStringLiteral("actPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Pesquisar por"));
    edtDataInicial = caixaData(this, QStringLiteral("edtDataInicial"));
    edtDataInicial->setToolTip(QStringLiteral("Data inicial"));
    edtDataFinal = caixaData(this, QStringLiteral("edtDataFinal"));
    edtDataFinal->setToolTip(QStringLiteral("Data final"));
    sbPesquisarData = Controles::botao(this, QStringLiteral("sbPesquisarData"), QString());
    sbPesquisarData->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    sbPesquisarData->setToolTip(QStringLiteral("Pesquisar pelo período"));
    barra->addWidget(cbPesquisar);
    barra->addWidget(SearchBox1, 1);
    barra->addWidget(edtDataInicial);
    barra->addWidget(edtDataFinal);
    barra->addWidget(sbPesquisarData);
    layoutJanela()->addLayout(barra);

    criarLista(
        this, layoutJanela(), [this] { selecionar(); }, false);
    criarBotoes([this] { selecionar(); });

    // The search box takes what the chosen field's column holds.
    auto limitar = [this] {
        // A typed text that is none of the four items finds no column, and the limit is lifted
        // instead of keeping the one of the previous field.
        if (const Colunas::Coluna *coluna =
                TEntityLocalizarVenda::colunas().procurar(colunaDoItem(cbPesquisar->currentText())))
            CaixaPesquisa::limitar(SearchBox1, *coluna);
        else
            CaixaPesquisa::liberar(SearchBox1);
    };
    // The first item was selected before the signals were connected, so its limit has to be
    // applied by hand.
    limitar();
    connect(cbPesquisar, &QComboBox::currentTextChanged, this, limitar);
    // Tied to the index and not the text: with the text signal, the first letter typed in the
    // combo would already move the focus away.
    connect(cbPesquisar, &QComboBox::currentIndexChanged, this, [this] { SearchBox1->setFocus(); });
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
    conectar(buscar, &QAction::triggered, this, [this] { pesquisar(); });
    conectar(sbPesquisarData, &QPushButton::clicked, this, [this] { pesquisarPeriodo(); });

    // The searches run only on user events, after construction, so creating the lookup last is
    // enough; limitar() above needs just the static colunas().
    FEntity = TEntityLocalizarVenda::New();
}

TFormLocalizarVenda::~TFormLocalizarVenda()
{
    // The grid's model points into the lookup's dataset.
    DataSource1->setDataSet(nullptr);
}

void TFormLocalizarVenda::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored; they
    // must not centre the window again or take the focus.
    if (event->spontaneous())
        return;
    Controles::nomear(this);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    Sinais::executar(this, [this] {
        // Binds the grid before any search, so it shows what the new lookup holds.
        FEntity->listarGrid(DataSource1);
        lblCaption->setText(windowTitle());
        SearchBox1->setFocus();
    });
}

// An empty box does nothing and keeps the current list. Otherwise "Cód. Aluno" with 12 searches
// ID_CLIENTE_ALUNO for 12 and rebinds the grid to the result.
void TFormLocalizarVenda::pesquisar()
{
    const QString texto = SearchBox1->text();
    if (texto.isEmpty())
        return;
    FEntity->getCampo(colunaDoItem(cbPesquisar->currentText())).getValor(texto).pesquisar().listarGrid(DataSource1);
}

// Uses the two dates alone, not the field list or the search box. The end date is looked at only
// once the start date is valid, so the user gets one message at a time, and the list stays as it
// was until both are good.
void TFormLocalizarVenda::pesquisarPeriodo()
{
    const QDate inicio = Datas::deTexto(edtDataInicial->text());
    if (!inicio.isValid()) {
        edtDataInicial->setFocus();
        Msg::error(QStringLiteral("ERRO! Informe uma data de início valida"));
        return;
    }
    const QDate termino = Datas::deTexto(edtDataFinal->text());
    if (!termino.isValid()) {
        edtDataFinal->setFocus();
        Msg::error(QStringLiteral("ERRO! Informe uma data de término valida"));
        return;
    }
    FEntity->getDataPesquisar(inicio, termino).pesquisarData().listarGrid(DataSource1);
}

void TFormLocalizarVenda::selecionar()
{
    // Reads the row the grid's dataset stands on. With no dataset, a closed one or no rows, the
    // dialog simply stays open.
    DataSet *ds = DataSource1->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    // A sale already reversed cannot be reversed again.
    if (ds->fieldByName(Tab::VENDAS_PRODUTOS::SITUACAO).asString() == QLatin1String("Cancelada")) {
        Recusa::aviso(QStringLiteral("ATENÇÃO! Esta venda já foi estornada"));
    }
    // Both values are copied out before accept(), so they no longer depend on the dataset once the
    // dialog reports success.
    FCodigoVenda = ds->fieldByName(Tab::VENDAS_PRODUTOS::ID).asInteger();
    FValorVenda = ds->fieldByName(Tab::VENDAS_PRODUTOS::VALOR_TOTAL_VENDA).asMoney();
    accept();
}
