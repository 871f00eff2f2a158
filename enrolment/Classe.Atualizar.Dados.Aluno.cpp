#include "Classe.Atualizar.Dados.Aluno.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Recusa.h"

std::shared_ptr<iAtualizarTabelasDadosAlunos> TEntityAtualizarDadosAluno::New()
{
    return std::make_shared<TEntityAtualizarDadosAluno>();
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::codigo(int value)
{
    // The student wording stands for a package's id too.
    if (value == 0)
        Recusa::erro(QStringLiteral("ERRO! Informe o código do aluno"));
    FID = value;
    return *this;
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::nome(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do aluno(a)"));
    FNome = value;
    return *this;
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::reescrever(
    const char *tabela, const char *coluna, const char *chave, const QString &falha)
{
    // In the caller's transaction when there is one (the student's or the
    // package's save): a failure here undoes the tables rewritten before and
    // the save itself. A row another desk holds fails the whole rename.
    try {
        Database::Transaction transacao;
        SqlDataSet::execute(
            QStringLiteral("update %1 set %2 = :N where %3 = :I")
                .arg(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave)),
            {{QStringLiteral("N"), FNome}, {QStringLiteral("I"), FID}});
        transacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(falha, e);
        Abort();
    }
    return *this;
}

namespace {
const QString kFalha = QStringLiteral("ERRO! Não foi possível atualizar as informações. ");
// The contract data and materials have their own wording.
const QString kFalhaCurta = QStringLiteral("ERRO! Não foi atualizar as informações. ");
} // namespace

// The guardian table holds one row per student, so every matching row is
// that row.
iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::atualizarResponsavel()
{
    return reescrever("RESPONSAVEL_ALUNO", "NOME_ALUNO", "ID_ALUNO", kFalha);
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::atualizarMatriculas()
{
    return reescrever("MATRICULA", "NOME_ALUNO", "ID_ALUNO", kFalha);
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::atualizarMensalidades()
{
    return reescrever("MENSALIDADES", "NOME_ALUNO", "ID_ALUNO", kFalha);
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::atualizarContrato()
{
    return reescrever("DADOS_CONTRATOS", "NOME_ALUNO", "ID_ALUNO", kFalhaCurta);
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::atualizarMateriaisEscolares()
{
    return reescrever("MATERIAIS_ESC_ALUNO", "NOME_ALUNO", "ID_ALUNO", kFalhaCurta);
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::atualizarTurmasAlunos()
{
    return reescrever("MATRICULAS_TURMAS", "NOME_ALUNO", "ID_ALUNO", kFalha);
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::atualizarModulosMatriculas()
{
    return reescrever("MATRICULA_MODULO", "NOME_ALUNO", "ID_ALUNO", kFalha);
}

// Every enrolment of the package, whatever its status.
iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::atualizarPacotesAlunos()
{
    return reescrever("MATRICULA", "PACOTE", "ID_PACOTE", kFalha);
}
