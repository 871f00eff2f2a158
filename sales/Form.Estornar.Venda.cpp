/*
 * Lists the reversals of sales and records new ones. sbNovoClick opens the sale lookup and fills
 * the boxes from the chosen sale and the clock; gravarRegistro checks those boxes, packs them into
 * a request and leaves the writing to OperacoesVendas::estornar. FEntity serves the reading side
 * only: the grid, the period search and the boxes of the current row. After a save the entity is
 * reopened once the transaction has committed, which brings the new row into the list.
 */
#include "Form.Estornar.Venda.h"
#include "Classe.Venda.Estornos.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Form.Localizar.Venda.h"
#include "GridModel.h"
#include "Operacoes.Estorno.Venda.h"
#include "Pesquisa.Periodo.Vendas.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

TFormEstornarVenda::TFormEstornarVenda(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormEstornarVenda"));
    setWindowTitle(QStringLiteral("Estornar venda"));
    const Colunas::Tabela &tabela = TClasseEntityVendasEstornadas::colunas();
    edtVenda = adicionarCampo(QStringLiteral("Venda"), QStringLiteral("edtVenda"));
    // The sale comes from the lookup only.
    somenteLeitura(edtVenda);
    edtMotivo = adicionarCampo(QStringLiteral("Motivo"), QStringLiteral("edtMotivo"), tabela[QStringLiteral("MOTIVO")]);
    edtValor = new TEditMoeda;
    edtValor->setObjectName(QStringLiteral("edtValor"));
    adicionarControle(QStringLiteral("Valor"), edtValor);
    edtData = adicionarCampo(QStringLiteral("Data"), QStringLiteral("edtData"));
    TEditData::preparar(edtData);
    edtHora = adicionarCampo(QStringLiteral("Hora"), QStringLiteral("edtHora"));
    // In a Qt input mask, 0 permits a digit without requiring one, so a half-filled time can stay
    // in the box; gravarRegistro therefore checks it again.
    edtHora->setInputMask(QStringLiteral("00:00:00"));
    edtObservacao =
        adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")]);

    definirPrimeiroCampo(edtMotivo);
    definirPesquisa({{QStringLiteral("Venda"), QStringLiteral("ID_VENDA")}});
    definirImpressao(QStringLiteral("vendas_estornadas"), QStringLiteral("frxDB_VendasEstornadas"));
    sbNovo->setText(QStringLiteral("Localizar venda"));
    // A reversal is never edited nor deleted: no buttons, and so no F4 nor F5.
    sbEditar->hide();
    sbExcluir->hide();

    // montar() receives this layout to place its controls in, so the search panel must keep a
    // QHBoxLayout; with another kind the cast yields null.
    auto *pesquisa = qobject_cast<QHBoxLayout *>(pnlPequisar->layout());
    const auto periodo =
        PesquisaPeriodoVendas::montar(pnlPequisar, pesquisa, QStringLiteral("Pesquisar por data de estorno"));
    edtDataInicial = periodo.inicio;
    edtDataFinal = periodo.fim;
    sbPesquisarData = periodo.pesquisar;
    conectar(sbPesquisarData, &QPushButton::clicked, this, &TFormEstornarVenda::pesquisarData);

    FEntity = TClasseEntityVendasEstornadas::New();
    vincularEntidade(FEntity.get());
}

void TFormEstornarVenda::pesquisarData()
{
    // The dates are demanded first, before the column and the range go into the entity and the
    // query is run.
    PesquisaPeriodoVendas::exigirDatas(edtDataInicial, edtDataFinal);
    FEntity->getCampo(QStringLiteral("DATA"))
        .getDataInicial(edtDataInicial->text())
        .getDataFinal(edtDataFinal->text())
        .sqlPesquisaData();
    FEntity->listarGrid(DataSource1);
}

TFormEstornarVenda::~TFormEstornarVenda() = default;

void TFormEstornarVenda::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntity->listarGrid(DataSource1);
}

