#pragma once
#include "Form.Modelo.Base.h"

class GridModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

// The report window: a field chooser and search box, the grid, and the
// export and print buttons; the derived window supplies its report entity,
// search mapping and template.
class TFormModeloRelatorio : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormModeloRelatorio(QWidget *parent = nullptr);

    QWidget *Panel3;
    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    QTableView *DBGrid1;
    QPushButton *sbexportar;
    // "Exportar" as an .xlsx spreadsheet: runs sbexportar's own export. A
    // window whose sbexportar does something else hides it.
    QPushButton *sbexportarExcel;
    QPushButton *sbImprimir;
    GridModel *DataSource1;

protected:
    void FormShow() override;
};
