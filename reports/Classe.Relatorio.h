#pragma once
// The report query classes: one class per report over one table or view,
// holding one query object, and offering its window the same family of
// operations (setters for the search column, value and period, three
// searches, open, close, list, sort, its own selectors, export and date
// check). A class states only its source, its grid's column map, its marks
// (OpcoesRelatorio) and its own selectors. The classes only read.
#include "Classe.Query.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Money.h"
#include "Resumo.Mensalidades.h"
#include <QDate>
#include <QString>
#include <QVariantHash>
#include <memory>
#include <optional>
#include <utility>

class GridModel;
class QLineEdit;

// What sets a query class apart from the model (the enrolment report).
struct OpcoesRelatorio
{
    // The register's texts: "ERRO! Digite qual informação deseja buscar" for
    // an empty value, an error box (no error raised) for an empty column
    // box, "Informe uma data valida." and "Digite una data inicial valida" /
    // "Digite uma data final valida" for the dates.
    bool mensagensB = false;
    // The period search needs no search value.
    bool datasSemValor = false;
    // Opened newest first (by ID) instead of in stored order.
    bool recentesPrimeiro = false;
    // The end-date box reads "Informe uma data final válida" (the model's
    // text is misspelt).
    bool dataFinalCorrigida = false;
    // The text form of getValor keeps the value in lower case.
    bool valorMinusculo = false;
};

// What the report windows need of any query class, whatever its interface.
class iOperacoesRelatorio
{
public:
    virtual ~iOperacoesRelatorio() = default;
    virtual SqlDataSet &dados() = 0;
    // The source's columns with this report's labels, widths and hidden ones.
    virtual const Colunas::Vista &colunas() const = 0;
    // The rows the current statement yields, counted by the database (not
    // the rows fetched so far); 0 when nothing is open.
    virtual qint64 totalRegistros() = 0;
    // Prefix search: getCampo, getValor, sqlPesquisa.
    virtual void opPesquisar(const QString &campo, const QString &valor) = 0;
    // Period search on a column from two date boxes, each checked first
    // (validarData); the value "%" is set where the class needs one.
    virtual void opPesquisarData(const QString &campo, QLineEdit *inicio, QLineEdit *fim) = 0;
    // The same from two dates as text, unchecked (the dashboard's day).
    virtual void opPesquisarPeriodo(const QString &campo, const QString &inicio, const QString &fim) = 0;
    virtual void opAbrir() = 0;
    virtual void opListarGrid(GridModel *dataSource) = 0;
    virtual void opOrdenarGrid(const QString &campo) = 0;
    virtual void opExportar() = 0;
    // A statement of the record's filter over the source, its values bound.
    virtual void opSelecionar(const QString &sql, const QVariantHash &params) = 0;
    // Every fixed statement whose rows the class may show (its source and
    // its selectors), for the check of the column view against them.
    virtual QStringList sentencas() const = 0;
};

// The family's operations, in their order; each returns the class's own
// interface so calls chain. Each class's interface adds its selectors.
template <class I> class iRelatorio : public iOperacoesRelatorio
{
public:
    virtual I &getCampo(const QString &value) = 0; // unchecked
    virtual I &getValor(const QString &value) = 0; // kept in upper case
    virtual I &getCampo(QLineEdit *value) = 0; // a column of the source only
    virtual I &getValor(QLineEdit *value) = 0;
    virtual I &getDataInicial(const QString &value) = 0;
    virtual I &getDataFinal(const QString &value) = 0;
    virtual I &getDataInicial(QLineEdit *value) = 0;
    virtual I &getDataFinal(QLineEdit *value) = 0;
    // The whole source, unordered.
    virtual I &executeSQL() = 0;
    I &ExecuteSql() { return executeSQL(); }
    virtual I &sqlPesquisa() = 0; // column starts with the value
    virtual I &sqlPesquisaData() = 0; // column between the two dates, both included
    virtual I &sqlPesquisaEstatica() = 0; // column equal to the value
    virtual I &abrir() = 0; // every row, newest first
    virtual I &atualizar() = 0; // the current statement again
    virtual I &fecharQuery() = 0;
    virtual I &listarGrid(GridModel *value) = 0;
    // First click ascending, the next descending, the next ascending again.
    virtual I &ordenarGrid(const QString &column) = 0;
    virtual I &exportar() = 0; // CSV of every field, hidden ones included
    virtual I &validarData(QLineEdit *componet) = 0;
};

