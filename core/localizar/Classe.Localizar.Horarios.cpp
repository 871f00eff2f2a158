/*
 * Describes the time-slot lookup over HORARIOS_AULAS, by code or slot, and hands that description
 * to the TLocalizar base when a lookup is constructed.
 */
#include "Classe.Localizar.Horarios.h"

const Localizar::Definicao &TEntityPesquisarHorarios::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarHorarios"), QStringLiteral("HORARIOS_AULAS"),
        {
            ver("ID", "Código"),
            ver("HORARIOS", "Horários"),
        });
    // The caption "Horário" is paired with column HORARIOS, whose grid heading is "Horários"; the
    // second text of each pair must be a column name of the table.
    static const Definicao definicao{.tabela = QStringLiteral("HORARIOS_AULAS"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Horário"), QStringLiteral("HORARIOS")}},
        .colunaNome = QStringLiteral("HORARIOS"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarHorarios::TEntityPesquisarHorarios() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarHorarios> TEntityPesquisarHorarios::New()
{
    return std::make_shared<TEntityPesquisarHorarios>();
}
