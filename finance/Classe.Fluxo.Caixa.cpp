/*
 * Builds a period's cash flow from five tables: fees, sale instalments, bills, outflows and cash
 * desks. A constant Definicao describes each list, and the same description yields both the SELECT
 * that fills a grid and the SUM that gives a total, so the two pick the same rows. The two dates
 * are shared by all of these queries and are read when a query is made, so they must be set first.
 * Each total is stored as it is computed, and the final cash figure only combines the stored
 * totals, so it comes last. The opening figure is the exception to the summing: it is read from
 * the desk list already loaded.
 */
#include "Classe.Fluxo.Caixa.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "Form.Caixa.Comum.h"
#include "DataSet.h"

namespace {

// BETWEEN takes in both end dates. A row whose date is null never matches, and an initial date
// after the final one selects nothing. The names d1 and d2 must match the keys
// PeriodoFinanceiro::parametros supplies, as nothing here inserts them.
const QString kPeriodo = QStringLiteral(" BETWEEN :d1 AND :d2");

} // namespace

const Colunas::Vista &TClasseEntityFluxoCaixa::colunasMensalidades()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. The query is a SELECT *, so columns marked not visible here are still fetched.
    static const Colunas::Vista tabela = Colunas::Vista(QStringLiteral("fluxoMensalidades"),
        QStringLiteral("MENSALIDADES"),
        {
            {.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Mensalidade")},
            {.coluna = QStringLiteral("ID_ALUNO"), .rotulo = QStringLiteral("Cód. Aluno"), .visivel = false},
            {.coluna = QStringLiteral("NOME_ALUNO"), .rotulo = QStringLiteral("Nome do aluno"), .visivel = false},
            {.coluna = QStringLiteral("ID_MATRICULA"), .rotulo = QStringLiteral("Matrícula"), .visivel = false},
            {.coluna = QStringLiteral("QUANTIDADE_PARCELAS"),
                .rotulo = QStringLiteral("Qtde. Parcelas"),
                .visivel = false},
            {.coluna = QStringLiteral("VALOR_PARCELA"), .rotulo = QStringLiteral("Valor da mensalidade")},
            {.coluna = QStringLiteral("NUMERO_PARCELA"), .rotulo = QStringLiteral("Nº da mensalidade")},
            {.coluna = QStringLiteral("DATA_VENCIMENTO"), .rotulo = QStringLiteral("Vencimento")},
            {.coluna = QStringLiteral("JUROS"), .rotulo = QStringLiteral("Juros")},
            {.coluna = QStringLiteral("MULTA"), .rotulo = QStringLiteral("Multa")},
            {.coluna = QStringLiteral("DESCONTO"), .rotulo = QStringLiteral("Desconto")},
            {.coluna = QStringLiteral("ACRESCIMO"), .rotulo = QStringLiteral("Acréscimo")},
            {.coluna = QStringLiteral("MOTIVO_DESCONTO"),
                .rotulo = QStringLiteral("Motivo desconto"),
                .visivel = false},
            {.coluna = QStringLiteral("MOTIVO_ACRESCIMO"),
                .rotulo = QStringLiteral("Motivo acréscimo"),
                .visivel = false},
            {.coluna = QStringLiteral("VALOR_PAGO"), .rotulo = QStringLiteral("Valor pago")},
            {.coluna = QStringLiteral("DATA_PAGAMENTO"), .rotulo = QStringLiteral("Data Pgto")},
            {.coluna = QStringLiteral("HORARIO"), .rotulo = QStringLiteral("Horário Pgto")},
            {.coluna = QStringLiteral("FORMA_PAGAMENTO"), .rotulo = QStringLiteral("Forma de pagamento")},
            {.coluna = QStringLiteral("PAGAMENTO_FEITO_POR"),
                .rotulo = QStringLiteral("Pagamento efetuado por"),
                .visivel = false},
            {.coluna = QStringLiteral("SITUACAO"), .rotulo = QStringLiteral("Situação")},
            {.coluna = QStringLiteral("ID_FUNCIONARIO"),
                .rotulo = QStringLiteral("Cód. Funcionário"),
                .visivel = false},
            {.coluna = QStringLiteral("NOME_FUNCIONARIO"), .rotulo = QStringLiteral("Funcionário"), .visivel = false},
            {.coluna = QStringLiteral("OBS"), .rotulo = QStringLiteral("Observação"), .largura = 50},
        })
                                             .comChaves({QStringLiteral("ID"), QStringLiteral("VALOR_PARCELA"),
                                                 QStringLiteral("VALOR_PAGO"), QStringLiteral("DATA_PAGAMENTO"),
                                                 QStringLiteral("FORMA_PAGAMENTO")});
    return tabela;
}

