/*
 * Answers whether an enrolment or a student still has rows pointing to it, and words the refusal
 * when an enrolment does. Two fixed lists name the tables and the column to look in, and the
 * queries are generated from them, so a table added to a list is covered with no other change. The
 * yes/no checks join the tables with "or"; the refusal needs to know which tables matched, so it
 * gives each one a bit of a single number and turns the bits back into names. Each check is one
 * statement, however long the list.
 */
#include "Classe.Registros.Vinculados.h"
#include "Database.h"
#include <QStringList>

namespace {

// RDB$DATABASE is Firebird's one-row system table, so the statement gives one row when some
// "exists" holds and none otherwise; the null check on the scalar tells the two apart. The list
// must not be empty: "where" would be left without a condition.
bool algum(const QList<RegistrosVinculados::Vinculo> &vinculos, int id)
{
    // One statement: each table answers from its index on the column.
    QStringList partes;
    // Table and column names cannot be bound as parameters, so they are written into the text;
    // they must come from the constant lists here, never from input. The ID is bound, one value
    // serving every ":id".
    for (const auto &v : vinculos)
        partes << QStringLiteral("exists (select 1 from %1 where %2 = :id)").arg(v.tabela, v.coluna);
    const QString sql = QStringLiteral("select 1 from RDB$DATABASE where %1").arg(partes.join(QStringLiteral(" or ")));
    return !Database::scalar(sql, {{QStringLiteral("id"), id}}).isNull();
}

} // namespace

