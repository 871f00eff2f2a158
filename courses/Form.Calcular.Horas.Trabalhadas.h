#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class iCalcularHorasTrabalhadas;

// "Horas trabalhadas": each teacher's hours per month and what they are
// owed at today's pay rate, by teacher or by month and year; CSV and print.
class TFormCalcularHorasTrabalhadas : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormCalcularHorasTrabalhadas(QWidget *parent = nullptr);
    ~TFormCalcularHorasTrabalhadas() override;

    QLineEdit *SearchBox1;
    QComboBox *cbPesquisar, *cbPesquisarMes;
    QSpinBox *edtAno;
    QPushButton *sbPesquisarPeriodo, *sbExportar, *sbImprimir;
    QPushButton *sbExportarExcel; // the same export as an .xlsx spreadsheet
    QTableView *DBGrid1;
    GridModel *DataSource1;

protected:
    void FormShow() override;

private:
    void pesquisarProfessor();
    void pesquisarPeriodo();
    void imprimir();

    std::shared_ptr<iCalcularHorasTrabalhadas> FEntityCalcular;
};
