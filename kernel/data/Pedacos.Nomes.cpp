#include "Pedacos.Nomes.h"
#include "Database.h"
#include "Classe.Query.h"
#include "Colunas.h"
#include "Firebird.h"
#include <QSet>
#include <algorithm>
#include <functional>
#include <limits>

namespace PedacosNomes {

namespace {

QString letraDaOrigem(Origem origem) { return origem == Origem::Aluno ? QStringLiteral("A") : QStringLiteral("R"); }

// The newest names looked at first, and how many of them holding the text
// make it common enough for the plain search.
constexpr int kJanela = 500;
constexpr int kDensos = 15;

// Every counted piece is in many names, yet together they may be in few
// ("VIEIRA" and "DIAS" are each in thousands, "VIEIRA DIAS" in a few
// hundred). The rows of one piece are read, a piece joining two words when
// the text has one (the rarest kind: it needs both words side by side),
// and each row's own name is checked with the search's LIKE through its
// key, in the same statement: the engine does the intersection, and what
// comes back is only the names that match. The reading stops past
// kMaximoLidos rows, and more than kMaximoCandidatos matches are too many
// to list: the plain search then fills its first screen quickly anyway.
std::optional<QList<int>> emComum(
    Origem origem, const QString &texto, const QStringList &lista, int bastam, Fb::Transacao &t)
{
    qsizetype guia = lista.size() / 2;
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (ehJuncao(lista.at(i))) {
            guia = i;
            break;
        }
    const QString padrao = TclasseQuery::padraoContem(texto);
    const QString tabela =
        origem == Origem::Aluno ? QStringLiteral("CADASTRO_ALUNO") : QStringLiteral("RESPONSAVEL_ALUNO");
    // A text held by many of the newest names ("maria clara", "mar") fills
    // the plain search's first screen within those names, long before a
    // piece's rows are read: a look at the newest kJanela names decides.
    {
        Fb::Comando c(t,
            QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST %1 1 AS U FROM %2 WHERE ID > (SELECT MAX(ID) - %3 "
                           "FROM %2) AND NOME LIKE CAST(:v AS VARCHAR(%4)) ESCAPE '\\')")
                .arg(kDensos)
                .arg(tabela)
                .arg(kJanela)
                .arg(Colunas::caracteres(padrao)),
            {{QStringLiteral("v"), padrao}});
        c.executar();
        QVector<QVariant> contagem;
        if (c.proxima(contagem) && contagem.at(0).toInt() >= kDensos)
            return std::nullopt;
        c.fechar();
    }
    const QString sql =
        QStringLiteral("SELECT FIRST %1 P.ID_LINHA, IIF(EXISTS (SELECT 1 FROM %2 N WHERE N.ID = P.ID_LINHA "
                       "AND N.NOME LIKE CAST(:v AS VARCHAR(%3)) ESCAPE '\\'), 1, 0) "
                       "FROM PEDACOS_NOMES P WHERE P.ORIGEM = :o AND P.PEDACO = :p")
            .arg(kMaximoLidos + 1)
            .arg(tabela)
            .arg(Colunas::caracteres(padrao));
    Fb::Comando c(t, sql,
        {{QStringLiteral("o"), letraDaOrigem(origem)}, {QStringLiteral("p"), lista.at(guia)},
            {QStringLiteral("v"), padrao}});
    c.executar();
    QList<int> ids;
    QVector<QVariant> linha;
    int lidos = 0;
    while (c.proxima(linha)) {
        if (++lidos > kMaximoLidos)
            return std::nullopt;
        if (linha.at(1).toInt() == 1) {
            ids << linha.at(0).toInt();
            if (ids.size() > kMaximoCandidatos)
                return std::nullopt;
        }
    }
    // These are the matches themselves: the newest are the ones shown.
    if (bastam > 0 && ids.size() > bastam) {
        std::sort(ids.begin(), ids.end(), std::greater<int>());
        ids.resize(bastam);
    }
    return ids;
}

// What the junctions of a text tell: the rows (decided), or nothing when
// every junction is in too many names to be read (the pieces decide then).
struct PelasJuncoes
{
    bool decidido = false;
    std::optional<QList<int>> ids;
};

// The names holding a junction of the text are all the names that can hold
// it, and a junction needs two words side by side, so they are few even when
// each word is in thousands of names. The database walks one junction's
// names newest first along its index, checks each name with the search's
// LIKE through its key, and stops at the first screen: what is read depends
// on how many names are shown, not on how many the school has. A junction in
// more names than kMaximoConferidos without enough matches among them is
// left for the next junction, or for the pieces.
PelasJuncoes pelasJuncoes(Origem origem, const QString &texto, const QStringList &juncoes, int bastam, Fb::Transacao &t)
{
    const QString padrao = TclasseQuery::padraoContem(texto);
    if (Colunas::caracteres(padrao) > kPadraoJuncao)
        return {};
    const int quantos = bastam > 0 ? bastam : kMaximoCandidatos + 1;
    for (const QString &j : juncoes) {
        Fb::Comando c(t,
            QStringLiteral("SELECT ID_LINHA FROM NOMES_PELA_JUNCAO(:o, :j, :v, :n, :l)"),
            {{QStringLiteral("o"), letraDaOrigem(origem)}, {QStringLiteral("j"), j}, {QStringLiteral("v"), padrao},
                {QStringLiteral("n"), quantos}, {QStringLiteral("l"), kMaximoConferidos}});
        c.executar();
        QList<int> ids;
        bool demais = false;
        QVector<QVariant> linha;
        while (c.proxima(linha)) {
            if (linha.at(0).isNull()) {
                demais = true;
                break;
            }
            ids << linha.at(0).toInt();
        }
        c.fechar();
        if (demais)
            continue;
        // Too many to list: the plain search fills its first screen at once.
        if (bastam <= 0 && ids.size() > kMaximoCandidatos)
            return {true, std::nullopt};
        return {true, ids};
    }
    return {};
}

} // namespace

QStringList juncoes(const QString &texto)
{
    const QList<uint> letras = texto.toUcs4();
    QStringList lista;
    QSet<QString> vistos;
    for (qsizetype i = 3; i + 3 < letras.size(); ++i) {
        if (letras.at(i) != 0x20u)
            continue;
        bool sozinho = true;
        for (qsizetype k = i - 3; k <= i + 3; ++k)
            if (k != i && letras.at(k) == 0x20u)
                sozinho = false;
        if (!sozinho)
            continue;
        const QString j = QString::fromUcs4(reinterpret_cast<const char32_t *>(letras.constData() + i - 3), 7);
        if (!vistos.contains(j.toUpper())) {
            vistos.insert(j.toUpper());
            lista << j;
        }
    }
    return lista;
}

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

namespace {

// The pieces worth counting: a long text has many, and neighbouring pieces
// are in nearly the same names ("VIE", "IEI", "EIR" all come from VIEIRA),
// so counting every one costs reads and tells little more. The first and
// the last piece, every piece with a blank in its middle (it joins the end
// of one word to the start of the next, so it is in the names that hold
// both) and the piece in the middle of the text are counted; a short text
// counts all of its pieces.
QList<qsizetype> pedacosContados(const QStringList &lista)
{
    QList<qsizetype> escolhidos;
    const auto incluir = [&](qsizetype i) {
        if (!escolhidos.contains(i))
            escolhidos << i;
    };
    if (lista.size() <= 4) {
        for (qsizetype i = 0; i < lista.size(); ++i)
            incluir(i);
        return escolhidos;
    }
    incluir(0);
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (ehJuncao(lista.at(i)))
            incluir(i);
    incluir(lista.size() / 2);
    incluir(lista.size() - 1);
    return escolhidos;
}

} // namespace

bool ehJuncao(const QString &pedaco)
{
    const QList<uint> letras = pedaco.toUcs4();
    return letras.size() == 3 && QChar::isSpace(letras.at(1)) && !QChar::isSpace(letras.at(0))
        && !QChar::isSpace(letras.at(2));
}

std::optional<QList<int>> candidatos(Origem origem, const QString &texto, int bastam)
{
    const QStringList lista = pedacos(texto);
    if (lista.isEmpty())
        return std::nullopt;
    QVariantHash parametros{{QStringLiteral("o"), letraDaOrigem(origem)}};
    for (qsizetype i = 0; i < lista.size(); ++i)
        parametros.insert(QStringLiteral("p%1").arg(i), lista.at(i));

    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    if (const QStringList js = juncoes(texto); !js.isEmpty()) {
        PelasJuncoes r = pelasJuncoes(origem, texto, js, bastam, t);
        if (r.decidido)
            return r.ids;
    }
    // How many names hold each counted piece, counted no further than the
    // limit: one read of the index per piece, each stopping early.
    const QList<qsizetype> contados = pedacosContados(lista);
    QStringList contagens;
    for (const qsizetype i : contados)
        contagens << QStringLiteral("(SELECT COUNT(*) FROM (SELECT FIRST %1 1 AS U FROM PEDACOS_NOMES "
                                    "WHERE ORIGEM = :o AND PEDACO = :p%2))")
                         .arg(kContagem + 1)
                         .arg(i);
    QVector<QVariant> linha;
    QList<qint64> quantos(lista.size(), std::numeric_limits<qint64>::max());
    {
        QVariantHash usados{{QStringLiteral("o"), parametros.value(QStringLiteral("o"))}};
        for (const qsizetype i : contados)
            usados.insert(QStringLiteral("p%1").arg(i), lista.at(i));
        Fb::Comando c(t, QStringLiteral("SELECT ") + contagens.join(QStringLiteral(", "))
                + QStringLiteral(" FROM RDB$DATABASE"),
            usados);
        c.executar();
        if (!c.proxima(linha))
            return QList<int>{};
        c.fechar();
        for (qsizetype k = 0; k < contados.size(); ++k)
            quantos[contados.at(k)] = linha.at(k).toLongLong();
    }
    QList<qsizetype> ordem(lista.size());
    for (qsizetype i = 0; i < ordem.size(); ++i)
        ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(), [&](qsizetype a, qsizetype b) { return quantos.at(a) < quantos.at(b); });
    const qint64 menor = quantos.at(ordem.first());
    if (menor == 0)
        return QList<int>{};
    if (menor > kContagem)
        return emComum(origem, texto, lista, bastam, t);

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