// The position in this list is the table's bit in recusaExclusaoMatricula and sets the order of
// the names in its message. The column is ID_MATRICULA in some tables and MATRICULA in others, so
// check it when adding one. Each entry needs its third text, which the user reads.
const QList<RegistrosVinculados::Vinculo> &RegistrosVinculados::daMatricula()
{
    static const QList<Vinculo> lista{
        {QStringLiteral("MATRICULA_MODULO"), QStringLiteral("ID_MATRICULA"), QStringLiteral("módulos")},
        {QStringLiteral("MATRICULAS_TURMAS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("turmas")},
        {QStringLiteral("MATERIAIS_ESC_ALUNO"), QStringLiteral("ID_MATRICULA"), QStringLiteral("materiais")},
        {QStringLiteral("MENSALIDADES"), QStringLiteral("ID_MATRICULA"), QStringLiteral("mensalidades")},
        {QStringLiteral("RECADOS_ALUNOS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("recados")},
        {QStringLiteral("INFORMACOES_COMPORTAMENTO_ALUNO"), QStringLiteral("ID_MATRICULA"),
            QStringLiteral("informações de comportamento")},
        {QStringLiteral("LANCAMENTO_REPOSICAO"), QStringLiteral("ID_MATRICULA"), QStringLiteral("reposições")},
        {QStringLiteral("RESTRICOES_MEDICAS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("restrições médicas")},
        {QStringLiteral("DADOS_CONTRATOS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("contratos")},
        {QStringLiteral("RESPONSAVEL_FINANCEIRO"), QStringLiteral("MATRICULA"),
            QStringLiteral("responsável financeiro")},
        {QStringLiteral("RESPONSAVEL_PEDAGOGICO"), QStringLiteral("MATRICULA"),
            QStringLiteral("responsável pedagógico")},
        {QStringLiteral("CONTATO_ADICIONAL"), QStringLiteral("MATRICULA"), QStringLiteral("contatos adicionais")},
        {QStringLiteral("HISTORICO_ALUNOS_TURMAS"), QStringLiteral("ID_MATRICULA"),
            QStringLiteral("histórico de turmas")},
        {QStringLiteral("MATRICULAS_FINALIZADOS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("finalização")},
        {QStringLiteral("MATRICULAS_CANCELADAS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("cancelamento")},
        {QStringLiteral("MATRICULAS_TRANCADAS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("trancamento")},
        {QStringLiteral("REATIVAR_ALUNO"), QStringLiteral("ID_MATRICULA"), QStringLiteral("reativação")},
        {QStringLiteral("RENEGOCIACAO_MENSALIDADES"), QStringLiteral("MATRICULA"), QStringLiteral("renegociações")},
        {QStringLiteral("LACAMENTO_FREQUENCIAS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("frequências")},
        {QStringLiteral("PEDIDOS_COMPRAS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("pedidos de compra")},
        {QStringLiteral("AVALIACOES"), QStringLiteral("MATRICULA"), QStringLiteral("avaliações")},
        {QStringLiteral("MEDIA_ALUNO"), QStringLiteral("MATRICULA"), QStringLiteral("médias")},
        {QStringLiteral("ASPECTO_INTELECTUAL"), QStringLiteral("MATRICULA"), QStringLiteral("aspectos intelectuais")},
        {QStringLiteral("ASPECTOS_ATITUDINAL"), QStringLiteral("MATRICULA"), QStringLiteral("aspectos atitudinais")},
        {QStringLiteral("CERTIFICADOS"), QStringLiteral("ID_MATRICULA"), QStringLiteral("certificados")},
    };
    return lista;
}

// Holds every table of daMatricula, here by its ID_ALUNO column, plus MATRICULA and
// RESPONSAVEL_ALUNO. The entries leave nome empty because this list serves only the yes/no check;
// a message built from it would have blank names.
const QList<RegistrosVinculados::Vinculo> &RegistrosVinculados::doAluno()
{
    static const QList<Vinculo> lista{
        {QStringLiteral("MATRICULA"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("RESPONSAVEL_ALUNO"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("MATRICULA_MODULO"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("MATRICULAS_TURMAS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("MATERIAIS_ESC_ALUNO"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("MENSALIDADES"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("RECADOS_ALUNOS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("INFORMACOES_COMPORTAMENTO_ALUNO"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("LANCAMENTO_REPOSICAO"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("RESPONSAVEL_FINANCEIRO"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("RESPONSAVEL_PEDAGOGICO"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("CONTATO_ADICIONAL"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("RESTRICOES_MEDICAS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("DADOS_CONTRATOS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("HISTORICO_ALUNOS_TURMAS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("MATRICULAS_FINALIZADOS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("MATRICULAS_CANCELADAS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("MATRICULAS_TRANCADAS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("REATIVAR_ALUNO"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("RENEGOCIACAO_MENSALIDADES"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("LACAMENTO_FREQUENCIAS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("PEDIDOS_COMPRAS"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("AVALIACOES"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("MEDIA_ALUNO"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("ASPECTO_INTELECTUAL"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("ASPECTOS_ATITUDINAL"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("CERTIFICADOS"), QStringLiteral("ID_ALUNO")},
    };
    return lista;
}

bool RegistrosVinculados::matriculaPossui(int idMatricula) { return algum(daMatricula(), idMatricula); }

// A student without any enrolment can still give true, for instance through a guardian's row in
// RESPONSAVEL_ALUNO.
bool RegistrosVinculados::alunoPossui(int idAluno) { return algum(doAluno(), idAluno); }

QString RegistrosVinculados::recusaExclusaoMatricula(int idMatricula)
{
    // One statement: a bit for each table that has a row.
    const QList<Vinculo> &vinculos = daMatricula();
    QStringList partes;
    // Table i adds 2^i when it has a row and 0 when not. The weights are distinct powers of two,
    // each added at most once, so the plain sum never carries and works as a set of bits. Rows in
    // MATRICULA_MODULO (i = 0) and MENSALIDADES (i = 3) give 1 + 8 = 9. The shift is done in 64
    // bits, which leaves room for 63 tables; the list has 25.
    for (qsizetype i = 0; i < vinculos.size(); ++i)
        partes << QStringLiteral("(case when exists (select 1 from %1 where %2 = :id) then %3 else 0 end)")
                      .arg(vinculos[i].tabela, vinculos[i].coluna)
                      .arg(qint64(1) << i);
    // The cast fixes the sum's type at 64 bits, matching the qint64 that receives it.
    const qint64 achados = Database::scalar(
        QStringLiteral("select cast(%1 as bigint) from RDB$DATABASE").arg(partes.join(QLatin1Char('+'))),
        {{QStringLiteral("id"),
            idMatricula}}).toLongLong();
    QStringList nomes;
    // Must walk the same list in the same order as the loop that gave out the bits: 9 turns back
    // into "módulos" and "mensalidades". Tables that share a name are listed once.
    for (qsizetype i = 0; i < vinculos.size(); ++i)
        if ((achados & (qint64(1) << i)) && !nomes.contains(vinculos[i].nome))
            nomes << vinculos[i].nome;
    // Has to come before takeLast, which needs a list with at least one name. The empty result
    // tells the caller that nothing was found.
    if (nomes.isEmpty())
        return {};
    const QString ultimo = nomes.takeLast();
    // The last name is set apart to be joined by "ou": one name stands alone, two give "módulos ou
    // mensalidades", three give "módulos, turmas ou materiais".
    const QString lista = nomes.isEmpty() ? ultimo : nomes.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + ultimo;
    return QStringLiteral("ATENÇÃO! Esta matrícula possui registros vinculados (%1) e não pode ser excluída.")
        .arg(lista);
}
