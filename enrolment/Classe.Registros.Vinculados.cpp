#include "Classe.Registros.Vinculados.h"
#include "Database.h"
#include <QStringList>

namespace {

bool algum(const QList<RegistrosVinculados::Vinculo> &vinculos, int id)
{
    // One statement: each table answers from its index on the column.
    QStringList partes;
    for (const auto &v : vinculos)
        partes << QStringLiteral("exists (select 1 from %1 where %2 = :id)").arg(v.tabela, v.coluna);
    const QString sql = QStringLiteral("select 1 from RDB$DATABASE where %1").arg(partes.join(QStringLiteral(" or ")));
    return !Database::scalar(sql, {{QStringLiteral("id"), id}}).isNull();
}

} // namespace

const QList<RegistrosVinculados::Vinculo> &RegistrosVinculados::daMatricula()
{
    static const QList<Vinculo> lista{
        {QStringLiteral("MATRICULA_MODULO"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("MATRICULAS_TURMAS"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("MATERIAIS_ESC_ALUNO"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("MENSALIDADES"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("RECADOS_ALUNOS"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("INFORMACOES_COMPORTAMENTO_ALUNO"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("LANCAMENTO_REPOSICAO"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("RESTRICOES_MEDICAS"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("DADOS_CONTRATOS"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("RESPONSAVEL_FINANCEIRO"), QStringLiteral("MATRICULA")},
        {QStringLiteral("RESPONSAVEL_PEDAGOGICO"), QStringLiteral("MATRICULA")},
        {QStringLiteral("CONTATO_ADICIONAL"), QStringLiteral("MATRICULA")},
        {QStringLiteral("HISTORICO_ALUNOS_TURMAS"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("MATRICULAS_FINALIZADOS"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("MATRICULAS_CANCELADAS"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("MATRICULAS_TRANCADAS"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("REATIVAR_ALUNO"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("RENEGOCIACAO_MENSALIDADES"), QStringLiteral("MATRICULA")},
    };
    return lista;
}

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
    };
    return lista;
}

bool RegistrosVinculados::matriculaPossui(int idMatricula) { return algum(daMatricula(), idMatricula); }

bool RegistrosVinculados::alunoPossui(int idAluno) { return algum(doAluno(), idAluno); }
