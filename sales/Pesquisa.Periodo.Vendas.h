#pragma once
// The search by a period that the sales lists put after their other
// searches: a caption, the two date boxes and "Pesquisar", at the end of
// the search row.
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TEditData;

struct PesquisaPeriodoVendas
{
    QLabel *rotulo = nullptr;
    TEditData *inicio = nullptr; // "edtDataInicial", "Data inicial"
    TEditData *fim = nullptr; // "edtDataFinal", "Data final"
    QPushButton *pesquisar = nullptr; // "sbPesquisarData", "Pesquisar"

    // Makes the four under `pai` and adds them to `linha` after a gap.
    static PesquisaPeriodoVendas montar(QWidget *pai, QHBoxLayout *linha, const QString &legenda);

    // "Digite uma data valida." on the first box without a whole date.
    static void exigirDatas(TEditData *inicio, TEditData *fim);
};
