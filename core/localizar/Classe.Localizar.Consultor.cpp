/*
 * Supplies the consultant lookup with its table, grid columns and searchable captions, then leaves
 * the work to the TLocalizar base, which receives them at construction.
 */
#include "Classe.Localizar.Consultor.h"

const Localizar::Definicao &TEntityPesquisarConsultor::definicao()
{
    using namespace Localizar;
    // The table is described by the consultants' register (prospects).
    static const Colunas::Vista colunas(QStringLiteral("localizarConsultor"), QStringLiteral("CONSULTORES"),
        {
            ver("ID", "Código"),
            ver("NOME", "Nome"),
        });
    // Both statics are built on the first call and last until the program ends, so the returned
    // reference stays valid for each lookup. The view must come first, as the definition is
    // initialized from it.
    static const Definicao definicao{.tabela = QStringLiteral("CONSULTORES"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Nome"), QStringLiteral("NOME")}},
        .colunaNome = QStringLiteral("NOME"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarConsultor::TEntityPesquisarConsultor() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarConsultor> TEntityPesquisarConsultor::New()
{
    return std::make_shared<TEntityPesquisarConsultor>();
}
