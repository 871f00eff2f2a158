#pragma once
#include "Form.Relatorio.Quadro.h"
#include <memory>

class iRelatorioTipoMatriculas;
class QComboBox;
class QPushButton;

// "Relatório Tipos de Matrículas": the enrolments of one type, alone or
// with a period and a status.
class TFormRelatorioTipoMatriculas : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioTipoMatriculas(QWidget *parent = nullptr);

    QComboBox *cbPesquisarTipo;
    QLineEdit *edtData1;
    QLineEdit *edtData2;
    QComboBox *cbSituacao;
    QComboBox *cbTipo;
    QPushButton *sbPesquisar;

private:
    void cbPesquisarTipoChange();
    void sbPesquisarClick();

    std::shared_ptr<iRelatorioTipoMatriculas> FEntityTipo;
};
