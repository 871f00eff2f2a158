#pragma once
#include "Form.Relatorio.Quadro.h"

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
    static const RegistroRelatorio &definicao();

    // The enrolments dated today (the dashboard's route, before showing).
    void selecionarMatriculasDataAtual() { preselecionar(); }

    QComboBox *edtCarneEntregue = controle<QComboBox>("edtCarneEntregue");
    QLineEdit *edtData1 = controle<QLineEdit>("edtData1");
    QLineEdit *edtData2 = controle<QLineEdit>("edtData2");
    QComboBox *edtStituacao = controle<QComboBox>("edtStituacao");
    QPushButton *sbPesquisarData = controle<QPushButton>("sbPesquisarData");
    QPushButton *sbTodasASMatriculas = controle<QPushButton>("sbTodasASMatriculas");
    QPushButton *sbTodasMatriculasAtivas = controle<QPushButton>("sbTodasMatriculasAtivas");
};
