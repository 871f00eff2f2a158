#pragma once
#include "Form.Relatorio.Quadro.h"
#include <memory>

class iRelatorioMatriculas;
class QComboBox;
class QPushButton;

// "Relatório de matrículas": every enrolment with all its terms, searched
// by number, student or name, by booklet delivery and by period and
// status; the dashboard opens it on the day's enrolments.
class TFormRelatorioMatriculas : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioMatriculas(QWidget *parent = nullptr);

    // The enrolments dated today (the dashboard's route, before showing).
    void selecionarMatriculasDataAtual();

    QComboBox *edtCarneEntregue;
    QLineEdit *edtData1;
    QLineEdit *edtData2;
    QComboBox *edtStituacao;
    QPushButton *sbPesquisarData;
    QPushButton *sbTodasASMatriculas;
    QPushButton *sbTodasMatriculasAtivas;

private:
    void edtCarneEntregueChange();
    void sbPesquisarDataClick();
    void sbTodasASMatriculasClick();
    void sbTodasMatriculasAtivasClick();

    std::shared_ptr<iRelatorioMatriculas> FEntityRelatorio;
};
