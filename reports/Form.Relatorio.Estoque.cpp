/*
 * Describes the stock and purchasing report windows as constant records: products, entries, exits,
 * reversed sales and purchase orders. Each record gives the frame its query factory, search
 * columns, report model and filters, and the functions at the end hand the records out by
 * reference. Products are filtered by two plain buttons, and entries, exits and reversed sales by
 * a date interval built with a shared helper. Purchase orders have a handler of their own, which
 * validates the boxes, stores the dates in the query and only then runs it.
 */
#include "Form.Relatorio.Estoque.h"
#include "Classe.Relatorio.Entrada.Produtos.h"
#include "Classe.Relatorio.Pedido.Compra.h"
#include "Classe.Relatorio.Produtos.h"
#include "Classe.Relatorio.Saida.Produtos.h"
#include "Classe.Relatorio.Venda.Estornada.h"
#include "Periodo.Relatorio.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
using T = ControleFiltro::Tipo;

using PeriodoRelatorio::filtroPeriodo;

// Both filters are single buttons marked naPesquisa, with no group title and no input, so their
// handlers have nothing to validate. Each has its own marca to tell the selections apart.
const RegistroRelatorio kProdutos{
    .nome = "FormRelatorioProdutos",
    .titulo = "Relatório de produtos",
    .consulta = [] { return TClasseEntityRelatorioProdutos::New(); },
    .pesquisa = {{"Código", "ID"}, {"Produto", "PRODUTO"}, {"Código de barras", "COD_BARRAS"}},
    .escolhido = 1,
    .modelo = "relatorio_produtos",
    .conjunto = "frxDB_RelatorioProdutos",
    .chaves = {"ID", "PRODUTO", "VALOR_VENDA", "QUANTIDADE_ATUAL", "QUANTIDADE_MINIMA"},
    .filtros =
        {
            {.naPesquisa = true,
                .controles = {{.tipo = T::Botao, .nome = "SpeedButton1", .texto = "Estoque Baixo", .cor = Qt::red}},
                .gatilho = "SpeedButton1",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The whole selection is the query class's business; the window passes no
                        // column or value.
                        j.consultaComo<iRelatorioEstoque>().estoqueBaixo();
                        return true;
                    },
                .marca = "estoqueBaixo"},
            {.naPesquisa = true,
                .controles = {{.tipo = T::Botao, .nome = "SpeedButton2", .texto = "Estoque normal"}},
                .gatilho = "SpeedButton2",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        j.consultaComo<iRelatorioEstoque>().estoqueNormal();
                        return true;
                    },
                .marca = "estoqueNormal"},
        },
};

// The helper receives the names of the two date boxes and the button, plus the action to run. That
// action only names the DATA column and starts the search, so the interval must already be in the
// query when it is called.
const RegistroRelatorio kEntradas{
    .nome = "FormRelatorioEntradaProdutos",
    .titulo = "Relatório das Entradas",
    .consulta = [] { return TClasseEntityRelatorioEntradaProdutos::New(); },
    .pesquisa = {{"Entrada", "ID"}, {"Código do produto", "ID_PRODUTO"}, {"Produto", "PRODUTO"}, {"Nota", "NOTA"}},
    .escolhido = 2,
    .modelo = "relatorio_entrada_produtos",
    .conjunto = "frxDB_RelEntradasProdutos",
    .chaves = {"ID", "PRODUTO", "DATA", "QUANTIDADE", "VALOR_UN", "VALOR_TOTAL_ENTREGA"},
    .filtros = {filtroPeriodo<IRelatorioEntradasProdutos>("Pesquisar entre data de entrada", "MaskEdit1", "MaskEdit2", "SpeedButton1",
        [](IRelatorioEntradasProdutos &c) { c.getCampo(QStringLiteral("DATA")).sqlPesquisaData(); })},
    .primeiraLinhaAoOrdenar = true,
};

// Works like the entries window, on its own query interface. The control names are the same in
// both, which is fine because they are looked up within one window.
const RegistroRelatorio kSaidas{
    .nome = "FormRelatorioSaidaProdutos",
    .titulo = "Relatorio Saída de Produtos",
    .consulta = [] { return TClasseEntityRelatorioSaidaProdutos::New(); },
    .pesquisa = {{"Saida", "ID"}, {"Código do produto", "ID_PRODUTO"}, {"Produto", "PRODUTO"}, {"Motivo", "MOTIVO"}},
    .escolhido = 2,
    .modelo = "relatorio_saida_produtos",
    .conjunto = "frxDB_RelatorioSaidaProdutos",
    .chaves = {"ID", "PRODUTO", "DATA", "QUANTIDADE", "VALOR_TOTAL", "MOTIVO"},
    .filtros = {filtroPeriodo<iRelatorioSaidaProdutos>("Pesquisar entre data de saídas", "MaskEdit1", "MaskEdit2", "SpeedButton1",
        [](iRelatorioSaidaProdutos &c) { c.getCampo(QStringLiteral("DATA")).sqlPesquisaData(); })},
};

// Here the action stores a value, "%", as well as the column before it runs. The entries and exits
// windows set the column alone, so the three actions are not interchangeable.
const RegistroRelatorio kVendasEstornadas{
    .nome = "FormRelatorioVendasEstornadas",
    .titulo = "Relatório Vendas Estornadas",
    .consulta = [] { return TClasseEntityRelatorioVendasEstornadas::New(); },
    .pesquisa = {{"Cód. Estorno", "ID"}, {"Venda", "ID_VENDA"}, {"Cód. Cliente / Aluno", "COD_CLIENTE"},
        {"Cliente / Aluno", "NOME_CLIENTE"}, {"CPF", "CPF"}},
    .escolhido = 1,
    .modelo = "relatorio_vendas_estornadas",
    .conjunto = "frxDB_RelVendasEstornadas",
    .chaves = {"ID", "NOME_CLIENTE", "ID_VENDA", "VALOR", "DATA", "MOTIVO"},
    .filtros = {filtroPeriodo<iRelatorioVendasEstornadas>("Pesquisar entre datas de estorno", "MaskEdit1", "MaskEdit2", "SpeedButton1",
        [](iRelatorioVendasEstornadas &c) { c.getCampo(QStringLiteral("DATA")).getValor(QStringLiteral("%")).sqlPesquisaData(); })},
};

