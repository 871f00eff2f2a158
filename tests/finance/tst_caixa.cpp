// Fees and cash: the finance tables, the cash desk and its windows.
#include "Aplicacao.h"
#include "Sessao.h"
#include "Classe.Controle.Caixa.h"
#include "Clock.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Abertura.Caixa.h"
#include "Form.Caixa.Abertura.Manual.h"
#include "Form.Caixa.Fechamento.Manual.h"
#include "GridModel.h"
#include "Database.h"
#include "TestSupport.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Every column each finance table must have, in order, with the data layer's
// type for it (money must arrive as Money, never as a double).
struct Coluna
{
    // The column name exactly as the database spells it.
    const char *nome;
    FieldType tipo;
};

// These short names keep the column tables below readable. The T here is hidden inside AoMostrar,
// where T is the window type.
const FieldType I = FieldType::Integer, T = FieldType::String, M = FieldType::Money, D = FieldType::Date,
                H = FieldType::Time, F = FieldType::Float;

// The expected columns are listed in table order, because the test compares the whole list of
// names. A table without a branch here gives an empty list, so adding a name to the test data
// alone makes that row fail.
QList<Coluna> colunasDe(const QString &tabela)
{
    if (tabela == QLatin1String("MENSALIDADES"))
        return {{"ID", I}, {"ID_ALUNO", I}, {"NOME_ALUNO", T}, {"ID_MATRICULA", I}, {"QUANTIDADE_PARCELAS", I},
            {"VALOR_PARCELA", M}, {"NUMERO_PARCELA", I}, {"DATA_VENCIMENTO", D}, {"JUROS", M}, {"MULTA", M},
            {"DESCONTO", M}, {"ACRESCIMO", M}, {"MOTIVO_DESCONTO", T}, {"MOTIVO_ACRESCIMO", T}, {"VALOR_PAGO", M},
            {"DATA_PAGAMENTO", D}, {"HORARIO", H}, {"FORMA_PAGAMENTO", T}, {"PAGAMENTO_FEITO_POR", T}, {"SITUACAO", T},
            {"ID_FUNCIONARIO", I}, {"NOME_FUNCIONARIO", T}, {"OBS", T}};
    // JUROS is a Float in this table but Money in MENSALIDADES and PARCELAS_VENDAS, so the three
    // lists cannot share their entries.
    if (tabela == QLatin1String("CONTAS_A_PAGAR"))
        return {{"ID", I}, {"CONTA", T}, {"DATA_CADASTRO", D}, {"VENCIMENTO", D}, {"VALOR", M}, {"JUROS", F},
            {"MULTA", M}, {"DESCONTO", M}, {"ACRESCIMO", M}, {"VALOR_TOTAL", M}, {"SITUACAO", T}, {"DATA_PAGAMENTO", D},
            {"ID_FUNCIONARIO", I}, {"NOME_FUNCIONARIO", T}, {"OBS", T}};
    if (tabela == QLatin1String("SAIDA_VALORES"))
        return {{"ID", I}, {"ID_TIPO", I}, {"TIPO", T}, {"VALOR", M}, {"MOTIVO", T}, {"DATA", D}, {"HORA", H},
            {"ID_FUNCIONARIO", I}, {"NOME_FUNCIONARIO", T}, {"OBS", T}};
    if (tabela == QLatin1String("CADASTRO_TIPO_SAIDA"))
        return {{"ID", I}, {"SAIDA", T}};
    // HORA_ENCERRAMETO is the column's real spelling, which the queries and checks in this file
    // have to follow.
    if (tabela == QLatin1String("CONTROLE_CAIXA"))
        return {{"ID", I}, {"DATA_ABERTURA", D}, {"HORA_ABERTURA", H}, {"ID_FUNCIONARIO_ABERTURA", I},
            {"FUNCIONARIO_ABERTURA", T}, {"VALOR_CAIXA", M}, {"VALOR_INFORMADO", M}, {"SITUACAO", T}, {"OBS", T},
            {"DATA_ENCERRAMENTO", D}, {"HORA_ENCERRAMETO", H}, {"ID_FUNCIONARIO_ENCERRAMENTO", I},
            {"FUNCIONARIO_ENCERRAMENTO", T}, {"VALOR_CAIXA_ENCERRAMENTO", M}};
    if (tabela == QLatin1String("PARCELAS_VENDAS"))
        return {{"ID", I}, {"ID_VENDA", I}, {"ID_CLIENTE", I}, {"NOME_CLIENTE", T}, {"QUANTIDADE_PARCELAS", I},
            {"NUMERO_PARCELAS", I}, {"VALOR_PARCELA", M}, {"JUROS", M}, {"MULTA", M}, {"ACRESCIMO", M}, {"DESCONTO", M},
            {"VALOR_TOTAL_PAGAMENTO", M}, {"ID_FORMA_PAGAMENTO", I}, {"FORMA_PAGAMENTO", T}, {"SITUACAO", T},
            {"ID_FUNCIONARIO", I}, {"NOME_FUNCIONARIO", T}, {"OBS", T}, {"DATA_VENCIMENTO", D}, {"DATA_PAGAMENTO", D}};
    return {};
}

// The day on which each case runs, set through Clock in init. Texts such as "12/03/2025" in the
// checks are this date, so changing it means changing them too.
const QDate HOJE(2025, 3, 12);
// Built from HOJE, so it has to be declared after it: constants in one file are initialised in the
// order they are written.
const QDate ONTEM = HOJE.addDays(-1);
// Seconds are included so that the checks on stored and displayed times cover them as well.
const QTime AGORA(15, 30, 45);

// Builds an amount from text with a decimal point. No double is involved, so values such as
// 99.9999 are exact.
Money R(const char *valor) { return Money::fromString(QString::fromLatin1(valor)); }

// Takes the next ID from the table's own procedure, so rows made by the helpers and rows made by
// the program share one sequence.
int novoId(const QString &tabela)
{
    return SqlDataSet::scalar(QStringLiteral("select ID from SP_GEN_%1_ID").arg(tabela)).toInt();
}

// A null pointer becomes a null QVariant that still has the text type, so the parameter is bound
// as NULL and not as empty text. The desk without a state depends on that difference.
QVariant textoOuNulo(const char *texto)
{
    return texto ? QVariant(QString::fromUtf8(texto)) : QVariant(QMetaType::fromType<QString>());
}

// A desk row as an earlier run of the program would have left it.
int caixa(const QDate &abertura, const char *situacao, const char *informado, const char *encerramento = nullptr)
{
    // The ID comes from the sequence, so the desk inserted last has the highest one and counts as
    // the newest.
    const int id = novoId(QStringLiteral("CONTROLE_CAIXA"));
    // VALOR_CAIXA and VALOR_INFORMADO both get the given amount. The desk is opened by employee 1,
    // ANA, while the tests run as employee 3, so the closing checks can tell the two apart. An
    // invalid date, a null state or a null closing amount is stored as NULL.
    SqlDataSet::execute(
        QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, HORA_ABERTURA, ID_FUNCIONARIO_ABERTURA, "
                       "FUNCIONARIO_ABERTURA, VALOR_CAIXA, VALOR_INFORMADO, SITUACAO, OBS, "
                       "VALOR_CAIXA_ENCERRAMENTO) values (:i, :d, '08:00:00', 1, 'ANA', :v, :v, :s, 'TROCO', :e)"),
        {{QStringLiteral("i"), id},
            {QStringLiteral("d"), abertura.isValid() ? QVariant(abertura) : QVariant(QMetaType::fromType<QDate>())},
            {QStringLiteral("v"), QVariant::fromValue(R(informado))}, {QStringLiteral("s"), textoOuNulo(situacao)},
            {QStringLiteral("e"),
                encerramento ? QVariant::fromValue(R(encerramento)) : QVariant(QMetaType::fromType<QString>())}});
    return id;
}

