/*
 * Writes a run of monthly instalments through the caller's list and reads one instalment's status
 * under a row lock, turning a database conflict into EConcorrencia.
 */
#include "Serie.Parcelas.h"
#include "Classe.Entity.Cadastro.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include <QPointer>

namespace SerieParcelas {

void gravar(
    SqlDataSet &lista, int quantidade, const QDate &primeiroVencimento, const Linha &linha, const QString &falha)
{
    try {
        Database::Transaction operacao;
        // Registered first: runs last.
        Database::Transaction::onRollback([ds = QPointer<SqlDataSet>(&lista)] {
            // The list may be destroyed before the rollback runs, so it is reached through a
            // QPointer.
            if (ds)
                ds->cancel();
        });
        QDate vencimento = primeiroVencimento;
        for (int k = 1; k <= quantidade; ++k) {
            lista.append();
            linha(lista, k, vencimento);
            lista.post();
            if (!ZeroDate::isNoDate(vencimento))
                vencimento = vencimento.addMonths(1);
        }
        operacao.commit();
    } catch (const Exception &e) {
        // The `operacao` of this scope is already destroyed when the failure is reported.
        Cadastro::relatarFalha(falha, e);
        Abort();
    }
}

QVariant situacaoTravada(const QString &tabela, const QVariant &id)
{
    try {
        return SqlDataSet::scalar(QStringLiteral("select SITUACAO from %1 where ID = :id with lock").arg(tabela),
            {{QStringLiteral("id"), id}});
    } catch (const EDatabaseError &e) {
        if (Fb::conflito(e))
            throw EConcorrencia();
        // Other database errors keep their own type.
        throw;
    }
}

} // namespace SerieParcelas
