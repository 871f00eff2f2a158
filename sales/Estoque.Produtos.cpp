#include "Estoque.Produtos.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Estoque.Insuficiente.h"
#include "Firebird.h"
#include "Limites.h"
#include "Recusa.h"

namespace {

// The stock a movement left, read back inside the operation that holds the
// row: a movement that takes it beyond the ceiling (up for an entry, down
// for an exit or a sale) is refused, so the INTEGER column never overflows
// at a later sale (the operation keeps nothing). A movement towards zero
// always passes, so a stock stored before the ceiling can still be brought
// down.
void conferirTeto(int idProduto, int quantidade)
{
    const QVariantHash id{{QStringLiteral("id"), idProduto}};
    const QVariant lido =
        SqlDataSet::scalar(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS where ID = :id"), id);
    const qlonglong estoque = lido.toLongLong();
    if (lido.isNull() || (quantidade > 0 && estoque <= Limites::kMaximoQuantidade)
        || (quantidade <= 0 && estoque >= -qlonglong(Limites::kMaximoQuantidade)))
        return;
    const QString nome =
        SqlDataSet::scalar(QStringLiteral("select PRODUTO from PRODUTOS where ID = :id"), id).toString();
    Recusa::erro(QStringLiteral("ERRO! O estoque do produto %1 passaria do limite de %2 unidades.")
                     .arg(nome, Limites::numero(Limites::kMaximoQuantidade)));
}

} // namespace

void EstoqueProdutos::somar(int idProduto, int quantidade, const QString &prefixoFalha)
{
    try {
        Database::Transaction transacao;
        for (int tentativa = 1;; ++tentativa) {
            try {
                SqlDataSet::execute(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = "
                                                   "coalesce(QUANTIDADE_ATUAL, 0) + :n where ID = :id"),
                    {{QStringLiteral("n"), quantidade}, {QStringLiteral("id"), idProduto}});
                conferirTeto(idProduto, quantidade);
                break;
            } catch (const EDatabaseError &e) {
                // Another desk moved the same product and finished while this
                // update waited for it: the engine refuses the update, and
                // running it again adds to the stock as it now is, so no unit
                // is lost. A desk that keeps the row longer than the wait is
                // in the way: the user is told so.
                if (e.hasCode(Fb::Codigo::update_conflict) && tentativa < 3)
                    continue;
                if (Fb::conflito(e))
                    throw EConcorrencia();
                throw;
            }
        }
        transacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(prefixoFalha, e);
        Abort();
    }
}

namespace {
// The product's row locked by `sql` (its stock, name, rule and id, as they
// stood before the statement), asked again when another desk's change
// committed while this one waited.
std::optional<EstoqueProdutos::Travado> travarCom(const QString &sql, const QVariantHash &parametros)
{
    QVector<QVariant> linha;
    for (int tentativa = 1;; ++tentativa) {
        try {
            linha = Database::row(sql, parametros);
            break;
        } catch (const EDatabaseError &e) {
            // The other desk's change is committed now: reading again sees it.
            const bool outraMudou = e.hasCode(Fb::Codigo::update_conflict) && !e.hasCode(Fb::Codigo::lock_timeout);
            if (outraMudou && tentativa < 3)
                continue;
            if (Fb::conflito(e))
                throw EConcorrencia();
            throw;
        }
    }
    if (linha.size() < 4 || linha.at(3).isNull())
        return std::nullopt;
    // The row is this operation's now: what it holds cannot change under it.
    EstoqueProdutos::Travado t;
    t.quantidade = linha.at(0).toInt();
    t.nome = linha.at(1).toString();
    t.venderSemEstoque = linha.at(2).toString() != QLatin1String("Nao");
    return t;
}
} // namespace

std::optional<EstoqueProdutos::Travado> EstoqueProdutos::travar(int idProduto)
{
    // The stock, the name and the rule read with the lock itself.
    return travarCom(QStringLiteral("select coalesce(QUANTIDADE_ATUAL, 0), PRODUTO, VENDER_COM_EST_BAIXO, ID "
                                    "from PRODUTOS where ID = :id with lock"),
        {{QStringLiteral("id"), idProduto}});
}

std::optional<EstoqueProdutos::Travado> EstoqueProdutos::travarRetirando(int idProduto, int quantidade)
{
    // "Nao" is the only rule that keeps the stock from going below zero
    // (as Travado reads it): any other leaves the stock as it is. A product
    // with no such id updates nothing and returns nulls.
    auto t = travarCom(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = iif(VENDER_COM_EST_BAIXO is distinct "
                                      "from 'Nao', QUANTIDADE_ATUAL, coalesce(QUANTIDADE_ATUAL, 0) - :q) where ID = "
                                      ":id returning coalesce(old.QUANTIDADE_ATUAL, 0), old.PRODUTO, "
                                      "old.VENDER_COM_EST_BAIXO, old.ID"),
        {{QStringLiteral("id"), idProduto}, {QStringLiteral("q"), quantidade}});
    Database::wrote();
    return t;
}

QString EstoqueProdutos::insuficiente(const QString &produto, int restam)
{
    return EstoqueInsuficiente::texto(produto, restam);
}

void EstoqueProdutos::retirar(int idProduto, int quantidade, const QString &prefixoFalha)
{
    std::optional<Travado> produto;
    try {
        Database::Transaction transacao;
        produto = travar(idProduto);
        transacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(prefixoFalha, e);
        Abort();
    }
    if (!produto)
        return;
    if (!produto->venderSemEstoque && quantidade > produto->quantidade)
        Recusa::aviso(insuficiente(produto->nome, produto->quantidade));
    somar(idProduto, -quantidade, prefixoFalha);
}
