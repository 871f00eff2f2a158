/*
 * Checks the fields typed for a purchase order item, keeps the order's items in an in-memory list
 * with their totals, and moves that list to and from the table ITENS_PEDIDO_COMPRA. The setters
 * each read one control and hold its value for a single record, while TListaItensPedido works on
 * its own dataset without touching the database. gravarItens and recuperaritens join the two:
 * saving replaces the stored items of the order with those of the list, and loading appends the
 * stored ones to it.
 */
#include "Classe.Entity.Pedido.Compra.Itens.h"
#include "Colunas.Montar.h"
#include "Colunas.Banco.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "FieldType.h"
#include "Limites.h"
#include "Recusa.h"
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

namespace {
const QString kQuantidadeMinima = QStringLiteral("ERRO! A quantidade não ser inferior a 1(um)");
const QString kParcelasMinimas = QStringLiteral("ERRO! O número de parcelas deve ser superio a 0(zero)");

// A whole number as typed: digits only, with an optional sign.
bool lerInteiro(const QString &texto, int *valor)
{
    // Nine digits at most keep toInt within range: 999999999 fits in 32 bits, while some ten-digit
    // numbers do not. "+5" reads as 5 and "-3" as -3, so callers must check the range themselves;
    // "2,5" and "1.000" are not whole numbers here.
    static const QRegularExpression numero(QStringLiteral("^[-+]?\\d{1,9}$"));
    const QString t = texto.trimmed();
    // On failure the target is left as it was, so callers must look at the result before the
    // number.
    if (!numero.match(t).hasMatch())
        return false;
    *valor = t.toInt();
    return true;
}
} // namespace

const Colunas::Tabela &TClasseEntityPedidoCompraItens::colunas()
{
    using Colunas::coluna;
    using Colunas::oculta;
    // Built on the first call and shared afterwards. gravarItens writes through this description,
    // so its names must match the table constants used there.
    static const Colunas::Tabela tabela(QStringLiteral("ITENS_PEDIDO_COMPRA"),
        {
            oculta(coluna("ID", FieldType::Integer, "Código")),
            oculta(coluna("ID_PEDIDO", FieldType::Integer, "Pedido")),
            coluna("ID_PRODUTO", FieldType::Integer, "Cód. Produto"),
            coluna("PRODUTO", FieldType::String, "Produto", 100, 40).emMaiusculas(),
            coluna("VALOR", FieldType::Money, "Valor"),
            coluna("QUANTIDADE", FieldType::Integer, "Quantidade"),
            coluna("SUBTOTAL", FieldType::Money, "Subtoral"),
            coluna("DESCONTO", FieldType::Money, "Desconto"),
            coluna("ACRESCIMO", FieldType::Money, "Acréscimo"),
            coluna("TOTAL", FieldType::Money, "Total"),
        });
    return tabela;
}

TClasseEntityPedidoCompraItens::TClasseEntityPedidoCompraItens() : TEntidadeCadastro(colunas())
{
    FCarimbar = false;
}

