#pragma once
#include "Form.Relatorio.Quadro.h"

// "Histórico de matrículas": a short list of the enrolments, searched by
// student, number or name.
class TFormRelatorioHistoricoMatriculas : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioHistoricoMatriculas(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();
};
