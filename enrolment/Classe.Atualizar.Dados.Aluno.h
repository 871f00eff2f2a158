#pragma once
#include "Interface.Atualizar.Dados.Aluno.h"
#include <memory>

// Rewrites the copies of a student's name (guardian, enrolments, fees,
// contract data, materials, classes, modules) and of a package's name
// (enrolments). The rewrite runs in the
// calling operation's transaction (or one of its own), all its rows or none.
class TEntityAtualizarDadosAluno final : public iAtualizarTabelasDadosAlunos
{
public:
    static std::shared_ptr<iAtualizarTabelasDadosAlunos> New();

    iAtualizarTabelasDadosAlunos &codigo(int value) override;
    iAtualizarTabelasDadosAlunos &nome(const QString &value) override;
    iAtualizarTabelasDadosAlunos &atualizarResponsavel() override;
    iAtualizarTabelasDadosAlunos &atualizarMatriculas() override;
    iAtualizarTabelasDadosAlunos &atualizarMensalidades() override;
    iAtualizarTabelasDadosAlunos &atualizarContrato() override;
    iAtualizarTabelasDadosAlunos &atualizarMateriaisEscolares() override;
    iAtualizarTabelasDadosAlunos &atualizarTurmasAlunos() override;
    iAtualizarTabelasDadosAlunos &atualizarModulosMatriculas() override;
    iAtualizarTabelasDadosAlunos &atualizarPacotesAlunos() override;

private:
    // One statement: every row of the table whose match column holds FID
    // takes FNome in its name column, or none does.
    iAtualizarTabelasDadosAlunos &reescrever(
        const char *tabela, const char *coluna, const char *chave, const QString &falha);

    int FID = 0;
    QString FNome;
};