// The two filters work separately: the first combines a date interval with the delivery state, the
// second looks only at approval. The texts in the lists are also what the handlers pass to the
// query, so rewording an entry changes the search and not just the display.
const RegistroRelatorio kPedidosCompra{
    .nome = "FormRelatorioPedidoCompra",
    .titulo = "Relatório Pedidos de Compras",
    .consulta = [] { return TEntityRelatorioPedidoCompra::New(); },
    .pesquisa = {{"Pedido", "ID"}, {"Código do aluno", "ID_ALUNO"}, {"Matricula", "ID_MATRICULA"},
        {"Nome do aluno", "NOME_ALUNO"}},
    .escolhido = 2,
    .modelo = "relatorio_pedido_compra",
    .conjunto = "frxDB_RelPeidoCompra",
    .chaves = {"ID", "NOME_ALUNO", "VALOR_PRATICADO", "DATA_PEDIDO", "APROVADO", "ENTREGUE"},
    .filtros =
        {
            {.grupo = "Informe as data de pesquisa",
                .controles = {{.tipo = T::Lista,
                                  .nome = "cbTipoPesquisa",
                                  .texto = "Selecionar tipo",
                                  .itens = {"Data do pedido", "Data de entrega"},
                                  .escolhido = 0},
                    {.tipo = T::Data, .nome = "edtData1", .texto = "Data inicial"},
                    {.tipo = T::Data, .nome = "edtData2", .texto = "Data final"},
                    {.tipo = T::Lista,
                        .nome = "cbPesquisarEntrga",
                        .texto = "Entregue",
                        .itens = {"Sim", "Nao"},
                        .escolhido = 0,
                        .caracteres = 6},
                    {.tipo = T::Botao, .nome = "SpeedButton1", .texto = "Pesquisar"}},
                .gatilho = "SpeedButton1",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // Taken by reference, so the calls below all act on the window's own query
                        // object and what one stores is there for the next.
                        iRelatorioPedidoCompra &c = j.consultaComo<iRelatorioPedidoCompra>();
                        // Both dates are checked, start before end, ahead of the list boxes and
                        // before any interval is stored in the query.
                        c.validarData(j.controle<QLineEdit>("edtData1")).validarData(j.controle<QLineEdit>("edtData2"));
                        // The caption itself, "Data do pedido" or "Data de entrega", tells the
                        // query which date to compare. Nothing here translates it to a column.
                        const QString tipo = j.valor("cbTipoPesquisa");
                        if (tipo.isEmpty())
                            Recusa::erro(QStringLiteral("Informe por qual campo irá pesquisar"),
                                j.controle<QComboBox>("cbTipoPesquisa"));
                        // Passed on as "Sim" or "Nao", without the accent, just as the list spells
                        // it.
                        const QString entregue = j.valor("cbPesquisarEntrga");
                        if (entregue.isEmpty())
                            Recusa::erro(QStringLiteral("Informe a situação do pedido"),
                                j.controle<QComboBox>("cbPesquisarEntrga"));
                        // The dates have to be stored first, because the last call receives only
                        // the two texts. With "Data de entrega" and "Sim" chosen, it runs as
                        // selecionarPedidoPorData("Data de entrega", "Sim") on the interval just
                        // set.
                        c.getDataInicial(j.controle<QLineEdit>("edtData1"))
                            .getDataFinal(j.controle<QLineEdit>("edtData2"))
                            .selecionarPedidoPorData(tipo, entregue);
                        return true;
                    },
                .marca = "data"},
            {.grupo = "Aprovado",
                .controles = {{.tipo = T::Lista,
                                  .nome = "cbAprovado",
                                  .texto = "Aprovado",
                                  .itens = {"Sim", "Nao"},
                                  .escolhido = 0,
                                  .caracteres = 6},
                    {.tipo = T::Botao, .nome = "SpeedButton2", .texto = "Pesquisar"}},
                .gatilho = "SpeedButton2",
                .selecionar =
                    [](TFormRelatorioQuadro &j) {
                        // The column is set to APROVADO first, then the list's text is given as
                        // the value to select by. The date boxes of the other filter are not read.
                        j.consultaComo<iRelatorioPedidoCompra>()
                            .getCampo(QStringLiteral("APROVADO"))
                            .selecionarPedido(j.valor("cbAprovado"));
                        return true;
                    },
                .marca = "aprovado"},
        },
    .primeiraLinhaAoOrdenar = true,
};
} // namespace

// The records are private to this source file, so these functions are the way to reach them. They
// return references to constants that last for the whole program, and no copy is made.
const RegistroRelatorio &RelatoriosEstoque::produtos() { return kProdutos; }
const RegistroRelatorio &RelatoriosEstoque::entradas() { return kEntradas; }
const RegistroRelatorio &RelatoriosEstoque::saidas() { return kSaidas; }
const RegistroRelatorio &RelatoriosEstoque::vendasEstornadas() { return kVendasEstornadas; }
const RegistroRelatorio &RelatoriosEstoque::pedidosCompra() { return kPedidosCompra; }
