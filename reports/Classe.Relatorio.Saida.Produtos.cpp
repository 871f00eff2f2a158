/*
 * Defines how the product outflow report presents its columns, while the queries themselves come
 * from the base class. The view is created once and shared, and each object made by New passes it
 * to the base constructor together with the report's options.
 */
#include "Classe.Relatorio.Saida.Produtos.h"

const Colunas::Vista &TClasseEntityRelatorioSaidaProdutos::tabela()
{
    // The names on the left must match the columns of SAIDA_PRODUTOS, since the captions are
    // attached by name.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioSaidaProdutos"),
        ConsultaRelatorio::fonte(QStringLiteral("SAIDA_PRODUTOS")),
        {
            {"ID", "Saída"},
            {"ID_PRODUTO", "Cód. Produto"},
            {"PRODUTO", "Produto", 30},
            {"DATA", "Data"},
            {"HORA", "Horário"},
            {"MOTIVO", "Motivo", 30},
            {"VALOR_UNITARIO", "Valor unitário"},
            {"QUANTIDADE", "Qtde"},
            {"VALOR_TOTAL", "Valor total"},
            {"ID_FUNCIONARIO", "Cód. Funcionário"},
            {"NOME_FUNCIONARIO", "Funcionário", 50},
            {"OBS", "Observação", 50},
        });
    return t;
}

TClasseEntityRelatorioSaidaProdutos::TClasseEntityRelatorioSaidaProdutos()
    : TEntityRelatorio(tabela(), {.mensagensB = true, .datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioSaidaProdutos> TClasseEntityRelatorioSaidaProdutos::New()
{
    return std::make_shared<TClasseEntityRelatorioSaidaProdutos>();
}
