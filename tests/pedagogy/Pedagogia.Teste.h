/*
 * Seeds a small database through SqlDataSet and gives the tests short ways to read it back. escola
 * writes rooms, day pairs, classes and enrolments under fixed IDs, so it needs tables that do not
 * hold those IDs yet. entrar then gives employee 50 a row of rights and opens the session in that
 * name. The reading helpers return plain numbers and lists, ready to compare with expected values.
 */
#pragma once
// A small school for the attendance and make-up tests: two rooms, four
// classes (one inactive, one without students), eight students in the
// first class, two in the second, and enrolments outside any class.
#include "DataSet.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace Pedagogia {

inline void sql(const QString &s, const QVariantHash &p = {}) { SqlDataSet::execute(s, p); }

// toInt turns a value that is no number into 0, so a 0 can also mean that the query gave nothing
// usable. Tests also read a lone ID this way, which needs a table with a single row.
inline int contar(const QString &s, const QVariantHash &p = {}) { return SqlDataSet::scalar(s, p).toInt(); }

// Keeps the first column only, in the order the query gives; a query without rows yields an empty
// list.
inline QStringList coluna(const QString &s)
{
    SqlDataSet ds;
    ds.setSQL(s);
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asString();
    return l;
}

// Sorting by ID puts the event with the highest ID at the end, which is where the tests look with
// last(). That call needs at least one event.
inline QStringList log() { return coluna(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }

// The first class's students.
inline const QStringList &nomesTurma1()
{
    // Built once, so the returned reference stays good. The order counts: index 0 becomes
    // enrolment 1.
    static const QStringList n{QStringLiteral("ANA LIMA"), QStringLiteral("BRUNO COSTA"), QStringLiteral("CARLA DIAS"),
        QStringLiteral("DANIEL ROCHA"), QStringLiteral("EDUARDA PINTO"), QStringLiteral("FELIPE MOURA"),
        QStringLiteral("GABRIELA SOUZA"), QStringLiteral("HEITOR NUNES")};
    return n;
}

// Classes: 1 "INGLÊS A" (room 1, 10 seats, 8 students: enrolments 1 to 8),
// 2 "ESPANHOL B" (room 2, 3 seats, enrolments 11 "JOÃO SOUZA" and 12 "ANA
// SOUZA"), 3 "FRANCÊS C" inactive (room 1, no students), 4 "ITALIANO D"
// (room 1, no students). Enrolments 13 (locked) and 14 are in no class.
// Students are the enrolment number plus 100.
inline void escola()
{
    sql(QStringLiteral("insert into SALA (ID, SALA, VAGAS) values (1, 'SALA 1', 10)"));
    sql(QStringLiteral("insert into SALA (ID, SALA, VAGAS) values (2, 'SALA 2', 3)"));
    sql(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'SEGUNDA E QUARTA')"));
    sql(QStringLiteral("insert into DIAS (ID, DIAS) values (2, 'TERÇA E QUINTA')"));
    // The room's name is built from its number, 2 giving "SALA 2", so it has to agree with the
    // rows put in SALA above.
    auto turma = [](int id, const char *nome, const char *dias, int sala, const char *ativa) {
        sql(QStringLiteral("insert into TURMAS (ID, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, TURNO, "
                           "NOME_TURMA, ATIVA) values (:id, 1, :dias, 1, '19:00:00', :sala, :nsala, 'Noite', :nome, "
                           ":ativa)"),
            {{QStringLiteral("id"), id}, {QStringLiteral("dias"), QString::fromUtf8(dias)},
                {QStringLiteral("sala"), sala}, {QStringLiteral("nsala"), QStringLiteral("SALA %1").arg(sala)},
                {QStringLiteral("nome"), QString::fromUtf8(nome)},
                {QStringLiteral("ativa"), QString::fromUtf8(ativa)}});
    };
    turma(1, "INGLÊS A", "SEGUNDA E QUARTA", 1, "Sim");
    turma(2, "ESPANHOL B", "TERÇA E QUINTA", 2, "Sim");
    turma(3, "FRANCÊS C", "SEGUNDA E QUARTA", 1, "Nao");
    turma(4, "ITALIANO D", "TERÇA E QUINTA", 1, "Sim");
    auto matricula = [](int id, const QString &nome, const char *situacao) {
        sql(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) values (:id, :a, "
                           ":n, :s)"),
            {{QStringLiteral("id"), id}, {QStringLiteral("a"), id + 100}, {QStringLiteral("n"), nome},
                {QStringLiteral("s"), QString::fromUtf8(situacao)}});
    };
    // Repeats the class's texts beside its number, so they must agree with the turma calls above.
    // It knows classes 1 and 2 only: any other number would get the texts of "ESPANHOL B". The
    // row's own ID equals the enrolment number.
    auto naTurma = [](int id, const QString &nome, int idTurma) {
        const bool primeira = idTurma == 1;
        sql(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_DIA, DIAS, "
                           "ID_HORARIO, HORARIOS, ID_SALA, SALA, ID_TURMA, TURMA) values (:id, :a, :n, :id, 1, :d, "
                           "1, '19:00:00', :s, :ns, :t, :nt)"),
            {{QStringLiteral("id"), id}, {QStringLiteral("a"), id + 100}, {QStringLiteral("n"), nome},
                {QStringLiteral("d"), primeira ? QStringLiteral("SEGUNDA E QUARTA") : QStringLiteral("TERÇA E QUINTA")},
                {QStringLiteral("s"), primeira ? 1 : 2},
                {QStringLiteral("ns"), primeira ? QStringLiteral("SALA 1") : QStringLiteral("SALA 2")},
                {QStringLiteral("t"), idTurma},
                {QStringLiteral("nt"), primeira ? QStringLiteral("INGLÊS A") : QStringLiteral("ESPANHOL B")}});
    };
    for (int i = 0; i < nomesTurma1().size(); ++i) {
        matricula(i + 1, nomesTurma1()[i], "ATIVA");
        naTurma(i + 1, nomesTurma1()[i], 1);
    }
    // Numbers 11 and 12 share their first digit with enrolment 1, which the search by enrolment
    // prefix relies on.
    matricula(11, QStringLiteral("JOÃO SOUZA"), "ATIVA");
    naTurma(11, QStringLiteral("JOÃO SOUZA"), 2);
    matricula(12, QStringLiteral("ANA SOUZA"), "ATIVA");
    naTurma(12, QStringLiteral("ANA SOUZA"), 2);
    matricula(13, QStringLiteral("LUCAS PRADO"), "Trancada");
    matricula(14, QStringLiteral("MARTA REIS"), "ATIVA");
}

// Signs an employee in with the attendance and make-up rights as given.
inline void entrar(const char *frequencia = "SIM", const char *reposicao = "SIM")
{
    // Clears the earlier row, so a test may sign in again with other rights and still leave one
    // row for this employee.
    sql(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 50"));
    sql(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, MAT_LANCAMENTO_FREQUENCIA, "
                       "MAT_LANCAMENTO_REPOSICAO) select ID, 50, 'TESTE', :f, :r from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("f"), QString::fromLatin1(frequencia)},
            {QStringLiteral("r"), QString::fromLatin1(reposicao)}});
    // Comes after the insert, so the new rights are in place whether they are read at sign-in or
    // later.
    Sessao::entrar(50, QStringLiteral("TESTE"));
}

using TestSupport::comJanela;

} // namespace Pedagogia
