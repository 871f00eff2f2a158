#pragma once

namespace Colunas {
class Tabela;
}

// The enrolment class rows: written by the enrolment screens, renamed and
// counted by the courses screens, so both read their columns from here.
const Colunas::Tabela &colunasMatriculasTurmas();
