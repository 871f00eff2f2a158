#pragma once

class QLineEdit;
class QWidget;

// The student lookup of the message and behaviour-note registers: a chosen
// student fills the name, student id and enrolment boxes; closing the lookup
// without a choice leaves them as they were.
namespace LocalizarAluno {
void preencher(QWidget *pai, QLineEdit *nome, QLineEdit *codigo, QLineEdit *matricula);
} // namespace LocalizarAluno
