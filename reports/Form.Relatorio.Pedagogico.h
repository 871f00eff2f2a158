#pragma once
#include "Form.Relatorio.Quadro.h"

// The pedagogical reports that are their record and the frame alone.
namespace RelatoriosPedagogicos {
const RegistroRelatorio &frequencia(); // "Relatório de frequência"
const RegistroRelatorio &reposicoes(); // "Relatório de reposições "
const RegistroRelatorio &historicoTurmas(); // "Histórico de turmas dos alunos"
} // namespace RelatoriosPedagogicos
