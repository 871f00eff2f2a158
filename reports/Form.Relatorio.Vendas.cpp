/*
 * Shows sales in the frame's grid and adds a second grid with the items of one sale. Searches go
 * through kVendas to the iRelatorioVendas query object, which holds both data sets, sales and
 * items. Clicking a sale loads its items, and listing sales again empties them by asking for the
 * items of sale 0. Printing binds both data sets to one report.
 */
#include "Form.Relatorio.Vendas.h"
#include "Classe.Relatorio.Venda.h"
#include "Controles.h"
#include "Periodo.Relatorio.h"
#include "GridModel.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
using T = ControleFiltro::Tipo;

// A reversal stores "Cancelada" on its sale; the desk knows it as
// "Estornada". Every other situation is searched as written.
QString situacaoGravada(const QString &texto)
{
    return texto == QLatin1String("Estornada") ? QStringLiteral("Cancelada") : texto;
}

// The handlers read MaskEdit1 and MaskEdit2 by the names passed to periodo(), so both places must
// agree.
const RegistroRelatorio kVendas{
    .nome = "FormRelatorioVendas",
    .titulo = "Relatório de Vendas",
    .consulta = [] { return std::make_shared<TClasseEntityRelatorioVendas>(); },
    .pesquisa = {{"Venda", "ID"}, {"Cód. Aluno", "ID_CLIENTE_ALUNO"}, {"Nome do aluno", "ALUNO_CLIENTE"},
        {"CPF", "CPF"}},
    .escolhido = 0,
    .modelo = "relatorio_vendas",
    .conjunto = "frxDB_RelatorioVendas",
    .chaves = {"ID", "ALUNO_CLIENTE", "DATA_VENDA", "HORA_VENDA", "VALOR_TOTAL_VENDA", "FORMA_PAGAMENTO", "SITUACAO"},
    .filtros =
        {{.naPesquisa = true,
             .controles = PeriodoRelatorio::periodo("MaskEdit1", "MaskEdit2", "SpeedButton1"),
             .gatilho = "SpeedButton1",
             .selecionar =
                 [](TFormRelatorioQuadro &j) {
                     iRelatorioVendas &c = j.consultaComo<iRelatorioVendas>();
                     QLineEdit *de = j.controle<QLineEdit>("MaskEdit1");
                     QLineEdit *ate = j.controle<QLineEdit>("MaskEdit2");
                     // The two boxes are validated before they become the bounds of the DATA_VENDA
                     // search.
                     c.validarData(de).validarData(ate);
                     c.getCampo(QStringLiteral("DATA_VENDA")).getDataInicial(de).getDataFinal(ate).sqlPesquisaData();
                     return true;
                 },
             .marca = "data"},
            PeriodoRelatorio::filtroSituacao("Pesquisar por situação", "Pesquisar por situação",
                {"Pago", "Não pago", "Estornada", "parcelada"}, 12,
                [](TFormRelatorioQuadro &j, const QString &texto) {
                    // The chosen text is translated first: "Estornada" is searched as "Cancelada",
                    // while "Pago" or "parcelada" goes through unchanged.
                    j.consultaComo<iRelatorioVendas>()
                        .getCampo(QStringLiteral("SITUACAO"))
                        .getValor1(situacaoGravada(texto))
                        .sqlPesquisa();
                })},
    .primeiraLinhaAoOrdenar = true,
};
} // namespace

const RegistroRelatorio &RelatoriosVendas::vendas() { return kVendas; }

