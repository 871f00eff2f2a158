#pragma once
#include "Form.Modelo.Relatorio.h"
#include <memory>

class iRelatorioMatriculasPorFuncionarios;
class QPushButton;

// "Matrículas por funcionários": the enrolments of each employee in one
// month of one year, the current month at opening.
class TFormRelatorioMatriculasPorFuncionarios : public TFormModeloRelatorio
{
    Q_OBJECT
public:
    explicit TFormRelatorioMatriculasPorFuncionarios(QWidget *parent = nullptr);
    ~TFormRelatorioMatriculasPorFuncionarios() override;

    QLineEdit *edtAno;
    QPushButton *SpeedButton1;
    iRelatorioMatriculasPorFuncionarios &consulta() const { return *FEntityRelatorio; }

protected:
    void FormShow() override;

private:
    void SpeedButton1Click();

    std::shared_ptr<iRelatorioMatriculasPorFuncionarios> FEntityRelatorio;
    QString FMes;
    QString FAno;
};
