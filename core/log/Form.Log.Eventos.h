#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class iLogEventos;

// The event-log viewer: today's events at first, then searches by employee
// (code or login name, by prefix) or by period, title-click sorting and CSV
// export.
class TFormLogeventos : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormLogeventos(QWidget *parent = nullptr);
    ~TFormLogeventos() override;

    QComboBox *cbPesquisar; // "Código Funcionário", "Funcionário"
    QLineEdit *SearchBox1;
    QLineEdit *edtDataInicial; // "00/00/0000"
    QLineEdit *edtDataFinal;
    QToolButton *sbPesquisar; // the period search
    QTableView *DBGrid1;
    GridModel *DataSource1;
    QPushButton *sbExportar;
    QPushButton *sbExportarExcel; // the same export as an .xlsx spreadsheet

protected:
    void FormShow() override;

private:
    void SearchBox1InvokeSearch();
    void sbPesquisarClick();
    void DBGrid1TitleClick(int coluna);

    std::shared_ptr<iLogEventos> FEntity;
};
