/*
 * Runs a search over stored sales and sends the one picked to the receipt window. FEntity makes
 * the queries and feeds two grids: the sales through DataSource1 and one sale's items through
 * DataSource2. FormShow loads the first list, and pesquisar or pesquisarData replaces it. The item
 * list and the print button take their sale from vendaAtual, which reads the record the sales data
 * set stands on, so the grid's selection and that data set have to move together.
 */
#include "Form.Reimpressao.Recibo.Vendas.h"
#include "Pesquisa.Periodo.Vendas.h"
#include "Pesquisa.Por.Campo.h"
#include "Classe.Entity.Reimpressao.Recibo.Vendas.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Edit.Data.h"
#include "Form.Selecionar.Tipo.Impressao.Venda.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormReimpressaoReciboVendas::TFormReimpressaoReciboVendas(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormReimpressaoReciboVendas"));
    setWindowTitle(QStringLiteral("Reimpressão de recibos (Vendas)"));
    resize(1000, 620);
    auto *layout = new QVBoxLayout(corpo());

    auto *busca = new QHBoxLayout;
    cbPesquisar = new QComboBox(corpo());
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Selecione o campo"));
    // The second text of each pair is the column name that pesquisar passes to getCampo; the first
    // is what the user reads. A new search field needs both.
    PesquisaPorCampo::preencher(cbPesquisar,
        {{QStringLiteral("Cód. Venda"), QStringLiteral("ID")},
            {QStringLiteral("Cód. Aluno"), QStringLiteral("ID_CLIENTE_ALUNO")},
            {QStringLiteral("Cliente / Aluno"), QStringLiteral("ALUNO_CLIENTE")},
            {QStringLiteral("CPF"), QStringLiteral("CPF")}});
    cbPesquisar->setCurrentIndex(0);
    SearchBox1 = new QLineEdit(corpo());
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setToolTip(QStringLiteral("Digite o que deseja buscar"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite o que deseja buscar"));
    SearchBox1->setClearButtonEnabled(true);
    busca->addWidget(cbPesquisar);
    busca->addWidget(SearchBox1, 1);
    // montar places the period controls in the same row as the search box and hands them back, so
    // the public pointers below refer to widgets it created.
    const auto periodo = PesquisaPeriodoVendas::montar(corpo(), busca, QStringLiteral("Pesqusia entre data de venda"));
    lblData = periodo.rotulo;
    edtDataInicial = periodo.inicio;
    edtDataFinal = periodo.fim;
    sbPesquisarData = periodo.pesquisar;
    layout->addLayout(busca);

    auto *gbVendas = new QGroupBox(QStringLiteral("Vendas"), corpo());
    auto *vendas = new QVBoxLayout(gbVendas);
    DBGrid1 = criarGrade(gbVendas, QStringLiteral("DBGrid1"));
    vendas->addWidget(DBGrid1);
    layout->addWidget(gbVendas, 3);
    auto *gbItens = new QGroupBox(QStringLiteral("Itens da venda"), corpo());
    auto *itensVenda = new QVBoxLayout(gbItens);
    DBGrid2 = criarGrade(gbItens, QStringLiteral("DBGrid2"));
    itensVenda->addWidget(DBGrid2);
    layout->addWidget(gbItens, 2);

    // Both models start with no data set; the entity's list calls are given them to fill.
    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    GridModel::bindSelection(DBGrid1, DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    DataSource2 = new GridModel(nullptr, this);
    DataSource2->setObjectName(QStringLiteral("DataSource2"));
    GridModel::bindSelection(DBGrid2, DataSource2);
    Controles::larguras(DBGrid2, DataSource2);

    sbImprimirRecibo = new QPushButton(QStringLiteral("Imprimir recibo"), Panel2);
    sbImprimirRecibo->setObjectName(QStringLiteral("sbImprimirRecibo"));
    layoutBotoes()->addStretch();
    layoutBotoes()->addWidget(sbImprimirRecibo);

    PesquisaPorCampo::ligar(cbPesquisar, SearchBox1, TEntityReimpressaoReciboVendas::colunas().tabela());
    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormReimpressaoReciboVendas::pesquisar);
    conectar(sbPesquisarData, &QPushButton::clicked, this, &TFormReimpressaoReciboVendas::pesquisarData);
    // listarItens takes no row from the click. It goes through vendaAtual, so the selection bound
    // above must already have moved the data set to the clicked sale.
    conectar(DBGrid1, &QTableView::clicked, this, &TFormReimpressaoReciboVendas::listarItens);
    conectar(sbImprimirRecibo, &QPushButton::clicked, this, &TFormReimpressaoReciboVendas::imprimirRecibo);

    FEntity = TEntityReimpressaoReciboVendas::New();
}

TFormReimpressaoReciboVendas::~TFormReimpressaoReciboVendas()
{
    // The models are children of the window and outlive FEntity, a member released right after
    // this body. Detaching them first keeps them from pointing at data sets that may go with the
    // entity.
    DataSource1->setDataSet(nullptr);
    DataSource2->setDataSet(nullptr);
}

void TFormReimpressaoReciboVendas::FormShow()
{
    TFormModeloBase::FormShow();
    FEntity->listarGrid(DataSource1);
    SearchBox1->setFocus();
}

// Gives 0 when the list is closed or has no rows. Callers pass that 0 on as a sale id instead of
// testing for it.
int TFormReimpressaoReciboVendas::vendaAtual() const
{
    DataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty())
        return 0;
    return ds.fieldByName(QStringLiteral("ID")).asInteger();
}

void TFormReimpressaoReciboVendas::pesquisar()
{
    // An empty box leaves the present list as it is. The text is not trimmed, so blanks count as a
    // search value.
    if (SearchBox1->text().isEmpty())
        return;
    // Column and value have to be set before pesquisar runs, and listarGrid comes last because it
    // shows what that query found.
    FEntity->getCampo(PesquisaPorCampo::coluna(cbPesquisar))
        .getValor(SearchBox1->text())
        .pesquisar()
        .listarGrid(DataSource1);
    // The items of the sale at the top of the result.
    FEntity->retornarItensVendas(vendaAtual()).listarGridItensVendas(DataSource2);
}

void TFormReimpressaoReciboVendas::pesquisarData()
{
    // Both date boxes pass through validarData before either text is handed over as a limit of the
    // period.
    FEntity->validarData(edtDataInicial)
        .validarData(edtDataFinal)
        .getDataInicial(edtDataInicial->text())
        .getDataFinal(edtDataFinal->text())
        .pesquisarData()
        .listarGrid(DataSource1);
}

void TFormReimpressaoReciboVendas::listarItens()
{
    FEntity->retornarItensVendas(vendaAtual()).listarGridItensVendas(DataSource2);
}

void TFormReimpressaoReciboVendas::imprimirRecibo() { TFormSelecionarTipoImpressaoVenda::imprimir(vendaAtual(), this); }
