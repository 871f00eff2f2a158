#include "Estoque.Produtos.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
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
