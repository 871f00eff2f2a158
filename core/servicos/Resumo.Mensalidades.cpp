#include "Resumo.Mensalidades.h"
#include "Database.h"
#include "Firebird.h"
#include "Resumo.Controle.h"
#include "Segundo.Plano.h"
#include "UClasse.CapturarErro.h"
#include <QVector>

namespace {

const QString kOrigem = QStringLiteral("ResumoMensalidades");

Money comoDinheiro(const QVariant &v)
{
    if (v.isNull())
        return Money();
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    return Money::fromString(v.toString());
}

const QString kControle = QStringLiteral("MENS_RESUMO_CONTROLE");

using ResumoControle::executar;
using ResumoControle::primeira;

// The rows' own figures per group, the same shape as the summary's.
const QString kDasParcelas = QStringLiteral(
    "SELECT R.DIMENSAO, R.DATA, R.SITUACAO, COUNT(*) AS QUANTIDADE, SUM(R.VALOR_PARCELA) AS VALOR_PARCELA, "
    "SUM(R.VALOR_PAGO) AS VALOR_PAGO FROM ("
    "SELECT CAST('V' AS CHAR(1)) AS DIMENSAO, M.DATA_VENCIMENTO AS DATA, M.SITUACAO, "
    "COALESCE(M.VALOR_PARCELA, 0) AS VALOR_PARCELA, COALESCE(M.VALOR_PAGO, 0) AS VALOR_PAGO FROM MENSALIDADES M "
    "UNION ALL SELECT CAST('P' AS CHAR(1)), M.DATA_PAGAMENTO, M.SITUACAO, COALESCE(M.VALOR_PARCELA, 0), "
    "COALESCE(M.VALOR_PAGO, 0) FROM MENSALIDADES M) R GROUP BY R.DIMENSAO, R.DATA, R.SITUACAO");

} // namespace

ResumoMensalidades::Total ResumoMensalidades::somar(
    Data data, const QDate &de, const QDate &ate, const std::optional<QString> &situacao)
{
    QVariantHash p{{QStringLiteral("dim"), data == Data::Vencimento ? QStringLiteral("V") : QStringLiteral("P")}};
    QString condicao = QStringLiteral(" WHERE DIMENSAO = :dim");
    if (situacao) {
        condicao += QStringLiteral(" AND SITUACAO = :s");
        p.insert(QStringLiteral("s"), *situacao);
    }
    if (de.isValid()) {
        condicao += QStringLiteral(" AND DATA >= :de");
        p.insert(QStringLiteral("de"), de);
    }
    if (ate.isValid()) {
        condicao += QStringLiteral(" AND DATA <= :ate");
        p.insert(QStringLiteral("ate"), ate);
    }
    const QString sql =
        QStringLiteral("SELECT COALESCE(SUM(Q), 0), COALESCE(SUM(VP), 0), COALESCE(SUM(PG), 0) FROM ("
                       "SELECT QUANTIDADE AS Q, VALOR_PARCELA AS VP, VALOR_PAGO AS PG FROM MENS_RESUMO")
        + condicao
        + QStringLiteral(" UNION ALL SELECT QUANTIDADE, VALOR_PARCELA, VALOR_PAGO FROM MENS_RESUMO_DELTA") + condicao
        + QStringLiteral(")");
    const auto ler = [&](Fb::Transacao &t) {
        const QVector<QVariant> l = primeira(t, sql, p);
        return Total{.quantidade = l.value(0).toLongLong(),
            .parcelas = comoDinheiro(l.value(1)),
            .pagos = comoDinheiro(l.value(2))};
    };
    // Always a snapshot of its own, also inside an operation (the background
    // worker's reads run in one): a fold that commits halfway through a READ
    // COMMITTED reading moves figures from the deltas to the summary, which
    // that reading could count twice or not at all.
    Fb::Transacao t(Database::connection(), Fb::Modo::Foto);
    const Total total = ler(t);
    t.commit();
    return total;
}

