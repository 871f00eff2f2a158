/*
 * Describes the lookup over DIAS, by code or day, and hands that description to the TLocalizar
 * base when a lookup is constructed.
 */
#include "Classe.Localizar.Dias.h"

const Localizar::Definicao &TEntityPesquisarDias::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarDias"), QStringLiteral("DIAS"),
        {
            ver("ID", "Código"),
            ver("DIAS", "Dias"),
        });
    // The search caption is "Dia" while the grid heading is "Dias"; both lead to column DIAS, so
    // changing one text does not change the other.
    static const Definicao definicao{.tabela = QStringLiteral("DIAS"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Dia"), QStringLiteral("DIAS")}},
        .colunaNome = QStringLiteral("DIAS"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarDias::TEntityPesquisarDias() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarDias> TEntityPesquisarDias::New() { return std::make_shared<TEntityPesquisarDias>(); }
