/*
 * Sets up the product-entry report: the headings over ENTRADAS_PRODUTOS and the options passed to
 * the inherited query code.
 */
#include "Classe.Relatorio.Entrada.Produtos.h"

const Colunas::Vista &TClasseEntityRelatorioEntradaProdutos::tabela()
{
    // ID is headed "Entrada" and ID_PRODUTO "Cód. Produto", so the code of the entry is not taken
    // for that of the product.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioEntradaProdutos"),
        ConsultaRelatorio::fonte(QStringLiteral("ENTRADAS_PRODUTOS")),
        {
            {"ID", "Entrada"},
            {"ID_PRODUTO", "Cód. Produto"},
            {"PRODUTO", "Produto", 30},
            {"DATA", "Data"},
            {"HORA", "Horário"},
            {"NOTA", "Nota"},
            {"VALOR_TOTAL_ENTREGA", "Valor total da entrega"},
            {"VALOR_UN", "Valor UN"},
            {"QUANTIDADE", "Qtde"},
            {"ID_FUNCIONARIO", "Cód. Funcionário"},
            {"NOME_FUNCIONARIO", "Funcionário", 50},
            {"OBS", "Observação", 50},
        });
    return t;
}

// Options not named here, such as valorMinusculo, keep the defaults of their struct.
TClasseEntityRelatorioEntradaProdutos::TClasseEntityRelatorioEntradaProdutos()
    : TEntityRelatorio(tabela(), {.mensagensB = true, .datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<IRelatorioEntradasProdutos> TClasseEntityRelatorioEntradaProdutos::New()
{
    return std::make_shared<TClasseEntityRelatorioEntradaProdutos>();
}
