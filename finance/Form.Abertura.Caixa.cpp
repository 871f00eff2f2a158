/*
 * Offers to open a new cash desk at program start, showing the previous desk beside the proposed
 * amounts. A static initializer registers verificarCaixaNaInicializacao, which reads the desk
 * status and, when needed, builds the window, binds it to the previous desk's row and closes a
 * desk left open. The proposal has two sources: the bound row's closing amount, written at each
 * change of that row, and calcularCaixa, which works from the stored totals. Both write the same
 * two boxes, so the last to run decides what the user sees. Confirming sends the values to
 * OperacoesCaixa::abrir.
 */
#include "Form.Abertura.Caixa.h"
#include "Operacoes.Caixa.h"
#include "Interface.Controle.Caixa.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Criar.Janela.h"
#include "Clock.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Caixa.Comum.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The main window's start-up cash check, wherever this window is linked.
const bool g_registrada = (AberturaCaixaInicio::registrar(&TFormAberturaCaixa::verificarCaixaNaInicializacao), true);
} // namespace

TFormAberturaCaixa::TFormAberturaCaixa(QWidget *parent) : TFormModeloBase(parent)
{
    (void)g_registrada;
    setObjectName(QStringLiteral("FormAberturaCaixa"));
    setWindowTitle(QStringLiteral("Abertura do caixa"));
    resize(820, 360);

    auto *layout = new QHBoxLayout(corpo());
    auto *anterior = new QGroupBox(QStringLiteral("Caixa anterior"), corpo());
    anterior->setObjectName(QStringLiteral("gbCaixaAnterior"));
    auto *fa = new QFormLayout(anterior);
    edtCodigoEncerramento = CaixaUi::campo(anterior, QStringLiteral("edtCodigoEncerramento"), true);
    edtDataEncerramento =
        CaixaUi::campo(anterior, QStringLiteral("edtDataEncerramento"), true, QStringLiteral("00/00/0000"));
    edtHoraEncerramento =
        CaixaUi::campo(anterior, QStringLiteral("edtHoraEncerramento"), true, QStringLiteral("00:00:00"));
    edtFuncionarioEncerramento = CaixaUi::campo(anterior, QStringLiteral("edtFuncionarioEncerramento"), true);
    edtValorEncerramento = CaixaUi::campoMoeda(anterior, QStringLiteral("edtValorEncerramento"), true);
    edtSituacaoEncerramento = CaixaUi::campo(anterior, QStringLiteral("edtSituacaoEncerramento"), true);
    edtObservacaoEncerramento = CaixaUi::campo(anterior, QStringLiteral("edtObservacaoEncerramento"), true);
    fa->addRow(QStringLiteral("Código"), edtCodigoEncerramento);
    fa->addRow(QStringLiteral("Data encerramento"), edtDataEncerramento);
    fa->addRow(QStringLiteral("Hora encerramento"), edtHoraEncerramento);
    fa->addRow(QStringLiteral("Funcionário"), edtFuncionarioEncerramento);
    fa->addRow(QStringLiteral("Valor de encerramento"), edtValorEncerramento);
    fa->addRow(QStringLiteral("Situação"), edtSituacaoEncerramento);
    fa->addRow(QStringLiteral("Observação"), edtObservacaoEncerramento);

    auto *nova = new QGroupBox(QStringLiteral("Nova abertura de caixa"), corpo());
    nova->setObjectName(QStringLiteral("gbNovaAbertura"));
    auto *fn = new QFormLayout(nova);
    edtCodigo = CaixaUi::campo(nova, QStringLiteral("edtCodigo"), true);
    edtData = CaixaUi::campo(nova, QStringLiteral("edtData"), true, QStringLiteral("00/00/0000"));
    edtHora = CaixaUi::campo(nova, QStringLiteral("edtHora"), true, QStringLiteral("00:00:00"));
    edtFuncionario = CaixaUi::campo(nova, QStringLiteral("edtFuncionario"), true);
    edtValorEmCaixa = CaixaUi::campoMoeda(nova, QStringLiteral("edtValorEmCaixa"), false);
    edtValorInformado = CaixaUi::campoMoeda(nova, QStringLiteral("edtValorInformado"), false);
    edtOBS = CaixaUi::campo(nova, QStringLiteral("edtOBS"), false);
    // The length limit comes from the column definition, so the box follows the column if its size
    // changes.
    Colunas::limitar(edtOBS, TClasseEntityContrleCaixa::colunas()[QStringLiteral("OBS")]);
    fn->addRow(QStringLiteral("Código"), edtCodigo);
    fn->addRow(QStringLiteral("Data"), edtData);
    fn->addRow(QStringLiteral("Hora"), edtHora);
    fn->addRow(QStringLiteral("Funcionário"), edtFuncionario);
    fn->addRow(QStringLiteral("Valor em caixa"), edtValorEmCaixa);
    fn->addRow(QStringLiteral("Valor informado"), edtValorInformado);
    fn->addRow(QStringLiteral("Observação"), edtOBS);
    layout->addWidget(anterior);
    layout->addWidget(nova);

    const BotoesDialogo rodape = CaixaUi::botoes(this, Panel2, layoutBotoes());
    std::tie(sbIniciarCaixa, sbCancelar) =
        rodape.par(QStringLiteral("Iniciar caixa"), "sbIniciarCaixa", BotoesDialogo::Lado::Direita);
    conectar(sbIniciarCaixa, &QPushButton::clicked, this, &TFormAberturaCaixa::sbIniciarCaixaClick);

    // The model starts without a data set; getControleCaixa binds it later.
    DataSource_CaixaFechamento = new GridModel(nullptr, this);
    DataSource_CaixaFechamento->setObjectName(QStringLiteral("DataSource_CaixaFechamento"));
    FEntityCaixa = TClasseEntityContrleCaixa::New();
}

