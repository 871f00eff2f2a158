#include "Classe.Atualizar.Dados.Aluno.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"

namespace {
[[noreturn]] void recusar(const QString &texto)
{
    Database::Transaction::afterEnd([texto] { Msg::error(texto); });
    Abort();
}
} // namespace

std::shared_ptr<iAtualizarTabelasDadosAlunos> TEntityAtualizarDadosAluno::New()
{
    return std::make_shared<TEntityAtualizarDadosAluno>();
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::codigo(int value)
{
    // The student wording stands for a package's id too.
    if (value == 0)
        recusar(QStringLiteral("ERRO! Informe o código do aluno"));
    FID = value;
    return *this;
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::nome(const QString &value)
{
    if (value.isEmpty())
        recusar(QStringLiteral("ERRO! Informe o nome do aluno(a)"));
    FNome = value;
    return *this;
}

iAtualizarTabelasDadosAlunos &TEntityAtualizarDadosAluno::atualizarPacotesAlunos()
{
    // One statement in the caller's transaction: every enrolment of the
    // package or none (a row another desk holds fails the whole rename).
    try {
        Database::Transaction transacao;
        SqlDataSet::execute(QStringLiteral("update MATRICULA set PACOTE = :N where ID_PACOTE = :I"),
            {{QStringLiteral("N"), FNome}, {QStringLiteral("I"), FID}});
        transacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível atualizar as informações. "), e);
        Abort();
    }
    return *this;
}
