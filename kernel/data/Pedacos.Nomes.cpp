#include "Pedacos.Nomes.h"
#include "Database.h"
#include "Firebird.h"
#include <QSet>
#include <algorithm>

namespace PedacosNomes {

namespace {

QString letraDaOrigem(Origem origem) { return origem == Origem::Aluno ? QStringLiteral("A") : QStringLiteral("R"); }

} // namespace

QStringList pedacos(const QString &texto)
{
    // Characters, as the database's SUBSTRING counts them in UTF8: a letter
    // beyond the first plane is one character, not two.
    const QList<uint> letras = texto.toUcs4();
    QStringList lista;
    QSet<QString> vistos;
    for (qsizetype i = 0; i + 3 <= letras.size(); ++i) {
        const QString p = QString::fromUcs4(reinterpret_cast<const char32_t *>(letras.constData() + i), 3);
        if (!vistos.contains(p.toUpper())) {
            vistos.insert(p.toUpper());
            lista << p;
        }
    }
    return lista;
}

std::optional<QList<int>> candidatos(Origem origem, const QString &texto)
{
    const QStringList lista = pedacos(texto);
    if (lista.isEmpty())
        return std::nullopt;
    QVariantHash parametros{{QStringLiteral("o"), letraDaOrigem(origem)}};
    for (qsizetype i = 0; i < lista.size(); ++i)
        parametros.insert(QStringLiteral("p%1").arg(i), lista.at(i));

    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    // How many names hold each piece, counted no further than the limit:
    // one read of the index per piece, each stopping early.
    QStringList contagens;
    for (qsizetype i = 0; i < lista.size(); ++i)
        contagens << QStringLiteral("(SELECT COUNT(*) FROM (SELECT FIRST %1 1 AS U FROM PEDACOS_NOMES "
                                    "WHERE ORIGEM = :o AND PEDACO = :p%2))")
                         .arg(kMaximoCandidatos + 1)
                         .arg(i);
    QVector<QVariant> linha;
    {
        Fb::Comando c(t, QStringLiteral("SELECT ") + contagens.join(QStringLiteral(", "))
                + QStringLiteral(" FROM RDB$DATABASE"),
            parametros);
        c.executar();
        if (!c.proxima(linha))
            return QList<int>{};
        c.fechar();
    }
    QList<qsizetype> ordem(lista.size());
    for (qsizetype i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(),
        [&](qsizetype a, qsizetype b) { return linha.at(a).toLongLong() < linha.at(b).toLongLong(); });
    const qint64 menor = linha.at(ordem.first()).toLongLong();
    if (menor == 0)
        return QList<int>{};
    if (menor > kMaximoCandidatos)
        return std::nullopt;

    // The rarest piece's rows, each kept if its name holds every other piece
    // too, the rarer ones asked first so that most rows fail early.
    QString sql = QStringLiteral("SELECT P.ID_LINHA FROM PEDACOS_NOMES P WHERE P.ORIGEM = :o "
                                 "AND P.PEDACO = :p%1")
                      .arg(ordem.first());
    for (qsizetype k = 1; k < ordem.size(); ++k)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM PEDACOS_NOMES Q WHERE Q.ORIGEM = :o "
                              "AND Q.PEDACO = :p%1 AND Q.ID_LINHA = P.ID_LINHA "
                              "PLAN (Q INDEX (PEDACOS_NOMES_LINHA)))")
                   .arg(ordem.at(k));
    // Each other piece is one look-up of the row's pieces index, row first:
    // the piece, compared without case or accents, is a range of keys, and
    // with the piece first that range would hold every row having it.
    QList<int> ids;
    Fb::Comando c(t, sql, parametros);
    c.executar();
    while (c.proxima(linha))
        ids << linha.at(0).toInt();
    return ids;
}

QString condicaoIds(const QString &coluna, const QList<int> &ids)
{
    // No row: the key is never null, and the engine answers that from the
    // key's index (a constant false condition would still read the table).
    if (ids.isEmpty())
        return coluna + QStringLiteral(" IS NULL");
    QStringList textos;
    textos.reserve(ids.size());
    for (const int id : ids)
        textos << QString::number(id);
    return coluna + QStringLiteral(" IN (") + textos.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace PedacosNomes
