#pragma once
#include "Form.Relatorio.Quadro.h"

// The fee and cash reports that are their record and the frame alone.
namespace RelatoriosFinanceiro {
const RegistroRelatorio &mensalidadesCanceladas(); // "Mensalidades canceladas"
const RegistroRelatorio &mensalidadesPorResponsavel(); // "Mensalidades atrasadas por responsável"
const RegistroRelatorio &renegociacoes(); // "Histórico de renegociações"
const RegistroRelatorio &saidaValores(); // "Relatório Saída de valores"
const RegistroRelatorio &contasAPagar(); // "Relatório de contas a pagar"
const RegistroRelatorio &controleCaixa(); // "Relatório Controle de Caixa"
} // namespace RelatoriosFinanceiro
