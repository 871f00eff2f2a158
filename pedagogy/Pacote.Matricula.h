#pragma once
// The package an enrolment was sold with, as the marks and assessment
// windows fill it in once a student's enrolment is picked.
class QLineEdit;

namespace Pedagogia {
// The package's id (0 when the enrolment is not found); its name goes into
// `nome` (emptied when there is none), when an edit is given.
int pacoteDaMatricula(int matricula, QLineEdit *nome);
} // namespace Pedagogia
