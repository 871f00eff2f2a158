/*
 * Declares a report query with no selectors of its own: its searches come from the base templates,
 * and it adds the column view and a factory.
 */
#pragma once
#include "Classe.Relatorio.h"

// The query class of "Histórico de renegociações"
// (VISUALIZAR_HIST_RENEGOCIACAO).
class iRelatorioRenegociacoes : public iRelatorio<iRelatorioRenegociacoes>
{ };

class TEntityRelatorioRenegociacoes final : public TEntityRelatorio<iRelatorioRenegociacoes>
{
public:
    TEntityRelatorioRenegociacoes();
    static std::shared_ptr<iRelatorioRenegociacoes> New();
    static const Colunas::Vista &tabela();
};
