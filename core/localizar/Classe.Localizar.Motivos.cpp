/*
 * Looks up the reasons in MOTIVOS_CANC_DESIST by code or by text, handing its definition to
 * TLocalizar, which does the searching.
 */
#include "Classe.Localizar.Motivos.h"

const Localizar::Definicao &TEntityPesquisarMotivos::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarMotivos"), QStringLiteral("MOTIVOS_CANC_DESIST"),
        {
            ver("ID", "Código"),
            ver("MOTIVO", "Motivo"),
        });
    // TLocalizar holds this definition by reference, so it must outlive the lookups built on it; a
    // local static does, and is built on the first call.
    static const Definicao definicao{.tabela = QStringLiteral("MOTIVOS_CANC_DESIST"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Motivo"), QStringLiteral("MOTIVO")}},
        .colunaNome = QStringLiteral("MOTIVO"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarMotivos::TEntityPesquisarMotivos() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarMotivos> TEntityPesquisarMotivos::New()
{
    return std::make_shared<TEntityPesquisarMotivos>();
}