std::shared_ptr<iItensPedidoCompra> TClasseEntityPedidoCompraItens::New()
{
    return std::make_shared<TClasseEntityPedidoCompraItens>();
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getID(int value)
{
    FID = value;
    return *this;
}

// An empty field and a wrong one get different messages. Zero is accepted and negatives are
// refused: "0" is held, while "-1" reads as a number but still gets the invalid message. The
// control goes along with each refusal.
iItensPedidoCompra &TClasseEntityPedidoCompraItens::inteiro(
    const QString &coluna, QLineEdit *controle, const QString &vazio, const QString &invalido)
{
    const QString texto = Cadastro::texto(controle).trimmed();
    if (texto.isEmpty())
        Recusa::erro(vazio, controle);
    int valor = 0;
    if (!lerInteiro(texto, &valor) || valor < 0)
        Recusa::erro(invalido, controle);
    return definir(coluna, valor);
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::dinheiro(
    const QString &coluna, TEditMoeda *controle, const QString &mensagem, bool vazioZero)
{
    // A missing control is read as an empty one.
    const QString texto = controle ? controle->text().trimmed() : QString();
    // With `vazioZero`, blank means an amount of zero. Otherwise the blank goes on to
    // TEditMoeda::exigir together with the field's message.
    if (texto.isEmpty() && vazioZero)
        return definir(coluna, QVariant::fromValue(Money()));
    return definir(coluna, QVariant::fromValue(TEditMoeda::exigir(controle, mensagem)));
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getID_PEDIDO(QLineEdit *value)
{
    return inteiro(QStringLiteral("ID_PEDIDO"), value,
        QStringLiteral("ERRO! Informe o código do pedido que esta inserindo"),
        QStringLiteral("ERRO! Informe o código do pedido valido"));
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getID_PRODUTO(QLineEdit *value)
{
    return inteiro(QStringLiteral("ID_PRODUTO"), value,
        QStringLiteral("ERRO! Informe o código do produto que esta inserindo"),
        QStringLiteral("ERRO! Informe o código do produto valido"));
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getPRODUTO(QLineEdit *value)
{
    // The name is tested trimmed but held as typed.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do Produto"), value);
    return definir(QStringLiteral("PRODUTO"), Cadastro::texto(value));
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getVALOR_PRODUTO(TEditMoeda *value)
{
    return dinheiro(QStringLiteral("VALOR"), value, QStringLiteral("ERRO! Informe o valor valido para o produto"), false);
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getQUANTIDADE(QLineEdit *value)
{
    const QString texto = Cadastro::texto(value).trimmed();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe a quantidade de produtos"), value);
    // Unlike the codes read by inteiro, zero is not accepted: the smallest quantity is 1.
    int q = 0;
    if (!lerInteiro(texto, &q) || q < 1)
        Recusa::erro(QStringLiteral("ERRO! Informe a quantidade valida de produtos"), value);
    // Tested apart from the format so that the message can state the limit. The maximum itself is
    // still accepted.
    if (q > Limites::kMaximoQuantidade)
        Recusa::erro(Limites::acimaDoMaximo(
                         QStringLiteral("Quantidade"), Limites::kMaximoQuantidade, QStringLiteral("unidades")),
            value);
    return definir(QStringLiteral("QUANTIDADE"), q);
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getSUBTOTAL(TEditMoeda *value)
{
    return dinheiro(
        QStringLiteral("SUBTOTAL"), value, QStringLiteral("ERRO! Informe um valor valido para o campo Subtotal"), false);
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getDESCONTO(TEditMoeda *value)
{
    // Discount and surcharge are optional, so a blank counts as zero; unit value, subtotal and
    // total pass false and have to be filled in.
    return dinheiro(QStringLiteral("DESCONTO"), value, QStringLiteral("ERRO! Informe um valido para o Desconto"), true);
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getACRESCIMO(TEditMoeda *value)
{
    return dinheiro(QStringLiteral("ACRESCIMO"), value, QStringLiteral("ERRO! Informe um valido para o Acréscimo"), true);
}

iItensPedidoCompra &TClasseEntityPedidoCompraItens::getTOTAL(TEditMoeda *value)
{
    return dinheiro(
        QStringLiteral("TOTAL"), value, QStringLiteral("ERRO! Informe um valor valido para o campo Total"), false);
}

// Replaces the order's items as a whole instead of comparing them. The rows are inserted again
// with new ids at each save, so nothing should hold on to an item's ID.
iItensPedidoCompra &TClasseEntityPedidoCompraItens::gravarItens(MemDataSet &lista, int pedido)
{
    SqlDataSet &ds = registro();
    const Colunas::Tabela &t = colunas();
    try {
        // The order's row, its items and its event-log line are one
        // operation: the items as they were, or as the list has them.
        Database::Transaction operacao;
        // A failure between append and post would leave the dataset in the middle of an insert, so
        // the rollback cancels it. QPointer turns null when the dataset is destroyed, which keeps
        // the callback usable if it runs after that.
        Database::Transaction::onRollback([tabela = QPointer<SqlDataSet>(&ds)] {
            if (tabela)
                tabela->cancel();
        });
        // Goes first, so that the new rows are not deleted with the old ones. With an empty list
        // only this step takes effect, and the order is left without items.
        SqlDataSet::execute(QStringLiteral("delete from ITENS_PEDIDO_COMPRA where ID_PEDIDO = :p"),
            {{QStringLiteral("p"), pedido}});
        // Moves the list's own cursor and leaves it at the end; the row that was current is not
        // restored.
        for (lista.first(); !lista.eof(); lista.next()) {
            auto valor = [&lista](const QString &campo) { return lista.fieldByName(campo).value(); };
            ds.append();
            // Ids are drawn in list order, and recuperaritens sorts by ID, so rising ids bring the
            // lines back in the order they had.
            ds.fieldByName(Tab::ITENS_PEDIDO_COMPRA::ID).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
            t.escrever(ds, Tab::ITENS_PEDIDO_COMPRA::ID_PEDIDO, pedido);
            t.escrever(ds, Tab::ITENS_PEDIDO_COMPRA::ID_PRODUTO, valor(ItensPedido::ID_PRODUTO));
            t.escrever(ds, Tab::ITENS_PEDIDO_COMPRA::PRODUTO, valor(ItensPedido::PRODUTO));
            // Unit value and quantity go by different names on the two sides: VLR_UN becomes VALOR
            // and QTDE becomes QUANTIDADE. recuperaritens makes the opposite mapping, and a column
            // added to one must be added to the other.
            t.escrever(ds, Tab::ITENS_PEDIDO_COMPRA::VALOR, valor(ItensPedido::VLR_UN));
            t.escrever(ds, Tab::ITENS_PEDIDO_COMPRA::QUANTIDADE, valor(ItensPedido::QTDE));
            t.escrever(ds, Tab::ITENS_PEDIDO_COMPRA::SUBTOTAL, valor(ItensPedido::SUBTOTAL));
            t.escrever(ds, Tab::ITENS_PEDIDO_COMPRA::DESCONTO, valor(ItensPedido::DESCONTO));
            t.escrever(ds, Tab::ITENS_PEDIDO_COMPRA::ACRESCIMO, valor(ItensPedido::ACRESCIMO));
            t.escrever(ds, Tab::ITENS_PEDIDO_COMPRA::TOTAL, valor(ItensPedido::TOTAL));
            ds.post();
        }
        operacao.commit();
    } catch (const Exception &e) {
        // Leaving the try block has already destroyed the transaction object, so the failure is
        // reported after it is gone.
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível completar a aperação. "), e);
        Abort();
    }
    return *this;
}

// Appends to whatever the list holds, so the caller must empty it first if only this order's items
// are wanted.
iItensPedidoCompra &TClasseEntityPedidoCompraItens::recuperaritens(MemDataSet &lista, int pedido)
{
    SqlDataSet itens;
    itens.setSQL(QStringLiteral("select * from ITENS_PEDIDO_COMPRA where ID_PEDIDO = :p order by ID"));
    itens.setParam(QStringLiteral("p"), pedido);
    itens.open();
    for (itens.first(); !itens.eof(); itens.next()) {
        auto de = [&itens](const QString &coluna) { return itens.fieldByName(coluna).value(); };
        lista.append();
        // Amounts are copied as stored, not calculated again, so an old order shows the figures it
        // was saved with.
        lista.fieldByName(ItensPedido::ID_PRODUTO).setValue(de(Tab::ITENS_PEDIDO_COMPRA::ID_PRODUTO));
        lista.fieldByName(ItensPedido::PRODUTO).setValue(de(Tab::ITENS_PEDIDO_COMPRA::PRODUTO));
        lista.fieldByName(ItensPedido::VLR_UN).setValue(de(Tab::ITENS_PEDIDO_COMPRA::VALOR));
        lista.fieldByName(ItensPedido::QTDE).setValue(de(Tab::ITENS_PEDIDO_COMPRA::QUANTIDADE));
        lista.fieldByName(ItensPedido::SUBTOTAL).setValue(de(Tab::ITENS_PEDIDO_COMPRA::SUBTOTAL));
        lista.fieldByName(ItensPedido::DESCONTO).setValue(de(Tab::ITENS_PEDIDO_COMPRA::DESCONTO));
        lista.fieldByName(ItensPedido::ACRESCIMO).setValue(de(Tab::ITENS_PEDIDO_COMPRA::ACRESCIMO));
        lista.fieldByName(ItensPedido::TOTAL).setValue(de(Tab::ITENS_PEDIDO_COMPRA::TOTAL));
        lista.post();
    }
    // The loop leaves the last item current; this puts the list back on the first.
    lista.first();
    return *this;
}

// --- the list

TListaItensPedido::TListaItensPedido() : m_dados(std::make_unique<MemDataSet>())
{
    // The fields must be declared before createDataSet. The product name has the same length, 100,
    // as in the table's description, so a name that fits the list fits the column.
    MemDataSet &ds = *m_dados;
    ds.addField(ItensPedido::ID_PRODUTO, FieldType::Integer);
    ds.addField(ItensPedido::PRODUTO, FieldType::String, 100);
    ds.addField(ItensPedido::VLR_UN, FieldType::Money);
    ds.addField(ItensPedido::QTDE, FieldType::Integer);
    ds.addField(ItensPedido::SUBTOTAL, FieldType::Money);
    ds.addField(ItensPedido::DESCONTO, FieldType::Money);
    ds.addField(ItensPedido::ACRESCIMO, FieldType::Money);
    ds.addField(ItensPedido::TOTAL, FieldType::Money);
    ds.createDataSet();
    const QList<std::pair<QString, QString>> rotulos{{ItensPedido::ID_PRODUTO, QStringLiteral("Cód. Produto")},
        {ItensPedido::PRODUTO, QStringLiteral("Produto")}, {ItensPedido::VLR_UN, QStringLiteral("Valor UN")},
        {ItensPedido::QTDE, QStringLiteral("Quantidade")}, {ItensPedido::SUBTOTAL, QStringLiteral("Subtotal")},
        {ItensPedido::DESCONTO, QStringLiteral("Desconto")}, {ItensPedido::ACRESCIMO, QStringLiteral("Acréscimo")},
        {ItensPedido::TOTAL, QStringLiteral("Total")}};
    for (const auto &[campo, rotulo] : rotulos)
        ds.fieldByName(campo).setDisplayLabel(rotulo);
    ds.fieldByName(ItensPedido::PRODUTO).setDisplayWidth(50);
}

// Defined here, where MemDataSet is a complete type, as unique_ptr needs in order to delete it.
TListaItensPedido::~TListaItensPedido() = default;

void TListaItensPedido::adicionar(int codigo, const QString &produto, Money valor)
{
    MemDataSet &ds = *m_dados;
    // A product already in the list gains one unit instead of a second line. locate also makes the
    // found row current, which is the row recalcular changes. Code 0 is never matched, so items
    // without a code each get their own line.
    if (codigo != 0 && ds.locate(ItensPedido::ID_PRODUTO, codigo)) {
        const Field &f = ds.fieldByName(ItensPedido::QTDE);
        // The line keeps its own unit value, and the price passed in is not used. At 10,00 with
        // quantity 2 and a discount of 1,00, adding the product again gives quantity 3, subtotal
        // 30,00 and total 29,00.
        recalcular(f.asInteger() + 1, ds.fieldByName(ItensPedido::DESCONTO).asMoney(),
            ds.fieldByName(ItensPedido::ACRESCIMO).asMoney());
        return;
    }
    ds.append();
    ds.fieldByName(ItensPedido::ID_PRODUTO).setAsInteger(codigo);
    ds.fieldByName(ItensPedido::PRODUTO).setAsString(produto);
    ds.fieldByName(ItensPedido::VLR_UN).setAsMoney(valor);
    ds.fieldByName(ItensPedido::QTDE).setAsInteger(1);
    // With one unit and no discount or surcharge, subtotal and total both equal the unit value.
    ds.fieldByName(ItensPedido::SUBTOTAL).setAsMoney(valor);
    ds.fieldByName(ItensPedido::DESCONTO).setAsMoney(Money());
    ds.fieldByName(ItensPedido::ACRESCIMO).setAsMoney(Money());
    ds.fieldByName(ItensPedido::TOTAL).setAsMoney(valor);
    ds.post();
}

void TListaItensPedido::recalcular(int quantidade, Money desconto, Money acrescimo, QWidget *controle)
{
    MemDataSet &ds = *m_dados;
    if (ds.isEmpty())
        return;
    // Refused before edit, so the line keeps its old figures.
    if (quantidade < 1)
        Recusa::aviso(kQuantidadeMinima, controle);
    // Starts from the unit value and not from the previous subtotal, so repeated changes do not
    // build on each other. With 12,50, quantity 4, surcharge 2,00 and discount 5,00, the subtotal
    // is 50,00 and the total 47,00.
    const Money subtotal = ds.fieldByName(ItensPedido::VLR_UN).asMoney() * quantidade;
    ds.edit();
    ds.fieldByName(ItensPedido::QTDE).setAsInteger(quantidade);
    ds.fieldByName(ItensPedido::SUBTOTAL).setAsMoney(subtotal);
    ds.fieldByName(ItensPedido::DESCONTO).setAsMoney(desconto);
    ds.fieldByName(ItensPedido::ACRESCIMO).setAsMoney(acrescimo);
    ds.fieldByName(ItensPedido::TOTAL).setAsMoney(subtotal + acrescimo - desconto);
    ds.post();
}

void TListaItensPedido::removerAtual()
{
    // An empty list has no current row to delete.
    if (!m_dados->isEmpty())
        m_dados->deleteRecord();
}

void TListaItensPedido::esvaziar() { m_dados->emptyDataSet(); }

Money TListaItensPedido::total()
{
    MemDataSet &ds = *m_dados;
    Money soma;
    // Summing walks the same cursor the list uses, so the current row is remembered and restored
    // below; otherwise asking for the total would change which item recalcular and removerAtual
    // act on.
    const int linha = ds.recNo();
    for (ds.first(); !ds.eof(); ds.next())
        soma += ds.fieldByName(ItensPedido::TOTAL).asMoney();
    // An empty list has no row to go back to, and its sum stays at the starting value.
    if (linha > 0)
        ds.setRecNo(linha);
    return soma;
}

Money TListaItensPedido::valorParcela(Money orcamento, const QString &quantidade, QWidget *controle)
{
    int n = 0;
    // Also keeps zero away from the division below, which relies on the refusal not returning.
    if (!lerInteiro(quantidade, &n) || n <= 0)
        Recusa::aviso(kParcelasMinimas, controle);
    // An equal share only: 100,00 in 4 gives 25,00. When the split is not exact, the shares may
    // not add up to the total, and the difference is not returned.
    return orcamento / qint64(n);
}
