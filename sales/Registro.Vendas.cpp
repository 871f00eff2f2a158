#include "Registro.Vendas.h"
#include "Direitos.h"
#include "Form.Configurar.Impressao.Cupom.h"
#include "Form.Configurar.Impressora.Padrao.h"
#include "Registro.Telas.h"

namespace {

// The screens of sales and stock.
QList<Tela> telas()
{
    return {
        {.rota = "cadastroMateriaisEscolares",
            .coluna = Direito::CAD_MATERIAIS_ESCOLARES,
            .menu = {"Cadastros", "Materiais escolares", 4, 4}},
        {.rota = "entrada_produtos",
            .coluna = Direito::EST_ENTRADA_PRODUTOS,
            .menu = {"Estoque", "Entradas de produtos", 1, 2}},
        {.rota = "estornarVenda",
            .coluna = Direito::EST_ESTORNAR_VENDA,
            .menu = {"Estoque", "Estornar venda", 1, 5},
            .caixa = {Dialogs::Kind::Error, "ATENÇÃO! O caixa esta fechado. Não é possível estornar vendas"}},
        {.rota = "produtos", .coluna = Direito::EST_CADASTRO_PRODUTO, .menu = {"Estoque", "Produtos", 1, 1}},
        {.rota = "saida_Produtos",
            .coluna = Direito::EST_SAIDA_PRODUTOS,
            .menu = {"Estoque", "Saída de produtos", 1, 3}},
        {.rota = "venda",
            .coluna = Direito::EST_VENDAS,
            .menu = {"Estoque", "Venda", 1, 4},
            .atalho = {"Vendas de produtos", 7},
            .caixa = {Dialogs::Kind::Error, "ATENÇÃO! O caixa esta fechado. Não é possível realizar vendas"}},
        {.rota = "impressoraPadrao",
            .coluna = Direito::EXTRA_IMP_PADRAO,
            .menu = {"Extras", "Impressora padrão", 1, 4},
            .criar = janela<TFormConfigurarImpressoraPadrao>()},
        {.rota = "configurar_Cupom",
            .coluna = Direito::EXTRA_CONFIG_CUPOM,
            .menu = {"Extras", "Config. Cupom", 1, 3},
            .criar = janela<TFormConfigurarImpressaoCupom>()},
        {.rota = "pedidoCompra",
            .coluna = Direito::FIN_PEDIDO_COMPRA,
            .menu = {"Financeiro", "Pedido de compra", 1, 1}},
        {.rota = "reimpressaoReciboVendas",
            .coluna = Direito::REIMPRESSAORECIBOVENDAS,
            .menu = {"Estoque", "Reimpressão de recibo", 1, 6},
            .caixa = {Dialogs::Kind::Error,
                "ATENÇÃO! O caixa esta fechado. Não é possível reimprimir o recibo da venda"}},
        {.rota = "form_MensagemCarneVendas",
            .coluna = Direito::MENSAGEMCARNEVENDAS,
            .menu = {"Estoque", "Config. Mensagem carnê", 1, 7}},
        {.rota = "form_QuitarParcelaVendas", .coluna = Direito::PARCELAVENDAS, .menu = {"Estoque", "Parcelas", 1, 8}},
    };
}

} // namespace

void Vendas::registrar() { RegistroTelas::registrar(telas()); }
