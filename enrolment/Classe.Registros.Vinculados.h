#pragma once
#include <QList>
#include <QString>

// The rows that point to an enrolment or to a student. Neither may be
// deleted while one of them is left: the enrolment's modules, classes and
// materials, the instalments and messages, and, for a student, the
// enrolments and guardians too. A table added later that points to either
// belongs in this list (a test compares it with the database's tables).
namespace RegistrosVinculados {

struct Vinculo
{
    QString tabela;
    QString coluna;
    QString nome = {}; // what the enrolment's delete refusal calls these rows
};

// Tables and the column holding the enrolment's ID.
const QList<Vinculo> &daMatricula();
// Tables and the column holding the student's ID.
const QList<Vinculo> &doAluno();

// Whether any of those rows exists, in the running operation when there is
// one (it sees its own writes).
bool matriculaPossui(int idMatricula);
bool alunoPossui(int idAluno);

// The enrolment's delete refusal, naming each kind of row found that points
// to it ("(módulos, turmas, materiais ou mensalidades)"); empty when none
// does. Read in the running operation when there is one.
QString recusaExclusaoMatricula(int idMatricula);

} // namespace RegistrosVinculados