bool ResumoMensalidades::dobrar()
{
    return ResumoControle::comControle(kControle, [](Fb::Transacao &t) {
        // The same snapshot sums the deltas and deletes them: a delta
        // committed after the fold began is neither, and waits for the next.
        executar(t,
            QStringLiteral(
                "MERGE INTO MENS_RESUMO R USING (SELECT DIMENSAO, DATA, SITUACAO, SUM(QUANTIDADE) AS Q, "
                "SUM(VALOR_PARCELA) AS VP, SUM(VALOR_PAGO) AS PG FROM MENS_RESUMO_DELTA "
                "GROUP BY DIMENSAO, DATA, SITUACAO) D "
                "ON R.DIMENSAO = D.DIMENSAO AND R.SITUACAO IS NOT DISTINCT FROM D.SITUACAO "
                "AND R.DATA IS NOT DISTINCT FROM D.DATA "
                "WHEN MATCHED THEN UPDATE SET QUANTIDADE = R.QUANTIDADE + D.Q, "
                "VALOR_PARCELA = R.VALOR_PARCELA + D.VP, VALOR_PAGO = R.VALOR_PAGO + D.PG "
                "WHEN NOT MATCHED THEN INSERT (ID, DIMENSAO, DATA, SITUACAO, QUANTIDADE, VALOR_PARCELA, VALOR_PAGO) "
                "VALUES (NEXT VALUE FOR GEN_MENS_RESUMO_ID, D.DIMENSAO, D.DATA, D.SITUACAO, D.Q, D.VP, D.PG)"));
        executar(t, QStringLiteral("DELETE FROM MENS_RESUMO_DELTA"));
        // A group every row left (a day's fees all paid) holds nothing.
        executar(t, QStringLiteral(
                        "DELETE FROM MENS_RESUMO WHERE QUANTIDADE = 0 AND VALOR_PARCELA = 0 AND VALOR_PAGO = 0"));
        executar(t, QStringLiteral("UPDATE MENS_RESUMO_CONTROLE SET DOBRADO_EM = CURRENT_TIMESTAMP WHERE ID = 1"));
    });
}

ResumoMensalidades::Conferencia ResumoMensalidades::conferir(const QDate &hoje)
{
    Conferencia r;
    r.feita = ResumoControle::comControle(kControle, [&](Fb::Transacao &t) {
        // Rows minus summary minus deltas, per group: what is left differs.
        r.divergencias = primeira(t,
            QStringLiteral("SELECT COUNT(*) FROM (SELECT X.DIMENSAO, X.DATA, X.SITUACAO FROM ("
                           "SELECT DIMENSAO, DATA, SITUACAO, QUANTIDADE, VALOR_PARCELA, VALOR_PAGO FROM (")
                + kDasParcelas
                + QStringLiteral(
                    ") UNION ALL SELECT DIMENSAO, DATA, SITUACAO, -QUANTIDADE, -VALOR_PARCELA, -VALOR_PAGO "
                    "FROM MENS_RESUMO UNION ALL SELECT DIMENSAO, DATA, SITUACAO, -QUANTIDADE, -VALOR_PARCELA, "
                    "-VALOR_PAGO FROM MENS_RESUMO_DELTA) X GROUP BY X.DIMENSAO, X.DATA, X.SITUACAO "
                    "HAVING SUM(X.QUANTIDADE) <> 0 OR SUM(X.VALOR_PARCELA) <> 0 OR SUM(X.VALOR_PAGO) <> 0)"))
                             .value(0)
                             .toLongLong();
        if (r.divergencias > 0) {
            // Rebuilt in the same snapshot it was compared in: a change
            // committed meanwhile left a delta this transaction does not
            // see, so it is neither deleted nor counted in the rebuild.
            executar(t, QStringLiteral("DELETE FROM MENS_RESUMO_DELTA"));
            executar(t, QStringLiteral("DELETE FROM MENS_RESUMO"));
            executar(t,
                QStringLiteral("INSERT INTO MENS_RESUMO (ID, DIMENSAO, DATA, SITUACAO, QUANTIDADE, VALOR_PARCELA, "
                               "VALOR_PAGO) SELECT NEXT VALUE FOR GEN_MENS_RESUMO_ID, G.DIMENSAO, G.DATA, G.SITUACAO, "
                               "G.QUANTIDADE, G.VALOR_PARCELA, G.VALOR_PAGO FROM (")
                    + kDasParcelas + QStringLiteral(") G"));
        }
        executar(t, QStringLiteral("UPDATE MENS_RESUMO_CONTROLE SET CONFERIDO_EM = :hoje WHERE ID = 1"),
            {{QStringLiteral("hoje"), hoje}});
    });
    if (r.divergencias > 0)
        TException::instance().GravarLog(
            QStringLiteral("Resumo das mensalidades refeito a partir das parcelas: %1 grupo(s) divergiam")
                .arg(r.divergencias));
    return r;
}

QDate ResumoMensalidades::ultimaConferencia() { return ResumoControle::ultimaConferencia(kControle); }

void ResumoMensalidades::dobrarAoFundo()
{
    SegundoPlano::enfileirar(kOrigem, QStringLiteral("Dobrar o resumo das mensalidades"), [] { dobrar(); });
}

void ResumoMensalidades::conferirAoFundoSeDevido(const QDate &hoje)
{
    SegundoPlano::enfileirar(kOrigem, QStringLiteral("Conferir o resumo das mensalidades"), [hoje] {
        if (ultimaConferencia() != hoje)
            conferir(hoje);
    });
}
