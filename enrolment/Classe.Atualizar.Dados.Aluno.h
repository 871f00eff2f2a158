#pragma once
#include "Interface.Atualizar.Dados.Aluno.h"
#include <memory>

// Rewrites the name copies that enrolments keep. The rewrite runs in the
// calling operation's transaction (or one of its own), all its rows or none.
class TEntityAtualizarDadosAluno final : public iAtualizarTabelasDadosAlunos
{
public:
    static std::shared_ptr<iAtualizarTabelasDadosAlunos> New();

    iAtualizarTabelasDadosAlunos &codigo(int value) override;
    iAtualizarTabelasDadosAlunos &nome(const QString &value) override;
    iAtualizarTabelasDadosAlunos &atualizarPacotesAlunos() override;

private:
    int FID = 0;
    QString FNome;
};
