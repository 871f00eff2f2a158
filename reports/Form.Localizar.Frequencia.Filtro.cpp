#include "Form.Localizar.Frequencia.Filtro.h"
#include "Classe.Relatorio.Frequencia.h"
#include "Clock.h"
#include "Controles.h"
#include "Edit.Data.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TFormRelatorioFrequenciaFiltrar::TFormRelatorioFrequenciaFiltrar(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormRelatorioFrequenciaFiltrar"));
    setWindowTitle(QStringLiteral("Filtro de pesquisa"));

    edtDataInicial = new TEditData(corpo());
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataInicial->setCalendarPopup(true);
    edtDataFinal = new TEditData(corpo());
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    edtDataFinal->setCalendarPopup(true);
    cbSituacao = new QComboBox(corpo());
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao->setEditable(true);
    cbSituacao->setInsertPolicy(QComboBox::NoInsert);
    cbSituacao->addItems({QStringLiteral("Presente"), QStringLiteral("Ausente")});
    cbSituacao->setCurrentIndex(-1);
    sbPesquisar = Controles::botao(corpo(), QStringLiteral("sbPesquisar"), QStringLiteral("Pesquisar"));

    auto *grade = new QGridLayout(corpo());
    const QList<std::pair<QString, QWidget *>> campos{{QStringLiteral("Data inicial"), edtDataInicial},
        {QStringLiteral("Data final"), edtDataFinal}, {QStringLiteral("Situação"), cbSituacao}};
    for (int i = 0; i < campos.size(); ++i) {
        auto *rotulo = new QLabel(campos[i].first, corpo());
        rotulo->setBuddy(campos[i].second);
        grade->addWidget(rotulo, 0, i);
        grade->addWidget(campos[i].second, 1, i);
    }
    grade->addWidget(sbPesquisar, 1, campos.size());
    grade->setRowStretch(2, 1);
    Panel2->hide();
    resize(560, 160);

    conectar(sbPesquisar, &QPushButton::clicked, this, [this] { pesquisar(); });
}

void TFormRelatorioFrequenciaFiltrar::FormShow()
{
    TFormModeloBase::FormShow();
    // Today and the same day of the next month (its last day when the next
    // month is shorter).
    const QDate hoje = Clock::today();
    edtDataInicial->setDate(hoje);
    edtDataFinal->setDate(hoje.addMonths(1));
}

void TFormRelatorioFrequenciaFiltrar::pesquisar()
{
    if (FRelFrequencia)
        FRelFrequencia->filtrarPesquisa(cbSituacao->currentText(), edtDataInicial->date(), edtDataFinal->date());
    accept();
}