// Adds a fee paid on the given day, with the same amount as instalment and as paid value. Whether
// it counts for the day depends on the state text.
void mensalidade(const QDate &pagamento, const char *situacao, const char *valor)
{
    SqlDataSet::execute(
        QStringLiteral("insert into MENSALIDADES (ID, DATA_PAGAMENTO, SITUACAO, VALOR_PAGO, VALOR_PARCELA) "
                       "values (:i, :d, :s, :v, :v)"),
        {{QStringLiteral("i"), novoId(QStringLiteral("MENSALIDADES"))}, {QStringLiteral("d"), pagamento},
            {QStringLiteral("s"), textoOuNulo(situacao)}, {QStringLiteral("v"), QVariant::fromValue(R(valor))}});
}

// Fills only VALOR_TOTAL_PAGAMENTO among the amounts, so a sales sum taken from VALOR_PARCELA
// would find nothing.
void parcelaVenda(const QDate &pagamento, const char *situacao, const char *valor)
{
    SqlDataSet::execute(
        QStringLiteral("insert into PARCELAS_VENDAS (ID, DATA_PAGAMENTO, SITUACAO, VALOR_TOTAL_PAGAMENTO) "
                       "values (:i, :d, :s, :v)"),
        {{QStringLiteral("i"), novoId(QStringLiteral("PARCELAS_VENDAS"))}, {QStringLiteral("d"), pagamento},
            {QStringLiteral("s"), textoOuNulo(situacao)}, {QStringLiteral("v"), QVariant::fromValue(R(valor))}});
}

// Adds a bill with equal VALOR and VALOR_TOTAL; the payment day and the state decide whether it is
// taken from the desk.
void conta(const QDate &pagamento, const char *situacao, const char *valor)
{
    SqlDataSet::execute(QStringLiteral("insert into CONTAS_A_PAGAR (ID, DATA_PAGAMENTO, SITUACAO, VALOR, VALOR_TOTAL) "
                                       "values (:i, :d, :s, :v, :v)"),
        {{QStringLiteral("i"), novoId(QStringLiteral("CONTAS_A_PAGAR"))}, {QStringLiteral("d"), pagamento},
            {QStringLiteral("s"), textoOuNulo(situacao)}, {QStringLiteral("v"), QVariant::fromValue(R(valor))}});
}

// Withdrawals have no state column, so a row counts by its date alone.
void saida(const QDate &data, const char *valor)
{
    SqlDataSet::execute(
        QStringLiteral("insert into SAIDA_VALORES (ID, DATA, VALOR, MOTIVO) values (:i, :d, :v, 'SANGRIA')"),
        {{QStringLiteral("i"), novoId(QStringLiteral("SAIDA_VALORES"))}, {QStringLiteral("d"), data},
            {QStringLiteral("v"), QVariant::fromValue(R(valor))}});
}

// A desk row as stored now.
struct Linha
{
    // The row is read once, in the constructor. A Linha made before a change keeps the old values,
    // so the tests build a new one after each operation.
    std::unique_ptr<SqlDataSet> ds = std::make_unique<SqlDataSet>();
    explicit Linha(int id)
    {
        ds->setSQL(QStringLiteral("select * from CONTROLE_CAIXA where ID = :i"));
        ds->setParam(QStringLiteral("i"), id);
        ds->open();
    }
    QString texto(const char *c) const { return ds->fieldByName(QString::fromLatin1(c)).asString(); }
    Money valor(const char *c) const { return ds->fieldByName(QString::fromLatin1(c)).asMoney(); }
    QDate data(const char *c) const { return ds->fieldByName(QString::fromLatin1(c)).asDate(); }
    // Gives the unconverted value, so isNull can tell a NULL from a zero or an empty text. The
    // time columns are read through it too.
    QVariant bruto(const char *c) const { return ds->fieldByName(QString::fromLatin1(c)).value(); }
};

int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }
// The highest ID is the newest desk. On an empty table max gives NULL, which becomes 0.
int ultimoCaixa() { return SqlDataSet::scalar(QStringLiteral("select max(ID) from CONTROLE_CAIXA")).toInt(); }

// The log texts in the order they were written, so comparing the list also shows that no further
// line was added.
QStringList logs()
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID"));
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asString();
    return l;
}

// Makes every change of a desk row fail, as a lost connection or a
// constraint would.
void recusarAlteracoesDoCaixa()
{
    // The exception is created first because the trigger's body refers to it.
    TestDatabase::exec(QStringLiteral("create exception CAIXA_BLOQUEADO 'caixa bloqueado'"));
    // Only updates are blocked. Helpers can still insert desks and the program can still read
    // them, so the failure comes exactly at the write of the closing or reopening.
    TestDatabase::exec(QStringLiteral("create trigger CAIXA_BLOQUEIO for CONTROLE_CAIXA before update as "
                                      "begin exception CAIXA_BLOQUEADO; end"));
}

// Runs `acao` on the modal window of type T once it is shown; the window is
// closed afterwards whatever `acao` did. Watches until it goes out of scope.
template <class T> class AoMostrar
{
public:
    // The timer's lambda keeps a pointer to this object, which therefore has to stay where it was
    // built. The QTimer member already rules out copying.
    explicit AoMostrar(std::function<void(T *)> acao)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, acao] {
            // The cast gives null when no modal window is open or when it is of another type. The
            // timer then simply tries again 10 ms later.
            auto *janela = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!janela)
                return;
            // Stopped before acao runs, because clicks inside acao can process events and a second
            // tick would run acao again on the same window.
            m_timer.stop();
            mostrada = true;
            // acao may end with the window destroyed, for instance after a click on its button.
            // QPointer turns null in that case, so close is not called on a dead object.
            QPointer<T> vigia(janela);
            acao(janela);
            if (vigia)
                vigia->close();
        });
        m_timer.start();
    }
    // Tells whether the window appeared. Tests check it because the comparisons in acao do not run
    // at all if it never does.
    bool mostrada = false;

private:
    // Its destruction with the object ends the watching, so the watcher must be created before the
    // call that opens the window and outlive it.
    QTimer m_timer;
};

} // namespace

