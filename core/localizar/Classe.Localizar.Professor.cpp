/*
 * Looks up teachers in CADASTRO_PROFESSORES by code or name, starting with an empty list instead
 * of the whole table.
 */
#include "Classe.Localizar.Professor.h"

const Localizar::Definicao &TEntityPesquisarProfessor::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarProfessor"), QStringLiteral("CADASTRO_PROFESSORES"),
        {
            ver("ID", "Código"),
            ver("NOME", "Nome"),
            ver("CPF", "CPF"),
            ver("VALOR_POR_ALUNO"),
        });
    // The caption need not match the grid title: "Professor" searches NOME, which the grid heads
    // "Nome".
    static const Definicao definicao{.tabela = QStringLiteral("CADASTRO_PROFESSORES"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Professor"), QStringLiteral("NOME")}},
        .colunaNome = QStringLiteral("NOME"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

// Passing false keeps the base from opening the table. The base has already created FQuery when
// this body runs, so the query can be used here.
TEntityPesquisarProfessor::TEntityPesquisarProfessor() : TLocalizar(definicao(), false)
{
    // Nothing is listed before the first search: a result without rows that
    // carries only the columns the grid shows.
    FQuery->executeSQL(QStringLiteral("select ID, NOME, CPF from CADASTRO_PROFESSORES where id =0"));
}

std::shared_ptr<iLocalizarProfessor> TEntityPesquisarProfessor::New()
{
    return std::make_shared<TEntityPesquisarProfessor>();
}
