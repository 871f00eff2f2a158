/*
 * Collects two dates and a situation in one row of fields and passes them to a query object lent
 * by the caller. The object is held as a plain pointer, so it must be set before the search and
 * outlive the form. The form selects and closes, and leaves listing the rows to its opener.
 */
#include "Form.Localizar.Frequencia.Filtro.h"
#include "Classe.Relatorio.Frequencia.h"
#include "Controles.h"
#include "Dialogo.Filtro.Periodo.h"
#include "Edit.Data.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <tuple>

TFormRelatorioFrequenciaFiltrar::TFormRelatorioFrequenciaFiltrar(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormRelatorioFrequenciaFiltrar"));
    setWindowTitle(QStringLiteral("Filtro de pesquisa"));

    std::tie(edtDataInicial, edtDataFinal) = DialogoFiltroPeriodo::datas(corpo());
    cbSituacao = DialogoFiltroPeriodo::lista(corpo(), QStringLiteral("cbSituacao"));
    cbSituacao->addItems({QStringLiteral("Presente"), QStringLiteral("Ausente")});
    // Adding items to an empty combo box makes the first one current. Going back to -1 leaves the
    // text empty, so an untouched list does not pass "Presente".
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
    // The three fields take columns 0 to 2, so the button lands in column 3, level with the boxes
    // and not their labels.
    grade->addWidget(sbPesquisar, 1, campos.size());
    // The empty row below takes the spare height and keeps the fields at the top.
    grade->setRowStretch(2, 1);
    Panel2->hide();
    resize(560, 160);

    conectar(sbPesquisar, &QPushButton::clicked, this, [this] { pesquisar(); });
}

void TFormRelatorioFrequenciaFiltrar::FormShow()
{
    TFormModeloBase::FormShow();
    DialogoFiltroPeriodo::proximoMes(edtDataInicial, edtDataFinal);
}

void TFormRelatorioFrequenciaFiltrar::pesquisar()
{
    // With no query object set, the button just closes the dialog as accepted.
    if (FRelFrequencia)
        FRelFrequencia->filtrarPesquisa(cbSituacao->currentText(), edtDataInicial->date(), edtDataFinal->date());
    accept();
}
