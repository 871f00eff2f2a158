#include "Form.Informacoes.Entrega.h"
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

    sbConfirmar = Controles::botao(Panel2, QStringLiteral("sbConfirmar"), QStringLiteral("Confirmar"));
    sbCancelar = Controles::botao(Panel2, QStringLiteral("sbCancelar"), QStringLiteral("Cancelar"));
    sbVoltar = Controles::botao(Panel2, QStringLiteral("sbVoltar"), QStringLiteral("Voltar"));
    layoutBotoes()->addWidget(sbConfirmar);
    layoutBotoes()->addWidget(sbCancelar);
    layoutBotoes()->addStretch();
    layoutBotoes()->addWidget(sbVoltar);

    conectar(sbConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    conectar(sbCancelar, &QPushButton::clicked, this, [this] { reject(); });
    conectar(sbVoltar, &QPushButton::clicked, this, [this] { reject(); });
}

void TFormInformacoesEntrega::FormShow()
{
    TFormModeloBase::FormShow();
    edtDataEntrega->setDate(Clock::today());
    edtHoraEntrega->clear();
    edtHoraEntrega->setFocus();
}

void TFormInformacoesEntrega::confirmar()
{
    const QDate dia = edtDataEntrega->dataValida(QStringLiteral("Data da entrega"));
    const QTime horario = Datas::horaDeTexto(edtHoraEntrega->text());
    if (!horario.isValid())
        Recusa::aviso(QStringLiteral("ERRO! Informe um horário valido"), edtHoraEntrega);
    FData = dia;
    FHora = horario;
    FEntregar = true;
    accept();
}
