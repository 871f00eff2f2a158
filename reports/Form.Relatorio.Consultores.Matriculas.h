#pragma once
#include "Form.Relatorio.Quadro.h"

// "Relatório de consultores por matrículas": the enrolments made through a
// consultant, empty until a search.
class TFormRelatorioConsultoresMatriculas : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioConsultoresMatriculas(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();
};
