/*
 * Turns column maps and SQL statements into what the report windows need: labelled views, row
 * counts, sums, plans and result columns. Counts and sums wrap the caller's statement as a
 * subquery, so its filters and bound parameters still apply. Sums are first offered to the fee
 * report classes, and a thread-local flag lets doResumoResponde walk that same route without
 * reading data. Plan and column lookups only prepare a statement, under a read transaction
 * released on success and on error alike.
 */
#include "Classe.Relatorio.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Classe.Relatorio.Mensalidades.h"
#include "Classe.Relatorio.Matriculas.Atrasadas.Responsavel.h"
#include "Database.h"
#include "Datas.h"
#include "Errors.h"
#include "Firebird.h"
#include <QRegularExpression>
#include <algorithm>

QDate ConsultaRelatorio::lerData(const QString &texto)
{
    // Day/month/year with a four-digit year, as the masked boxes hold it.
    static const QRegularExpression forma(QStringLiteral("^\\s*\\d{1,2}/\\d{1,2}/\\d{4}\\s*$"));
    // Checks the shape only: 1/2/2024 goes on to Datas::deTexto, while 1/2/24 or a blank mask
    // gives an invalid date at once.
    if (!forma.match(texto).hasMatch())
        return {};
    return Datas::deTexto(texto.trimmed());
}

const Colunas::Tabela &ConsultaRelatorio::fonte(const QString &tabela)
{
    const Colunas::Tabela *t = Colunas::descricao(tabela);
    if (!t)
        throw Exception(QStringLiteral("ERRO! A tabela %1 não tem descrição.").arg(tabela));
    return *t;
}

Colunas::Vista ConsultaRelatorio::comRotulos(
    const QString &nome, const Colunas::Tabela &base, const QList<Rotulo> &mapa, bool soOsDoMapa)
{
    // Starts from the base's columns in their own order, so the map changes how a column looks,
    // not where it stands.
    QList<Colunas::Vista::Item> itens;
    for (const Colunas::Coluna &c : base.colunas())
        itens << (soOsDoMapa ? Colunas::Vista::Item{.coluna = c.nome, .rotulo = c.nome, .largura = 0, .visivel = false}
                             : Colunas::Vista::Item{.coluna = c.nome, .rotulo = c.nome, .visivel = true});
    for (const Rotulo &r : mapa) {
        const QString coluna = QString::fromLatin1(r.nome);
        auto i =
            std::find_if(itens.begin(), itens.end(), [&](const Colunas::Vista::Item &x) { return x.coluna == coluna; });
        if (i == itens.end())
            throw Exception(QStringLiteral("ERRO! A tabela %1 não tem a coluna %2.").arg(base.nome(), coluna));
        const QString rotulo = QString::fromUtf8(r.rotulo);
        i->rotulo = rotulo.isEmpty() ? coluna : rotulo;
        i->largura = r.largura;
        // Being named in the map is enough to show a column that soOsDoMapa started hidden, unless
        // oculta is set. All three settings are overwritten, so a second entry without a width
        // puts the width back to 0.
        i->visivel = !r.oculta;
    }
    return Colunas::Vista(nome, base, itens);
}

void ConsultaRelatorio::rotular(SqlDataSet &ds, const Colunas::Vista &colunas)
{
    for (const Colunas::Coluna &c : colunas.colunas()) {
        Field *f = ds.findField(c.nome);
        if (!f)
            throw EDatabaseError(
                QStringLiteral("ERRO! A consulta de %1 não tem a coluna %2.").arg(colunas.nomeTabela(), c.nome));
        f->setDisplayLabel(c.rotulo);
        f->setDisplayWidth(c.largura);
        f->setVisible(c.visivel);
        if (!c.formato.isEmpty())
            f->setDisplayFormat(c.formato);
    }
    colunas.marcarChaves(ds);
}

qint64 ConsultaRelatorio::contar(SqlDataSet &ds)
{
    if (!ds.active())
        return 0;
    // The order a statement asks for does not change how many rows it
    // yields: count without it.
    static const QRegularExpression ordem(
        QStringLiteral("\\s+order\\s+by\\s+[A-Za-z0-9_$,\\s]+$"), QRegularExpression::CaseInsensitiveOption);
    // Works on a copy, so the dataset keeps its order. The pattern takes only plain names, commas
    // and spaces up to the end: "order by ID desc" is cut, but an ordering inside a subquery
    // stays, because the closing parenthesis breaks the match.
    QString sql = ds.sql();
    sql.remove(ordem);
    return SqlDataSet::scalar(QStringLiteral("select count(*) from (") + sql + QStringLiteral(")"), ds.params())
        .toLongLong();
}

std::pair<qint64, Money> ConsultaRelatorio::totais(SqlDataSet &ds, const QString &coluna)
{
    if (!ds.active())
        return {0, Money()};
    return totais(ds.sql(), ds.params(), coluna);
}

