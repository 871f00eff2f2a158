#include "Operacoes.Vendas.h"
#include "Avisos.h"
#include "Classe.Entity.Cadastro.h"
#include "Classe.Entity.Itens.Venda.h"
#include "Classe.Entity.Parcela.Venda.h"
#include "Classe.Entity.Vendas.h"
#include "Clock.h"
#include "Database.h"
#include "Datas.h"
#include "Divisao.Parcelas.h"
#include "Estoque.Produtos.h"
#include "Factory.h"
#include "Interface.Controle.Caixa.h"
#include "Limites.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include <QMap>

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

const QString kFalhaEstoque = QStringLiteral("ERRO! Não foi possível atualizar as informações. ");

// --- the figures of a sale against its lines

// What the sale stores, worked out from its lines: each line's total, the
// sale's value, the total to pay and, for an instalment sale, the series.
struct Figuras
{
    QList<Money> totais;
    Money valorVenda;
    Money totalAPagar;
    QList<Money> parcelas;
};

QString maximo(const QString &campo)
{
    return QStringLiteral("ERRO! O campo %1 aceita no máximo %2").arg(campo, OperacoesVendas::kValorMaximo.toBrl());
}

QString naoConfere(const QString &campo, const QString &regra, Money certo)
{
    return QStringLiteral("ERRO! O campo %1 não confere com %2 (%3)").arg(campo, regra, certo.toBrl());
}

// The window shows amounts to the cent: a figure agrees when it is the
// same to the cent.
bool confere(Money pedido, Money certo) { return pedido.roundedToCents() == certo.roundedToCents(); }

// Quantity times unit price; false when it is beyond the ceiling (or beyond
// what a number holds).
bool multiplicar(Money preco, qint64 quantidade, Money *total)
{
    qint64 unidades = 0;
    if (__builtin_mul_overflow(preco.units(), quantidade, &unidades))
        return false;
    *total = Money::fromUnits(unidades);
    return *total <= OperacoesVendas::kValorMaximo;
}

// Refuses a request whose figures are not what its lines say, a discount
// above the sale's value and an amount above the ceiling, naming the field.
Figuras conferirFiguras(const OperacoesVendas::Venda &pedido)
{
    Figuras f;
    for (const OperacoesVendas::Item &item : pedido.itens) {
        const QString unitario = QStringLiteral("Valor unitário do produto ") + item.nome;
        if (item.valorUnitario < Money())
            Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo ") + unitario);
        if (item.valorUnitario > OperacoesVendas::kValorMaximo)
            Recusa::erro(maximo(unitario));
        Money total;
        if (!multiplicar(item.valorUnitario, item.quantidade, &total))
            Recusa::erro(maximo(QStringLiteral("Total do produto ") + item.nome));
        if (!confere(item.total, total))
            Recusa::erro(naoConfere(QStringLiteral("Total do produto ") + item.nome,
                QStringLiteral("a quantidade vezes o valor unitário"), total));
        f.totais << total;
        f.valorVenda += total;
        if (f.valorVenda > OperacoesVendas::kValorMaximo)
            Recusa::erro(maximo(QStringLiteral("Valor da venda")));
    }
    if (!confere(pedido.valorVenda, f.valorVenda))
        Recusa::erro(naoConfere(QStringLiteral("Valor da venda"), QStringLiteral("a soma dos produtos"), f.valorVenda));
    if (pedido.desconto > f.valorVenda)
        Recusa::erro(QStringLiteral("ERRO! O valor do campo Desconto não pode ser maior do que o Valor da venda"));
    if (pedido.acrescimo > OperacoesVendas::kValorMaximo)
        Recusa::erro(maximo(QStringLiteral("Acréscimo")));
    f.totalAPagar = f.valorVenda - pedido.desconto + pedido.acrescimo;
    if (f.totalAPagar > OperacoesVendas::kValorMaximo)
        Recusa::erro(maximo(QStringLiteral("Total a pagar")));
    if (!confere(pedido.totalAPagar, f.totalAPagar))
        Recusa::erro(naoConfere(QStringLiteral("Total a pagar"),
            QStringLiteral("o Valor da venda menos o Desconto mais o Acréscimo"), f.totalAPagar));
    if (pedido.parcelada) {
        f.parcelas = OperacoesVendas::dividirParcelas(f.totalAPagar, pedido.parcelas);
        if (f.parcelas.first() <= Money())
            Recusa::erro(QStringLiteral("ERRO! O campo Total por parcelas deve ser maior que 0(zero)"));
        if (!confere(pedido.valorParcela, f.parcelas.first()))
            Recusa::erro(naoConfere(QStringLiteral("Total por parcelas"),
                QStringLiteral("o Total a pagar dividido em %1 parcelas").arg(pedido.parcelas), f.parcelas.first()));
    }
    return f;
}

// --- the stock the sale takes

