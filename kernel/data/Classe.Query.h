#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantHash>
#include <memory>

class SqlDataSet;
namespace Colunas {
struct Coluna;
}

// The gateway from the data classes to the school database: open a table,
// run a select, search one column, and draw new ids from id procedures.
// Values always reach SQL as bound parameters; table and column names must
// be plain identifiers (they come from the program, never from the user).
class iQueryFireDac
{
public:
    virtual ~iQueryFireDac() = default;
    virtual iQueryFireDac &openQuery(const QString &value) = 0; // newest first
    virtual iQueryFireDac &openQueryCrud(const QString &value) = 0; // stored order
    virtual iQueryFireDac &openQueryCrud(const QString &campo, const QString &tabela) = 0;
    virtual SqlDataSet &TQuery() = 0;
    virtual iQueryFireDac &executeSQL(const QString &value, const QVariantHash &params = {}) = 0;
    // A query of the program's own over one table, whose rows are then
    // saved to that table.
    virtual iQueryFireDac &abrirSql(const QString &sql, const QString &tabela, const QVariantHash &params) = 0;
    // The same, run only when its rows are first asked for (TQuery): an
    // entity made to write rows never reads the list it would show. Any
    // other statement given before then replaces it unread.
    virtual iQueryFireDac &abrirSqlQuandoLido(const QString &sql, const QString &tabela, const QVariantHash &params) = 0;
    virtual iQueryFireDac &sqlPesquisar(const QString &value) = 0; // prefix LIKE
    virtual iQueryFireDac &sqlPesquisarData(const QString &value) = 0; // between two dates
    virtual iQueryFireDac &sqlPesquisaEstatica(const QString &value) = 0; // equality
    virtual iQueryFireDac &getTabela(const QString &value) = 0;
    virtual iQueryFireDac &getCampo(const QString &value) = 0;
    virtual iQueryFireDac &getValor(const QString &value) = 0;
    virtual iQueryFireDac &getDataInicial(const QDateTime &value) = 0;
    virtual iQueryFireDac &getDataFinal(const QDateTime &value) = 0;
    iQueryFireDac &getDataInicial(const QDate &value) { return getDataInicial(value.startOfDay()); }
    iQueryFireDac &getDataFinal(const QDate &value) { return getDataFinal(value.startOfDay()); }
    // Next id from an id procedure; raises an error naming the procedure
    // when it cannot be run.
    virtual int codigoCadatro(const QString &value) = 0;
};

class TclasseQuery final : public iQueryFireDac
{
public:
    TclasseQuery();
    ~TclasseQuery() override;
    static std::shared_ptr<iQueryFireDac> New();

    iQueryFireDac &openQuery(const QString &value) override;
    iQueryFireDac &openQueryCrud(const QString &value) override;
    iQueryFireDac &openQueryCrud(const QString &campo, const QString &tabela) override;
    SqlDataSet &TQuery() override;
    iQueryFireDac &executeSQL(const QString &value, const QVariantHash &params = {}) override;
    iQueryFireDac &abrirSql(const QString &sql, const QString &tabela, const QVariantHash &params) override;
    iQueryFireDac &abrirSqlQuandoLido(const QString &sql, const QString &tabela, const QVariantHash &params) override;
    iQueryFireDac &sqlPesquisar(const QString &value) override;
    iQueryFireDac &sqlPesquisarData(const QString &value) override;
    iQueryFireDac &sqlPesquisaEstatica(const QString &value) override;
    iQueryFireDac &getTabela(const QString &value) override;
    iQueryFireDac &getCampo(const QString &value) override;
    iQueryFireDac &getValor(const QString &value) override;
    iQueryFireDac &getDataInicial(const QDateTime &value) override;
    iQueryFireDac &getDataFinal(const QDateTime &value) override;
    using iQueryFireDac::getDataFinal;
    using iQueryFireDac::getDataInicial;
    int codigoCadatro(const QString &value) override;

    // Throws unless the text is a plain SQL identifier.
    static const QString &identificador(const QString &name);
    // The condition of a prefix search of a column by the text typed, its
    // parameters added to params: a whole-number column's ranges of numbers
    // (1, 10 to 19, 100 to 199 ... for "1"), which an index serves, else the
    // text's start.
    static QString condicaoPrefixo(
        const QString &tabela, const QString &campo, const QString &valor, QVariantHash &params);
    // The LIKE pattern that finds the text anywhere in a column, its own
    // "%", "_" and "\" taken as letters: the statement says ESCAPE '\'.
    static QString padraoContem(const QString &texto);
    // The same for a text searched in that column, checked first
    // (conferirPesquisa).
    static QString padraoContem(const Colunas::Coluna &coluna, const QString &texto);

    // Every search checks its text here before the engine sees it: a text
    // longer than the column can match finds nothing, and past the engine's
    // own limits (an index key, a parameter's length) fails in the engine's
    // words. Refused instead, naming the field: "ERRO! O texto pesquisado em
    // <campo> tem mais de <n> caracteres." (Colunas::caracteresPesquisa).
    // The prefix, equality and contains searches of this class call it; a
    // statement of its own that binds a typed text calls it too.
    static void conferirPesquisa(const Colunas::Coluna &coluna, const QString &texto);
    // The column as its table's registered description states it, else as
    // the database's catalogue does.
    static void conferirPesquisa(const QString &tabela, const QString &campo, const QString &texto);

private:
    void abrir(const QString &sql, const QString &tabela, const QVariantHash &params, bool quandoLido = false);

    std::unique_ptr<SqlDataSet> F_Query;
    bool FAbrirQuandoLido = false; // the statement is set, not yet run
    QString FTabela;
    QString FCampo;
    QString FValor;
    QDateTime FDataInicial;
    QDateTime FDataFinal;
};
