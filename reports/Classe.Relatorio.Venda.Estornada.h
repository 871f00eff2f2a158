#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório Vendas Estornadas" over the view of the
// reversals with their sale's customer (VISUALIZAR_VENDAS_ESTORNADAS01).
class iRelatorioVendasEstornadas : public iRelatorio<iRelatorioVendasEstornadas>
{ };

class TClasseEntityRelatorioVendasEstornadas final : public TEntityRelatorio<iRelatorioVendasEstornadas>
{
public:
    TClasseEntityRelatorioVendasEstornadas();
    static std::shared_ptr<iRelatorioVendasEstornadas> New();
    static const Colunas::Tabela &fonte();
    static const Colunas::Vista &tabela();
};