// Each product of the sale locked, read again and its units taken, in
// one statement per product and in the order of their ids (two sales of
// the same products never wait for each other crosswise). A product that
// may not be sold below its stock and had fewer units left than the sale's
// lines of it add up to is refused, with what is left: the refusal rolls
// the units back with the rest of the operation.
void travarEstoque(const QList<OperacoesVendas::Item> &itens)
{
    QMap<int, int> pedidas; // units asked, by product
    for (const OperacoesVendas::Item &item : itens)
        pedidas[item.produto] += item.quantidade;
    for (auto it = pedidas.cbegin(); it != pedidas.cend(); ++it) {
        std::optional<EstoqueProdutos::Travado> produto;
        try {
            produto = EstoqueProdutos::travarRetirando(it.key(), it.value());
        } catch (const EConcorrencia &e) {
            // Another desk holds the product past the wait: its own words.
            Cadastro::relatarFalha(QString(), e);
            Abort();
        } catch (const Exception &e) {
            Cadastro::relatarFalha(kFalhaEstoque, e);
            Abort();
        }
        if (!produto)
            Recusa::erro(kFalhaEstoque + QStringLiteral("O produto de código %1 não está cadastrado.").arg(it.key()));
        if (!produto->venderSemEstoque && it.value() > produto->quantidade)
            Recusa::aviso(EstoqueProdutos::insuficiente(produto->nome, produto->quantidade));
    }
}
} // namespace

QList<Money> OperacoesVendas::dividirParcelas(Money total, int quantidade)
{
    return DivisaoParcelas::emCentavos(total, quantidade);
}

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
    const Figuras figuras = conferirFiguras(pedido);

    const QDateTime agora = Clock::now();
    const QDate hoje = agora.date();
    auto venda = TClasseEntityVendas::New();
    auto itens = TClasseEntityItensVenda::New();
    auto parcelas = TEntityParcelaVenda::New();

    Database::Transaction operacao;
    // The desk first: a closing on another workstation waits for this sale,
    // or this sale finds the desk closed.
    TFactory::New()->controleCaixa()->exigirAberto(kCaixaFechado);
    // Then every product's stock, before the sale is written.
    travarEstoque(pedido.itens);
    venda->inserir()
        .getID_CLIENTE_ALUNO(cliente)
        .getALUNO_CLIENTE(nome)
        .getCPF(pedido.cpf)
        .getDATA_VENDA(hoje)
        .getHORA_VENDA(agora.time())
        .getVALOR_VENDA(figuras.valorVenda)
        .getDESCONTO(pedido.desconto)
        .getACRESCIMO(pedido.acrescimo)
        .getVALOR_TOTAL_VENDA(figuras.totalAPagar)
        .getQUANTIDADE_PARCELAS(pedido.parcelada ? pedido.parcelas : 1)
        .getSITUACAO(pedido.parcelada ? QStringLiteral("parcelada")
                                      : (pedido.pago ? QStringLiteral("Pago") : QStringLiteral("Não pago")));
    if (!pedido.parcelada)
        venda->getFORMA_PAGAMENTO(pedido.formaPagamento);
    venda->gravar();
    const int id = venda->retornarCodigoVenda();

    for (qsizetype i = 0; i < pedido.itens.size(); ++i) {
        const Item &item = pedido.itens[i];
        itens->inserir()
            .getID_VENDA(id)
            .getID_CLIENTE(cliente)
            .getNOME_CLIENTE(nome)
            .getID_PRODUTO(item.produto)
            .getPRODUTO(item.nome)
            .getVALOR_UN(item.valorUnitario)
            .getQUANTIDADE(item.quantidade)
            .getVALOR_TOTAL(figuras.totais[i])
            .gravar();
    }

    parcelas->getID_VENDA(id).getID_CLIENTE(cliente).getNOME_CLIENTE(nome).getVALOR_TOTAL_PAGAMENTO(
        figuras.totalAPagar);
    if (pedido.parcelada) {
        parcelas->getQUANTIDADE_PARCELAS(pedido.parcelas)
            .getDATA_VENCIMENTO(pedido.primeiroVencimento)
            .getVALOR_PARCELA(figuras.parcelas.first())
            .getVALOR_ULTIMA_PARCELA(figuras.parcelas.last())
            .getSITUACAO(QStringLiteral("A receber"))
            .gerarParcelas();
    } else {
        // The desk's day counts paid instalments by their payment date: a
        // sale whose money was not received stays owed, with no payment day.
        parcelas->getQUANTIDADE_PARCELAS(1)
            .getDATA_VENCIMENTO(hoje)
            .getVALOR_PARCELA(figuras.totalAPagar)
            .getSITUACAO(pedido.pago ? QStringLiteral("Pago") : QStringLiteral("A receber"));
        if (pedido.pago)
            parcelas->getDATA_PAGAMENTO(hoje);
        parcelas->gerarParcelas();
    }

    registrarEvento(linhaLog(id, cliente, nome));
    Avisos::caixa();
    operacao.commit();
    return id;
}