// Helpers shared by every query class, independent of its interface.
namespace ConsultaRelatorio {
// A date typed or handed over as text (day/month/year); an invalid QDate
// when it does not read.
QDate lerData(const QString &texto);
// One line of a report's column map: a label (empty keeps the column's
// name), a width in characters (0: the grid's own) or hidden.
struct Rotulo
{
    const char *nome;
    const char *rotulo = "";
    int largura = 0;
    bool oculta = false;
};
// The registered description of a report's source table (raises when none).
const Colunas::Tabela &fonte(const QString &tabela);
// A report's view of its source: every column of `base` with the label,
// width and visibility `mapa` gives it; a column the map leaves out keeps
// its name as label (or, with `soOsDoMapa`, is hidden). A map entry that
// names no column of the base fails at once; a later entry for a column
// replaces an earlier one.
Colunas::Vista comRotulos(
    const QString &nome, const Colunas::Tabela &base, const QList<Rotulo> &mapa, bool soOsDoMapa = false);
// Labels, widths and hidden fields of the open dataset; a column of the
// view the result lacks is a database error naming it.
void rotular(SqlDataSet &ds, const Colunas::Vista &colunas);
// The rows the dataset's statement yields, counted by the database.
qint64 contar(SqlDataSet &ds);
// The rows and the sum of a money column the dataset's statement yields,
// in one statement; 0 and 0 when nothing is open.
std::pair<qint64, Money> totais(SqlDataSet &ds, const QString &coluna);
// The same for a statement and its parameters, on the calling thread's
// connection (a background worker's as well as the window's).
std::pair<qint64, Money> totais(const QString &sql, const QVariantHash &parametros, const QString &coluna);
// Whether those totals are read from the fee summaries (a few indexed rows,
// whatever the years of fees) rather than summed on the rows; nothing is
// read to tell.
bool doResumoResponde(const QString &sql, const QVariantHash &parametros, const QString &coluna);
// The count and sum of VALOR_PARCELA of the instalments whose date is
// within the bounds and whose state is the one given, read from the fee
// summaries: what a statement over MENSALIDADES with those conditions
// would count. A bound or state left out (nullopt) is no condition; one
// given as a null value yields nothing, as comparing with NULL does; with
// `ateExclusivo` the upper bound is "<" instead of "<=".
std::pair<qint64, Money> doResumo(ResumoMensalidades::Data data, const std::optional<QVariant> &de,
    const std::optional<QVariant> &ate, const std::optional<QVariant> &situacao, bool ateExclusivo = false);
// The engine's plan of a statement (prepared, nothing is run).
QString plano(const QString &sql, const QVariantHash &parametros);
// The names of the columns a statement yields, as the database prepares it
// (nothing is run).
QStringList colunasResultado(const QString &sql);
} // namespace ConsultaRelatorio

