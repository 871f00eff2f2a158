/*
 * Defines the columns of the report on money paid out and relies on the base class for its
 * searches. One shared view goes to the base constructor with the options.
 */
#include "Classe.Relatorio.Saida.Valores.h"

const Colunas::Vista &TEntityRelatorioSaidaValores::tabela()
{
    // ID_TIPO and TIPO stay in the list marked as hidden instead of being left out, so the view
    // still knows both columns.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioSaidaValores"),
        ConsultaRelatorio::fonte(QStringLiteral("SAIDA_VALORES")),
        {
            {"ID", "Código"},
            {.nome = "ID_TIPO", .oculta = true},
            {.nome = "TIPO", .oculta = true},
            {"VALOR", "Valor"},
            {"MOTIVO", "Motivo", 30},
            {"DATA", "Data"},
            {"HORA", "Hora"},
            {"ID_FUNCIONARIO", "Cód. Funcionário"},
            {"NOME_FUNCIONARIO", "Funcionário", 30},
            {"OBS", "Observação", 50},
        });
    return t;
}

TEntityRelatorioSaidaValores::TEntityRelatorioSaidaValores()
    : TEntityRelatorio(tabela(), {.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioSaidaValores> TEntityRelatorioSaidaValores::New()
{
    return std::make_shared<TEntityRelatorioSaidaValores>();
}
