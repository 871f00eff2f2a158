/*
 * Looks up rooms in the SALA table by code or room, with the searching done by TLocalizar.
 */
#include "Classe.Localizar.Sala.h"

const Localizar::Definicao &TEntityPesquisarSala::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarSala"), QStringLiteral("SALA"),
        {
            ver("ID", "Código"),
            ver("SALA", "Sala"),
            ver("VAGAS", "Vagas"),
        });
    // SALA names both the table and its name column: the caption "Sala" and resultName refer to
    // the column, the statements to the table.
    static const Definicao definicao{.tabela = QStringLiteral("SALA"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Sala"), QStringLiteral("SALA")}},
        .colunaNome = QStringLiteral("SALA"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarSala::TEntityPesquisarSala() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarSala> TEntityPesquisarSala::New() { return std::make_shared<TEntityPesquisarSala>(); }
