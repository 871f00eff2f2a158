#pragma once
// What the small filter dialogs of the reports over a period make alike: the
// two date boxes, an editable list, and the period shown when they show.
#include <QString>
#include <utility>

class QComboBox;
class QWidget;
class TEditData;

namespace DialogoFiltroPeriodo {
// "edtDataInicial" and "edtDataFinal", each with its calendar.
std::pair<TEditData *, TEditData *> datas(QWidget *pai);
// An editable list whose typed text is kept but never added as an item.
QComboBox *lista(QWidget *pai, const QString &nome);
// Today, and the same day of the next month (its last day when that month
// is shorter).
void proximoMes(TEditData *inicio, TEditData *fim);
} // namespace DialogoFiltroPeriodo
