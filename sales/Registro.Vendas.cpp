/*
 * Describes the sales and stock screens as data and hands them, with the column lists of their
 * entities, to two program-wide registries. registrar is the one entry point: it passes the whole
 * list from telas() to RegistroTelas in a single call, then gives Colunas one list at a time.
 * Nothing is collected automatically, so a screen or column list left out here is not registered
 * by this code.
 */
#include "Rotas.Vendas.h"
#include "Registro.Vendas.h"
#include "Direitos.h"
#include "Form.Configurar.Impressao.Cupom.h"
#include "Form.Configurar.Impressora.Padrao.h"
#include "Registro.Telas.h"
#include "Classe.Entity.Cadastro.Produtos.h"
#include "Classe.Entity.Entrada.Produtos.h"
#include "Classe.Entity.Saida.Produtos.h"
#include "Classe.Localizar.Produtos.h"
#include "Colunas.h"
#include "Form.Cadastro.Produtos.h"
#include "Form.Entrada.Produtos.h"
#include "Form.Saida.Produtos.h"
#include "Classe.Entity.Cadastro.Materiais.Escolares.h"
#include "Classe.Entity.Pedido.Compra.Itens.h"
#include "Classe.Entity.Pedido.Compra.h"
#include "Colunas.h"
#include "Form.Cadastro.Materiais.Escolares.h"
#include "Form.Pedido.Compra.h"
#include "Form.Venda.h"
#include "Classe.Entity.Itens.Venda.h"
#include "Classe.Entity.Mensagem.Carne.Vendas.h"
#include "Classe.Entity.Parcela.Venda.h"
#include "Classe.Entity.Vendas.h"
#include "Form.Mensagem.Carne.Vendas.h"
#include "Classe.Venda.Estornos.h"
#include "Form.Estornar.Venda.h"
#include "Classe.Entity.Reimpressao.Recibo.Vendas.h"
#include "Form.Reimpressao.Recibo.Vendas.h"
#include "Classe.Localizar.Cliente.Venda.h"
#include "Classe.Localizar.Produtos.Venda.h"
#include "Form.Parcela.Vendas.h"

