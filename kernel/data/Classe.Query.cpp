#include "Classe.Query.h"
#include "Recusa.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "FieldType.h"
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <optional>

TclasseQuery::TclasseQuery() : F_Query(std::make_unique<SqlDataSet>()) { }
TclasseQuery::~TclasseQuery() = default;

std::shared_ptr<iQueryFireDac> TclasseQuery::New() { return std::make_shared<TclasseQuery>(); }

const QString &TclasseQuery::identificador(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!plain.match(name).hasMatch())
        throw Exception(QStringLiteral("ERRO! Nome inválido: %1").arg(name));
    return name;
}

void TclasseQuery::abrir(const QString &sql, const QString &tabela, const QVariantHash &params, bool quandoLido)
{
    FAbrirQuandoLido = false;
    F_Query->close();
    F_Query->clearParams();
    F_Query->setSQL(sql);
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        F_Query->setParam(it.key(), it.value());
    if (!tabela.isEmpty())
        F_Query->setUpdateTable(tabela.toUpper());
    if (quandoLido)
        FAbrirQuandoLido = true;
    else
        F_Query->open();
}

iQueryFireDac &TclasseQuery::openQuery(const QString &value)
{
    abrir(QStringLiteral("select * from ") + identificador(value) + QStringLiteral(" order by id desc"), value, {});
    return *this;
}

iQueryFireDac &TclasseQuery::openQueryCrud(const QString &value)
{
    abrir(QStringLiteral("select * from ") + identificador(value), value, {});
    return *this;
}

iQueryFireDac &TclasseQuery::openQueryCrud(const QString &campo, const QString &tabela)
{
    Q_UNUSED(campo); // the column never took part in this open
    return openQueryCrud(tabela);
}

SqlDataSet &TclasseQuery::TQuery()
{
    if (FAbrirQuandoLido) {
        FAbrirQuandoLido = false;
        F_Query->open();
    }
    return *F_Query;
}

iQueryFireDac &TclasseQuery::executeSQL(const QString &value, const QVariantHash &params)
{
    abrir(value, QString(), params);
    return *this;
}

iQueryFireDac &TclasseQuery::abrirSql(const QString &sql, const QString &tabela, const QVariantHash &params)
{
    abrir(sql, tabela, params);
    return *this;
}

iQueryFireDac &TclasseQuery::abrirSqlQuandoLido(const QString &sql, const QString &tabela, const QVariantHash &params)
{
    abrir(sql, tabela, params, true);
    return *this;
}

