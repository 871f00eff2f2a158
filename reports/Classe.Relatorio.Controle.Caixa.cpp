/*
 * Sets up the cash-control report: one shared view of CONTROLE_CAIXA with its headings, and the
 * options under which the inherited code queries it.
 */
#include "Classe.Relatorio.Controle.Caixa.h"

const Colunas::Vista &TEntityRelatorioControleCaixa::tabela()
{
    // Opening and closing have parallel columns for date, time, employee and amount, so those
    // headings name the side they belong to. The view is built once, on the first call.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioControleCaixa"),
        ConsultaRelatorio::fonte(QStringLiteral("CONTROLE_CAIXA")),
        {
            {"ID", "Código"},
            {"DATA_ABERTURA", "Data de abertura"},
            {"HORA_ABERTURA", "Horário de abertura"},
            {"ID_FUNCIONARIO_ABERTURA", "Cód. Funcionário - abertura"},
            {"FUNCIONARIO_ABERTURA", "Funcionário - abertura", 30},
            {"VALOR_CAIXA", "Valor do caixa - abertura"},
            {"VALOR_INFORMADO", "Valor informado"},
            {"SITUACAO", "Situação"},
            {"OBS", "Observação", 50},
            {"DATA_ENCERRAMENTO", "Data de encerramento"},
            {"HORA_ENCERRAMETO", "Horário do encerramento"},
            {"ID_FUNCIONARIO_ENCERRAMENTO", "Cód. Funcionário - encerramento"},
            {"FUNCIONARIO_ENCERRAMENTO", "Funcionário encerramento", 30},
            {"VALOR_CAIXA_ENCERRAMENTO", "Valor do caixa - encerramento"},
        });
    return t;
}

// Designated initialisers must follow the order in which the struct declares its fields, so a
// further option goes in at its declared place.
TEntityRelatorioControleCaixa::TEntityRelatorioControleCaixa()
    : TEntityRelatorio(
        tabela(), {.datasSemValor = true, .recentesPrimeiro = true, .dataFinalCorrigida = true, .valorMinusculo = true})
{ }

std::shared_ptr<iRelatorioControleCaixa> TEntityRelatorioControleCaixa::New()
{
    return std::make_shared<TEntityRelatorioControleCaixa>();
}
