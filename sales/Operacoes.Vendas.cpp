#include "Operacoes.Vendas.h"
#include "Avisos.h"
#include "Classe.Entity.Itens.Venda.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Entity.Parcela.Venda.h"
#include "Classe.Entity.Vendas.h"
#include "Clock.h"
#include "Database.h"
#include "Datas.h"
#include "Factory.h"
#include "Interface.Controle.Caixa.h"
#include "Limites.h"
#include "Recusa.h"

namespace {
const QString kCaixaFechado = QStringLiteral("ATENÇÃO! O caixa esta fechado. Não é possível realizar vendas");
const QString kSemItens = QStringLiteral("ATENÇÃO! Nenhum produto foi adicionado a venda");
const QString kParceladaSemCliente =
    QStringLiteral("ATENÇÃO! Não é possível realizar uma venda parcelada sem antes selecionar um cliente");
const QString kQuantidadeParcelas = QStringLiteral("ERRO! Informe quantidade maior que 0(zero)");
const QString kQuantidadeItem = QStringLiteral("ERRO! Informe um quantidade valida de produtos");
const QString kVencimento = QStringLiteral("ERRO! Informe uma data de vencimento valida");

// The ceilings and the plausible dates of a sale: a series no longer than
// any instalment series in the system, a first due date within ten years
// of today (as the fees), and lines that no stock column can overflow.
void conferirLimites(const OperacoesVendas::Venda &pedido)
{
    if (pedido.parcelada) {
        if (pedido.parcelas > Limites::kMaximoParcelas)
            Recusa::erro(Limites::acimaDoMaximo(
                QStringLiteral("Qtde. Parcelas"), Limites::kMaximoParcelas, QStringLiteral("parcelas")));
        if (!Datas::plausivel(pedido.primeiroVencimento))
            Recusa::erro(kVencimento);
    }
    for (const OperacoesVendas::Item &item : pedido.itens)
        if (item.quantidade > Limites::kMaximoQuantidade)
            Recusa::erro(Limites::acimaDoMaximo(
                QStringLiteral("Quantidade"), Limites::kMaximoQuantidade, QStringLiteral("unidades")));
}
} // namespace

QString OperacoesVendas::linhaLog(int venda, int cliente, const QString &nome)
{
    return QStringLiteral("Realizou uma venda nº: ") + QString::number(venda)
        + QStringLiteral(" Codigo do aluno / Cliente: ") + QString::number(cliente) + QLatin1Char(' ') + nome;
}

int OperacoesVendas::finalizar(const Venda &pedido)
{
    // Checked before anything opens: a refusal holds nothing.
    if (pedido.itens.isEmpty())
        Recusa::aviso(kSemItens);
    const bool semNome = pedido.nomeCliente.trimmed().isEmpty();
    if (pedido.parcelada && semNome)
        Recusa::aviso(kParceladaSemCliente);
    const int cliente = semNome ? 0 : pedido.cliente;
    const QString nome = semNome ? semCliente() : pedido.nomeCliente;
    if (pedido.parcelada) {
        if (pedido.parcelas < 1)
            Recusa::erro(kQuantidadeParcelas);
        if (!pedido.primeiroVencimento.isValid())
            Recusa::erro(kVencimento);
    } else if (pedido.formaPagamento.trimmed().isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Informe a Forma de Pagamento da venda"));
    }
    for (const Item &item : pedido.itens)
        if (item.quantidade < 1 || item.produto <= 0)
            Recusa::erro(kQuantidadeItem);
    for (const auto &[valor, texto] :
        {std::pair{pedido.valorVenda, QStringLiteral("ERRO! Informe um valor valido para o Total")},
            std::pair{pedido.desconto, QStringLiteral("ERRO! Informe um valor valido para o campo Desconto")},
            std::pair{pedido.acrescimo, QStringLiteral("ERRO! Informe um valor valido para o campo Acréscimo")},
            std::pair{pedido.totalAPagar, QStringLiteral("ERRO! Informe um valor valido para o Total da venda")},
            std::pair{pedido.valorParcela, QStringLiteral("ERRO! Informe um valor valido para o Total por parcelas")}})
        if (valor < Money())
            Recusa::erro(texto);
    conferirLimites(pedido);

    const QDateTime agora = Clock::now();
    const QDate hoje = agora.date();
    auto venda = TClasseEntityVendas::New();
    auto itens = TClasseEntityItensVenda::New();
    auto parcelas = TEntityParcelaVenda::New();

    Database::Transaction operacao;
    // The desk first: a closing on another workstation waits for this sale,
    // or this sale finds the desk closed.
    TFactory::New()->controleCaixa()->exigirAberto(kCaixaFechado);
    venda->inserir()
        .getID_CLIENTE_ALUNO(cliente)
        .getALUNO_CLIENTE(nome)
        .getCPF(pedido.cpf)
        .getDATA_VENDA(hoje)
        .getHORA_VENDA(agora.time())
        .getVALOR_VENDA(pedido.valorVenda)
        .getDESCONTO(pedido.desconto)
        .getACRESCIMO(pedido.acrescimo)
        .getVALOR_TOTAL_VENDA(pedido.totalAPagar)
        .getQUANTIDADE_PARCELAS(pedido.parcelada ? pedido.parcelas : 1)
        .getSITUACAO(pedido.parcelada ? QStringLiteral("parcelada")
                                      : (pedido.pago ? QStringLiteral("Pago") : QStringLiteral("Não pago")));
    if (!pedido.parcelada)
        venda->getFORMA_PAGAMENTO(pedido.formaPagamento);
    venda->gravar();
    const int id = venda->retornarCodigoVenda();

    for (const Item &item : pedido.itens) {
        if (!item.venderComEstoqueBaixo)
            venda->decrementarEstoque(item.produto, item.quantidade);
        itens->inserir()
            .getID_VENDA(id)
            .getID_CLIENTE(cliente)
            .getNOME_CLIENTE(nome)
            .getID_PRODUTO(item.produto)
            .getPRODUTO(item.nome)
            .getVALOR_UN(item.valorUnitario)
            .getQUANTIDADE(item.quantidade)
            .getVALOR_TOTAL(item.total)
            .gravar();
    }

    parcelas->getID_VENDA(id).getID_CLIENTE(cliente).getNOME_CLIENTE(nome).getVALOR_TOTAL_PAGAMENTO(pedido.totalAPagar);
    if (pedido.parcelada) {
        parcelas->getQUANTIDADE_PARCELAS(pedido.parcelas)
            .getDATA_VENCIMENTO(pedido.primeiroVencimento)
            .getVALOR_PARCELA(pedido.valorParcela)
            .getSITUACAO(QStringLiteral("A receber"))
            .gerarParcelas();
    } else {
        // The desk's day counts paid instalments by their payment date: a
        // sale whose money was not received stays owed, with no payment day.
        parcelas->getQUANTIDADE_PARCELAS(1)
            .getDATA_VENCIMENTO(hoje)
            .getVALOR_PARCELA(pedido.totalAPagar)
            .getSITUACAO(pedido.pago ? QStringLiteral("Pago") : QStringLiteral("A receber"));
        if (pedido.pago)
            parcelas->getDATA_PAGAMENTO(hoje);
        parcelas->gerarParcelas();
    }

    TFactory::New()->logEventos()->gravarLog(linhaLog(id, cliente, nome));
    Avisos::caixa();
    operacao.commit();
    return id;
}
