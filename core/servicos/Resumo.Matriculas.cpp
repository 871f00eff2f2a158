#include "Resumo.Matriculas.h"
#include "Segundo.Plano.h"
#include "UClasse.CapturarErro.h"

namespace {

const QString kOrigem = QStringLiteral("ResumoMatriculas");
const QString kControle = QStringLiteral("MATR_RESUMO_CONTROLE");

using ResumoControle::executar;
using ResumoControle::primeira;

// The rows' own counts per month, the same shape as the summary's.
const QString kDasLinhas = QStringLiteral(
    "SELECT R.ORIGEM, R.ANO, R.MES, COUNT(*) AS QUANTIDADE FROM ("
    "SELECT CAST('M' AS CHAR(1)) AS ORIGEM, EXTRACT(YEAR FROM DATA_MATRICULA) AS ANO, "
    "EXTRACT(MONTH FROM DATA_MATRICULA) AS MES FROM MATRICULA "
    "UNION ALL SELECT CAST('F' AS CHAR(1)), EXTRACT(YEAR FROM DATA_FINALIZACA), EXTRACT(MONTH FROM DATA_FINALIZACA) "
    "FROM MATRICULAS_FINALIZADOS "
    "UNION ALL SELECT CAST('C' AS CHAR(1)), EXTRACT(YEAR FROM DATA_TRANCADO), EXTRACT(MONTH FROM DATA_TRANCADO) "
    "FROM MATRICULAS_CANCELADAS "
    "UNION ALL SELECT CAST('T' AS CHAR(1)), EXTRACT(YEAR FROM DATA_TRANCADO), EXTRACT(MONTH FROM DATA_TRANCADO) "
    "FROM MATRICULAS_TRANCADAS) R GROUP BY R.ORIGEM, R.ANO, R.MES");

} // namespace

bool ResumoMatriculas::dobrar()
{
    return ResumoControle::comControle(kControle, [](Fb::Transacao &t) {
        // The same snapshot sums the deltas and deletes them: a delta
        // committed after the fold began is neither, and waits for the next.
        executar(t,
            QStringLiteral("MERGE INTO MATR_RESUMO R USING (SELECT ORIGEM, ANO, MES, SUM(QUANTIDADE) AS Q "
                           "FROM MATR_RESUMO_DELTA GROUP BY ORIGEM, ANO, MES) D "
                           "ON R.ORIGEM = D.ORIGEM AND R.ANO IS NOT DISTINCT FROM D.ANO "
                           "AND R.MES IS NOT DISTINCT FROM D.MES "
                           "WHEN MATCHED THEN UPDATE SET QUANTIDADE = R.QUANTIDADE + D.Q "
                           "WHEN NOT MATCHED THEN INSERT (ID, ORIGEM, ANO, MES, QUANTIDADE) "
                           "VALUES (NEXT VALUE FOR GEN_MATR_RESUMO_ID, D.ORIGEM, D.ANO, D.MES, D.Q)"));
        executar(t, QStringLiteral("DELETE FROM MATR_RESUMO_DELTA"));
        // A month every row left (its enrolments all moved to another date).
        executar(t, QStringLiteral("DELETE FROM MATR_RESUMO WHERE QUANTIDADE = 0"));
        executar(t, QStringLiteral("UPDATE MATR_RESUMO_CONTROLE SET DOBRADO_EM = CURRENT_TIMESTAMP WHERE ID = 1"));
    });
}

ResumoControle::Conferencia ResumoMatriculas::conferir(const QDate &hoje)
{
    ResumoControle::Conferencia r;
    r.feita = ResumoControle::comControle(kControle, [&](Fb::Transacao &t) {
        // Rows minus summary minus deltas, per month: what is left differs.
        r.divergencias =
            primeira(t,
                QStringLiteral("SELECT COUNT(*) FROM (SELECT X.ORIGEM, X.ANO, X.MES FROM ("
                               "SELECT ORIGEM, ANO, MES, QUANTIDADE FROM (")
                    + kDasLinhas
                    + QStringLiteral(") UNION ALL SELECT ORIGEM, ANO, MES, -QUANTIDADE FROM MATR_RESUMO "
                                     "UNION ALL SELECT ORIGEM, ANO, MES, -QUANTIDADE FROM MATR_RESUMO_DELTA) X "
                                     "GROUP BY X.ORIGEM, X.ANO, X.MES HAVING SUM(X.QUANTIDADE) <> 0)"))
                .value(0)
                .toLongLong();
        if (r.divergencias > 0) {
            // Rebuilt in the same snapshot it was compared in: a change
            // committed meanwhile left a delta this transaction does not
            // see, so it is neither deleted nor counted in the rebuild.
            executar(t, QStringLiteral("DELETE FROM MATR_RESUMO_DELTA"));
            executar(t, QStringLiteral("DELETE FROM MATR_RESUMO"));
            executar(t,
                QStringLiteral("INSERT INTO MATR_RESUMO (ID, ORIGEM, ANO, MES, QUANTIDADE) SELECT "
                               "NEXT VALUE FOR GEN_MATR_RESUMO_ID, G.ORIGEM, G.ANO, G.MES, G.QUANTIDADE FROM (")
                    + kDasLinhas + QStringLiteral(") G"));
        }
        executar(t, QStringLiteral("UPDATE MATR_RESUMO_CONTROLE SET CONFERIDO_EM = :hoje WHERE ID = 1"),
            {{QStringLiteral("hoje"), hoje}});
    });
    if (r.divergencias > 0)
        TException::instance().GravarLog(
            QStringLiteral("Resumo das matrículas refeito a partir das linhas: %1 mês(es) divergiam")
                .arg(r.divergencias));
    return r;
}

QDate ResumoMatriculas::ultimaConferencia() { return ResumoControle::ultimaConferencia(kControle); }

void ResumoMatriculas::dobrarAoFundo()
{
    SegundoPlano::enfileirar(kOrigem, QStringLiteral("Dobrar o resumo das matrículas"), [] { dobrar(); });
}

void ResumoMatriculas::conferirAoFundoSeDevido(const QDate &hoje)
{
    SegundoPlano::enfileirar(kOrigem, QStringLiteral("Conferir o resumo das matrículas"), [hoje] {
        if (ultimaConferencia() != hoje)
            conferir(hoje);
    });
}
