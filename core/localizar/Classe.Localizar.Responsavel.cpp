/*
 * Looks up guardians in the responsavel_aluno table by CPF or name, through the definition handed
 * to TLocalizar.
 */
#include "Classe.Localizar.Responsavel.h"

const Localizar::Definicao &TEntityPesquisarResponsavel::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarResponsavel"), QStringLiteral("RESPONSAVEL_ALUNO"),
        {
            ver("ID", "Código"),
            ver("NOME", "Nome"),
            ver("CPF", "CPF"),
            ver("NACIONALIDADE"),
            ver("PROFISSAO"),
            ver("ESTADO_CIVIL"),
            ver("PARENTESCO"),
        });
    // The captions leave out the code: getCampo("Código") matches nothing here and keeps the
    // previous column, and colunaDaLegenda gives null for it, although the grid does show ID as
    // "Código".
    static const Definicao definicao{.tabela = QStringLiteral("responsavel_aluno"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("CPF"), QStringLiteral("CPF")},
            {QStringLiteral("Nome do responsável"), QStringLiteral("NOME")}},
        .colunaNome = QStringLiteral("NOME"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarResponsavel::TEntityPesquisarResponsavel() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarResponsavel> TEntityPesquisarResponsavel::New()
{
    return std::make_shared<TEntityPesquisarResponsavel>();
}
