#pragma once
#include <QObject>

// Change notices: an operation says what it changed, and open windows and
// the dashboard counters that show it refresh. A notice given inside an
// operation is sent once after its commit (a rolled-back operation sends
// nothing; the same notice given twice is sent once); given outside one, it
// is sent at once. Another workstation's changes are not announced: they
// show at the next search, as before.
class Avisos : public QObject
{
    Q_OBJECT
public:
    static Avisos &instancia();

    // The instalments of an enrolment were added, paid, reversed, edited or
    // removed (0: of several enrolments).
    static void mensalidades(int idMatricula);
    // The cash desk changed: opened, closed, money in or out.
    static void caixa();
    // A student's data changed (name, guardians, photo).
    static void aluno(int idAluno);
    // An enrolment was written or its state changed.
    static void matricula(int idMatricula);

signals:
    void mensalidadesMudaram(int idMatricula);
    void caixaMudou();
    void alunoMudou(int idAluno);
    void matriculaMudou(int idMatricula);

private:
    Avisos() = default;
};
