#pragma once
// What the small filter dialogs of the reports over a period make alike: the
// date boxes, an editable list, and the period shown when they show.
#include <QStringList>
#include <utility>

class QComboBox;
class QLineEdit;
class QWidget;
class TEditData;

namespace DialogoFiltroPeriodo {
// "edtDataInicial" and "edtDataFinal", each with its calendar.
std::pair<TEditData *, TEditData *> datas(QWidget *pai);
// An editable list whose typed text is kept but never added as an item,
// holding `itens` with `escolhido` chosen (-1: none).
QComboBox *lista(QWidget *pai, const QString &nome, const QStringList &itens = {}, int escolhido = -1);
// A one-line date box ("dd/mm/yyyy" as it is typed) with its calendar.
QLineEdit *caixaData(QWidget *pai, const QString &nome);
// Today, and the same day of the next month (its last day when that month
// is shorter).
void proximoMes(TEditData *inicio, TEditData *fim);
} // namespace DialogoFiltroPeriodo
