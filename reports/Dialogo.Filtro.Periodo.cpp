/*
 * Builds the input widgets of period filter dialogs and fills in their dates. Each widget is
 * created under the parent passed in, which then owns it, and gets an object name by which it can
 * be found.
 */
#include "Dialogo.Filtro.Periodo.h"
#include "Clock.h"
#include "Edit.Data.h"
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

std::pair<TEditData *, TEditData *> DialogoFiltroPeriodo::datas(QWidget *pai)
{
    auto *inicio = new TEditData(pai);
    inicio->setObjectName(u"edtDataInicial"_s);
    inicio->setCalendarPopup(true);
    auto *fim = new TEditData(pai);
    fim->setObjectName(u"edtDataFinal"_s);
    fim->setCalendarPopup(true);
    return {inicio, fim};
}

QComboBox *DialogoFiltroPeriodo::lista(QWidget *pai, const QString &nome, const QStringList &itens, int escolhido)
{
    auto *lista = new QComboBox(pai);
    lista->setObjectName(nome);
    lista->setEditable(true);
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->addItems(itens);
    // Set after addItems, because filling an empty combo selects its first item; -1 clears that
    // choice.
    lista->setCurrentIndex(escolhido);
    return lista;
}

QLineEdit *DialogoFiltroPeriodo::caixaData(QWidget *pai, const QString &nome)
{
    auto *caixa = new QLineEdit(pai);
    caixa->setObjectName(nome);
    TEditData::preparar(caixa);
    return caixa;
}

void DialogoFiltroPeriodo::proximoMes(TEditData *inicio, TEditData *fim)
{
    // Read once so both dates start from the same day: 31 January gives 28 or 29 February.
    const QDate hoje = Clock::today();
    inicio->setDate(hoje);
    fim->setDate(hoje.addMonths(1));
}
