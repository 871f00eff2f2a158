#pragma once
#include "Form.Relatorio.Quadro.h"
#include <memory>

class iRelatorioHistoricoMatriculas;

// "Histórico de matrículas": a short list of the enrolments, searched by
// student, number or name.
class TFormRelatorioHistoricoMatriculas : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioHistoricoMatriculas(QWidget *parent = nullptr);

private:
    std::shared_ptr<iRelatorioHistoricoMatriculas> FEntityHistorico;
};
