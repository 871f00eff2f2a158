/*
 * Adds two actions to the fee report windows: a button that lists and exports the contacts for the
 * chosen fees, and a double click that hands a fee to the settling route. The derived window picks
 * the contacts through selecionarContatos; this class then fills its separate grid model and
 * exports.
 */
#include "Form.Relatorio.Mensalidades.Quadro.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Factory.h"
#include "GridModel.h"
#include "Interface.Controle.Caixa.h"
#include "Interfaces.Routes.h"
#include "Servicos.h"
#include "Sinais.h"
#include <QPushButton>
#include <QTableView>

TFormRelatorioMensalidadesQuadro::TFormRelatorioMensalidadesQuadro(const RegistroRelatorio &registro,
    TClasseEntityContatosMensalidadesAtrasada::Vencimento vencimento, const QString &recusaCaixa, QWidget *parent)
    : TFormRelatorioQuadro(registro, parent), m_recusaCaixa(recusaCaixa)
{
    FEntityListaContatos = TClasseEntityContatosMensalidadesAtrasada::New(vencimento);
    DataSource = new GridModel(nullptr, this);
    DataSource->setObjectName(QStringLiteral("DataSource"));
    sbListaContatos = Controles::botao(Panel2, QStringLiteral("sbListaContatos"), QStringLiteral("Lista de contatos"));
    adicionarRodape(sbListaContatos);
    conectar(sbListaContatos, &QPushButton::clicked, this, &TFormRelatorioMensalidadesQuadro::sbListaContatosClick);
    conectar(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFormRelatorioMensalidadesQuadro::DBGrid1DblClick);
}

// Detaches the model while FEntityListaContatos still exists; members are released after this
// body.
TFormRelatorioMensalidadesQuadro::~TFormRelatorioMensalidadesQuadro() { DataSource->setDataSet(nullptr); }

iRelatorioMensalidadesAtrasadas &TFormRelatorioMensalidadesQuadro::entityRelatorio() const
{
    return consultaComo<iRelatorioMensalidadesAtrasadas>();
}

void TFormRelatorioMensalidadesQuadro::sbListaContatosClick()
{
    if (!selecionarContatos())
        return;
    FEntityListaContatos->listarGrid(DataSource);
    FEntityListaContatos->listaDeContatos(DataSource);
    FEntityListaContatos->exportar();
}

void TFormRelatorioMensalidadesQuadro::DBGrid1DblClick()
{
    const std::shared_ptr<iControleCaixa> caixa = TFactory::New()->controleCaixa();
    // The status is asked anew on each double click, so a desk closed while the window is open is
    // noticed. The refusal text comes from the derived window.
    if (caixa->statusCaixa() != StatusCaixa::aberto()) {
        Msg::warning(m_recusaCaixa);
        return;
    }
    SqlDataSet &ds = consulta().dados();
    // An inactive or empty data set has no current row to read, and the id is then 0.
    const int id = ds.active() && !ds.isEmpty() ? ds.fieldByName(QStringLiteral("ID")).asInteger() : 0;
    // The settle window's route: the employee's right to settle fees holds here too.
    TFactory::New()->Routes()->quitarMensalidade(id);
    // The refresh must come first: the grid and the total are then rebuilt from rows that include
    // the settled fee's new state.
    ds.refresh();
    listar();
    atualizarTotal();
}
