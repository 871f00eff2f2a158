/*
 * Lists products and splits them into two stock levels by comparing two columns of the same row.
 * The two selectors pass constant statements to the inherited selecionar and return the object for
 * chaining, and sentencas adds the same constants to the base class's list, so a changed statement
 * stays the same in both places.
 */
#include "Classe.Relatorio.Produtos.h"

namespace {
const QString kNormal = QStringLiteral("SELECT * FROM PRODUTOS WHERE QUANTIDADE_ATUAL > QUANTIDADE_MINIMA");
// The equal case belongs here: with a minimum of 5, a quantity of 5 is low and 6 is normal. A row
// with NULL in either quantity appears in neither list, because SQL comparisons with NULL are not
// true.
const QString kBaixo = QStringLiteral("SELECT * FROM PRODUTOS WHERE QUANTIDADE_ATUAL <= QUANTIDADE_MINIMA");
} // namespace

const Colunas::Vista &TClasseEntityRelatorioProdutos::tabela()
{
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioProdutos"),
        ConsultaRelatorio::fonte(QStringLiteral("PRODUTOS")),
        {
            {"ID", "Código"},
            {"PRODUTO", "Produto", 30},
            {"DESCRICAO", "Descrição", 30},
            {"COD_BARRAS", "Cód. Barras"},
            {"DATA_CADASTRO", "Data de Cadastro"},
            {"VALOR_CUSTO", "Valor de custo"},
            {"MARGE_LUCRO", "Margem de lucro"},
            {"VALOR_VENDA", "Valor de venda"},
            {"QUANTIDADE_MINIMA", "Qtde. Mínima"},
            {"QUANTIDADE_ATUAL", "Qtde. Atual"},
            {"MARCA", "Marca", 20},
            {"FORNECEDOR", "Fornecedor", 30},
            {"FABRICANTE", "Fabricante", 30},
            {"DATA_VALIDADE", "Data de validade"},
            {"DATA_ALTERACAO", "Data de alteração"},
            {"UNIDADE_MEDIDA", "Unidade de medida"},
            {"VENDER_COM_EST_BAIXO", "Vender sem estoque"},
            {.nome = "FOTO", .oculta = true},
            {.nome = "ID_FUNCIONARIO", .rotulo = "Cód. Funcionário", .oculta = true},
            {.nome = "NOME_FUNCIONARIO", .rotulo = "Funcionário", .oculta = true},
            {"OBS", "Observação", 50},
        });
    return t;
}

// Designated initialisers must follow the order in which the options are declared, so a new one
// cannot be put just anywhere.
TClasseEntityRelatorioProdutos::TClasseEntityRelatorioProdutos() : TEntityRelatorio(tabela(), {.mensagensB = true, .recentesPrimeiro = true}) { }

std::shared_ptr<iRelatorioEstoque> TClasseEntityRelatorioProdutos::New()
{
    return std::make_shared<TClasseEntityRelatorioProdutos>();
}

iRelatorioEstoque &TClasseEntityRelatorioProdutos::estoqueNormal()
{
    // The parameter set is empty because the statement has no placeholders.
    selecionar(kNormal, {});
    return *this;
}

iRelatorioEstoque &TClasseEntityRelatorioProdutos::estoqueBaixo()
{
    selecionar(kBaixo, {});
    return *this;
}

QStringList TClasseEntityRelatorioProdutos::sentencas() const
{
    return TEntityRelatorio::sentencas() << kNormal << kBaixo;
}
