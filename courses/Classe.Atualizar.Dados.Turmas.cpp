/*
 * Carries changed day, time slot, room and class names from the classes (TURMAS) into the copies
 * kept in the enrolment rows (MATRICULAS_TURMAS). Renaming a day, slot or room goes through
 * atualizar, which updates the classes at once and queues the enrolment rows for after the commit.
 * For a change to a single class, the caller first fills the fields through the chained get
 * methods and then calls atualizarDadosMatriculasturmas, which updates that class's enrolment rows
 * directly in a transaction of its own.
 */
#include "Classe.Atualizar.Dados.Turmas.h"
#include "Colunas.Matriculas.Turmas.h"
#include "Colunas.h"
#include "Database.h"
#include "FieldType.h"
#include "Segundo.Plano.h"

namespace {
const QString kOrigem = QStringLiteral("TEntityAtualizarDadosTurmas");
}

// The leading :: is needed: without it the name would find this method itself and recurse without
// end.
const Colunas::Tabela &TEntityAtualizarDadosTurmas::colunasMatriculasTurmas() { return ::colunasMatriculasTurmas(); }

std::shared_ptr<iAtualizarDadosTurmas> TEntityAtualizarDadosTurmas::New()
{
    return std::make_shared<TEntityAtualizarDadosTurmas>();
}

// The column names are put into the SQL text because a placeholder can stand only for a value, so
// they must come from fixed literals, as in the three callers below. The name and the id are
// bound.
void TEntityAtualizarDadosTurmas::atualizar(const QString &coluna, const QString &chaveTurmas,
    const QString &chaveMatriculas, const QString &operacao, const QString &nome, int id)
{
    const QVariantHash valores{{QStringLiteral("nome"), nome}, {QStringLiteral("id"), id}};
    Database::Transaction transacao;
    Database::execute(QStringLiteral("update TURMAS set %1 = :nome where %2 = :id").arg(coluna, chaveTurmas), valores);
    // The class rows follow once the classes are kept: a rename that is
    // rolled back hands nothing over.
    const QString sql =
        QStringLiteral("update MATRICULAS_TURMAS set %1 = :nome where %2 = :id").arg(coluna, chaveMatriculas);
    // Registered before commit so that the commit can trigger it. Both lambdas capture by value,
    // since the queued update may run after this method has returned and its locals are gone.
    Database::Transaction::afterCommit([sql, valores, operacao] {
        SegundoPlano::enfileirar(kOrigem, operacao, [sql, valores] { Database::execute(sql, valores); });
    });
    transacao.commit();
}

// The key column is ID_DIAS in TURMAS but ID_DIA in MATRICULAS_TURMAS, which is why atualizar
// takes the two keys separately.
iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::atualizarDiasTurmas(const QString &Dia, int idDia)
{
    atualizar(QStringLiteral("DIAS"), QStringLiteral("ID_DIAS"), QStringLiteral("ID_DIA"),
        QStringLiteral("atualizarDadosMatriculasTurmasDia"), Dia, idDia);
    return *this;
}

iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::atualizarHorariosTurmas(const QString &Horario, int idHorario)
{
    atualizar(QStringLiteral("HORARIOS"), QStringLiteral("ID_HORARIO"), QStringLiteral("ID_HORARIO"),
        QStringLiteral("atualizarDadosMatriculasTurmasHorario"), Horario, idHorario);
    return *this;
}

iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::atualizarSalaTurmas(const QString &Sala, int idSala)
{
    atualizar(QStringLiteral("SALA"), QStringLiteral("ID_SALA"), QStringLiteral("ID_SALA"),
        QStringLiteral("atualizarDadosMatriculasTurmasSala"), Sala, idSala);
    return *this;
}

// Like the other get methods here, it stores the value for atualizarDadosMatriculasturmas and
// returns the object for chaining.
iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::getId_Dia(int value)
{
    FIdDia = value;
    return *this;
}

iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::getDia(const QString &value)
{
    FDia = value;
    return *this;
}

iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::getId_Horario(int value)
{
    FIdHorario = value;
    return *this;
}

iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::getHorario(const QString &value)
{
    FHorario = value;
    return *this;
}

iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::getId_Sala(int value)
{
    FIdSala = value;
    return *this;
}

iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::getSala(const QString &value)
{
    FSala = value;
    return *this;
}

iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::getIdTurma(int value)
{
    FIdTurma = value;
    return *this;
}

iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::getNomeTurma(const QString &value)
{
    FNomeTurma = value;
    return *this;
}

// The four names are written each time, so all of them must be set beforehand or the rows receive
// whatever the fields hold. The fields are not cleared afterwards, and a second use of the same
// object starts from the earlier values.
iAtualizarDadosTurmas &TEntityAtualizarDadosTurmas::atualizarDadosMatriculasturmas()
{
    QString sql = QStringLiteral("update MATRICULAS_TURMAS set DIAS = :dia, HORARIOS = :horario, SALA = :sala, "
                                 "TURMA = :turma");
    QVariantHash valores{{QStringLiteral("dia"), FDia}, {QStringLiteral("horario"), FHorario},
        {QStringLiteral("sala"), FSala}, {QStringLiteral("turma"), FNomeTurma}, {QStringLiteral("id"), FIdTurma}};
    // A class moved to another day, time slot or room takes its students
    // along: the timetable finds them by these ids.
    for (const auto &[coluna, id] : {std::pair{QStringLiteral("ID_DIA"), FIdDia},
             {QStringLiteral("ID_HORARIO"), FIdHorario}, {QStringLiteral("ID_SALA"), FIdSala}}) {
        // An id of 0 counts as not given, and the rows keep the one they have.
        if (id == 0)
            continue;
        // arg replaces both %1, giving ", ID_SALA = :ID_SALA"; the value must therefore be
        // inserted under the column's name.
        sql += QStringLiteral(", %1 = :%1").arg(coluna);
        valores.insert(coluna, id);
    }
    sql += QStringLiteral(" where ID_TURMA = :id");
    Database::Transaction transacao;
    Database::execute(sql, valores);
    transacao.commit();
    return *this;
}
