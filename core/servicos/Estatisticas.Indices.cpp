#include "Estatisticas.Indices.h"
#include "DataSet.h"
#include "Database.h"
#include "Firebird.h"
#include "Segundo.Plano.h"
#include "UClasse.CapturarErro.h"
#include <QHash>
#include <algorithm>
#include <QVector>

namespace {

// How much a table may grow before its statistics are computed again.
constexpr double kCrescimento = 1.2;

struct Tabela
{
    QString nome;
    double seletividade = 0; // of its unique index: 1 / rows when computed; 0: never (or empty then)
    bool temUnico = false;
    QStringList indices;
};

// The user tables with their own indexes, read in one go.
QVector<Tabela> tabelas()
{
    QVector<Tabela> lista;
    QHash<QString, qsizetype> posicao;
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    {
        Fb::Comando c(t,
            QStringLiteral("select trim(I.RDB$RELATION_NAME), trim(I.RDB$INDEX_NAME), coalesce(I.RDB$UNIQUE_FLAG, 0), "
                           "coalesce(I.RDB$STATISTICS, 0) from RDB$INDICES I join RDB$RELATIONS R on "
                           "R.RDB$RELATION_NAME = I.RDB$RELATION_NAME where coalesce(R.RDB$SYSTEM_FLAG, 0) = 0 "
                           "and R.RDB$VIEW_BLR is null and coalesce(I.RDB$INDEX_INACTIVE, 0) = 0 "
                           "order by 1, 2"));
        c.executar();
        QVector<QVariant> linha;
        while (c.proxima(linha)) {
            const QString nome = linha.at(0).toString();
            auto it = posicao.find(nome);
            if (it == posicao.end()) {
                it = posicao.insert(nome, lista.size());
                lista.push_back({.nome = nome});
            }
            Tabela &tabela = lista[*it];
            tabela.indices << linha.at(1).toString();
            if (linha.at(2).toInt() == 1) {
                const double s = linha.at(3).toDouble();
                // The smallest selectivity among its unique indexes: they
                // all hold every row, one computed last tells the size.
                tabela.seletividade = tabela.temUnico ? std::min(tabela.seletividade, s) : s;
                tabela.temUnico = true;
            }
        }
    }
    t.commit();
    return lista;
}

QString aspas(const QString &nome)
{
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

void entregar(bool todas)
{
    SegundoPlano::enfileirar(QStringLiteral("EstatisticasIndices"),
        todas ? QStringLiteral("Recalcular as estatísticas dos índices")
              : QStringLiteral("Conferir as estatísticas dos índices"),
        [todas] {
            const QStringList feitas = EstatisticasIndices::executar(todas);
            if (!feitas.isEmpty())
                TException::instance().GravarLog(
                    QStringLiteral("Estatísticas dos índices recalculadas: ") + feitas.join(QStringLiteral(", ")));
        });
}

} // namespace

QStringList EstatisticasIndices::executar(bool todas)
{
    QStringList feitas;
    for (const Tabela &tabela : tabelas()) {
        // Without a unique index a table's size at the last computation is
        // unknown, so only a full run recomputes it: it is not counted
        // for nothing (a count reads the whole table).
        if (!todas && !tabela.temUnico)
            continue;
        const qint64 linhas =
            SqlDataSet::scalar(QStringLiteral("select count(*) from ") + aspas(tabela.nome)).toLongLong();
        bool recalcular = todas;
        if (!recalcular && linhas > 0)
            recalcular = tabela.seletividade <= 0 || double(linhas) * tabela.seletividade > kCrescimento;
        if (!recalcular)
            continue;
        for (const QString &indice : tabela.indices)
            SqlDataSet::execute(QStringLiteral("set statistics index ") + aspas(indice));
        feitas << QStringLiteral("%1 (%2 linhas)").arg(tabela.nome).arg(linhas);
    }
    return feitas;
}

void EstatisticasIndices::conferir() { entregar(false); }

void EstatisticasIndices::recalcularTodas() { entregar(true); }
