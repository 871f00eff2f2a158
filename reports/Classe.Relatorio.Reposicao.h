#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório de reposições " (LANCAMENTO_REPOSICAO): the
// family's searches; its window's period search runs on the day of the
// make-up class or on the day it was booked.
class iRelatorioReposicao : public iRelatorio<iRelatorioReposicao>
{ };

class TEntityRelatorioReposicao final : public TEntityRelatorio<iRelatorioReposicao>
{
public:
    TEntityRelatorioReposicao();
    static std::shared_ptr<iRelatorioReposicao> New();
    static const Colunas::Vista &tabela();
};
