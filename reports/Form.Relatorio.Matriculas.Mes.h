#pragma once
#include "Form.Relatorio.Quadro.h"

class QComboBox;
class QPushButton;

// "Matrículas realizadas por mês": the enrolments of one month of one year,
// the current month's when it opens, as its month and year boxes say.
class TFormRelatorioMatriculasMes : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioMatriculasMes(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();

    QComboBox *cbMes = controle<QComboBox>("cbMes");
    QLineEdit *edtAno = controle<QLineEdit>("edtAno");
    QPushButton *SpeedButton1 = controle<QPushButton>("SpeedButton1");

protected:
    void FormShow() override;
};