namespace {

// The most digits a whole-number column's values have, as its table's
// definition states the column; 0 for any other column (text, or one no
// definition names).
int digitosDaColuna(const QString &tabela, const QString &campo)
{
    for (const Colunas::Tabela *t : Colunas::registradas()) {
        if (t->nome().compare(tabela, Qt::CaseInsensitive) != 0)
            continue;
        if (const Colunas::Coluna *c = t->procurar(campo.toUpper())) {
            if (c->tipo == FieldType::Integer)
                return 10;
            if (c->tipo == FieldType::LargeInt)
                return 19;
        }
    }
    return 0;
}

// The column as a registered description of its table states it, or null.
const Colunas::Coluna *colunaDescrita(const QString &tabela, const QString &campo)
{
    for (const Colunas::Tabela *t : Colunas::registradas())
        if (t->nome().compare(tabela, Qt::CaseInsensitive) == 0)
            if (const Colunas::Coluna *c = t->procurar(campo.toUpper()))
                return c;
    return nullptr;
}

// The column as the database's catalogue states it, for a table no
// description names; read once per column (the schema does not change while
// the program runs), empty when the catalogue has no such column.
std::optional<Colunas::Coluna> colunaDoCatalogo(const QString &tabela, const QString &campo)
{
    static QMutex trava;
    static QHash<QString, std::optional<Colunas::Coluna>> lidas;
    const QString chave = tabela.toUpper() + QLatin1Char('.') + campo.toUpper();
    {
        QMutexLocker guarda(&trava);
        const auto it = lidas.constFind(chave);
        if (it != lidas.constEnd())
            return *it;
    }
    std::optional<Colunas::Coluna> coluna;
    try {
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select f.RDB$FIELD_TYPE, f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_SCALE "
                                 "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                 "where r.RDB$RELATION_NAME = :t and r.RDB$FIELD_NAME = :c"));
        ds.setParam(QStringLiteral("t"), tabela.toUpper());
        ds.setParam(QStringLiteral("c"), campo.toUpper());
        ds.open();
        if (!ds.isEmpty()) {
            const int tipo = ds.field(0).asInteger();
            const bool escala = ds.field(2).asInteger() < 0;
            Colunas::Coluna c{.nome = campo.toUpper(), .tipo = FieldType::String};
            switch (tipo) {
            case 7:
            case 8:
                c.tipo = escala ? FieldType::Money : FieldType::Integer;
                break;
            case 16:
                c.tipo = escala ? FieldType::Money : FieldType::LargeInt;
                break;
            case 10:
            case 27:
                c.tipo = FieldType::Float;
                break;
            case 12:
                c.tipo = FieldType::Date;
                break;
            case 13:
                c.tipo = FieldType::Time;
                break;
            case 35:
                c.tipo = FieldType::DateTime;
                break;
            case 23:
                c.tipo = FieldType::Boolean;
                break;
            case 261:
                c.tipo = FieldType::Memo;
                break;
            default: // CHAR, VARCHAR
                c.tamanho = ds.field(1).asInteger();
            }
            coluna = c;
        }
    } catch (const Exception &) {
        return std::nullopt; // not kept: asked again next time
    }
    QMutexLocker guarda(&trava);
    lidas.insert(chave, coluna);
    return coluna;
}

// The numbers whose text starts with the digits typed are a few ranges
// (1, 10 to 19, 100 to 199 ...), which an index serves where LIKE over the
// number's text cannot. Empty when the text is no such prefix (a leading
// zero, a sign, a wildcard): the search then compares the text.
QString faixasDoPrefixo(const QString &campo, const QString &digitos, int maximo, QVariantHash &params)
{
    static const QRegularExpression soDigitos(QStringLiteral("^[1-9][0-9]*$"));
    if (maximo == 0 || digitos.size() > maximo || !soDigitos.match(digitos).hasMatch())
        return {};
    const qint64 limite = maximo == 10 ? std::numeric_limits<qint32>::max() : std::numeric_limits<qint64>::max();
    bool ok = false;
    const qint64 base = digitos.toLongLong(&ok);
    if (!ok)
        return {};
    QStringList faixas;
    qint64 escala = 1; // 10 to the number of digits after the prefix
    for (int casas = int(digitos.size()); casas <= maximo; ++casas) {
        if (base > limite / escala)
            break;
        const qint64 de = base * escala;
        const qint64 ate = escala - 1 > limite - de ? limite : de + (escala - 1);
        const QString n = QString::number(faixas.size());
        params.insert(QStringLiteral("de") + n, de);
        params.insert(QStringLiteral("ate") + n, ate);
        faixas << QStringLiteral("%1 between :de%2 and :ate%2").arg(campo, n);
        if (escala > limite / 10)
            break;
        escala *= 10;
    }
    return faixas.isEmpty() ? QString() : QLatin1Char('(') + faixas.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

} // namespace

void TclasseQuery::conferirPesquisa(const Colunas::Coluna &coluna, const QString &texto)
{
    const int maximo = Colunas::caracteresPesquisa(coluna);
    if (Colunas::caracteres(texto) > maximo)
        Recusa::erro(QStringLiteral("ERRO! O texto pesquisado em %1 tem mais de %2 caracteres.")
                         .arg(coluna.nomeDoCampo())
                         .arg(maximo));
}

void TclasseQuery::conferirPesquisa(const QString &tabela, const QString &campo, const QString &texto)
{
    if (texto.size() <= 1)
        return; // fits any column ("%" is every row)
    if (const Colunas::Coluna *c = colunaDescrita(tabela, campo)) {
        conferirPesquisa(*c, texto);
        return;
    }
    if (const std::optional<Colunas::Coluna> c = colunaDoCatalogo(tabela, campo)) {
        conferirPesquisa(*c, texto);
        return;
    }
    // Neither described nor in the catalogue (the statement will say so):
    // still no text beyond what any search takes.
    conferirPesquisa(Colunas::Coluna{.nome = campo, .tipo = FieldType::Memo}, texto);
}

QString TclasseQuery::condicaoPrefixo(
    const QString &tabela, const QString &campo, const QString &valor, QVariantHash &params)
{
    const QString coluna = identificador(campo);
    conferirPesquisa(tabela, coluna, valor);
    const QString numerico = faixasDoPrefixo(coluna, valor, digitosDaColuna(tabela, coluna), params);
    if (!numerico.isEmpty())
        return numerico;
    // The value is matched as typed: STARTING WITH takes no wildcards, so
    // "%" and "_" are letters like any other, and it runs on the column's
    // index under the column's collation (case and accents ignored where
    // the column says so). "%" alone is how the windows ask for every row
    // (their opening lists, an empty search box).
    const QString prefixo = valor == QLatin1String("%") ? QString() : valor;
    params.insert(QStringLiteral("prefixo"), prefixo);
    return coluna
        + QStringLiteral(" starting with CAST(:prefixo AS VARCHAR(%1))").arg(std::max(1, Colunas::caracteres(prefixo)));
}

QString TclasseQuery::padraoContem(const QString &texto)
{
    QString literal;
    literal.reserve(texto.size() + 2);
    for (const QChar c : texto) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            literal += QLatin1Char('\\');
        literal += c;
    }
    return QLatin1Char('%') + literal + QLatin1Char('%');
}

