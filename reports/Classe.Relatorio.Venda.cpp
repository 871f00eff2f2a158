/*
 * Runs the sales report on two queries: the inherited one lists sales, and FQueryItensVenda holds
 * the items of one chosen sale. retornarItensVenda fills the second query and connects it to a
 * grid model; sorting and exporting then work on whatever that query holds. Sorting before any
 * items were loaded does nothing, while exporting first opens an empty result.
 */
#include "Classe.Relatorio.Venda.h"
#include "Classe.Entity.Cadastro.h"
#include "GridModel.h"

const QString &TClasseEntityRelatorioVendas::sentencaItens()
{
    static const QString s = QStringLiteral("SELECT * FROM ITENS_VENDAS WHERE ID_VENDA = :I");
    return s;
}

const Colunas::Vista &TClasseEntityRelatorioVendas::tabela()
{
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioVendas"),
        ConsultaRelatorio::fonte(QStringLiteral("VENDAS_PRODUTOS")),
        {
            {"ID", "Venda"},
            {"ID_CLIENTE_ALUNO", "Cód. Cliente / Aluno"},
            {"ALUNO_CLIENTE", "Cliente / Aluno", 30},
            {"CPF", "CPF"},
            {"DATA_VENDA", "Data"},
            {"HORA_VENDA", "Hora"},
            {"VALOR_VENDA", "Valor da venda"},
            {"DESCONTO", "Desconto"},
            {"ACRESCIMO", "Acréscimo"},
            {"VALOR_TOTAL_VENDA", "Total da venda"},
            {"QUANTIDADE_PARCELAS", "Qtde. Parcelas"},
            {"FORMA_PAGAMENTO", "Forma de pagamento"},
            {"SITUACAO", "Situação"},
            {"ID_FUNCIONARIO", "Cód. Funcionário"},
            {"NOME_FUNCIONARIO", "Funcionário", 30},
            {"OBS", "Observação", 50},
        });
    return t;
}

const Colunas::Vista &TClasseEntityRelatorioVendas::tabelaItens()
{
    // The sale and customer columns repeat the same values for each item of a sale, so they are
    // hidden here.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioItensVendas"),
        ConsultaRelatorio::fonte(QStringLiteral("ITENS_VENDAS")),
        {
            {.nome = "ID", .rotulo = "Código", .oculta = true},
            {.nome = "ID_VENDA", .rotulo = "Cód. Venda", .oculta = true},
            {.nome = "ID_CLIENTE", .rotulo = "Cód. Cliente / Aluno", .oculta = true},
            {.nome = "NOME_CLIENTE", .rotulo = "Nome / Aluno", .oculta = true},
            {"ID_PRODUTO", "Cód. Produto"},
            {"PRODUTO", "Produto", 30},
            {"VALOR_UN", "Valor UN"},
            {"QUANTIDADE", "Qtde"},
            {"VALOR_TOTAL", "Total"},
        })
                                        .comChaves({QStringLiteral("PRODUTO"), QStringLiteral("VALOR_UN"),
                                            QStringLiteral("QUANTIDADE"), QStringLiteral("VALOR_TOTAL")});
    return t;
}

// The period search needs no search value. The items query stays closed
// until the window asks for a sale's items:
// the whole items table is never read.
TClasseEntityRelatorioVendas::TClasseEntityRelatorioVendas()
    : TEntityRelatorio(tabela(), OpcoesRelatorio{.mensagensB = true, .datasSemValor = true, .recentesPrimeiro = true}),
      FQueryItensVenda(TclasseQuery::New())
{ }

std::shared_ptr<iRelatorioVendas> TClasseEntityRelatorioVendas::New()
{
    return std::make_shared<TClasseEntityRelatorioVendas>();
}

iRelatorioVendas &TClasseEntityRelatorioVendas::getValor1(const QString &value)
{
    // Only stores the value; no query runs until a search is called.
    FValor = value;
    return *this;
}

iRelatorioVendas &TClasseEntityRelatorioVendas::ordenarGridItens(const QString &column)
{
    // A closed query has no rows to sort, and the window may ask for this before a sale was
    // chosen.
    if (itens().active())
        Cadastro::ordenar(itens(), column);
    return *this;
}

iRelatorioVendas &TClasseEntityRelatorioVendas::retornarItensVenda(int venda, GridModel *dataSource)
{
    // Replaces the items of the sale shown before, because there is a single items query.
    FQueryItensVenda->executeSQL(sentencaItens(), {{QStringLiteral("I"), venda}});
    // The captions are applied again after each execution and before the model receives the data
    // set, so the grid does not start from the raw column names.
    ConsultaRelatorio::rotular(itens(), tabelaItens());
    // The model receives a pointer to the data set, not a copy, so this object has to outlive the
    // model's use of it. `dataSource` must not be null.
    dataSource->setDataSet(&itens());
    return *this;
}

iRelatorioVendas &TClasseEntityRelatorioVendas::exportarItensVenda()
{
    // With no sale loaded, the search for sale 0 opens the query with its columns but no rows,
    // which leaves the export a header to write. If the items of sale 57 are already listed, the
    // query is active and they are exported without being read again.
    if (!itens().active())
        FQueryItensVenda->executeSQL(sentencaItens(), {{QStringLiteral("I"), 0}});
    Cadastro::exportar(itens());
    return *this;
}
