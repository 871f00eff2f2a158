#pragma once
// The records of the enrolment statistics windows that the frame builds
// alone: finished enrolments, modules, locks and cancellations.
#include "Definicao.Relatorio.h"

namespace RelatoriosEstatisticas {
const RegistroRelatorio &concluidas();
const RegistroRelatorio &modulos();
const RegistroRelatorio &trancadas();
const RegistroRelatorio &canceladas();
const RegistroRelatorio &pacotesMaisVendidos();
} // namespace RelatoriosEstatisticas