namespace {
// Set while doResumoResponde asks the fee reports' classes: doResumo then
// notes the answer would come from the summaries and reads nothing.
thread_local bool t_soPerguntar = false;
} // namespace

std::pair<qint64, Money> ConsultaRelatorio::doResumo(ResumoMensalidades::Data data, const std::optional<QVariant> &de,
    const std::optional<QVariant> &ate, const std::optional<QVariant> &situacao, bool ateExclusivo)
{
    // nullopt is a condition left out and passes; a null value or an invalid date is a condition
    // no row can meet.
    const auto nulo = [](const std::optional<QVariant> &v) {
        return v && (v->isNull() || (v->metaType() == QMetaType::fromType<QDate>() && !v->toDate().isValid()));
    };
    if (t_soPerguntar || nulo(de) || nulo(ate) || (situacao && situacao->isNull()))
        return {0, Money()};
    QDate fim = ate ? ate->toDate() : QDate();
    // Bounds are whole days, so "< 10/03" reads the same as "<= 09/03".
    if (ate && ateExclusivo)
        fim = fim.addDays(-1);
    const ResumoMensalidades::Total t = ResumoMensalidades::somar(data, de ? de->toDate() : QDate(), fim,
        situacao ? std::optional<QString>(situacao->toString()) : std::nullopt);
    return {t.quantidade, t.parcelas};
}

std::pair<qint64, Money> ConsultaRelatorio::totais(
    const QString &sql, const QVariantHash &parametros, const QString &coluna)
{
    // The fee reports' own selections are answered by the fee summaries:
    // the same figures, at a cost that does not grow with the years.
    if (auto r = TEntityRelatorioMensalidadesAtrasadas::totaisDoResumo(sql, parametros, coluna))
        return *r;
    if (auto r = TEntityRelatorioMensalidades::totaisDoResumo(sql, parametros, coluna))
        return *r;
    if (auto r = TEntityRelMensalidadesAtrasadasResp::totaisDoResumo(sql, parametros, coluna))
        return *r;
    // No summary answered, so the rows are summed. coluna is pasted into the text, not bound, and
    // must name a column the statement yields; coalesce turns the NULL sum of an empty result into
    // 0.
    SqlDataSet soma;
    soma.setSQL(QStringLiteral("select count(*), coalesce(sum(%1), 0) from (").arg(coluna) + sql + QStringLiteral(")"));
    for (auto p = parametros.cbegin(); p != parametros.cend(); ++p)
        soma.setParam(p.key(), p.value());
    soma.open();
    const std::pair<qint64, Money> r{soma.field(0).asLargeInt(), soma.field(1).asMoney()};
    soma.close();
    return r;
}

bool ConsultaRelatorio::doResumoResponde(const QString &sql, const QVariantHash &parametros, const QString &coluna)
{
    // Clears the flag on return and on an exception; left set, later summary totals on this thread
    // would come back as 0 and 0.
    struct Perguntar
    {
        Perguntar() { t_soPerguntar = true; }
        ~Perguntar() { t_soPerguntar = false; }
    } perguntar;
    // Asks the same classes as totais, in the same order; a class added to one list must be added
    // to the other, or the two disagree.
    return TEntityRelatorioMensalidadesAtrasadas::totaisDoResumo(sql, parametros, coluna).has_value()
        || TEntityRelatorioMensalidades::totaisDoResumo(sql, parametros, coluna).has_value()
        || TEntityRelMensalidadesAtrasadasResp::totaisDoResumo(sql, parametros, coluna).has_value();
}

QString ConsultaRelatorio::plano(const QString &sql, const QVariantHash &parametros)
{
    int geracao = -1;
    Fb::Transacao &leitura = Database::acquireRead(&geracao);
    QString texto;
    try {
        // Declared inside the try block so that it is destroyed before the transaction it uses is
        // released.
        Fb::Comando comando(leitura, sql, parametros);
        texto = comando.plano().simplified();
    } catch (...) {
        Database::releaseRead(geracao);
        throw;
    }
    Database::releaseRead(geracao);
    return texto;
}

QStringList ConsultaRelatorio::colunasResultado(const QString &sql)
{
    QStringList nomes;
    // Called for the parameter names alone. Each gets a null value, which is enough because the
    // statement is prepared and not run.
    Fb::posicionais(sql, &nomes);
    QVariantHash parametros;
    for (const QString &nome : nomes)
        parametros.insert(nome, QVariant());
    QStringList colunas;
    int geracao = -1;
    Fb::Transacao &leitura = Database::acquireRead(&geracao);
    try {
        Fb::Comando comando(leitura, sql, parametros);
        for (const Fb::Coluna &c : comando.colunas())
            colunas << c.nome;
    } catch (...) {
        Database::releaseRead(geracao);
        throw;
    }
    Database::releaseRead(geracao);
    return colunas;
}