const Colunas::Vista &TClasseEntityFluxoCaixa::colunasVendas()
{
    // The sales instalments as the cash flow lists them (sales and stock
    // describe the table).
    using Item = Colunas::Vista::Item;
    // Shortens the rows below. Width and visibility are optional, and an omitted one is passed on
    // empty rather than as zero or false, so {} skips the width when only the visibility is given.
    auto r = [](const char *coluna, const char *rotulo, std::optional<int> largura = {},
                 std::optional<bool> visivel = {}) {
        // Column names are plain ASCII, but the labels carry accents and must be decoded as UTF-8:
        // read as Latin-1, the two bytes of "ó" in "Cód." would show as two wrong characters.
        return Item{.coluna = QString::fromLatin1(coluna),
            .rotulo = QString::fromUtf8(rotulo),
            .largura = largura,
            .visivel = visivel};
    };
    static const Colunas::Vista tabela =
        Colunas::Vista::completa(QStringLiteral("fluxoVendas"), QStringLiteral("PARCELAS_VENDAS"),
            {r("ID", "Parcela"), r("ID_VENDA", "Cód. Venda"), r("ID_CLIENTE", "Cód. Cliente"),
                r("NOME_CLIENTE", "Nome do cliente", 30), r("QUANTIDADE_PARCELAS", "Qtde. Parcelas", {}, true),
                r("VALOR_PARCELA", "Valor da parcela"), r("VALOR_TOTAL_PAGAMENTO", "Valor total do Pgto"),
                r("ID_FORMA_PAGAMENTO", "Cód. Forma pagamento", {}, true),
                r("FORMA_PAGAMENTO", "Forma de pagamento", 20), r("SITUACAO", "Situação", 15),
                r("ID_FUNCIONARIO", "Cód. Funcionários", {}, false), r("NOME_FUNCIONARIO", "Funcionário", {}, false)})
            .comChaves({QStringLiteral("ID"), QStringLiteral("NOME_CLIENTE"), QStringLiteral("VALOR_PARCELA"),
                QStringLiteral("VALOR_TOTAL_PAGAMENTO"), QStringLiteral("FORMA_PAGAMENTO"),
                QStringLiteral("SITUACAO")});
    return tabela;
}

