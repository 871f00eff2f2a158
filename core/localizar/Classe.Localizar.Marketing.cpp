/*
 * Describes the lookup over MARKETING, by code or source, and hands that description to the
 * TLocalizar base when a lookup is constructed.
 */
#include "Classe.Localizar.Marketing.h"

const Localizar::Definicao &TClasseEntityLocalizarMarketing::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarMarketing"), QStringLiteral("MARKETING"),
        {
            ver("ID", "Código"),
            ver("MARKETING", "Marketing"),
        });
    // MARKETING names both the table and its text column, so the two uses must not be confused
    // when either is renamed. This lookup takes the Cadastro message set.
    static const Definicao definicao{.tabela = QStringLiteral("MARKETING"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Marketing"), QStringLiteral("MARKETING")}},
        .colunaNome = QStringLiteral("MARKETING"),
        .mensagens = Mensagens::Cadastro};
    return definicao;
}

TClasseEntityLocalizarMarketing::TClasseEntityLocalizarMarketing() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarMarketing> TClasseEntityLocalizarMarketing::New()
{
    return std::make_shared<TClasseEntityLocalizarMarketing>();
}
