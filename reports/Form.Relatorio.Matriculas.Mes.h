#pragma once
#include "Form.Relatorio.Quadro.h"
#include <memory>

class iRelatorioMatriculasMes;
class QComboBox;
class QPushButton;

// "Matrículas realizadas por mês": the enrolments of one month of one year.
class TFormRelatorioMatriculasMes : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioMatriculasMes(QWidget *parent = nullptr);

    QComboBox *cbMes;
    QLineEdit *edtAno;
    QPushButton *SpeedButton1;

protected:
    void FormShow() override;

private:
    void SpeedButton1Click();

    std::shared_ptr<iRelatorioMatriculasMes> FEntityRelatorio;
};