// Registration, due and payment dates are all listed, but only DATA_PAGAMENTO places a bill in the
// period: one due in March and paid in April belongs to April.
const Colunas::Vista &TClasseEntityFluxoCaixa::colunasContas()
{
    static const Colunas::Vista tabela = Colunas::Vista(QStringLiteral("fluxoContas"), QStringLiteral("CONTAS_A_PAGAR"),
        {
            {.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Código")},
            {.coluna = QStringLiteral("CONTA"), .rotulo = QStringLiteral("Conta"), .largura = 30},
            {.coluna = QStringLiteral("DATA_CADASTRO"), .rotulo = QStringLiteral("Data de cadastro")},
            {.coluna = QStringLiteral("VENCIMENTO"), .rotulo = QStringLiteral("Vencimento")},
            {.coluna = QStringLiteral("VALOR"), .rotulo = QStringLiteral("Valor")},
            {.coluna = QStringLiteral("JUROS"), .rotulo = QStringLiteral("Juros")},
            {.coluna = QStringLiteral("MULTA"), .rotulo = QStringLiteral("Multa")},
            {.coluna = QStringLiteral("DESCONTO"), .rotulo = QStringLiteral("Desconto")},
            {.coluna = QStringLiteral("ACRESCIMO"), .rotulo = QStringLiteral("Acréscimo")},
            {.coluna = QStringLiteral("VALOR_TOTAL"), .rotulo = QStringLiteral("Valor total")},
            {.coluna = QStringLiteral("SITUACAO"), .rotulo = QStringLiteral("Situação")},
            {.coluna = QStringLiteral("DATA_PAGAMENTO"), .rotulo = QStringLiteral("Data de pagamento")},
            {.coluna = QStringLiteral("ID_FUNCIONARIO"),
                .rotulo = QStringLiteral("Cód. Funcionário"),
                .visivel = false},
            {.coluna = QStringLiteral("NOME_FUNCIONARIO"), .rotulo = QStringLiteral("Funcionário"), .visivel = false},
            {.coluna = QStringLiteral("OBS"), .rotulo = QStringLiteral("Observação"), .largura = 50},
        })
                                             .comChaves({QStringLiteral("ID"), QStringLiteral("CONTA"),
                                                 QStringLiteral("VALOR_TOTAL"), QStringLiteral("DATA_PAGAMENTO"),
                                                 QStringLiteral("SITUACAO")});
    return tabela;
}

// There is no SITUACAO column here, which is why kSaidas carries no state: a filter on it would
// name a column this list does not describe.
const Colunas::Vista &TClasseEntityFluxoCaixa::colunasSaidas()
{
    static const Colunas::Vista tabela = Colunas::Vista(QStringLiteral("fluxoSaidas"), QStringLiteral("SAIDA_VALORES"),
        {
            {.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Código")},
            {.coluna = QStringLiteral("ID_TIPO"), .rotulo = QStringLiteral("Cód. Tipo"), .visivel = false},
            {.coluna = QStringLiteral("TIPO"), .rotulo = QStringLiteral("Tipo"), .visivel = false},
            {.coluna = QStringLiteral("VALOR"), .rotulo = QStringLiteral("Valor")},
            {.coluna = QStringLiteral("MOTIVO"), .rotulo = QStringLiteral("Motivo"), .largura = 30},
            {.coluna = QStringLiteral("DATA"), .rotulo = QStringLiteral("Data")},
            {.coluna = QStringLiteral("HORA"), .rotulo = QStringLiteral("Hora")},
            {.coluna = QStringLiteral("ID_FUNCIONARIO"),
                .rotulo = QStringLiteral("Cód. Funcionário"),
                .visivel = false},
            {.coluna = QStringLiteral("NOME_FUNCIONARIO"), .rotulo = QStringLiteral("Funcionários"), .visivel = false},
            {.coluna = QStringLiteral("OBS"), .rotulo = QStringLiteral("Observação"), .largura = 50},
        })
                                             .comChaves({QStringLiteral("ID"), QStringLiteral("VALOR"),
                                                 QStringLiteral("MOTIVO"), QStringLiteral("DATA"),
                                                 QStringLiteral("HORA")});
    return tabela;
}

// SITUACAO is shown but not filtered on, so desks in any state are listed. VALOR_INFORMADO is the
// column valorCaixa reads for the opening figure.
const Colunas::Vista &TClasseEntityFluxoCaixa::colunasCaixa()
{
    static const Colunas::Vista tabela = Colunas::Vista(QStringLiteral("fluxoCaixa"), QStringLiteral("CONTROLE_CAIXA"),
        {
            {.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Código")},
            {.coluna = QStringLiteral("DATA_ABERTURA"), .rotulo = QStringLiteral("Data de abertura")},
            {.coluna = QStringLiteral("HORA_ABERTURA"), .rotulo = QStringLiteral("Horário de abertura")},
            {.coluna = QStringLiteral("ID_FUNCIONARIO_ABERTURA"),
                .rotulo = QStringLiteral("Cód. Func. Abertura"),
                .visivel = false},
            {.coluna = QStringLiteral("FUNCIONARIO_ABERTURA"),
                .rotulo = QStringLiteral("Funcionário abertura"),
                .visivel = false},
            {.coluna = QStringLiteral("VALOR_CAIXA"), .rotulo = QStringLiteral("Valor inicial")},
            {.coluna = QStringLiteral("VALOR_INFORMADO"), .rotulo = QStringLiteral("Valor informado")},
            {.coluna = QStringLiteral("SITUACAO"), .rotulo = QStringLiteral("Situação")},
            {.coluna = QStringLiteral("OBS"), .rotulo = QStringLiteral("Observação"), .largura = 50},
            {.coluna = QStringLiteral("DATA_ENCERRAMENTO"), .rotulo = QStringLiteral("Data do encerramento")},
            {.coluna = QStringLiteral("HORA_ENCERRAMETO"), .rotulo = QStringLiteral("Horário do encerramento")},
            {.coluna = QStringLiteral("ID_FUNCIONARIO_ENCERRAMENTO"),
                .rotulo = QStringLiteral("Cód. Func. Encerramento"),
                .visivel = false},
            {.coluna = QStringLiteral("FUNCIONARIO_ENCERRAMENTO"),
                .rotulo = QStringLiteral("Funcionário encerramento"),
                .visivel = false},
            {.coluna = QStringLiteral("VALOR_CAIXA_ENCERRAMENTO"), .rotulo = QStringLiteral("Valor de encerramento")},
        })
                                             .comChaves({QStringLiteral("ID"), QStringLiteral("DATA_ABERTURA"),
                                                 QStringLiteral("VALOR_CAIXA"), QStringLiteral("SITUACAO"),
                                                 QStringLiteral("VALOR_CAIXA_ENCERRAMENTO")});
    return tabela;
}

// Declared public in the class so that the constants and the free function filtro, which are not
// members, can use it. The text fields are plain pointers to literals and are not copied.
struct TClasseEntityFluxoCaixa::Definicao
{
    // A function rather than a reference, so that the constants below can be set up at program
    // start without building the column descriptions, which wait for their first use.
    const Colunas::Vista &(*colunas)();
    const char *data; // the date that places a row in the period
    // Decides two things that must agree: whether filtro writes the :s condition and whether
    // parametros supplies its value.
    const char *situacao; // the state its rows must have; null: any
    // Only the column's name, placed inside SUM( ) by somar, so a list with null here cannot be
    // summed that way.
    const char *soma; // the column summed; null: none
    const char *ordem; // null: the database's order
    // The index walked in that order, named because without index
    // statistics the engine may sort the period's rows instead; null: the
    // engine's choice.
    const char *indiceDaOrdem = nullptr;
};

namespace {
using Definicao = TClasseEntityFluxoCaixa::Definicao;
// The fees come in payment order, read along the payment-date index: a first
// screen reads a screenful, however many fees the period holds.
const Definicao kMensalidades{
    &TClasseEntityFluxoCaixa::colunasMensalidades, "DATA_PAGAMENTO", "Sim", "VALOR_PAGO", "DATA_PAGAMENTO",
    "MENSALIDADES_PAGAMENTO"};
const Definicao kVendas{
    &TClasseEntityFluxoCaixa::colunasVendas, "DATA_PAGAMENTO", "Pago", "VALOR_TOTAL_PAGAMENTO", nullptr};
// The state is bound exactly as written here, and each table has its own literal, so "SIM" should
// not be swapped for the "Sim" of the fees or the "Pago" of the sales.
const Definicao kContas{&TClasseEntityFluxoCaixa::colunasContas, "DATA_PAGAMENTO", "SIM", "VALOR_TOTAL", nullptr};
// With no state, each outflow dated within the period counts.
const Definicao kSaidas{&TClasseEntityFluxoCaixa::colunasSaidas, "DATA", nullptr, "VALOR", nullptr};
// The desks come earliest first: the first one's opening figure is the
// period's, whatever order the database would otherwise give.
const Definicao kCaixa{&TClasseEntityFluxoCaixa::colunasCaixa, "DATA_ABERTURA", nullptr, nullptr, "ID"};

// Returns the part common to the list and its sum, from FROM to the end of WHERE, with a leading
// space so it can follow any select list. For the fees it gives " FROM MENSALIDADES WHERE
// DATA_PAGAMENTO BETWEEN :d1 AND :d2 AND SITUACAO || '' = :s". Appending '' turns the column into
// an expression, which an index on SITUACAO cannot serve; the values compared are unchanged, and a
// null state still matches nothing.
QString filtro(const Definicao &lista)
{
    // Table and column names cannot be bound as parameters, so they are put into the text. They
    // come from the constants above, not from user input; the dates and the state are bound.
    QString sql = QStringLiteral(" FROM %1 WHERE %2").arg(lista.colunas().nomeTabela(), QString::fromLatin1(lista.data))
        + kPeriodo;
    // Each list is reached through its date's index; the state is checked on
    // the period's rows only. Most rows are in the state wanted (paid), so
    // its index would first collect nearly the whole table.
    if (lista.situacao)
        sql += QStringLiteral(" AND SITUACAO || '' = :s");
    return sql;
}

Money comoDinheiro(const QVariant &v)
{
    // SUM over no rows gives null, not 0, so a period without movement ends here as a zero amount.
    if (v.isNull())
        return Money();
    // A value that is already Money is taken as it is, without a detour through text.
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    return Money::fromString(v.toString());
}

} // namespace

// Each list gets the function that returns its columns, the same one its Definicao uses. Both
// dates start as today, so a report asked for before any date is set covers the current day.
TClasseEntityFluxoCaixa::TClasseEntityFluxoCaixa()
    : FQueryMensalidade(kMensalidades.colunas),
      FQueryVenda(kVendas.colunas),
      FQuerySaida(kSaidas.colunas),
      FQueryContas(kContas.colunas),
      FQueryCaixa(kCaixa.colunas),
      FDataInicial(Clock::today()),
      FDataFinal(Clock::today())
{ }

TClasseEntityFluxoCaixa::~TClasseEntityFluxoCaixa() = default;

// Each call makes a separate report, with its own dates, lists and stored totals.
std::shared_ptr<iRelatorioFluxoCaixa> TClasseEntityFluxoCaixa::New()
{
    return std::make_shared<TClasseEntityFluxoCaixa>();
}

// Sets the date, despite the name. If reading the field aborts, the assignment is not reached and
// the previous date stays. Lists already loaded and totals already computed are not refreshed by a
// new date; they have to be asked for again.
iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::getDataInicial(QLineEdit *value)
{
    FDataInicial = CaixaUi::lerDataPeriodo(value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::getDataFinal(QLineEdit *value)
{
    FDataFinal = CaixaUi::lerDataPeriodo(value);
    return *this;
}

// Stores the date unchecked, unlike the version that reads a field, so the caller must pass a
// valid one.
iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::getDataInicial(const QDate &value)
{
    FDataInicial = value;
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::getDataFinal(const QDate &value)
{
    FDataFinal = value;
    return *this;
}

QVariantHash TClasseEntityFluxoCaixa::parametros(const Definicao &lista) const
{
    QVariantHash params = PeriodoFinanceiro::parametros(FDataInicial, FDataFinal);
    // Supplied under the same condition as the one filtro uses to write :s, so the SQL and its
    // parameters stay in step. For the outflows and the desks neither appears.
    if (lista.situacao)
        params.insert(QStringLiteral("s"), QString::fromLatin1(lista.situacao));
    return params;
}

// For the fees the full text is "SELECT * FROM MENSALIDADES WHERE ... PLAN (MENSALIDADES ORDER
// MENSALIDADES_PAGAMENTO) ORDER BY DATA_PAGAMENTO"; for the sales it ends after the WHERE.
void TClasseEntityFluxoCaixa::selecionar(ListaPeriodo &query, const Definicao &lista, GridModel *grade)
{
    QString sql = QStringLiteral("SELECT *") + filtro(lista);
    // The PLAN clause must stand between WHERE and ORDER BY. It names the index outright, so
    // renaming or dropping that index in the database makes this query fail, not merely slow down.
    if (lista.indiceDaOrdem)
        sql += QStringLiteral(" PLAN (%1 ORDER %2)")
                   .arg(lista.colunas().nomeTabela(), QString::fromLatin1(lista.indiceDaOrdem));
    // The order is still stated when a plan is given: the plan says how to read the rows, and only
    // ORDER BY guarantees their sequence.
    if (lista.ordem)
        sql += QStringLiteral(" ORDER BY ") + QString::fromLatin1(lista.ordem);
    query.selecionar(sql, parametros(lista), grade);
}

// Uses the filter without the plan and the order, which belong to listing rows and not to a single
// sum. The column must not be null, since an empty name would produce "SUM()", which is not valid
// SQL.
Money TClasseEntityFluxoCaixa::somar(const Definicao &lista, const char *coluna) const
{
    // Summed by the database over the rows the list selects: a year of fees
    // is never fetched to be added up here.
    return comoDinheiro(SqlDataSet::scalar(
        QStringLiteral("SELECT SUM(%1)").arg(QString::fromLatin1(coluna)) + filtro(lista), parametros(lista)));
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarMensalidades(GridModel *value)
{
    selecionar(FQueryMensalidade, kMensalidades, value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarVendas(GridModel *value)
{
    selecionar(FQueryVenda, kVendas, value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarSaidas(GridModel *value)
{
    selecionar(FQuerySaida, kSaidas, value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarContas(GridModel *value)
{
    selecionar(FQueryContas, kContas, value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarCaixa(GridModel *value)
{
    selecionar(FQueryCaixa, kCaixa, value);
    return *this;
}

// Works from the current dates and needs no list loaded. The state is taken from kMensalidades, so
// a change there reaches both the list and this total.
QString TClasseEntityFluxoCaixa::somarMensalidades()
{
    // The fees paid in the period from the fee summaries (by payment date and
    // state): the rows the list selects, summed without reading them.
    FTotalMensalidade = PeriodoFinanceiro::resumo(ResumoMensalidades::Data::Pagamento, FDataInicial, FDataFinal,
        QString::fromLatin1(kMensalidades.situacao))
                            .pagos;
    return FTotalMensalidade.toBrl();
}

// Queries the database on each call, whether or not the list was loaded, and keeps the amount for
// exibirTotalCaixa; the text returned is for display only.
QString TClasseEntityFluxoCaixa::somarVendas()
{
    FTotalVenda = somar(kVendas, kVendas.soma);
    return FTotalVenda.toBrl();
}

QString TClasseEntityFluxoCaixa::somarSaidas()
{
    FTotalSaida = somar(kSaidas, kSaidas.soma);
    return FTotalSaida.toBrl();
}

QString TClasseEntityFluxoCaixa::somarContas()
{
    FTotalContas = somar(kContas, kContas.soma);
    return FTotalContas.toBrl();
}

// Reads the rows retornarCaixa loaded and makes no query of its own, so that method must run
// first, and again after a change of dates. Only one desk counts: with two desks informed at
// 200.00 and 150.00, the figure is 200.00.
QString TClasseEntityFluxoCaixa::valorCaixa()
{
    // The first desk of the list (the earliest of the period); none is 0.
    SqlDataSet &ds = FQueryCaixa.dados();
    // Cleared first, so a period without desks does not keep the figure of the previous one.
    FTotalCaixa = Money();
    if (ds.active() && !ds.isEmpty()) {
        // The current row may be any row by now, so the dataset is moved back to the first before
        // the field is read; this changes its current row.
        ds.first();
        FTotalCaixa = ds.fieldByName(Tab::CONTROLE_CAIXA::VALOR_INFORMADO).asMoney();
    }
    return FTotalCaixa.toBrl();
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::exportarMensalidade()
{
    // No dates are passed: the export works from the same list object that retornarMensalidades
    // fills. The other exports do likewise with their own lists.
    FQueryMensalidade.exportar();
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::exportarVenda()
{
    FQueryVenda.exportar();
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::exportarConta()
{
    FQueryContas.exportar();
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::expportarSaida()
{
    FQuerySaida.exportar();
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::exportarCaixa()
{
    FQueryCaixa.exportar();
    return *this;
}

// Combines the amounts stored by the four somar methods and valorCaixa and queries nothing, so
// call those five first, and again after the dates change. One never called counts as zero, and
// one not repeated keeps its old period's amount. With fees 1000, sales 500, opening 200, bills
// 300 and outflows 150, the result is 1700 - 450 = 1250.
QString TClasseEntityFluxoCaixa::exibirTotalCaixa()
{
    return (FTotalMensalidade + FTotalVenda + FTotalCaixa - (FTotalContas + FTotalSaida)).toBrl();
}