namespace {

// The screens of sales and stock.
QList<Tela> telas()
{
    // Each entry ties a route name to a right, a menu place and the window to create. Designated
    // initialisers must follow the order in which Tela declares its members, so a new entry keeps
    // the sequence rota, coluna, menu, atalho, caixa, criar; a member left out takes its default,
    // as atalho does everywhere but in venda. The caixa entries carry the closed-desk message. The
    // one for venda has the same words as kCaixaFechado in Operacoes.Vendas.cpp, which finalizar
    // uses when it checks the desk again inside its transaction, so a change of wording belongs in
    // both places.
    return {
        {.rota = RotasVendas::cadastroMateriaisEscolares,
            .coluna = Direito::CAD_MATERIAIS_ESCOLARES,
            .menu = {"Cadastros", "Materiais escolares", 4, 4},
            .criar = janela<TFormCadastroMateriaisEscolares>()},
        {.rota = RotasVendas::entrada_produtos,
            .coluna = Direito::EST_ENTRADA_PRODUTOS,
            .menu = {"Estoque", "Entradas de produtos", 1, 2},
            .criar = janela<TFormEntradaProdutos>()},
        {.rota = RotasVendas::estornarVenda,
            .coluna = Direito::EST_ESTORNAR_VENDA,
            .menu = {"Estoque", "Estornar venda", 1, 5},
            .caixa = {Dialogs::Kind::Error, "ATENÇÃO! O caixa esta fechado. Não é possível estornar vendas"},
            .criar = janela<TFormEstornarVenda>()},
        {.rota = RotasVendas::produtos,
            .coluna = Direito::EST_CADASTRO_PRODUTO,
            .menu = {"Estoque", "Produtos", 1, 1},
            .criar = janela<TFormCadastroProdutos>()},
        {.rota = RotasVendas::saida_Produtos,
            .coluna = Direito::EST_SAIDA_PRODUTOS,
            .menu = {"Estoque", "Saída de produtos", 1, 3},
            .criar = janela<TFormSaidaProdutos>()},
        {.rota = RotasVendas::venda,
            .coluna = Direito::EST_VENDAS,
            .menu = {"Estoque", "Venda", 1, 4},
            .atalho = {"Vendas de produtos", 7},
            .caixa = {Dialogs::Kind::Error, "ATENÇÃO! O caixa esta fechado. Não é possível realizar vendas"},
            .criar = janela<TFormVenda>()},
        {.rota = RotasVendas::impressoraPadrao,
            .coluna = Direito::EXTRA_IMP_PADRAO,
            .menu = {"Extras", "Impressora padrão", 1, 4},
            .criar = janela<TFormConfigurarImpressoraPadrao>()},
        {.rota = RotasVendas::configurar_Cupom,
            .coluna = Direito::EXTRA_CONFIG_CUPOM,
            .menu = {"Extras", "Config. Cupom", 1, 3},
            .criar = janela<TFormConfigurarImpressaoCupom>()},
        {.rota = RotasVendas::pedidoCompra,
            .coluna = Direito::FIN_PEDIDO_COMPRA,
            .menu = {"Financeiro", "Pedido de compra", 1, 1},
            .criar = janela<TFormPedidoCompra>()},
        {.rota = RotasVendas::reimpressaoReciboVendas,
            .coluna = Direito::REIMPRESSAORECIBOVENDAS,
            .menu = {"Estoque", "Reimpressão de recibo", 1, 6},
            .caixa = {Dialogs::Kind::Error,
                "ATENÇÃO! O caixa esta fechado. Não é possível reimprimir o recibo da venda"},
            .criar = janela<TFormReimpressaoReciboVendas>()},
        {.rota = RotasVendas::form_MensagemCarneVendas,
            .coluna = Direito::MENSAGEMCARNEVENDAS,
            .menu = {"Estoque", "Config. Mensagem carnê", 1, 7},
            .criar = janela<TFormMensagemCarneVendas>()},
        {.rota = RotasVendas::form_QuitarParcelaVendas,
            .coluna = Direito::PARCELAVENDAS,
            .menu = {"Estoque", "Parcelas", 1, 8},
            .criar = janela<TFormParcelaVendas>()},
    };
}

} // namespace

void Vendas::registrar()
{
    // telas() builds its list afresh on each call and keeps no copy, so whatever is to last must
    // be held by the registry.
    RegistroTelas::registrar(telas());
    Colunas::registrar(TClasseEntityCadastroProdutos::colunas());
    Colunas::registrar(TClasseEntityEntradaProdutos::colunas());
    Colunas::registrar(TClasseEntitySaidaProdutos::colunas());
    // This type registers a vista() and no colunas(), as do the materials below and the two
    // Localizar types at the end.
    Colunas::registrar(TEntityPesquisarProdutos::vista());
    Colunas::registrar(TClasseEntityCadastroMateriais::vista());
    // The purchase order registers two separate lists, colunas() and vista(), and its items a
    // third. Changing one does not change the others.
    Colunas::registrar(TClasseEntityPedidoCompra::colunas());
    Colunas::registrar(TClasseEntityPedidoCompra::vista());
    Colunas::registrar(TClasseEntityPedidoCompraItens::colunas());
    Colunas::registrar(TClasseEntityVendas::colunas());
    Colunas::registrar(TClasseEntityItensVenda::colunas());
    Colunas::registrar(TEntityParcelaVenda::colunas());
    Colunas::registrar(TEntityMensagemCarneVendas::colunas());
    Colunas::registrar(TClasseEntityVendasEstornadas::colunas());
    // The receipt reprint also has two lists, one from colunas() and one for its items; both calls
    // are needed, since neither list is reached through the other here.
    Colunas::registrar(TEntityReimpressaoReciboVendas::colunas());
    Colunas::registrar(TEntityReimpressaoReciboVendas::colunasItens());
    // The customer and product lookups of the sale window are types of their own: the product one
    // is registered apart from TEntityPesquisarProdutos above, so a column added to one does not
    // appear in the other.
    Colunas::registrar(TEntityLocalizarClienteVenda::vista());
    Colunas::registrar(TEntityLocalizarProdutosVenda::vista());
}
