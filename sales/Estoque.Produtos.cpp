#include "Estoque.Produtos.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"

void EstoqueProdutos::somar(int idProduto, int quantidade, const QString &prefixoFalha)
{
    try {
        Database::Transaction transacao;
        SqlDataSet::execute(QStringLiteral("update PRODUTOS set QUANTIDADE_ATUAL = coalesce(QUANTIDADE_ATUAL, 0) + :n "
                                           "where ID = :id"),
            {{QStringLiteral("n"), quantidade}, {QStringLiteral("id"), idProduto}});
        transacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(prefixoFalha, e);
        Abort();
    }
}