TFormRelatorioVendas::TFormRelatorioVendas(QWidget *parent) : TFormRelatorioQuadro(kVendas, parent)
{
    // The cast is unchecked and relies on the frame giving its body a QVBoxLayout.
    auto *layout = static_cast<QVBoxLayout *>(corpo()->layout());
    // The position is noted before the grid is taken out, so that the box around it lands in the
    // same place. If the grid was at 2, the sales box goes to 2 and the items box to 3.
    const int lugar = layout->indexOf(DBGrid1);
    layout->removeWidget(DBGrid1);
    GroupBox1 = new QGroupBox(QStringLiteral("Vendas"), corpo());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    (new QVBoxLayout(GroupBox1))->addWidget(DBGrid1);
    layout->insertWidget(lugar, GroupBox1, 3);

    GroupBox2 = new QGroupBox(QStringLiteral("Itens venda"), corpo());
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    DBGrid2 = criarGrade(GroupBox2, QStringLiteral("DBGrid2"));
    (new QVBoxLayout(GroupBox2))->addWidget(DBGrid2);
    // Stretch factors 3 and 2 share the spare height between the boxes, three fifths for the sales
    // and two fifths for the items.
    layout->insertWidget(lugar + 1, GroupBox2, 2);
    // Starts without a data set; FormShow provides one through retornarItensVenda.
    DataSourceItens = new GridModel(nullptr, this);
    DataSourceItens->setObjectName(QStringLiteral("DataSourceItens"));
    GridModel::bindSelection(DBGrid2, DataSourceItens);

    SpeedButton2 = Controles::botao(Panel2, QStringLiteral("SpeedButton2"), QStringLiteral("Exportar itens"));
    adicionarRodape(SpeedButton2);

    conectar(DBGrid1, &QAbstractItemView::clicked, this, &TFormRelatorioVendas::DBGrid1CellClick);
    conectar(DBGrid2->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormRelatorioVendas::DBGrid2TitleClick);
    conectar(SpeedButton2, &QPushButton::clicked, this, [this] { entityVendas().exportarItensVenda(); });
    // An empty search box searches nothing, and still empties the items.
    conectar(SearchBox1, &QLineEdit::returnPressed, this, [this] {
        if (SearchBox1->text().isEmpty())
            esvaziarItensSeHouverVendas();
    });
    Controles::larguras(DBGrid2, DataSourceItens);
}

// The model is a child of the window and is deleted later, in QObject's destructor. Letting go of
// the data set here keeps it from holding a pointer to the query object's items in the meantime.
TFormRelatorioVendas::~TFormRelatorioVendas() { DataSourceItens->setDataSet(nullptr); }

iRelatorioVendas &TFormRelatorioVendas::entityVendas() const { return consultaComo<iRelatorioVendas>(); }

void TFormRelatorioVendas::FormShow()
{
    // The frame goes first, and the items are opened only if nothing has opened them by then.
    TFormRelatorioQuadro::FormShow();
    // The items grid opens on its captions and no rows.
    if (!entityVendas().itens().active())
        entityVendas().retornarItensVenda(0, DataSourceItens);
}

void TFormRelatorioVendas::listar()
{
    // The frame's listing has to run first, because the check that follows looks at the sales it
    // has just listed.
    TFormRelatorioQuadro::listar();
    esvaziarItensSeHouverVendas();
}

void TFormRelatorioVendas::esvaziarItensSeHouverVendas()
{
    // The test on active() comes first, so isEmpty() is not asked of a closed data set.
    SqlDataSet &vendas = entityVendas().dados();
    if (vendas.active() && !vendas.isEmpty())
        entityVendas().retornarItensVenda(0, DataSourceItens);
}

void TFormRelatorioVendas::DBGrid1CellClick(const QModelIndex &indice)
{
    SqlDataSet &vendas = entityVendas().dados();
    if (!indice.isValid() || !vendas.active() || vendas.isEmpty())
        return;
    // The ID is read from the clicked row by its number, not from the current record. This relies
    // on grid rows and data set rows having the same order.
    const int id = vendas.fieldByName(QStringLiteral("ID")).index();
    entityVendas().retornarItensVenda(vendas.rowValue(indice.row(), id).toInt(), DataSourceItens);
}

void TFormRelatorioVendas::DBGrid2TitleClick(int coluna)
{
    DataSet *ds = DataSourceItens->dataSet();
    // A grid column need not have the same number as its field, so the model translates it; a
    // negative result means there is no field to sort by.
    const int campo = DataSourceItens->fieldIndex(coluna);
    if (!ds || campo < 0)
        return;
    entityVendas().ordenarGridItens(ds->field(campo).fieldName());
}

// The sale under the cursor in the title, the items listed below it.
void TFormRelatorioVendas::sbImprimirClick()
{
    Relatorio relatorio(QStringLiteral("relatorio_vendas"));
    // These names are how the report template finds its data, so they must match the ones used in
    // relatorio_vendas.
    relatorio.vincular(QStringLiteral("frxDB_RelatorioVendas"), &entityVendas().dados());
    relatorio.vincular(QStringLiteral("frxDB_ItensVenda"), &entityVendas().itens());
    relatorio.visualizar(this);
}
