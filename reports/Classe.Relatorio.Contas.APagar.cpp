/*
 * Sets up the accounts-payable report by handing TEntityRelatorio a labelled view of
 * CONTAS_A_PAGAR and two options; it adds no queries of its own.
 */
#include "Classe.Relatorio.Contas.APagar.h"

const Colunas::Vista &TEntityRelatorioContasAPagar::tabela()
{
    // Built on the first call and kept until exit, so the report objects share one view and the
    // reference returned stays valid.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioContasAPagar"),
        ConsultaRelatorio::fonte(QStringLiteral("CONTAS_A_PAGAR")),
        {
            {"ID", "Código"},
            {"CONTA", "Conta", 30},
            {"DATA_CADASTRO", "Data de cadastro"},
            {"VENCIMENTO", "Vencimento"},
            {"VALOR", "Valor"},
            {"JUROS", "Juros"},
            {"MULTA", "Multa"},
            {"DESCONTO", "Desconto"},
            {"ACRESCIMO", "Acréscimo"},
            {"VALOR_TOTAL", "Valor total"},
            {"SITUACAO", "Situação"},
            {"DATA_PAGAMENTO", "Data de pagamento"},
            {"ID_FUNCIONARIO", "Cód. Funcionário"},
            {"NOME_FUNCIONARIO", "Funcionário", 30},
            {"OBS", "Observação", 50},
        });
    return t;
}

// tabela() is static, so it can be called here before the base class has been constructed.
TEntityRelatorioContasAPagar::TEntityRelatorioContasAPagar()
    : TEntityRelatorio(tabela(), {.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioContasAPagar> TEntityRelatorioContasAPagar::New()
{
    return std::make_shared<TEntityRelatorioContasAPagar>();
}
