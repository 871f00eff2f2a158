/*
 * Asks for a date and a time in two boxes and keeps them for the caller to read once the dialog
 * has closed. FormShow fills the boxes for an opening; confirmar checks them and stores both
 * values together with the confirmed flag before accepting. "Voltar" rejects without touching the
 * stored values.
 */
#include "Form.Informacoes.Entrega.h"
#include "Botoes.Dialogo.h"
#include "Clock.h"
#include "Controles.h"
#include "Datas.h"
#include "Edit.Data.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TFormInformacoesEntrega::TFormInformacoesEntrega(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormInformacoesEntrega"));
    setWindowTitle(QStringLiteral("Informações da entrega"));
    // 240 of 255 is about 0.94, so the window is slightly see-through.
    setWindowOpacity(240.0 / 255.0);
    resize(380, 180);

    auto *layout = new QFormLayout(corpo());
    edtDataEntrega = new TEditData(corpo());
    edtDataEntrega->setObjectName(QStringLiteral("edtDataEntrega"));
    edtDataEntrega->setCalendarPopup(true);
    edtHoraEntrega = Controles::mascarado(corpo(), QStringLiteral("00:00:00"));
    edtHoraEntrega->setObjectName(QStringLiteral("edtHoraEntrega"));
    layout->addRow(QStringLiteral("Data da entrega"), edtDataEntrega);
    layout->addRow(QStringLiteral("Horário da entrega"), edtHoraEntrega);

    const BotoesDialogo botao(this, Panel2, layoutBotoes(), BotoesDialogo::Enter::Nunca);
    std::tie(sbConfirmar, sbCancelar) = botao.par(
        QStringLiteral("Confirmar"), "sbConfirmar", BotoesDialogo::Lado::Esquerda, BotoesDialogo::Cancelar::Rejeita);
    sbVoltar = botao(QStringLiteral("Voltar"), "sbVoltar");
    layoutBotoes()->addWidget(sbVoltar);

    conectar(sbConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    conectar(sbVoltar, &QPushButton::clicked, this, [this] { reject(); });
}

void TFormInformacoesEntrega::FormShow()
{
    TFormModeloBase::FormShow();
    // Today is proposed as the date, while the time starts empty and gets the focus because it has
    // to be typed.
    edtDataEntrega->setDate(Clock::today());
    edtHoraEntrega->clear();
    edtHoraEntrega->setFocus();
}

void TFormInformacoesEntrega::confirmar()
{
    const QDate dia = edtDataEntrega->dataValida(QStringLiteral("Data da entrega"));
    const QTime horario = Datas::horaDeTexto(edtHoraEntrega->text());
    // No return follows the refusal, so the code relies on Recusa::aviso leaving the method;
    // otherwise an invalid time would be stored below.
    if (!horario.isValid())
        Recusa::aviso(QStringLiteral("ERRO! Informe um horário valido"), edtHoraEntrega);
    FData = dia;
    FHora = horario;
    FEntregar = true;
    accept();
}
