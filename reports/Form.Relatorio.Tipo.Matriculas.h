#pragma once
#include "Form.Relatorio.Quadro.h"

class QComboBox;
class QPushButton;

// "Relatório Tipos de Matrículas": the enrolments of one type, alone or
// with a period and a status.
class TFormRelatorioTipoMatriculas : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioTipoMatriculas(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();

    QComboBox *cbPesquisarTipo = controle<QComboBox>("cbPesquisarTipo");
    QLineEdit *edtData1 = controle<QLineEdit>("edtData1");
    QLineEdit *edtData2 = controle<QLineEdit>("edtData2");
    QComboBox *cbSituacao = controle<QComboBox>("cbSituacao");
    QComboBox *cbTipo = controle<QComboBox>("cbTipo");
    QPushButton *sbPesquisar = controle<QPushButton>("sbPesquisar");
};
