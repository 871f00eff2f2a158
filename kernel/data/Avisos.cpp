/*
 * Turns a report of changed data into a Qt signal on one shared object. The four public functions
 * pass through avisar, which drops calls from other threads, emits at once when no transaction is
 * active, and otherwise leaves the signal to a commit hook.
 */
#include "Avisos.h"
#include "Database.h"
#include <QSet>
#include <QThread>
#include <QCoreApplication>

namespace {
enum class Tipo { Mensalidades, Caixa, Aluno, Matricula };

using Chave = QPair<int, int>;

// The notices of the running operation, sent together after its commit.
QSet<Chave> &pendentes()
{
    static QSet<Chave> conjunto;
    return conjunto;
}

void emitir(Tipo tipo, int id)
{
    Avisos &a = Avisos::instancia();
    switch (tipo) {
    case Tipo::Mensalidades: emit a.mensalidadesMudaram(id); break;
    case Tipo::Caixa: emit a.caixaMudou(); break;
    case Tipo::Aluno: emit a.alunoMudou(id); break;
    case Tipo::Matricula: emit a.matriculaMudou(id); break;
    }
}

void avisar(Tipo tipo, int id)
{
    // Only the window thread announces; a background writer's changes show
    // at the next search.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    if (!Database::Transaction::active()) {
        emitir(tipo, id);
        return;
    }
    // The kind is part of the key, so student 5 and enrolment 5 stay two separate notices.
    const Chave chave(static_cast<int>(tipo), id);
    if (pendentes().contains(chave))
        return;
    pendentes().insert(chave);
    // Cleared at the end even without a commit; a key left behind would silence the same notice in
    // later operations.
    Database::Transaction::afterEnd([chave] { pendentes().remove(chave); });
    Database::Transaction::afterCommit([tipo, id] { emitir(tipo, id); });
}
} // namespace

Avisos &Avisos::instancia()
{
    static Avisos avisos;
    return avisos;
}

void Avisos::mensalidades(int idMatricula)
{
    avisar(Tipo::Mensalidades, idMatricula);
}

void Avisos::caixa()
{
    avisar(Tipo::Caixa, 0);
}

void Avisos::aluno(int idAluno)
{
    avisar(Tipo::Aluno, idAluno);
}

void Avisos::matricula(int idMatricula)
{
    avisar(Tipo::Matricula, idMatricula);
}