TFormAberturaCaixa::~TFormAberturaCaixa()
{
    // Stop following the desk row before the window's controls go.
    DataSource_CaixaFechamento->setDataSet(nullptr);
}

QString TFormAberturaCaixa::verificarCaixaNaInicializacao(
    QWidget *principal, const std::shared_ptr<iControleCaixa> &controleCaixa)
{
    const QString status = controleCaixa->statusCaixa();
    // Any status other than these three goes straight back to the caller, and no window is built.
    if (status != StatusCaixa::iniciarCaixa() && status != StatusCaixa::naoFoiFechado()
        && status != StatusCaixa::naoIniciado())
        return status;
    auto janela = std::make_unique<TFormAberturaCaixa>(principal);
    // Binding comes before the closing below, so the "Caixa anterior" group picks up the closed
    // desk's data through the change signals.
    janela->getControleCaixa(controleCaixa);
    // caixa only stores the base here. The amount on screen was already filled in from the bound
    // row during getControleCaixa, so calcularCaixa isn't needed.
    if (status == StatusCaixa::iniciarCaixa()) {
        janela->caixa(controleCaixa->obtemUltimoValorDoCaixa());
    } else if (status == StatusCaixa::naoFoiFechado()) {
        janela->caixa(controleCaixa->obtemUltimoValorDoCaixa());
        // The sums are for the day of the desk left open, which may not be today, and they are
        // taken before that desk is closed.
        const QDate dia = controleCaixa->dataUltimoCaixa();
        janela->mensalidades(controleCaixa->somarMensalidades(dia));
        janela->vendas(controleCaixa->somarVendas(dia));
        janela->contaAPagar(controleCaixa->somarContas(dia));
        janela->saidas(controleCaixa->somarSaidas(dia));
        controleCaixa->encerrarUltimoCaixa(); // a failure aborts here; the window is freed unseen
        // Must come after the closing: posting it refills both amount boxes from the row, which
        // would overwrite a proposal calculated earlier.
        janela->calcularCaixa();
    }
    // From here on the window no longer belongs to the unique_ptr, which until now freed it
    // whenever a step threw.
    TFactory::New()->criarForm()->showForm(janela.release());
    return status;
}

// Keeps a share in the cash control first, so that the row being displayed outlives the caller's
// own pointer. Binding must come next, since the data set followed below is taken from the model.
void TFormAberturaCaixa::getControleCaixa(const std::shared_ptr<iControleCaixa> &value)
{
    FControleCaixaAnterior = value;
    value->listarGridControle_Caixa(DataSource_CaixaFechamento);
    DataSet *ds = DataSource_CaixaFechamento->dataSet();
    // Any change of the bound row refills the group: binding, a reload, and
    // the post of the automatic closing.
    for (auto sinal : {&DataSet::rowsReset, &DataSet::stateChanged})
        conectar(ds, sinal, this, &TFormAberturaCaixa::DataSource_CaixaFechamentoDataChange);
    conectar(ds, &DataSet::rowChanged, this, &TFormAberturaCaixa::DataSource_CaixaFechamentoDataChange);
    conectar(ds, &DataSet::currentChanged, this, &TFormAberturaCaixa::DataSource_CaixaFechamentoDataChange);
    // The data set was bound before the signals were connected, so the first fill has to be made
    // by hand.
    DataSource_CaixaFechamentoDataChange();
}

