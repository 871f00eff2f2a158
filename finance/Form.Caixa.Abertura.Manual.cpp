/*
 * Opens a new cash desk or reopens the closed one, whichever the desk's status allows. FormShow()
 * reads the status through FEntityCaixa and sets the caption, the two buttons and the starting
 * amounts from it, so at most one of the two operations can be clicked. The click handlers rely on
 * that choice: they call OperacoesCaixa, disable their own button and close the window.
 */
#include "Form.Caixa.Abertura.Manual.h"
#include "Operacoes.Caixa.h"
#include "Database.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Clock.h"
#include "Colunas.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "Factory.h"
#include "Form.Caixa.Comum.h"
#include "Sinais.h"
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TFormAberturaCaixaManual::TFormAberturaCaixaManual(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormAberturaCaixaManual"));
    setWindowTitle(QStringLiteral("Abertura de caixa"));
    // Wide enough for the caption with the desk's state after it.
    resize(700, 260);
    // The title panel carries the desk's state after the caption.
    Panel1->show();
    SpeedButton7->show();
    SpeedButton7->setText(QStringLiteral("✕"));
    ImgClose->hide();

    auto *form = new QFormLayout(corpo());
    edtValorCaixa = CaixaUi::campoMoeda(corpo(), QStringLiteral("edtValorCaixa"), false);
    edtValorInformado = CaixaUi::campoMoeda(corpo(), QStringLiteral("edtValorInformado"), false);
    edtObservacao = CaixaUi::campo(corpo(), QStringLiteral("edtObservacao"), false);
    // The limit comes from the definition of the OBS column, so a change there reaches this field
    // without an edit here.
    Colunas::limitar(edtObservacao, TClasseEntityContrleCaixa::colunas()[QStringLiteral("OBS")]);
    form->addRow(QStringLiteral("Valor em caixa"), edtValorCaixa);
    form->addRow(QStringLiteral("Valor Informado"), edtValorInformado);
    form->addRow(QStringLiteral("Observação"), edtObservacao);

    const BotoesDialogo rodape = CaixaUi::botoes(this, Panel2, layoutBotoes());
    sbOperacaoCaixa = rodape(QStringLiteral("Iniciar novo caixa"), "sbOperacaoCaixa");
    sbCancelar = rodape(QStringLiteral("Cancelar"), "sbCancelar");
    sbReabrirCaixa = rodape(QStringLiteral("Reabrir caixa atual"), "sbReabrirCaixa");
    // Reopening stands alone on the left, away from the two buttons on the right. With three
    // buttons the two-button par() does not fit, so each is made and placed on its own.
    rodape.colocar(BotoesDialogo::Lado::Esquerda, {sbReabrirCaixa});
    rodape.colocar(BotoesDialogo::Lado::Direita, {sbOperacaoCaixa, sbCancelar});
    rodape.cancelar(sbCancelar, BotoesDialogo::Cancelar::Fecha);
    conectar(sbOperacaoCaixa, &QPushButton::clicked, this, &TFormAberturaCaixaManual::sbOperacaoCaixaClick);
    conectar(sbReabrirCaixa, &QPushButton::clicked, this, &TFormAberturaCaixaManual::sbReabrirCaixaClick);

    FEntityCaixa = TClasseEntityContrleCaixa::New();
}

TFormAberturaCaixaManual::~TFormAberturaCaixaManual() = default;

void TFormAberturaCaixaManual::FormShow()
{
    TFormModeloBase::FormShow();
    // Read again at each showing, because the desk may have been opened or closed since the window
    // was built.
    FStatusCaixa = FEntityCaixa->statusCaixa();
    if (FStatusCaixa == StatusCaixa::iniciarCaixa()) {
        lblCaption->setText(windowTitle() + QStringLiteral(" (O caixa não foi iniciado)"));
        sbOperacaoCaixa->setEnabled(true);
        sbReabrirCaixa->setEnabled(false);
        // Both fields start from the last desk's amount and stay editable. With 150.00 there, the
        // user may leave the first and type 140.00 in the second, and abrir() receives both
        // figures.
        FValorUltimoCaixa = FEntityCaixa->obtemUltimoValorDoCaixa();
        edtValorCaixa->setValor(FValorUltimoCaixa);
        edtValorInformado->setValor(FValorUltimoCaixa);
    } else if (FStatusCaixa == StatusCaixa::fechado()) {
        lblCaption->setText(windowTitle() + QStringLiteral(" (O caixa esta fechado)"));
        sbOperacaoCaixa->setEnabled(false);
        sbReabrirCaixa->setEnabled(true);
        // Here the amounts are for display: reabrir() takes no arguments, so anything typed over
        // them is not used.
        edtValorCaixa->setValor(FEntityCaixa->obtemUltimoValorDoCaixa());
        edtValorInformado->setValor(FEntityCaixa->obtemUltimoValorDoCaixa());
    } else {
        // Every status other than the two above lands here. Neither operation is offered, and the
        // amount fields are left as they were.
        lblCaption->setText(windowTitle() + QStringLiteral(" (O caixa esta aberto)"));
        sbOperacaoCaixa->setEnabled(false);
        sbReabrirCaixa->setEnabled(false);
    }
}

void TFormAberturaCaixaManual::sbOperacaoCaixaClick()
{
    OperacoesCaixa::abrir({.data = Clock::today(),
        .hora = Clock::time(),
        .valorEmCaixa = edtValorCaixa->valor(),
        .valorInformado = edtValorInformado->valor(),
        .obs = edtObservacao->text()});
    // Reached only when abrir() returns. If it throws, the button stays enabled and the window
    // open, with the typed amounts kept for another try.
    sbOperacaoCaixa->setEnabled(false);
    close();
}

void TFormAberturaCaixaManual::sbReabrirCaixaClick()
{
    // As with opening, an exception here leaves the button enabled and the window open.
    OperacoesCaixa::reabrir();
    sbReabrirCaixa->setEnabled(false);
    close();
}