QString TclasseQuery::padraoContem(const Colunas::Coluna &coluna, const QString &texto)
{
    conferirPesquisa(coluna, texto);
    return padraoContem(texto);
}

iQueryFireDac &TclasseQuery::sqlPesquisar(const QString &value)
{
    QVariantHash params;
    const QString condicao = condicaoPrefixo(value, FCampo, FValor, params);
    abrir(
        QStringLiteral("select * from ") + identificador(value) + QStringLiteral(" where ") + condicao, value, params);
    return *this;
}

iQueryFireDac &TclasseQuery::sqlPesquisarData(const QString &value)
{
    abrir(QStringLiteral("select * from ") + identificador(value) + QStringLiteral(" where ") + identificador(FCampo)
            + QStringLiteral(" between :d1 and :d2"),
        value, {{QStringLiteral("d1"), FDataInicial}, {QStringLiteral("d2"), FDataFinal}});
    return *this;
}

iQueryFireDac &TclasseQuery::sqlPesquisaEstatica(const QString &value)
{
    conferirPesquisa(value, identificador(FCampo), FValor);
    abrir(QStringLiteral("select * from ") + identificador(value) + QStringLiteral(" where ") + identificador(FCampo)
            + QStringLiteral(" =:valor"),
        value, {{QStringLiteral("valor"), FValor}});
    return *this;
}

iQueryFireDac &TclasseQuery::getTabela(const QString &value)
{
    if (value.isEmpty()) {
        Recusa::erro(QStringLiteral("Você precisa informar qual tabela deseja abrir."));
    }
    FTabela = value;
    return *this;
}

iQueryFireDac &TclasseQuery::getCampo(const QString &value)
{
    if (value.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
    FCampo = value;
    return *this;
}

iQueryFireDac &TclasseQuery::getValor(const QString &value)
{
    if (value.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe um valor para a pesquisa"));
    FValor = value;
    return *this;
}

iQueryFireDac &TclasseQuery::getDataInicial(const QDateTime &value)
{
    FDataInicial = value;
    return *this;
}

iQueryFireDac &TclasseQuery::getDataFinal(const QDateTime &value)
{
    FDataFinal = value;
    return *this;
}

int TclasseQuery::codigoCadatro(const QString &value)
{
    // A missing procedure must not hand out id 0: the save would then write
    // a row with ID 0 and report success.
    const QString falha = QStringLiteral("Não foi possível obter um novo código pelo procedimento %1").arg(value);
    try {
        const QVariant v = SqlDataSet::scalar(QStringLiteral("select * from ") + identificador(value));
        bool ok = false;
        const int id = v.toInt(&ok);
        if (!ok)
            throw EDatabaseError(falha);
        return id;
    } catch (const EDatabaseError &e) {
        if (e.message().startsWith(falha))
            throw;
        throw EDatabaseError(falha + QStringLiteral(". ") + e.message(), e.codes());
    } catch (const Exception &e) {
        throw EDatabaseError(falha + QStringLiteral(". ") + e.message());
    }
}
