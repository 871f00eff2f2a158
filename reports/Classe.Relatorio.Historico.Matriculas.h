#pragma once
#include "Classe.Relatorio.h"

// The query class of the enrolment history (MATRICULA, a short list).
class iRelatorioHistoricoMatriculas : public iRelatorio<iRelatorioHistoricoMatriculas>
{ };

class TEntityRelatorioHistoricoMatriculas final : public TEntityRelatorio<iRelatorioHistoricoMatriculas>
{
public:
    TEntityRelatorioHistoricoMatriculas();
    static std::shared_ptr<iRelatorioHistoricoMatriculas> New();
    static const Colunas::Vista &tabela();
};
