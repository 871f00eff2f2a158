/*
 * Settles one payable: proposes an amount and today's date and, on confirmation, hands both to the
 * payables entity shared with the caller. The caller must supply that entity through getEntidade
 * before the button is pressed, and can preset the amount through ValorConta.
 */
#include "Form.Quitar.Conta.h"
#include "Classe.Contas.APagar.h"
#include "Clock.h"
#include "Edit.Moeda.h"
#include "Form.Caixa.Comum.h"
#include "Sinais.h"
#include "Edit.Data.h"
#include <QFormLayout>
#include <QPushButton>

TFormQuitarConta::TFormQuitarConta(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormQuitarConta"));
    setWindowTitle(QStringLiteral("Quitar Conta"));
    resize(420, 160);

    auto *form = new QFormLayout(corpo());
    edtValorTotal = CaixaUi::campoMoeda(corpo(), QStringLiteral("edtValorTotal"), false);
    DatePicker1 = new TEditData(corpo());
    DatePicker1->setObjectName(QStringLiteral("DatePicker1"));
    DatePicker1->setCalendarPopup(true);
    form->addRow(QStringLiteral("Valor total"), edtValorTotal);
    form->addRow(QStringLiteral("Data de pagamento"), DatePicker1);

    const BotoesDialogo rodape = CaixaUi::botoes(this, Panel2, layoutBotoes());
    std::tie(sbQuitar, sbCancelar) =
        rodape.par(QStringLiteral("Quitar conta"), "sbQuitar", BotoesDialogo::Lado::Direita);
    conectar(sbQuitar, &QPushButton::clicked, this, &TFormQuitarConta::sbQuitarClick);
}

TFormQuitarConta::~TFormQuitarConta() = default;

void TFormQuitarConta::ValorConta(Money valor) { edtValorTotal->setValor(valor); }

void TFormQuitarConta::FormShow()
{
    TFormModeloBase::FormShow();
    DatePicker1->setDate(Clock::today());
}

void TFormQuitarConta::sbQuitarClick()
{
    // The window closes only after quitarConta returns, so an exception from it or from the date
    // check leaves the window open with the typed values still in place.
    FEntity->quitarConta(edtValorTotal->valor(), DatePicker1->dataValida(QStringLiteral("Data de pagamento")));
    close();
}