template <class I> class TEntityRelatorio : public I
{
public:
    // --- setters
    I &getCampo(const QString &value) override
    {
        FCampo = value;
        return self();
    }
    I &getValor(const QString &value) override;
    I &getCampo(QLineEdit *value) override;
    I &getValor(QLineEdit *value) override;
    I &getDataInicial(const QString &value) override
    {
        lerDataTexto(value, FDataInicial, textoDataInicial(false));
        return self();
    }
    I &getDataFinal(const QString &value) override
    {
        lerDataTexto(value, FDataFinal, textoDataFinal(false));
        return self();
    }
    I &getDataInicial(QLineEdit *value) override
    {
        lerDataControle(value, FDataInicial, textoDataInicial(true));
        return self();
    }
    I &getDataFinal(QLineEdit *value) override
    {
        lerDataControle(value, FDataFinal, textoDataFinal(true));
        return self();
    }

    // --- searches
    I &executeSQL() override
    {
        FQuery->openQueryCrud(FTabela);
        return self();
    }
    I &sqlPesquisa() override
    {
        FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
        return self();
    }
    I &sqlPesquisaData() override
    {
        FQuery->getCampo(FCampo);
        if (!FOpcoes.datasSemValor)
            FQuery->getValor(FValor);
        FQuery->getDataInicial(FDataInicial).getDataFinal(FDataFinal).sqlPesquisarData(FTabela);
        return self();
    }
    I &sqlPesquisaEstatica() override
    {
        FQuery->getCampo(FCampo).getValor(FValor).getDataInicial(FDataInicial).getDataFinal(FDataFinal);
        FQuery->sqlPesquisaEstatica(FTabela);
        return self();
    }
    I &abrir() override
    {
        FQuery->openQuery(FTabela);
        return self();
    }
    I &atualizar() override
    {
        dados().refresh();
        return self();
    }
    I &fecharQuery() override
    {
        dados().close();
        return self();
    }
    I &listarGrid(GridModel *value) override;
    I &ordenarGrid(const QString &column) override;
    I &exportar() override;
    I &validarData(QLineEdit *componet) override;

    // --- what the windows call
    SqlDataSet &dados() override { return FQuery->TQuery(); }
    const Colunas::Vista &colunas() const override { return FColunas; }
    qint64 totalRegistros() override { return ConsultaRelatorio::contar(dados()); }
    void opPesquisar(const QString &campo, const QString &valor) override
    {
        getCampo(campo).getValor(valor).sqlPesquisa();
    }
    void opPesquisarData(const QString &campo, QLineEdit *inicio, QLineEdit *fim) override
    {
        validarData(inicio).validarData(fim).getCampo(campo);
        if (!FOpcoes.datasSemValor)
            getValor(QStringLiteral("%"));
        getDataInicial(inicio).getDataFinal(fim).sqlPesquisaData();
    }
    void opPesquisarPeriodo(const QString &campo, const QString &inicio, const QString &fim) override
    {
        getCampo(campo);
        if (!FOpcoes.datasSemValor)
            getValor(QStringLiteral("%"));
        getDataInicial(inicio).getDataFinal(fim).sqlPesquisaData();
    }
    void opAbrir() override { abrir(); }
    void opListarGrid(GridModel *dataSource) override { listarGrid(dataSource); }
    void opOrdenarGrid(const QString &campo) override { ordenarGrid(campo); }
    void opExportar() override { exportar(); }
    void opSelecionar(const QString &sql, const QVariantHash &params) override { selecionar(sql, params); }
    QStringList sentencas() const override { return {QStringLiteral("SELECT * FROM ") + FTabela}; }

    const OpcoesRelatorio &opcoes() const { return FOpcoes; }

protected:
    // Opens the whole source at once: in stored order, or newest first
    // (unless told not to open, for an object that only counts).
    TEntityRelatorio(const Colunas::Vista &colunas, OpcoesRelatorio opcoes = {}, bool abrirFonte = true)
        : FQuery(TclasseQuery::New()), FTabela(colunas.nomeTabela()), FOpcoes(opcoes), FColunas(colunas)
    {
        if (!abrirFonte)
            return;
        if (FOpcoes.recentesPrimeiro)
            FQuery->openQuery(FTabela);
        else
            FQuery->openQueryCrud(FTabela);
    }

    I &self() { return *this; }

    // A selector of the class: its own fixed statement, its values bound.
    void selecionar(const QString &sql, const QVariantHash &params) { FQuery->executeSQL(sql, params); }

    std::shared_ptr<iQueryFireDac> FQuery;
    QString FTabela;
    QString FCampo;
    QString FValor;
    QDate FDataInicial = ZeroDate::value();
    QDate FDataFinal = ZeroDate::value();

private:
    QString textoDataInicial(bool controle) const;
    QString textoDataFinal(bool controle) const;
    void lerDataTexto(const QString &texto, QDate &destino, const QString &mensagem);
    void lerDataControle(QLineEdit *controle, QDate &destino, const QString &mensagem);

    OpcoesRelatorio FOpcoes;
    const Colunas::Vista &FColunas;
};

#include "Classe.Relatorio.inl"

// The family's operations over a column view and nothing more: the query
// class of a report whose filters are statements of its record.
class iRelatorioSimples : public iRelatorio<iRelatorioSimples>
{ };

class TEntityRelatorioSimples final : public TEntityRelatorio<iRelatorioSimples>
{
public:
    // The view must outlive the class (a static of the report's record).
    explicit TEntityRelatorioSimples(const Colunas::Vista &vista, OpcoesRelatorio opcoes = {})
        : TEntityRelatorio(vista, opcoes)
    { }
    static std::shared_ptr<iOperacoesRelatorio> New(const Colunas::Vista &vista, OpcoesRelatorio opcoes = {})
    {
        return std::make_shared<TEntityRelatorioSimples>(vista, opcoes);
    }
};