// The cases first drive the cash control object directly, with rows from the helpers above, and
// then the windows built on it. A fixed clock and a signed-in employee make the stored dates,
// times and names predictable. Amounts are checked in the database, since what a window shows can
// differ from what is stored.
class TestCaixa : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        // With the clock pinned at 15:30:45 on HOJE, times written by the program can be compared
        // exactly.
        Clock::pin(QDateTime(HOJE, AGORA));
        // The name and number given here are the ones expected in the opening and closing columns.
        Sessao::entrar(3, QStringLiteral("CAIXA1"));
    }
    // Qt calls cleanup after failed cases as well, so the pinned day does not carry over.
    void cleanup() { Clock::pin({}); }

    void financeTablesHaveEveryColumnAndIdProcedure_data()
    {
        QTest::addColumn<QString>("tabela");
        for (const char *t : {"MENSALIDADES", "CONTAS_A_PAGAR", "SAIDA_VALORES", "CADASTRO_TIPO_SAIDA",
                 "CONTROLE_CAIXA", "PARCELAS_VENDAS"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void financeTablesHaveEveryColumnAndIdProcedure()
    {
        QFETCH(QString, tabela);
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select * from ") + tabela);
        ds.open();
        const QList<Coluna> esperadas = colunasDe(tabela);
        QStringList nomes;
        for (const Coluna &c : esperadas)
            nomes << QString::fromLatin1(c.nome);
        // The query selects every column, so a missing, extra or moved column makes this
        // comparison fail.
        QCOMPARE(ds.fieldNames(), nomes);
        // The type is checked per column and the column's name is the failure message.
        for (const Coluna &c : esperadas)
            QVERIFY2(ds.fieldByName(QString::fromLatin1(c.nome)).dataType() == c.tipo, c.nome);

        // Money keeps four decimals exactly through a round trip.
        const int id = SqlDataSet::scalar(QStringLiteral("select ID from SP_GEN_%1_ID").arg(tabela)).toInt();
        QVERIFY(id > 0);
        // Inserting the ID alone also shows that no other column of the table is mandatory.
        SqlDataSet::execute(QStringLiteral("insert into %1 (ID) values (:i)").arg(tabela), {{QStringLiteral("i"), id}});
        // Opened again so that the dataset stands on the row just inserted, which the first
        // opening could not contain.
        ds.open();
        ds.edit();
        // Fills the money columns with a fifteen digit number of units, a size at which a detour
        // through floating point could lose the last decimals.
        for (const Coluna &c : esperadas)
            if (c.tipo == FieldType::Money)
                ds.fieldByName(QString::fromLatin1(c.nome)).setAsMoney(Money::fromUnits(123456789012345LL));
        {
            // The post is committed before the block ends, so the next opening reads what was
            // really stored.
            Database::Transaction t;
            ds.post();
            t.commit();
        }
        // Reading again from the database matters here: the values still held by the edited row
        // would pass without having been saved.
        ds.open();
        for (const Coluna &c : esperadas)
            if (c.tipo == FieldType::Money)
                QCOMPARE(ds.fieldByName(QString::fromLatin1(c.nome)).asMoney(), Money::fromUnits(123456789012345LL));
    }

    // Each status from the newest desk alone, and what it keeps for the
    // closing and the opening proposals. A desk is given as
    // "days from today,SITUACAO,VALOR_INFORMADO,VALOR_CAIXA_ENCERRAMENTO"
    // ("-" no date, "~" no text).
    void statusFromTheNewestDesk_data()
    {
        QTest::addColumn<QStringList>("caixas");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("dias"); // kept date, days from today; 99: none
        QTest::addColumn<QString>("amanha"); // the same desks after midnight

        // With no desk at all the proposal is 0 and there is no date, and a new day changes
        // nothing.
        QTest::newRow("no desk ever") << QStringList{} << "nao iniciado"
                                      << "0" << 99 << "nao iniciado";
        // A closed desk proposes its closing amount, 130.45, and not the 100 it was opened with.
        // After midnight the same row asks for a new desk.
        QTest::newRow("closed today") << QStringList{"0,fechado,100,130.45"} << "fechado"
                                      << "130.45" << 99 << "iniciar caixa";
        QTest::newRow("closed yesterday") << QStringList{"-1,fechado,100,130.45"} << "iniciar caixa"
                                          << "130.45" << 99 << "iniciar caixa";
        // Without a closing amount the proposal is 0; the opening 100 is not used in its place.
        QTest::newRow("closed with nothing stored") << QStringList{"-3,fechado,100,~"} << "iniciar caixa"
                                                    << "0" << 99 << "iniciar caixa";
        // An open desk has no closing amount yet, so the amount stated at its opening, 250.10, is
        // what it offers.
        QTest::newRow("open yesterday") << QStringList{"-1,aberto,250.10,~"} << "nao foi fechado"
                                        << "250.10" << -1 << "nao foi fechado";
        QTest::newRow("open today") << QStringList{"0,aberto,250.10,~"} << "aberto"
                                    << "250.10" << 0 << "nao foi fechado";
        // The state is compared exactly. "ABERTO" still reads as "aberto" today, but after
        // midnight it does not turn into "nao foi fechado" as the lower case text does.
        QTest::newRow("today, other case") << QStringList{"0,ABERTO,80,~"} << "aberto"
                                           << "80" << 0 << "aberto";
        // A desk without a state is reported as "aberto" even though its day has passed.
        QTest::newRow("earlier day, no state") << QStringList{"-2,~,80,~"} << "aberto"
                                               << "80" << -2 << "aberto";
        // A missing opening date is not equal to today, so an open desk without one counts as left
        // open.
        QTest::newRow("open, no opening date") << QStringList{"-,aberto,80,~"} << "nao foi fechado"
                                               << "80" << 99 << "nao foi fechado";
        // A date ahead of the clock counts as left open too, because only equality with today is
        // enough. On the next day the dates agree and the status becomes "aberto".
        QTest::newRow("opened tomorrow") << QStringList{"1,aberto,80,~"} << "nao foi fechado"
                                         << "80" << 1 << "aberto";
        // Two desks open at once: only the newest counts.
        QTest::newRow("two open desks") << QStringList{"0,aberto,10,~", "-1,aberto,20,~"} << "nao foi fechado"
                                        << "20" << -1 << "nao foi fechado";
        // Both desks have the same date, so the order of insertion decides which one is used.
        QTest::newRow("older closed, newer open") << QStringList{"0,fechado,10,15", "0,aberto,20,~"} << "aberto"
                                                  << "20" << 0 << "nao foi fechado";
    }
    void statusFromTheNewestDesk()
    {
        QFETCH(QStringList, caixas);
        QFETCH(QString, status);
        QFETCH(QString, valor);
        QFETCH(int, dias);
        // The desks are inserted in list order, which makes the last entry of each row the newest.
        for (const QString &c : caixas) {
            const QStringList p = c.split(QLatin1Char(','));
            // The byte arrays are named variables because caixa receives plain pointers into them,
            // which must stay valid during the call.
            const QByteArray situacao = p.at(1).toUtf8(), informado = p.at(2).toUtf8(), encerramento = p.at(3).toUtf8();
            caixa(p.at(0) == QLatin1String("-") ? QDate() : HOJE.addDays(p.at(0).toInt()),
                situacao == "~" ? nullptr : situacao.constData(), informado.constData(),
                encerramento == "~" ? nullptr : encerramento.constData());
        }
        auto cc = TClasseEntityContrleCaixa::New();
        QCOMPARE(cc->statusCaixa(), status);
        QCOMPARE(cc->obtemUltimoValorDoCaixa(), R(valor.toLatin1().constData()));
        // A date passed explicitly makes no difference to the amount when it is today.
        QCOMPARE(cc->obtemUltimoValorDoCaixa(HOJE), cc->obtemUltimoValorDoCaixa());
        QCOMPARE(cc->dataUltimoCaixa(), dias == 99 ? QDate() : HOJE.addDays(dias));
        // Asked again, it reads the database again: the day changes at midnight.
        QFETCH(QString, amanha);
        // One second past midnight is enough to make the desk's day yesterday, without any change
        // in the table.
        Clock::pin(QDateTime(HOJE.addDays(1), QTime(0, 0, 1)));
        QCOMPARE(cc->statusCaixa(), amanha);
    }

    void daySumsAreExactAndFilterByDateAndState()
    {
        // Of today's five fees only the two marked exactly "Sim" count: 150.55 + 99.9999 =
        // 250.5499. The others would add 10, 7 and 1.
        mensalidade(HOJE, "Sim", "150.55");
        mensalidade(HOJE, "Sim", "99.9999");
        mensalidade(HOJE, "Nao", "10.00"); // open again after a reversal
        mensalidade(HOJE, "CANCELADA", "7.00");
        mensalidade(HOJE, "sim", "1.00"); // the state is compared exactly
        mensalidade(ONTEM, "Sim", "20.00");
        // Sales count when "Pago": 35.10 + 0.0001 = 35.1001, so even the smallest decimal has to
        // survive the sum.
        parcelaVenda(HOJE, "Pago", "35.10");
        parcelaVenda(HOJE, "Pago", "0.0001");
        parcelaVenda(HOJE, "A receber", "5.00");
        parcelaVenda(HOJE, "Cancelada", "5.00");
        parcelaVenda(ONTEM, "Pago", "3.00");
        // Bills use upper case "SIM" where fees use "Sim", so the two sums cannot share one state
        // text.
        conta(HOJE, "SIM", "12.3456");
        conta(HOJE, "NAO", "40.00");
        conta(ONTEM, "SIM", "4.00");
        saida(HOJE, "7.77");
        saida(HOJE, "0.23");
        saida(ONTEM, "1.00");

        auto cc = TFactory::New()->controleCaixa();
        // Without an argument the sum is for today's date, which is why it equals the call with
        // HOJE on the next line.
        QCOMPARE(cc->somarMensalidades(), R("250.5499"));
        QCOMPARE(cc->somarMensalidades(HOJE), R("250.5499"));
        QCOMPARE(cc->somarMensalidades(ONTEM), R("20"));
        QCOMPARE(cc->somarVendas(), R("35.1001"));
        QCOMPARE(cc->somarVendas(ONTEM), R("3"));
        QCOMPARE(cc->somarContas(), R("12.3456"));
        QCOMPARE(cc->somarContas(ONTEM), R("4"));
        QCOMPARE(cc->somarSaidas(), R("8.00"));
        QCOMPARE(cc->somarSaidas(ONTEM), R("1"));
        // A day without movements has nothing to sum, and the answer has to be zero.
        const QDate vazio = HOJE.addDays(-30);
        // The last value passes an invalid date, which also has to give zero and not the sum of
        // some other day.
        for (Money m : {cc->somarMensalidades(vazio), cc->somarVendas(vazio), cc->somarContas(vazio),
                 cc->somarSaidas(vazio), cc->somarMensalidades(QDate())})
            QCOMPARE(m, Money());
    }

    void openingWritesANewOpenDesk()
    {
        ScriptedDialogs dialogs;
        // An older closed desk is already there, so the opening is shown to add a row and not to
        // reuse this one.
        caixa(ONTEM, "fechado", "100", "100");
        auto cc = TClasseEntityContrleCaixa::New();
        // The amount in the desk and the amount stated differ on purpose, so swapped columns would
        // show. The time carries 250 milliseconds, which are not kept.
        cc->iniciarCaixa(HOJE, QTime(9, 15, 30, 250), R("1234.5678"), R("1200.10"), QStringLiteral("TROCO DO DIA"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Caixa iniciado com sucesso!")});
        const Linha l(ultimoCaixa());
        QCOMPARE(l.data("DATA_ABERTURA"), HOJE);
        QCOMPARE(l.bruto("HORA_ABERTURA").toTime(), QTime(9, 15, 30));
        QCOMPARE(l.texto("ID_FUNCIONARIO_ABERTURA"), QStringLiteral("3"));
        QCOMPARE(l.texto("FUNCIONARIO_ABERTURA"), QStringLiteral("CAIXA1"));
        QCOMPARE(l.valor("VALOR_CAIXA"), R("1234.5678"));
        QCOMPARE(l.valor("VALOR_INFORMADO"), R("1200.10"));
        QCOMPARE(l.texto("SITUACAO"), QStringLiteral("aberto"));
        QCOMPARE(l.texto("OBS"), QStringLiteral("TROCO DO DIA"));
        // The closing columns must be NULL, not zero or midnight, on a desk that is still open.
        for (const char *vazio : {"DATA_ENCERRAMENTO", "HORA_ENCERRAMETO", "VALOR_CAIXA_ENCERRAMENTO"})
            QVERIFY2(l.bruto(vazio).isNull(), vazio);
        QCOMPARE(cc->statusCaixa(), QStringLiteral("aberto"));
        // Of the two opening amounts it is the stated one, 1200.10, that is offered from now on.
        QCOMPARE(cc->obtemUltimoValorDoCaixa(), R("1200.10"));

        // A failed opening says so and adds nothing.
        dialogs.clear();
        // The note of 501 characters makes the write fail. EAbort comes after the message, so the
        // caller stops without reporting the error twice.
        QVERIFY_THROWS_EXCEPTION(EAbort, cc->iniciarCaixa(HOJE, AGORA, R("1"), R("1"), QString(501, QLatin1Char('X'))));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QVERIFY(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível inicar o caixa. ")));
        // Two desks remain: yesterday's and the one opened above.
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTROLE_CAIXA")), 2);
    }

    void closingAsksThenStoresTheDaysAmountAndReopeningClearsIt()
    {
        ScriptedDialogs dialogs;
        const int id = caixa(HOJE, "aberto", "100.00");
        mensalidade(HOJE, "Sim", "50.25");
        parcelaVenda(HOJE, "Pago", "20.00");
        conta(HOJE, "SIM", "30.10");
        saida(HOJE, "10.05");
        mensalidade(ONTEM, "Sim", "999"); // another day's movement is not this desk's
        auto cc = TClasseEntityContrleCaixa::New();
        // The status is asked for before the closing, as in the other closing tests, so the object
        // has looked at the newest desk when it is told to close.
        QCOMPARE(cc->statusCaixa(), QStringLiteral("aberto"));

        // No: nothing written, nothing said after the question.
        dialogs.answers << false;
        cc->encerrarCaixa();
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("Pergunta do sistema"));
        QCOMPARE(dialogs.shown.first().text,
            QStringLiteral(
                "Deseja encerrar o caixa em andamento? Não será possível realizar vendas e nem quitar mensalidades"));
        QCOMPARE(Linha(id).texto("SITUACAO"), QStringLiteral("aberto"));

        // Yes: 100 + 50,25 + 20 − (30,10 + 10,05) = 130,10.
        dialogs.clear();
        dialogs.answers << true;
        cc->encerrarCaixa();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        {
            const Linha l(id);
            QCOMPARE(l.texto("SITUACAO"), QStringLiteral("fechado"));
            // The amount is the opening plus fees and sales, less bills and withdrawals;
            // yesterday's 999 would show at once if the day were ignored.
            QCOMPARE(l.valor("VALOR_CAIXA_ENCERRAMENTO"), R("130.10"));
            QCOMPARE(l.data("DATA_ENCERRAMENTO"), HOJE);
            QCOMPARE(l.bruto("HORA_ENCERRAMETO").toTime(), AGORA);
            QCOMPARE(l.texto("ID_FUNCIONARIO_ENCERRAMENTO"), QStringLiteral("3"));
            QCOMPARE(l.texto("FUNCIONARIO_ENCERRAMENTO"), QStringLiteral("CAIXA1"));
            // Closing leaves the opening amount alone, which a reopening and second closing need
            // as their starting point.
            QCOMPARE(l.valor("VALOR_INFORMADO"), R("100.00"));
        }
        QCOMPARE(cc->statusCaixa(), QStringLiteral("fechado"));
        QCOMPARE(cc->obtemUltimoValorDoCaixa(), R("130.10"));

        // Reopening clears the closing and keeps the opening values.
        dialogs.clear();
        // The same row is used again: the reopening updates the desk and does not add one.
        cc->reaberturaDeCaixa();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Caixa reaberto com sucesso!")});
        {
            const Linha l(id);
            QCOMPARE(l.texto("SITUACAO"), QStringLiteral("aberto"));
            QVERIFY(l.bruto("DATA_ENCERRAMENTO").isNull());
            QVERIFY(l.bruto("HORA_ENCERRAMETO").isNull());
            // The employee number reads as "0" and the name as empty, so nothing of the first
            // closing is left to be seen.
            QCOMPARE(l.texto("ID_FUNCIONARIO_ENCERRAMENTO"), QStringLiteral("0"));
            QCOMPARE(l.texto("FUNCIONARIO_ENCERRAMENTO"), QString());
            QCOMPARE(l.valor("VALOR_CAIXA_ENCERRAMENTO"), Money());
            QCOMPARE(l.valor("VALOR_INFORMADO"), R("100.00"));
        }

        // Closed again later, every movement of the day counts, before and
        // after the reopening; a fee reversed meanwhile does not.
        Clock::pin(QDateTime(HOJE, QTime(18, 0)));
        mensalidade(HOJE, "Sim", "9.90");
        // The fee is found by its amount, 50.25, and loses the state that made it count.
        SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'Nao' where VALOR_PAGO = 50.25"));
        QCOMPARE(cc->statusCaixa(), QStringLiteral("aberto"));
        dialogs.answers << true;
        cc->encerrarCaixa();
        // The total is worked out anew from the opening: 100 + 9.90 + 20 − (30.10 + 10.05) =
        // 89.75. Starting from the earlier closing of 130.10 would count movements twice.
        QCOMPARE(Linha(id).valor("VALOR_CAIXA_ENCERRAMENTO"), R("89.75"));
        // The time is that of the second closing, 18:00, and not the first one's 15:30:45.
        QCOMPARE(Linha(id).bruto("HORA_ENCERRAMETO").toTime(), QTime(18, 0));
    }

    void closingNeverStoresANegativeAmount()
    {
        ScriptedDialogs dialogs;
        const int id = caixa(HOJE, "aberto", "10.00");
        mensalidade(HOJE, "Sim", "5.00");
        saida(HOJE, "8.00");
        conta(HOJE, "SIM", "7.01"); // 10 + 5 − 15,01 = −0,01
        auto cc = TClasseEntityContrleCaixa::New();
        cc->statusCaixa();
        dialogs.answers << true;
        cc->encerrarCaixa();
        // The result of −0.01 is stored as zero, and the desk is closed all the same.
        QCOMPARE(Linha(id).valor("VALOR_CAIXA_ENCERRAMENTO"), Money());
        QCOMPARE(Linha(id).texto("SITUACAO"), QStringLiteral("fechado"));
    }

    void automaticClosingUsesTheDesksOwnDay()
    {
        ScriptedDialogs dialogs;
        const int id = caixa(ONTEM, "aberto", "200.00");
        mensalidade(ONTEM, "Sim", "80.40");
        parcelaVenda(ONTEM, "Pago", "19.60");
        conta(ONTEM, "SIM", "50.00");
        saida(ONTEM, "25.00");
        // These two large amounts of today would cancel each other out in a sum over both days
        // only if both were counted; taking in just one of them would move the result by 1000.
        mensalidade(HOJE, "Sim", "1000"); // today's: not the old desk's
        conta(HOJE, "SIM", "1000");
        auto cc = TClasseEntityContrleCaixa::New();
        QCOMPARE(cc->statusCaixa(), QStringLiteral("nao foi fechado"));
        // No answer is queued, because the automatic closing warns and goes ahead without a
        // question.
        cc->encerrarUltimoCaixa();
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        QCOMPARE(dialogs.lastText(),
            QStringLiteral(
                "AVISO! O caixa anterior não foi encerrado. O sistema irá encerrar o caixa automaticamente"));
        const Linha l(id);
        // Computed from the movements of ONTEM: 200 + 80.40 + 19.60 − (50 + 25) = 225.
        QCOMPARE(l.valor("VALOR_CAIXA_ENCERRAMENTO"), R("225.00"));
        QCOMPARE(l.data("DATA_ENCERRAMENTO"), HOJE); // the moment of the closing, not the desk's day
        QCOMPARE(l.texto("SITUACAO"), QStringLiteral("fechado"));
        QCOMPARE(l.texto("FUNCIONARIO_ENCERRAMENTO"), QStringLiteral("CAIXA1"));
        // The desk is closed but its opening day is past, so the status asks for a new one and not
        // "fechado".
        QCOMPARE(cc->statusCaixa(), QStringLiteral("iniciar caixa"));
        QCOMPARE(cc->obtemUltimoValorDoCaixa(), R("225.00"));
    }

    // A desk left open on an earlier day and closed from the menu keeps its
    // own day's receipts, as the automatic closing does.
    void manualClosingOfAnEarlierDeskUsesThatDay()
    {
        ScriptedDialogs dialogs;
        const int id = caixa(ONTEM, "aberto", "200.00");
        mensalidade(ONTEM, "Sim", "80.00");
        conta(HOJE, "SIM", "30.00");
        auto cc = TClasseEntityContrleCaixa::New();
        QCOMPARE(cc->statusCaixa(), QStringLiteral("nao foi fechado"));
        dialogs.answers << true;
        cc->encerrarCaixa();
        // 200 + 80 = 280. Today's bill of 30 is left out, although the closing itself takes place
        // today.
        QCOMPARE(Linha(id).valor("VALOR_CAIXA_ENCERRAMENTO"), R("280.00"));
    }

    void failedWritesSayWhichAndLeaveTheDeskAsItWas_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("mensagem");
        // Each operation has its own opening words, to which the database's error text is added,
        // so the rows give only the beginning of the message.
        QTest::newRow("closing") << "encerrar"
                                 << "aberto"
                                 << "ERRO! Não foi possível atualzar as informações do caixa. ";
        QTest::newRow("automatic closing") << "encerrarUltimo"
                                           << "aberto"
                                           << "ERRO! Não foi possível salvar as informações no banco de dados. ";
        QTest::newRow("reopening") << "reabrir"
                                   << "fechado"
                                   << "ERRO! Não foi possível reabrir o caixa selecionado. ";
    }
    void failedWritesSayWhichAndLeaveTheDeskAsItWas()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, situacao);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        const QByteArray s = situacao.toLatin1();
        // The automatic closing needs a desk from an earlier day, the other two one from today.
        // Each desk gets a stored closing amount of 60, so a write that went through in part would
        // be noticed.
        const int id = caixa(operacao == QLatin1String("encerrarUltimo") ? ONTEM : HOJE, s.constData(), "50", "60");
        mensalidade(HOJE, "Sim", "5");
        recusarAlteracoesDoCaixa();
        auto cc = TClasseEntityContrleCaixa::New();
        cc->statusCaixa();
        // Serves the question of the manual closing.
        dialogs.answers << true;
        if (operacao == QLatin1String("encerrar"))
            QVERIFY_THROWS_EXCEPTION(EAbort, cc->encerrarCaixa());
        else if (operacao == QLatin1String("encerrarUltimo"))
            QVERIFY_THROWS_EXCEPTION(EAbort, cc->encerrarUltimoCaixa());
        else
            QVERIFY_THROWS_EXCEPTION(EAbort, cc->reaberturaDeCaixa());
        QCOMPARE(dialogs.shown.last().kind, Dialogs::Kind::Error);
        QVERIFY2(dialogs.lastText().startsWith(mensagem), qPrintable(dialogs.lastText()));
        // The trigger's own text has to reach the user, after the program's words.
        QVERIFY(dialogs.lastText().contains(QStringLiteral("caixa bloqueado")));
        const Linha l(id);
        QCOMPARE(l.texto("SITUACAO"), situacao);
        QCOMPARE(l.valor("VALOR_CAIXA_ENCERRAMENTO"), R("60"));
        // The object's own row is as it was too, and it answers as before.
        auto *ds = new GridModel(nullptr);
        // Puts the cash control's own dataset behind a grid, which is the way to look at its state
        // from outside.
        cc->listarGridControle_Caixa(ds);
        // Browse means that the failed change was given up. A row left in editing could be written
        // by a later operation.
        QCOMPARE(ds->dataSet()->state(), DataSet::State::Browse);
        QCOMPARE(ds->dataSet()->fieldByName(QStringLiteral("SITUACAO")).asString(), situacao);
        delete ds;
    }

    void factoryGivesANewCashControlEachCall()
    {
        caixa(HOJE, "aberto", "10");
        auto fabrica = TFactory::New();
        auto a = fabrica->controleCaixa();
        auto b = fabrica->controleCaixa();
        // Two calls on one factory give two objects, so the state held for one window does not
        // affect another.
        QVERIFY(a && b && a != b);
        QCOMPARE(a->statusCaixa(), QStringLiteral("aberto"));
        // The objects must keep working after the factory that made them is gone.
        fabrica.reset();
        QCOMPARE(b->statusCaixa(), QStringLiteral("aberto"));
    }

    // The demo desks form one chain: each closing is its base plus its day's
    // movements, and the next desk starts from it.
    void demoDesksAddUp()
    {
        // Replaces the empty database from init with one that holds the demo data.
        TestDatabase::fresh(true);
        // The clock is released because the demo desks are judged by the real day, not by HOJE.
        Clock::pin({});
        auto cc = TClasseEntityContrleCaixa::New();
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select * from CONTROLE_CAIXA order by ID"));
        ds.open();
        // A chain needs at least two desks; with fewer the loop would prove nothing.
        QVERIFY(ds.recordCount() >= 2);
        // The first desk has no predecessor, so its own amount starts the chain and its first
        // comparison is trivially true.
        Money anterior = ds.fieldByName(QStringLiteral("VALOR_CAIXA")).asMoney();
        for (ds.first(); !ds.eof(); ds.next()) {
            const QDate dia = ds.fieldByName(QStringLiteral("DATA_ABERTURA")).asDate();
            QCOMPARE(ds.fieldByName(QStringLiteral("VALOR_CAIXA")).asMoney(), anterior);
            // The sums are asked for the desk's opening day, with the same formula the closing
            // uses: stated amount plus fees and sales, less bills and withdrawals.
            const Money esperado = ds.fieldByName(QStringLiteral("VALOR_INFORMADO")).asMoney()
                + cc->somarMensalidades(dia) + cc->somarVendas(dia) - (cc->somarContas(dia) + cc->somarSaidas(dia));
            anterior = ds.fieldByName(QStringLiteral("VALOR_CAIXA_ENCERRAMENTO")).asMoney();
            QCOMPARE(anterior, esperado);
        }
        // The last demo desk must be closed and from an earlier day, so a program started on the
        // demo data offers a new opening.
        QCOMPARE(cc->statusCaixa(), QStringLiteral("iniciar caixa"));
        QCOMPARE(cc->obtemUltimoValorDoCaixa(), anterior);
    }

    // ------------------------------------------------------------ windows

    void startUpClosesTheOpenDeskThenOffersItsAmount()
    {
        ScriptedDialogs dialogs;
        const int antigo = caixa(ONTEM, "aberto", "200.00");
        mensalidade(ONTEM, "Sim", "80.40");
        parcelaVenda(ONTEM, "Pago", "19.60");
        conta(ONTEM, "SIM", "50.00");
        saida(ONTEM, "25.00");
        auto global = TClasseEntityContrleCaixa::New();
        // Serves as the parent, so the test can look for windows left behind among its children.
        QWidget principal;
        QStringList vistos;
        // The lambda runs while the call below is still waiting on the modal window. A failed
        // comparison inside it leaves only the lambda, and the watcher then closes the window.
        AoMostrar<TFormAberturaCaixa> vigia([&](TFormAberturaCaixa *j) {
            vistos = dialogs.texts(); // what was said before the window
            QCOMPARE(j->parent(), &principal);
            QCOMPARE(j->windowTitle(), QStringLiteral("Abertura do caixa"));
            QCOMPARE(j->edtCodigoEncerramento->text(), QString::number(antigo));
            // The old desk was opened yesterday but closed just now, so its closing date is today.
            QCOMPARE(j->edtDataEncerramento->text(), QStringLiteral("12/03/2025"));
            QCOMPARE(j->edtHoraEncerramento->text(), QStringLiteral("15:30:45"));
            QCOMPARE(j->edtFuncionarioEncerramento->text(), QStringLiteral("CAIXA1"));
            QCOMPARE(j->edtSituacaoEncerramento->text(), QStringLiteral("fechado"));
            QCOMPARE(j->edtObservacaoEncerramento->text(), QStringLiteral("TROCO"));
            QCOMPARE(j->edtValorEncerramento->valor(), R("225.00"));
            QCOMPARE(j->edtValorEmCaixa->text(), QStringLiteral("225,00"));
            QCOMPARE(j->edtValorInformado->valor(), R("225.00"));
            QCOMPARE(j->edtData->text(), QStringLiteral("12/03/2025"));
            QCOMPARE(j->edtHora->text(), QStringLiteral("15:30:45"));
            // The new desk has no number yet, because its row is written only when the opening is
            // confirmed.
            QVERIFY(j->edtCodigo->text().isEmpty());
            // What belongs to the old desk is only shown, while the amount for the new one can be
            // corrected.
            QVERIFY(j->edtValorEncerramento->isReadOnly() && !j->edtValorEmCaixa->isReadOnly());
            // The operator counts the money and states a different amount.
            j->edtValorInformado->setText(QStringLiteral("1.220,5"));
            j->edtOBS->setText(QStringLiteral("CONFERIDO"));
            QTest::mouseClick(j->sbIniciarCaixa, Qt::LeftButton);
        });
        // The value returned is the status found at the start, although the old desk is closed and
        // a new one open by then.
        QCOMPARE(
            TFormAberturaCaixa::verificarCaixaNaInicializacao(&principal, global), QStringLiteral("nao foi fechado"));
        QVERIFY(vigia.mostrada);
        QCOMPARE(vistos,
            QStringList{QStringLiteral(
                "AVISO! O caixa anterior não foi encerrado. O sistema irá encerrar o caixa automaticamente")});
        QCOMPARE(dialogs.lastText(), QStringLiteral("Caixa iniciado com sucesso!"));
        QVERIFY(principal.findChildren<TFormAberturaCaixa *>().isEmpty()); // freed
        QCOMPARE(Linha(antigo).valor("VALOR_CAIXA_ENCERRAMENTO"), R("225.00"));
        const Linha novo(ultimoCaixa());
        // A different ID proves that a new row was written and the old desk was not simply
        // reopened.
        QVERIFY(ultimoCaixa() != antigo);
        QCOMPARE(novo.data("DATA_ABERTURA"), HOJE);
        QCOMPARE(novo.valor("VALOR_CAIXA"), R("225.00"));
        // In "1.220,5" the point groups thousands and the comma starts the decimals, which gives
        // 1220.50. VALOR_CAIXA keeps the proposed 225.
        QCOMPARE(novo.valor("VALOR_INFORMADO"), R("1220.50"));
        QCOMPARE(novo.texto("OBS"), QStringLiteral("CONFERIDO"));
        QCOMPARE(global->statusCaixa(), QStringLiteral("aberto"));
    }

    void startUpOffersTheLastClosingOrNothing_data()
    {
        QTest::addColumn<QString>("encerramento"); // empty: no desk at all
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("proposta");
        QTest::addColumn<QString>("dataAnterior");
        QTest::newRow("closed yesterday") << "310.2"
                                          << "iniciar caixa"
                                          << "310,20"
                                          << "11/03/2025";
        // A desk closed with zero still has a closing date to show, which sets it apart from the
        // database without desks.
        QTest::newRow("closed at zero") << "0"
                                        << "iniciar caixa"
                                        << "0,00"
                                        << "11/03/2025";
        QTest::newRow("empty database") << ""
                                        << "nao iniciado"
                                        << "0,00"
                                        << "";
    }
    void startUpOffersTheLastClosingOrNothing()
    {
        QFETCH(QString, encerramento);
        QFETCH(QString, status);
        QFETCH(QString, proposta);
        QFETCH(QString, dataAnterior);
        ScriptedDialogs dialogs;
        if (!encerramento.isEmpty()) {
            // The desk was opened on 10/03 and closed on 11/03, so the date in the window can only
            // come from the closing column.
            const int id = caixa(ONTEM.addDays(-1), "fechado", "50", encerramento.toLatin1().constData());
            SqlDataSet::execute(QStringLiteral("update CONTROLE_CAIXA set DATA_ENCERRAMENTO = :d where ID = :i"),
                {{QStringLiteral("d"), ONTEM}, {QStringLiteral("i"), id}});
        }
        // The texts are copied out and compared after the call, where a failed comparison ends the
        // test itself.
        QString visto, vistoInformado, vistoData;
        AoMostrar<TFormAberturaCaixa> vigia([&](TFormAberturaCaixa *j) {
            visto = j->edtValorEmCaixa->text();
            vistoInformado = j->edtValorInformado->text();
            vistoData = j->edtDataEncerramento->text();
            QTest::mouseClick(j->sbCancelar, Qt::LeftButton);
        });
        QCOMPARE(TFormAberturaCaixa::verificarCaixaNaInicializacao(nullptr, TClasseEntityContrleCaixa::New()), status);
        QVERIFY(vigia.mostrada);
        QCOMPARE(visto, proposta);
        QCOMPARE(vistoInformado, proposta);
        // The slashes are removed on both sides, so a date field showing nothing but its
        // separators counts as empty.
        QCOMPARE(vistoData.remove(QLatin1Char('/')), dataAnterior.remove(QLatin1Char('/')));
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(
            contar(QStringLiteral("select count(*) from CONTROLE_CAIXA")), encerramento.isEmpty() ? 0 : 1); // cancelled
    }

    void startUpShowsNothingWhileTodaysDeskExists_data()
    {
        QTest::addColumn<QString>("situacao");
        QTest::newRow("aberto") << "aberto";
        QTest::newRow("fechado") << "fechado";
    }
    void startUpShowsNothingWhileTodaysDeskExists()
    {
        QFETCH(QString, situacao);
        ScriptedDialogs dialogs;
        caixa(HOJE, situacao.toLatin1().constData(), "10", "10");
        // The action is empty because no window should come. If one did, the watcher would close
        // it and the test would fail without hanging.
        AoMostrar<TFormAberturaCaixa> vigia([](TFormAberturaCaixa *) {});
        QCOMPARE(
            TFormAberturaCaixa::verificarCaixaNaInicializacao(nullptr, TClasseEntityContrleCaixa::New()), situacao);
        // Pending events are handled first, so a window that was only scheduled to appear has a
        // chance to do so.
        QCoreApplication::processEvents();
        QVERIFY(!vigia.mostrada);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void startUpStopsWhenTheAutomaticClosingFails()
    {
        ScriptedDialogs dialogs;
        caixa(ONTEM, "aberto", "10");
        recusarAlteracoesDoCaixa();
        QWidget principal;
        AoMostrar<TFormAberturaCaixa> vigia([](TFormAberturaCaixa *) {});
        // The exception has to leave the start-up call: a new desk must not be offered while the
        // old one could not be closed.
        QVERIFY_THROWS_EXCEPTION(
            EAbort, TFormAberturaCaixa::verificarCaixaNaInicializacao(&principal, TClasseEntityContrleCaixa::New()));
        QCoreApplication::processEvents();
        QVERIFY(!vigia.mostrada);
        // The failure comes before the window or cleans it up, so the parent has no child left
        // over.
        QVERIFY(principal.findChildren<TFormAberturaCaixa *>().isEmpty());
        QVERIFY(dialogs.lastText().startsWith(
            QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ")));
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTROLE_CAIXA")), 1);
    }

    void manualOpeningOffersWhatTheStatusAllows_data()
    {
        QTest::addColumn<QString>("caixas"); // "days,SITUACAO,informado,encerramento" or empty
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("iniciar");
        QTest::addColumn<bool>("reabrir");
        QTest::addColumn<QString>("valor");
        // Only here can a new desk be started, and the last closing amount, 77.70, is proposed.
        QTest::newRow("closed yesterday") << "-1,fechado,10,77.7"
                                          << "Abertura de caixa (O caixa não foi iniciado)" << true << false << "77,70";
        // Today's desk is closed, so it can be reopened but no second one started for the same
        // day.
        QTest::newRow("closed today") << "0,fechado,10,55"
                                      << "Abertura de caixa (O caixa esta fechado)" << false << true << "55,00";
        // The two buttons are off and the amounts stay at zero, although the desk holds 10. The
        // next two rows expect exactly the same window.
        QTest::newRow("open today") << "0,aberto,10,~"
                                    << "Abertura de caixa (O caixa esta aberto)" << false << false << "0,00";
        QTest::newRow("never opened") << ""
                                      << "Abertura de caixa (O caixa esta aberto)" << false << false << "0,00";
        QTest::newRow("left open") << "-1,aberto,10,~"
                                   << "Abertura de caixa (O caixa esta aberto)" << false << false << "0,00";
    }
    void manualOpeningOffersWhatTheStatusAllows()
    {
        QFETCH(QString, caixas);
        QFETCH(QString, titulo);
        QFETCH(bool, iniciar);
        QFETCH(bool, reabrir);
        QFETCH(QString, valor);
        ScriptedDialogs dialogs;
        // An empty entry inserts nothing and leaves the table without a desk.
        if (!caixas.isEmpty()) {
            const QStringList p = caixas.split(QLatin1Char(','));
            const QByteArray s = p.at(1).toLatin1(), i = p.at(2).toLatin1(), e = p.at(3).toLatin1();
            caixa(HOJE.addDays(p.at(0).toInt()), s.constData(), i.constData(), e == "~" ? nullptr : e.constData());
        }
        // The window is built after the desk is inserted, because it sets its caption and buttons
        // from the status it finds.
        TFormAberturaCaixaManual janela;
        janela.show();
        QCOMPARE(janela.lblCaption->text(), titulo);
        QVERIFY(janela.lblCaption->isVisible());
        QCOMPARE(janela.sbOperacaoCaixa->isEnabled(), iniciar);
        QCOMPARE(janela.sbReabrirCaixa->isEnabled(), reabrir);
        QCOMPARE(janela.edtValorCaixa->text(), valor);
        QCOMPARE(janela.edtValorInformado->text(), valor);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void manualOpeningStartsADeskAndLogsIt()
    {
        ScriptedDialogs dialogs;
        caixa(ONTEM, "fechado", "10", "77.70");
        TFormAberturaCaixaManual janela;
        janela.show();
        // Only the stated amount is changed. The other keeps the proposal, so the row must show
        // 77.70 and 80.
        janela.edtValorInformado->setText(QStringLiteral("80"));
        janela.edtObservacao->setText(QStringLiteral("SEM TROCO"));
        QTest::mouseClick(janela.sbOperacaoCaixa, Qt::LeftButton);
        // The window goes away by itself after a successful opening.
        QVERIFY(!janela.isVisible());
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Caixa iniciado com sucesso!")});
        const Linha l(ultimoCaixa());
        QCOMPARE(l.data("DATA_ABERTURA"), HOJE);
        QCOMPARE(l.bruto("HORA_ABERTURA").toTime(), AGORA);
        QCOMPARE(l.valor("VALOR_CAIXA"), R("77.70"));
        QCOMPARE(l.valor("VALOR_INFORMADO"), R("80"));
        QCOMPARE(l.texto("OBS"), QStringLiteral("SEM TROCO"));
        // The log names the day of the opening, and the list shows that it is written once.
        QCOMPARE(logs(), QStringList{QStringLiteral("Iniciou um novo caixa: 12/03/2025")});
    }

    void manualReopeningReopensTodaysDeskAndLogsIt()
    {
        ScriptedDialogs dialogs;
        const int id = caixa(HOJE, "fechado", "10", "55");
        TFormAberturaCaixaManual janela;
        janela.show();
        QTest::mouseClick(janela.sbReabrirCaixa, Qt::LeftButton);
        QVERIFY(!janela.isVisible());
        QCOMPARE(Linha(id).texto("SITUACAO"), QStringLiteral("aberto"));
        // The count stays at 1, since a reopening changes the existing row.
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTROLE_CAIXA")), 1);
        QCOMPARE(logs(), QStringList{QStringLiteral("Reabriu o caixa anterior")});
    }

    void aDeskAndItsLogLineAreKeptTogether()
    {
        ScriptedDialogs dialogs;
        caixa(ONTEM, "fechado", "10", "77.70");
        TestDatabase::exec(QStringLiteral("create exception LOG_BLOQUEADO 'log bloqueado'"));
        // Only inserts into the log are blocked, so the desk's row can be written and the failure
        // comes at the second step of the opening.
        TestDatabase::exec(QStringLiteral("create trigger LOG_BLOQUEIO for LOG_EVENTOS before insert as "
                                          "begin exception LOG_BLOQUEADO; end"));
        TFormAberturaCaixaManual janela;
        janela.show();
        QTest::mouseClick(janela.sbOperacaoCaixa, Qt::LeftButton);
        // The log line failed after the desk's row was written: neither stays.
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTROLE_CAIXA")), 1);
        QVERIFY(logs().isEmpty());
        // A single message also means that success was not announced before the log line had
        // failed.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("log bloqueado")), qPrintable(dialogs.lastText()));
        // Nothing happened, so the window still offers the opening.
        QVERIFY(janela.isVisible());
        QVERIFY(janela.sbOperacaoCaixa->isEnabled());
        // With the trigger gone the same window is used again, which shows that the failed attempt
        // left it in working order.
        TestDatabase::exec(QStringLiteral("drop trigger LOG_BLOQUEIO"));
        dialogs.clear();
        QTest::mouseClick(janela.sbOperacaoCaixa, Qt::LeftButton);
        // The count goes from 1 to 2, so the repeated click opened one desk and not two.
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTROLE_CAIXA")), 2);
        QCOMPARE(logs(), QStringList{QStringLiteral("Iniciou um novo caixa: 12/03/2025")});
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Caixa iniciado com sucesso!")});
    }

    void manualOpeningWithAnAmountThatIsNotOneWritesNothing()
    {
        ScriptedDialogs dialogs;
        caixa(ONTEM, "fechado", "10", "10");
        TFormAberturaCaixaManual janela;
        janela.show();
        // The text is set straight into the field, so the amount is judged when the button is
        // pressed.
        janela.edtValorCaixa->setText(QStringLiteral("dez reais"));
        QTest::mouseClick(janela.sbOperacaoCaixa, Qt::LeftButton); // the error goes to the global handler
        QVERIFY(janela.isVisible());
        // The message quotes the text as typed, and the click itself does not throw into the test.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("'dez reais' não é um valor válido")});
        QCOMPARE(contar(QStringLiteral("select count(*) from CONTROLE_CAIXA")), 1);
        QVERIFY(logs().isEmpty());
    }

    void closingWindowShowsTodaysFiguresAndCloses()
    {
        ScriptedDialogs dialogs;
        const int id = caixa(HOJE, "aberto", "10.00");
        mensalidade(HOJE, "Sim", "5.50");
        parcelaVenda(HOJE, "Pago", "2.25");
        saida(HOJE, "20.00");
        conta(HOJE, "SIM", "1.00");
        TFormEncerramentoDoCaixa janela;
        janela.show();
        QCOMPARE(janela.lblCaption->text(), QStringLiteral("Encerramento do caixa (O CAIXA ESTA ABERTO)"));
        QCOMPARE(janela.sbOperacaoCaixa->text(), QStringLiteral("Encerrar Caixa"));
        // The opening figure is a line of its own: the lines add up to the total.
        QCOMPARE(janela.edtAbertura->text(), QStringLiteral("10,00"));
        // Without a focus policy the field cannot be reached by Tab or mouse, so the computed
        // figures are not typed over.
        QCOMPARE(janela.edtAbertura->focusPolicy(), Qt::NoFocus);
        QCOMPARE(janela.edtMensalidades->text(), QStringLiteral("5,50"));
        QCOMPARE(janela.edtVendas->text(), QStringLiteral("2,25"));
        QCOMPARE(janela.edtSaidas->text(), QStringLiteral("20,00"));
        QCOMPARE(janela.edtContas->text(), QStringLiteral("1,00"));
        // 10 + 5.50 + 2.25 − (20 + 1) = −3.25. The window shows the shortage, while the closing
        // below stores zero.
        QCOMPARE(janela.edtTotalCaixa->text(), QStringLiteral("-3,25")); // shown as computed
        QCOMPARE(janela.edtTotalCaixa->focusPolicy(), Qt::NoFocus);

        // No: the window closes, nothing is written or logged.
        dialogs.answers << false;
        QTest::mouseClick(janela.sbOperacaoCaixa, Qt::LeftButton);
        QVERIFY(!janela.isVisible());
        QCOMPARE(Linha(id).texto("SITUACAO"), QStringLiteral("aberto"));
        QVERIFY(logs().isEmpty());

        // A second window is needed, because answering no has already closed the first.
        TFormEncerramentoDoCaixa outra;
        outra.show();
        dialogs.answers << true;
        QTest::mouseClick(outra.sbOperacaoCaixa, Qt::LeftButton);
        QVERIFY(!outra.isVisible());
        QCOMPARE(Linha(id).texto("SITUACAO"), QStringLiteral("fechado"));
        QCOMPARE(Linha(id).valor("VALOR_CAIXA_ENCERRAMENTO"), Money()); // never negative once stored
        // The refused attempt left no line, so the list holds only the closing that took place.
        QCOMPARE(logs(), QStringList{QStringLiteral("Encerrou o caixa: 12/03/2025")});
    }

    void closingWindowRefusesAClosedDesk_data()
    {
        QTest::addColumn<QString>("caixas");
        QTest::newRow("closed today") << "0,fechado";
        QTest::newRow("closed yesterday") << "-1,fechado";
        QTest::newRow("never opened") << "";
    }
    void closingWindowRefusesAClosedDesk()
    {
        QFETCH(QString, caixas);
        ScriptedDialogs dialogs;
        // Only the number of days is taken from the entry; the state passed to caixa is "fechado"
        // in both rows that have a desk.
        if (!caixas.isEmpty())
            caixa(HOJE.addDays(caixas.section(QLatin1Char(','), 0, 0).toInt()), "fechado", "10", "10");
        TFormEncerramentoDoCaixa janela;
        janela.show();
        // The refusal comes when the window is built and shown, before any click, and it comes
        // once.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QCOMPARE(dialogs.lastText(), QStringLiteral("O caixa já esta fechado"));
        // The window stays open after the message, but its button is disabled and closing again is
        // impossible.
        QVERIFY(!janela.sbOperacaoCaixa->isEnabled());
        QCOMPARE(janela.sbOperacaoCaixa->text(), QStringLiteral("Iniciar caixa"));
    }

    void closingWindowClosesADeskLeftOpenWithItsOwnDay()
    {
        ScriptedDialogs dialogs;
        const int id = caixa(ONTEM, "aberto", "100.00");
        mensalidade(ONTEM, "Sim", "40.00");
        TFormEncerramentoDoCaixa janela;
        janela.show();
        QCOMPARE(janela.lblCaption->text(), QStringLiteral("Encerramento do caixa (O CAIXA NÃO ENCERRADO)"));
        // The window leaves the movement fields at zero here, so the total stored below comes from
        // the closing and not from what is displayed.
        QCOMPARE(janela.edtMensalidades->valor(), Money()); // no figures for an earlier desk
        dialogs.answers << true;
        QTest::mouseClick(janela.sbOperacaoCaixa, Qt::LeftButton);
        // 100 + 40 = 140, taken from the desk's own day.
        QCOMPARE(Linha(id).valor("VALOR_CAIXA_ENCERRAMENTO"), R("140.00"));
        // The log carries the day on which the closing was done, not the day the desk was opened.
        QCOMPARE(logs(), QStringList{QStringLiteral("Encerrou o caixa: 12/03/2025")});
    }

    void currencyEditReadsWhatPeopleType_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("valor"); // empty: not an amount
        QTest::newRow("comma") << "1234,56"
                               << "1234.56";
        QTest::newRow("grouped") << "1.234,56"
                                 << "1234.56";
        QTest::newRow("with symbol") << "R$ 1.234,5"
                                     << "1234.5";
        // A single point followed by fewer than three digits is a decimal point, so 10.5 stays ten
        // and a half.
        QTest::newRow("point decimal") << "10.5"
                                       << "10.5";
        // With exactly three digits after it the same point groups thousands, and "1.234" is 1234.
        // Both rows are needed to hold this rule in place.
        QTest::newRow("point thousands") << "1.234"
                                         << "1234";
        QTest::newRow("millions") << "1.234.567"
                                  << "1234567";
        QTest::newRow("negative") << "-3,25"
                                  << "-3.25";
        // A blank field is reported as no amount, so callers that want it to mean zero have to
        // decide that themselves.
        QTest::newRow("blank") << ""
                               << "";
        QTest::newRow("letters") << "dez"
                                 << "";
        // One comma starts the decimals, so a second makes the text unreadable as an amount.
        QTest::newRow("two commas") << "1,2,3"
                                    << "";
    }
    void currencyEditReadsWhatPeopleType()
    {
        QFETCH(QString, texto);
        QFETCH(QString, valor);
        Money m;
        // An empty expected value stands for a refusal, in which case the amount itself is not
        // looked at.
        QCOMPARE(TEditMoeda::lerValor(texto, &m), !valor.isEmpty());
        if (!valor.isEmpty())
            QCOMPARE(m, Money::fromString(valor));
        // An amount set and left alone keeps every decimal.
        TEditMoeda e;
        e.setValor(R("0.1234"));
        // The display has two decimals, but valor gives back all four as long as nobody types.
        // Reading the shown text instead would turn 0.1234 into 0.12.
        QCOMPARE(e.text(), QStringLiteral("0,12"));
        QCOMPARE(e.valor(), R("0.1234"));
    }
};

// No screen size is given here, unlike in the tests of the settings windows, because these cases
// do not check whether a window fits the screen.
BRV_TEST_MAIN(TestCaixa)
#include "tst_caixa.moc"
