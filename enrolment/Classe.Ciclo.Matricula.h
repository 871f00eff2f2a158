#pragma once
// The steps an enrolment goes through when it ends (finalised, cancelled,
// dropped, locked) or comes back (reactivated), shared by their entities.
// Each runs in the caller's operation: a refusal or a failure shows its box
// once the operation has ended and aborts it, so nothing of it is kept.
#include "Operacoes.Matricula.h"
#include <QString>

class QLineEdit;

namespace CicloMatricula {

enum class Exigencia {
    Ativa, // finalising, cancelling, locking
    Inativa // reactivating
};

// Reads the enrolment under a lock held until the operation ends (a second
// desk waits, then finds it changed): it must exist, belong to the student
// and be in the state the operation needs.
void conferir(int matricula, int aluno, Exigencia exigencia);
// The enrolment id an edit holds (0 when it holds none).
int numero(const QLineEdit *edit);
// A date or time box as the enrolment operations take it.
Digitado<QDate> dataDigitada(QLineEdit *edit);
Digitado<QTime> horaDigitada(QLineEdit *edit);
// The enrolment's new status.
void gravarSituacao(int matricula, const QString &situacao, const QString &falha);
// Copies the enrolment's class rows into the class history, of the type
// given, dated today.
void salvarHistorico(int aluno, int matricula, const QString &tipo);
// Frees the enrolment's seats: its class rows go.
void removerTurmas(int matricula);
// Every instalment of the enrolment in state `de` passes to `para`.
void trocarParcelas(int matricula, const QString &de, const QString &para, const QString &falha);
// Finalising takes the enrolment out of its classes at once: the user says
// yes first, before the operation opens. An edit with no enrolment asks
// nothing (the operation refuses it with its own message).
bool confirmarFinalizacao(const QLineEdit *matricula);
// The reminder once a reactivation is kept: its classes were not restored.
void lembrarDiasDeAula();

} // namespace CicloMatricula