void TFormEstornarVenda::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    // Fields are read only from an open, non-empty dataset in Browse state; in every other case
    // all the boxes are blanked.
    const bool linha = ds.active() && ds.state() == DataSet::State::Browse && !ds.isEmpty();
    auto texto = [&ds, linha](const QString &coluna) { return linha ? ds.fieldByName(coluna).asString() : QString(); };
    edtVenda->setText(texto(Tab::VENDAS_ESTORNADAS::ID_VENDA));
    edtMotivo->setText(texto(Tab::VENDAS_ESTORNADAS::MOTIVO));
    edtValor->setValor(linha ? ds.fieldByName(Tab::VENDAS_ESTORNADAS::VALOR).asMoney() : Money());
    edtObservacao->setText(texto(Tab::VENDAS_ESTORNADAS::OBS));
    const QDate dia = linha ? ds.fieldByName(Tab::VENDAS_ESTORNADAS::DATA).asDate() : QDate();
    edtData->setText(dia.isValid() ? Datas::paraTexto(dia) : QString());
    // The time depends on the date: a row without a valid date shows neither.
    edtHora->setText(dia.isValid() ? ds.fieldByName(Tab::VENDAS_ESTORNADAS::HORA).asString() : QString());
}

void TFormEstornarVenda::sbNovoClick()
{
    // The base click runs first, then cancelar() withdraws the entity's pending row, and only then
    // are the boxes emptied for the lookup to fill.
    TFormModeloBaseCadastros::sbNovoClick();
    // The reversal is written by its operation: the list keeps no row of
    // its own for it.
    FEntity->cancelar();
    for (QLineEdit *e : {edtVenda, edtMotivo, edtData, edtHora, edtObservacao})
        e->clear();
    edtValor->setValor(Money());
    TFormLocalizarVenda localizar(this);
    localizar.exec();
    // Code 0 means no sale was picked. The boxes stay empty, and a save attempted then is refused
    // for lack of a sale.
    if (localizar.retornarCodigo() == 0)
        return;
    // One reading of the clock serves both boxes, so date and time cannot fall on different sides
    // of midnight.
    const QDateTime agora = Clock::now();
    edtVenda->setText(QString::number(localizar.retornarCodigo()));
    edtValor->setValor(localizar.retornarValor());
    edtData->setText(Datas::paraTexto(agora.date()));
    edtHora->setText(agora.time().toString(QStringLiteral("HH:mm:ss")));
    edtMotivo->setFocus();
}

// The boxes are checked in turn and the first bad one stops the save. The lines after a check rely
// on Recusa::erro not returning.
void TFormEstornarVenda::gravarRegistro()
{
    OperacoesVendas::Estorno pedido;
    pedido.venda = edtVenda->text().toInt();
    // toInt() gives 0 for an empty box, so this also catches a sale never chosen. The refusal
    // points at sbNovo because the sale box is read-only and that button opens the lookup.
    if (pedido.venda <= 0)
        Recusa::erro(QStringLiteral("ERRO! Informe a venda que esta estornando"), sbNovo);
    if (edtMotivo->text().trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o motivo do estorno"), edtMotivo);
    pedido.motivo = edtMotivo->text();
    // A value of zero is accepted; unreadable text and negative amounts are refused.
    if (!TEditMoeda::lerValor(edtValor->text(), &pedido.valor) || pedido.valor < Money())
        Recusa::erro(QStringLiteral("ERRO! Informe o valor da venda"), edtValor);
    pedido.data = edtData->text();
    pedido.hora = edtHora->text();
    // The operation refuses them too; here the focus goes to the box to mend.
    const bool semData = !pedido.data.contains(QRegularExpression(QStringLiteral("\\d")));
    // Text without any digit, such as a mask with only its separators, counts as no date and is
    // not refused here.
    if (!semData && !Datas::deTexto(pedido.data).isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data valida"), edtData);
    if (!Datas::horaDeTexto(pedido.hora).isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido"), edtHora);
    pedido.obs = edtObservacao->text();
    OperacoesVendas::estornar(pedido);
    // The new row is read once it is committed.
    Database::Transaction::afterCommit([janela = QPointer<TFormEstornarVenda>(this)] {
        // The callback can run after the window has been destroyed; the QPointer is null by then,
        // where a captured this would dangle.
        if (!janela)
            return;
        // The entity is reopened before preencherCampos, which would otherwise read the dataset as
        // it stood before the new row.
        janela->FEntity->abrir().listarGrid(janela->DataSource1);
        janela->preencherCampos();
    });
}