// These five only store their amount; nothing shows until calcularCaixa runs. An amount that was
// never set counts as zero.
void TFormAberturaCaixa::caixa(Money valor) { FTotalCaixa = valor; }
void TFormAberturaCaixa::mensalidades(Money valor) { FTotalMensalidades = valor; }
void TFormAberturaCaixa::vendas(Money valor) { FTotalVendas = valor; }
void TFormAberturaCaixa::contaAPagar(Money valor) { FTotalContaAPagar = valor; }
void TFormAberturaCaixa::saidas(Money valor) { FTotalSaida = valor; }

// With a base of 100, fees of 50, sales of 30, outflows of 10 and bills of 20, the proposal is 180
// - 30 = 150. If 40 came in and 60 went out, the result of -20 is replaced by 0.
void TFormAberturaCaixa::calcularCaixa()
{
    Money valor = FTotalMensalidades + FTotalVendas + FTotalCaixa - (FTotalSaida + FTotalContaAPagar);
    if (valor < Money())
        valor = Money();
    edtValorEmCaixa->setValor(valor);
    // Copies what the first box now holds, so the counted amount starts equal to the proposed one.
    edtValorInformado->setValor(edtValorEmCaixa->valor());
}

// Copies the bound row into the previous desk's boxes and renews the proposal. It runs for several
// signals, so it must tolerate being called repeatedly.
void TFormAberturaCaixa::DataSource_CaixaFechamentoDataChange()
{
    DataSet *ds = DataSource_CaixaFechamento->dataSet();
    // With no data set, or a closed one, there is no row to read and the boxes keep their
    // contents.
    if (!ds || !ds->active())
        return;
    // The return type is spelled out so that the lambda yields a reference; without it the Field
    // would be copied.
    auto campo = [ds](const char *nome) -> const Field & { return ds->fieldByName(QString::fromLatin1(nome)); };
    edtCodigoEncerramento->setText(campo("ID").asString());
    // The name is a lookup key and has to match the column exactly, spelling included.
    edtHoraEncerramento->setText(campo("HORA_ENCERRAMETO").asString());
    edtFuncionarioEncerramento->setText(campo("FUNCIONARIO_ENCERRAMENTO").asString());
    const Money encerramento = campo("VALOR_CAIXA_ENCERRAMENTO").asMoney();
    edtValorEncerramento->setValor(encerramento);
    edtSituacaoEncerramento->setText(campo("SITUACAO").asString());
    edtObservacaoEncerramento->setText(campo("OBS").asString());
    const QDate dataEncerramento = campo("DATA_ENCERRAMENTO").asDate();
    // A desk without a closing date leaves the box untouched instead of showing a zero date.
    if (!ZeroDate::isNoDate(dataEncerramento))
        edtDataEncerramento->setText(Datas::paraTexto(dataEncerramento));
    // A zero or negative closing amount is proposed as zero. Both boxes are overwritten at every
    // change of the row, including anything typed in them.
    const Money proposta = encerramento > Money() ? encerramento : Money();
    edtValorEmCaixa->setValor(proposta);
    edtValorInformado->setValor(proposta);
}

void TFormAberturaCaixa::FormShow()
{
    TFormModeloBase::FormShow();
    // Set when the window is shown, not when it is built, because the automatic closing and its
    // notice may come in between.
    edtData->setText(Datas::paraTexto(Clock::today()));
    edtHora->setText(Clock::time().toString(QStringLiteral("hh:mm:ss")));
}

void TFormAberturaCaixa::sbIniciarCaixaClick()
{
    // Date and time come from the boxes, so they are the ones filled in at FormShow rather than
    // the moment of the click. All values are read before the desk is opened.
    const QDate abertura = CaixaUi::lerData(edtData);
    const QTime hora = CaixaUi::lerHora(edtHora);
    const Money valorEmCaixa = edtValorEmCaixa->valor();
    const Money valorInformado = edtValorInformado->valor();
    OperacoesCaixa::abrir({.data = abertura,
        .hora = hora,
        .valorEmCaixa = valorEmCaixa,
        .valorInformado = valorInformado,
        .obs = edtOBS->text(),
        .registrar = false});
    // Reached only when abrir returns normally; if it throws, the window stays open with what was
    // entered.
    close();
}
