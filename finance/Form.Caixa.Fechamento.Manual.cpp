/*
 * Shows the day's figures of the cash desk and closes it after a confirmation. FormShow() reads
 * the status through FEntityCaixa and decides from it the button's text, the caption and whether
 * the figures are worked out. calcularValores() fetches the sums and fills the read-only fields.
 * sbOperacaoCaixaClick() leaves the closing itself to OperacoesCaixa::encerrar() and then closes
 * the window.
 */
#include "Form.Caixa.Fechamento.Manual.h"
#include "Operacoes.Caixa.h"
#include "Database.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Clock.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Form.Caixa.Comum.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

TFormEncerramentoDoCaixa::TFormEncerramentoDoCaixa(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormEncerramentoDoCaixa"));
    setWindowTitle(QStringLiteral("Encerramento do caixa"));
    // Wide enough for the caption with the desk's state after it.
    resize(780, 300);
    Panel1->show();
    SpeedButton7->show();
    SpeedButton7->setText(QStringLiteral("✕"));
    ImgClose->hide();

    auto *form = new QFormLayout(corpo());
    // The true makes each figure display-only: the amounts come from calcularValores() and are not
    // read back from the fields.
    auto figura = [this](const QString &nome) { return CaixaUi::campoMoeda(corpo(), nome, true); };
    edtAbertura = figura(QStringLiteral("edtAbertura"));
    edtMensalidades = figura(QStringLiteral("edtMensalidades"));
    edtVendas = figura(QStringLiteral("edtVendas"));
    edtSaidas = figura(QStringLiteral("edtSaidas"));
    edtContas = figura(QStringLiteral("edtContas"));
    edtTotalCaixa = figura(QStringLiteral("edtTotalCaixa"));
    form->addRow(QStringLiteral("Abertura do caixa"), edtAbertura);
    form->addRow(QStringLiteral("Mensalidades"), edtMensalidades);
    form->addRow(QStringLiteral("vendas"), edtVendas);
    form->addRow(QStringLiteral("Saídas"), edtSaidas);
    form->addRow(QStringLiteral("Contas a pagar"), edtContas);
    form->addRow(QStringLiteral("Total do caixa"), edtTotalCaixa);

    const BotoesDialogo rodape = CaixaUi::botoes(this, Panel2, layoutBotoes());
    // This button text is provisional: FormShow() replaces it with "Encerrar Caixa" in the two
    // states where the desk can be closed.
    std::tie(sbOperacaoCaixa, sbCancelar) =
        rodape.par(QStringLiteral("Iniciar caixa"), "sbOperacaoCaixa", BotoesDialogo::Lado::Direita);
    conectar(sbOperacaoCaixa, &QPushButton::clicked, this, &TFormEncerramentoDoCaixa::sbOperacaoCaixaClick);

    DataSource1 = new GridModel(nullptr, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    FEntityCaixa = TClasseEntityContrleCaixa::New();
}

TFormEncerramentoDoCaixa::~TFormEncerramentoDoCaixa() = default;

void TFormEncerramentoDoCaixa::FormShow()
{
    TFormModeloBase::FormShow();
    // The model has no view in this window; it is handed to the entity before the status is read.
    FEntityCaixa->listarGridControle_Caixa(DataSource1);
    FstatusCaixa = FEntityCaixa->statusCaixa();
    if (FstatusCaixa == StatusCaixa::naoFoiFechado()) {
        sbOperacaoCaixa->setText(QStringLiteral("Encerrar Caixa"));
        lblCaption->setText(windowTitle() + QStringLiteral(" (O CAIXA NÃO ENCERRADO)"));
    } else if (FstatusCaixa == StatusCaixa::aberto()) {
        sbOperacaoCaixa->setText(QStringLiteral("Encerrar Caixa"));
        lblCaption->setText(windowTitle() + QStringLiteral(" (O CAIXA ESTA ABERTO)"));
        // The figures are worked out for this status alone; the other branches leave the fields
        // untouched.
        calcularValores();
    } else {
        // Every remaining status is treated as closed: the user is told so and the button is
        // disabled, while the window itself stays open.
        Msg::error(QStringLiteral("O caixa já esta fechado"));
        sbOperacaoCaixa->setEnabled(false);
    }
}

// Fees and sales are added to the opening amount, withdrawals and bills are taken off. Opening
// 100, fees 50, sales 30, withdrawals 20 and bills 10 give 100 + 50 + 30 - (20 + 10) = 150.
// Opening 10 with withdrawals of 25 and nothing else gives -15.
void TFormEncerramentoDoCaixa::calcularValores()
{
    // FTotalCaixa holds the opening amount, not the final total: it fills edtAbertura and is the
    // first term of the sum below.
    FTotalCaixa = FEntityCaixa->obtemUltimoValorDoCaixa();
    FTotalMenalidade = FEntityCaixa->somarMensalidades();
    FTotalVenda = FEntityCaixa->somarVendas();
    FTotalSaida = FEntityCaixa->somarSaidas();
    FTotalContasPagar = FEntityCaixa->somarContas();
    edtAbertura->setValor(FTotalCaixa);
    edtMensalidades->setValor(FTotalMenalidade);
    edtVendas->setValor(FTotalVenda);
    edtSaidas->setValor(FTotalSaida);
    edtContas->setValor(FTotalContasPagar);
    // Shown as computed, even below zero; the stored closing never is.
    edtTotalCaixa->setValor(FTotalCaixa + FTotalMenalidade + FTotalVenda - (FTotalSaida + FTotalContasPagar));
}

void TFormEncerramentoDoCaixa::sbOperacaoCaixaClick()
{
    // Asked before the closing's operation opens: nothing waits locked on
    // the answer.
    if (!Msg::ask(QStringLiteral(
            "Deseja encerrar o caixa em andamento? Não será possível realizar vendas e nem quitar mensalidades"))) {
        // Answering no closes the window as well, without calling encerrar(), so the desk stays as
        // it was.
        close();
        return;
    }
    // No figure is passed on from the screen, so a change to the sum in calcularValores() alters
    // only what is displayed, not what this call is given.
    OperacoesCaixa::encerrar();
    // Reached only when encerrar() returns; after an exception the button is still enabled and the
    // window open.
    sbOperacaoCaixa->setEnabled(false);
    close();
}
