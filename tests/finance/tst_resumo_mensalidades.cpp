// The instalments' summaries the database keeps: every path that writes
// instalments leaves them equal to the rows (folded or not), the readers
// give the figures the rows give, the daily check finds and mends a drift,
// and two desks writing instalments of one due date never wait for each
// other nor for a fold.
#include "Aplicacao.h"
#include "Classe.Ciclo.Matricula.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Classe.Fluxo.Caixa.h"
#include "Classe.Previsao.Recebimento.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Classe.Relatorio.Mensalidades.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Firebird.h"
#include "Form.Relatorio.Financeiro.h"
#include "Form.Relatorio.Quadro.h"
#include "Operacoes.Mensalidades.h"
#include "Painel.Contadores.h"
#include "Resumo.Mensalidades.h"
#include "Segundo.Plano.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "UClasse.CapturarErro.h"
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace OperacaoMensalidade;

namespace {

const QDate HOJE(2025, 3, 12);

Money R(const char *texto)
{
    bool ok = false;
    const Money m = Money::fromString(QString::fromLatin1(texto), &ok);
    Q_ASSERT(ok);
    return m;
}

// Instalment `id` of enrolment 44 (student 7).
void parcela(int id, const QVariant &vencimento, const QVariant &valor, const char *situacao,
    const QVariant &pagamento = {}, const QVariant &pago = {})
{
    SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, "
                                       "VALOR_PAGO, DATA_PAGAMENTO) "
                                       "values (:id, 7, 'MARIA DA SILVA', 44, 10, :valor, :id, :v, :s, :pago, :dia)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("valor"), valor}, {QStringLiteral("v"), vencimento},
            {QStringLiteral("s"), QString::fromLatin1(situacao)}, {QStringLiteral("pago"), pago},
            {QStringLiteral("dia"), pagamento}});
}

// Instalment `id` of another student (none: a row no student owns).
void parcelaDe(int id, const QVariant &aluno, const QDate &vencimento, const QVariant &valor, const char *situacao)
{
    SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) "
                                       "values (:id, :a, 'OUTRO ALUNO', 45, 10, :valor, 1, :v, :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("a"), aluno}, {QStringLiteral("valor"), valor},
            {QStringLiteral("v"), vencimento}, {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

void responsavel(int id, int aluno, const char *nome)
{
    SqlDataSet::execute(
        QStringLiteral("insert into RESPONSAVEL_ALUNO (ID, NOME, ID_ALUNO, CPF) values (:id, :n, :a, '123.456')"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)}, {QStringLiteral("a"), aluno}});
}

// The figures per (dimension, date, state) as the rows give them ...
QStringList dasParcelas()
{
    return TestDatabase::linhas(QStringLiteral(
        "select 'V', DATA_VENCIMENTO, SITUACAO, count(*), sum(coalesce(VALOR_PARCELA, 0)), "
        "sum(coalesce(VALOR_PAGO, 0)) from MENSALIDADES group by DATA_VENCIMENTO, SITUACAO "
        "union all select 'P', DATA_PAGAMENTO, SITUACAO, count(*), sum(coalesce(VALOR_PARCELA, 0)), "
        "sum(coalesce(VALOR_PAGO, 0)) from MENSALIDADES group by DATA_PAGAMENTO, SITUACAO order by 1, 2, 3"));
}

// ... and as the summary and its deltas not folded yet give them.
QStringList doResumo()
{
    return TestDatabase::linhas(
        QStringLiteral("select DIMENSAO, DATA, SITUACAO, sum(Q), sum(VP), sum(PG) from ("
                       "select DIMENSAO, DATA, SITUACAO, QUANTIDADE as Q, VALOR_PARCELA as VP, VALOR_PAGO as PG "
                       "from MENS_RESUMO union all select DIMENSAO, DATA, SITUACAO, QUANTIDADE, VALOR_PARCELA, "
                       "VALOR_PAGO from MENS_RESUMO_DELTA) group by DIMENSAO, DATA, SITUACAO "
                       "having sum(Q) <> 0 or sum(VP) <> 0 or sum(PG) <> 0 order by 1, 2, 3"));
}

qint64 contar(const QString &sql) { return SqlDataSet::scalar(sql).toLongLong(); }

// The row scan the totals ran before the summaries: count and sum of a
// column over a statement's rows.
std::pair<qint64, Money> varrer(const QString &sql, const QVariantHash &parametros, const char *coluna)
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select count(*), coalesce(sum(%1), 0) from (").arg(QLatin1String(coluna)) + sql
        + QStringLiteral(")"));
    for (auto p = parametros.cbegin(); p != parametros.cend(); ++p)
        ds.setParam(p.key(), p.value());
    ds.open();
    return {ds.field(0).asLargeInt(), ds.field(1).asMoney()};
}

Money somaSql(const QString &sql, const QVariantHash &parametros)
{
    const QVariant v = SqlDataSet::scalar(sql, parametros);
    return v.isNull() ? Money() : v.value<Money>();
}

Pagamento pagamento(int id, const char *valor = "150")
{
    Pagamento p;
    p.idParcela = id;
    p.valorLido = R(valor);
    p.data = HOJE;
    p.horario = QTime(10, 0);
    p.formaPagamento = QStringLiteral("PIX");
    return p;
}

using Trabalho = std::function<void()>;

// One enrolment's instalments: three open ones due on one day (as schools
// set them, one of them next month), one paid, one without a due date or
// value; the desk open today.
void fixture()
{
    Clock::pin(QDateTime(HOJE, QTime(9, 30)));
    Sessao::entrar(3, QStringLiteral("ANA"));
    SqlDataSet::execute(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, SITUACAO, VALOR_INFORMADO) "
                                       "values (1, :h, 'aberto', 100)"),
        {{QStringLiteral("h"), HOJE}});
    SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE) "
                                       "values (44, 7, 'MARIA DA SILVA', 'INGLÊS KIDS')"));
    parcela(901, HOJE, 150, "Nao");
    parcela(902, HOJE, 150, "Nao");
    parcela(903, HOJE.addMonths(1), QVariant::fromValue(R("150.0001")), "Nao");
    parcela(904, HOJE.addMonths(-1), 150, "Sim", HOJE.addDays(-3), 163);
    parcela(905, QVariant(), QVariant(), "Nao");
}

} // namespace

Q_DECLARE_METATYPE(Trabalho)

class TestResumoMensalidades : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        fixture();
    }
    void cleanup()
    {
        Clock::pin({});
        Sessao::encerrar();
    }

    // Each way instalments are written, through the real operation: the
    // summary equals the rows before and after a fold, and the check finds
    // nothing to mend.
    void everyPathKeepsTheSummaryExact_data()
    {
        QTest::addColumn<Trabalho>("trabalho");
        QTest::newRow("enrolment's series generated") << Trabalho([] {
            Database::Transaction t;
            auto e = TClasseEntityMensalidadeMatriculas::New();
            e->getID_ALUNO(7).getID_MATRICULA(44).getNOME_ALUNO(QStringLiteral("MARIA DA SILVA"));
            e->getQUANTIDADE_PARCELAS(6)
                .getVALOR_PARCELA(R("99.9999"))
                .getDATA_VENCIMENTO(QStringLiteral("10/04/2025"))
                .getOBS(QString())
                .gerarParcelas();
            t.commit();
        });
        QTest::newRow("payment with charges") << Trabalho([] {
            Pagamento p = pagamento(901);
            p.juros = R("3");
            p.desconto = R("0.5");
            OperacoesMensalidades::quitar(p);
        });
        QTest::newRow("payment and reversal") << Trabalho([] {
            OperacoesMensalidades::quitar(pagamento(902));
            OperacoesMensalidades::estornar({.idParcela = 902, .origem = Origem::Aluno});
            OperacoesMensalidades::estornar({.idParcela = 904, .origem = Origem::Aluno});
        });
        QTest::newRow("series added, edited, edited in bulk") << Trabalho([] {
            OperacoesMensalidades::adicionar({.idAluno = 7,
                .nomeAluno = QStringLiteral("MARIA DA SILVA"),
                .idMatricula = 44,
                .quantidade = 3,
                .existentes = 5,
                .valor = R("120"),
                .vencimento = QDate(2025, 5, 10)});
            OperacoesMensalidades::editar({.idParcela = 903, .valor = R("80"), .vencimento = HOJE});
            OperacoesMensalidades::editarEmMassa({.idMatricula = 44, .parcelas = {901, 902}, .valor = R("75")});
        });
        QTest::newRow("renegotiation") << Trabalho([] {
            OperacoesMensalidades::renegociar({.idAluno = 7,
                .nomeAluno = QStringLiteral("MARIA DA SILVA"),
                .idMatricula = 44,
                .motivo = QStringLiteral("DESEMPREGO"),
                .parcelas = {901, 902},
                .quantidadeAnterior = 2,
                .valorParcelaAnterior = R("150"),
                .valorTotalAnterior = R("300"),
                .quantidade = 3,
                .valorParcela = R("100"),
                .valorTotal = R("300"),
                .vencimento = QDate(2025, 4, 10)});
        });
        QTest::newRow("enrolment locked: its open instalments change state") << Trabalho([] {
            Database::Transaction t;
            CicloMatricula::trocarParcelas(44, QStringLiteral("Nao"), QStringLiteral("Trancada"), QString());
            t.commit();
        });
        QTest::newRow("plain SQL update and delete") << Trabalho([] {
            SqlDataSet::execute(QStringLiteral(
                "update MENSALIDADES set VALOR_PARCELA = VALOR_PARCELA + 0.0001, DATA_VENCIMENTO = NULL where ID = 901"));
            SqlDataSet::execute(QStringLiteral("update MENSALIDADES set OBS = 'sem efeito' where ID = 902"));
            SqlDataSet::execute(QStringLiteral("delete from MENSALIDADES where ID in (903, 905)"));
        });
    }
    void everyPathKeepsTheSummaryExact()
    {
        QFETCH(Trabalho, trabalho);
        ScriptedDialogs dialogs;
        // Part of the history folded before the change, as in a running school.
        QVERIFY(ResumoMensalidades::dobrar());
        QCOMPARE(doResumo(), dasParcelas());
        const QStringList antes = dasParcelas();
        trabalho();
        QVERIFY(dasParcelas() != antes); // the change moved the figures
        QCOMPARE(doResumo(), dasParcelas());
        QVERIFY(ResumoMensalidades::dobrar());
        QCOMPARE(contar(QStringLiteral("select count(*) from MENS_RESUMO_DELTA")), qint64(0));
        QCOMPARE(doResumo(), dasParcelas());
        const ResumoMensalidades::Conferencia c = ResumoMensalidades::conferir(HOJE);
        QVERIFY(c.feita);
        QCOMPARE(c.divergencias, qint64(0));
    }

    // Every reader gives what the old row scans gave, to the cent, with the
    // summary partly folded: overdue, due today, future, paid in and out of
    // the period, a state in capitals, no due date, no value, a fourth
    // decimal place.
    void theReadersGiveTheRowsFigures()
    {
        parcela(906, HOJE.addDays(-40), QVariant::fromValue(R("89.9999")), "Nao");
        parcela(907, HOJE.addDays(-1), 120, "NAO");
        QVERIFY(ResumoMensalidades::dobrar());
        parcela(908, HOJE.addDays(-1), 130, "Nao");
        parcela(909, QDate(2025, 3, 1), 150, "Sim", QDate(2025, 3, 1), QVariant::fromValue(R("151.2345")));
        parcela(910, QDate(2025, 3, 31), 150, "Sim", QDate(2025, 4, 1), 150);
        parcela(911, HOJE, QVariant(), "Nao");
        // A folded row moved after the fold.
        SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim', VALOR_PAGO = 150, "
                                           "DATA_PAGAMENTO = :h where ID = 906"),
            {{QStringLiteral("h"), HOJE}});
        QVERIFY(contar(QStringLiteral("select count(*) from MENS_RESUMO")) > 0);
        QVERIFY(contar(QStringLiteral("select count(*) from MENS_RESUMO_DELTA")) > 0);

        const QVariantHash hoje{{QStringLiteral("d"), HOJE}};
        const QVariantHash marco{{QStringLiteral("d1"), QDate(2025, 3, 1)}, {QStringLiteral("d2"), QDate(2025, 3, 31)}};

        // The dashboard.
        const TTextosPainel painel = PainelContadores::calcular();
        const qint64 atrasadas = contar(QStringLiteral(
            "select count(*) from MENSALIDADES where DATA_VENCIMENTO < '2025-03-12' and SITUACAO = 'Nao'"));
        QVERIFY(atrasadas > 0);
        QCOMPARE(painel.lblMensalidadeAtrasada,
            QStringLiteral("Há %1 mensalidade(s) atrasada(s)").arg(atrasadas));
        QCOMPARE(painel.lblMensalidadeHoje,
            QStringLiteral("Há %1 mensalidade(s) com vencimento  para hoje")
                .arg(contar(QStringLiteral(
                    "select count(*) from MENSALIDADES where DATA_VENCIMENTO = '2025-03-12' and SITUACAO = 'Nao'"))));

        // The overdue report's and the fee report's totals, each selection
        // against the scan of its own statement.
        // Each total read without touching the instalments (the statements
        // it ran name only the summary's tables).
        const auto semParcelas = [](const std::function<std::pair<qint64, Money>()> &ler) {
            QStringList lidas;
            const auto anterior = Fb::observarSentencas(
                [&lidas](const QString &sql, const QVariantHash &) { lidas << sql; });
            const auto r = ler();
            Fb::observarSentencas(anterior);
            [&] { QVERIFY2(lidas.filter(QStringLiteral("MENSALIDADES")).isEmpty(), qPrintable(lidas.join(u'\n'))); }();
            return r;
        };
        const auto comparar = [&semParcelas](SqlDataSet &ds, const std::function<std::pair<qint64, Money>()> &ler) {
            const auto esperado = varrer(ds.sql(), ds.params(), "VALOR_PARCELA");
            QCOMPARE(semParcelas(ler), esperado);
            QCOMPARE(semParcelas([&ds] {
                return ConsultaRelatorio::totais(ds.sql(), ds.params(), QStringLiteral("VALOR_PARCELA"));
            }),
                esperado);
        };
        auto atr = TEntityRelatorioMensalidadesAtrasadas::New();
        atr->selecionarMensalidadesAtrasadas();
        comparar(atr->dados(), [&atr] { return atr->totais(); });
        atr->selecionarMenalidadesAtrasadaHoje();
        comparar(atr->dados(), [&atr] { return atr->totais(); });
        atr->getDataInicial(QStringLiteral("01/02/2025")).getDataFinal(QStringLiteral("12/04/2025"));
        atr->sqlPesquisaData();
        comparar(atr->dados(), [&atr] { return atr->totais(); });

        auto rel = TEntityRelatorioMensalidades::New();
        const auto totalRel = [&rel] { return ConsultaRelatorio::totais(rel->dados(), QStringLiteral("VALOR_PARCELA")); };
        comparar(rel->dados(), totalRel); // the whole list, as the report opens
        for (const char *s : {"Sim", "Nao", "NAO"}) {
            rel->selecionarMatriculas(QString::fromLatin1(s));
            comparar(rel->dados(), totalRel);
            rel->getDataInicial(QStringLiteral("01/03/2025")).getDataFinal(QStringLiteral("31/03/2025"));
            for (const char *coluna : {"DATA_VENCIMENTO", "DATA_PAGAMENTO"}) {
                rel->getCampo(QString::fromLatin1(coluna)).selecionarMensalidadeSituacaoData(QString::fromLatin1(s));
                comparar(rel->dados(), totalRel);
            }
        }
        for (const char *coluna : {"DATA_VENCIMENTO", "DATA_PAGAMENTO"}) {
            rel->getCampo(QString::fromLatin1(coluna)).sqlPesquisaData();
            comparar(rel->dados(), totalRel);
        }

        // The cash flow and the forecast of March.
        auto fluxo = TClasseEntityFluxoCaixa::New();
        fluxo->getDataInicial(QDate(2025, 3, 1)).getDataFinal(QDate(2025, 3, 31));
        const Money pagasMarco = somaSql(QStringLiteral("select sum(VALOR_PAGO) from MENSALIDADES where "
                                                        "DATA_PAGAMENTO between :d1 and :d2 and SITUACAO = 'Sim'"),
            marco);
        QVERIFY(pagasMarco > Money());
        QCOMPARE(fluxo->somarMensalidades(), pagasMarco.toBrl());
        auto previsao = TClasseEntityPrevisaoRecebimento::New();
        previsao->getDataInicio(QDate(2025, 3, 1)).getDataFim(QDate(2025, 3, 31));
        QCOMPARE(previsao->totalAReceber(),
            somaSql(QStringLiteral("select sum(VALOR_PARCELA) from MENSALIDADES where DATA_VENCIMENTO >= :d1 and "
                                   "DATA_VENCIMENTO <= :d2 and SITUACAO = 'Nao'"),
                marco));
        QCOMPARE(previsao->totalAtrasadas(),
            somaSql(QStringLiteral(
                        "select sum(VALOR_PARCELA) from MENSALIDADES where DATA_VENCIMENTO < :d and SITUACAO = 'Nao'"),
                hoje));
        QCOMPARE(previsao->totalPagas(), pagasMarco);
    }

    // "Mensalidades atrasadas por responsável" counts each instalment once,
    // under the guardian with the lowest ID or under none: Maria (student 7)
    // has two guardians, student 8 one, student 9 none, and one row belongs
    // to no student; there are cancelled, paid, future and undated rows.
    // After each kind of change the window's two totals, overdue and over a
    // period, are its view's own count and sum, read from the summary.
    void theGuardianWindowsTotalsAreItsViewsRows_data()
    {
        QTest::addColumn<Trabalho>("mudanca");
        QTest::newRow("as registered") << Trabalho([] {});
        QTest::newRow("the first of two guardians removed")
            << Trabalho([] { SqlDataSet::execute(QStringLiteral("delete from RESPONSAVEL_ALUNO where ID = 20")); });
        QTest::newRow("a guardian given to the student who had none") << Trabalho([] {
            responsavel(19, 9, "ÍRIS COSTA");
            responsavel(23, 9, "OTÁVIO COSTA");
        });
        QTest::newRow("a guardian moved to another student") << Trabalho([] {
            SqlDataSet::execute(QStringLiteral("update RESPONSAVEL_ALUNO set ID_ALUNO = 9 where ID = 22"));
        });
        QTest::newRow("payments and a reversal") << Trabalho([] {
            OperacoesMensalidades::quitar(pagamento(930, "45.5"));
            OperacoesMensalidades::quitar(pagamento(906, "89.9999"));
            OperacoesMensalidades::estornar({.idParcela = 904, .origem = Origem::Aluno});
        });
        QTest::newRow("cancelled, re-dated and deleted rows") << Trabalho([] {
            SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'CANCELADA' where ID = 920"));
            SqlDataSet::execute(
                QStringLiteral("update MENSALIDADES set DATA_VENCIMENTO = '2025-03-20' where ID = 941"));
            SqlDataSet::execute(QStringLiteral("delete from MENSALIDADES where ID in (940, 906)"));
        });
    }
    void theGuardianWindowsTotalsAreItsViewsRows()
    {
        QFETCH(Trabalho, mudanca);
        ScriptedDialogs dialogs;
        SqlDataSet::execute(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (7, 'MARIA DA SILVA')"));
        SqlDataSet::execute(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (8, 'PEDRO ALVES')"));
        SqlDataSet::execute(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (9, 'LUÍS COSTA')"));
        responsavel(21, 7, "JOSÉ DA SILVA");
        responsavel(20, 7, "CARLA DA SILVA");
        responsavel(22, 8, "ANA ALVES");
        parcela(906, HOJE.addDays(-40), QVariant::fromValue(R("89.9999")), "Nao");
        parcelaDe(920, 8, HOJE.addDays(-20), QVariant::fromValue(R("80.08")), "Nao");
        parcelaDe(921, 8, HOJE.addDays(-20), 80, "CANCELADA");
        parcelaDe(922, 8, HOJE.addDays(-50), 80, "Sim");
        QVERIFY(ResumoMensalidades::dobrar()); // part of it folded, as in a running school
        parcelaDe(930, 9, HOJE.addDays(-1), QVariant::fromValue(R("45.5")), "Nao");
        parcelaDe(931, 9, HOJE.addDays(10), 45, "Nao");
        parcelaDe(940, QVariant(), HOJE.addDays(-2), QVariant::fromValue(R("12.3456")), "Nao");
        parcelaDe(941, 8, HOJE.addDays(-3), QVariant(), "Nao");
        mudanca();
        const qsizetype avisos = dialogs.shown.size(); // the operations' own notices

        TFormRelatorioQuadro j(RelatoriosFinanceiro::mensalidadesPorResponsavel());
        const auto pronta = [] {
            SegundoPlano::aguardar();
            QCoreApplication::processEvents();
        };
        // The window's totals beside the count and sum over its view, and
        // those totals, as the window's own statement asks them, read from
        // the summary alone.
        const auto conferir = [&](const QString &condicao, const QVariantHash &p) {
            const auto [n, soma] =
                varrer(QStringLiteral("select * from REL_MENSALIDADES_CONTATO where ") + condicao, p, "VALOR_PARCELA");
            QVERIFY(n > 0);
            QCOMPARE(j.lblTotalRegistros->text(), QString::number(n));
            QCOMPARE(j.lblTotal->text(), soma.toBrl());
            SqlDataSet &ds = j.consulta().dados();
            QStringList lidas;
            const auto anterior =
                Fb::observarSentencas([&lidas](const QString &sql, const QVariantHash &) { lidas << sql; });
            const auto r = ConsultaRelatorio::totais(ds.sql(), ds.params(), QStringLiteral("VALOR_PARCELA"));
            Fb::observarSentencas(anterior);
            QVERIFY2(lidas.filter(QStringLiteral("MENSALIDADES")).isEmpty(), qPrintable(lidas.join(u'\n')));
            QCOMPARE(r, std::make_pair(n, soma));
        };
        j.show();
        pronta();
        conferir(QStringLiteral("SITUACAO = 'Nao' and DATA_VENCIMENTO < :d"), {{QStringLiteral("d"), HOJE}});
        j.controle<QLineEdit>("edtDataInicial")->setText(QStringLiteral("01/02/2025"));
        j.controle<QLineEdit>("edtDataFinal")->setText(QStringLiteral("31/03/2025"));
        j.controle<QAbstractButton>("sbPesquisarData")->click();
        pronta();
        conferir(QStringLiteral("SITUACAO = 'Nao' and DATA_VENCIMENTO between :d1 and :d2"),
            {{QStringLiteral("d1"), QDate(2025, 2, 1)}, {QStringLiteral("d2"), QDate(2025, 3, 31)}});
        QCOMPARE(dialogs.shown.size(), avisos);
    }

    // A summary that drifted from the rows (a row written while the trigger
    // was off, a figure changed by hand) is found, rebuilt and logged; the
    // check then records the day and finds nothing more.
    void theCheckFindsAndMendsADrift()
    {
        QVERIFY(ResumoMensalidades::dobrar());
        TestDatabase::exec(QStringLiteral("alter trigger MENSALIDADES_RESUMO inactive"));
        parcela(920, HOJE.addDays(-5), 70, "Nao");
        TestDatabase::exec(QStringLiteral("alter trigger MENSALIDADES_RESUMO active"));
        SqlDataSet::execute(QStringLiteral("update MENS_RESUMO set VALOR_PAGO = VALOR_PAGO + 1 where DIMENSAO = 'P' "
                                           "and SITUACAO = 'Sim'"));
        QVERIFY(doResumo() != dasParcelas());
        QVERIFY(!ResumoMensalidades::ultimaConferencia().isValid());

        QFile log(TException::instance().logFile());
        const qint64 inicio = log.exists() ? log.size() : 0;
        const ResumoMensalidades::Conferencia c = ResumoMensalidades::conferir(HOJE);
        QVERIFY(c.feita);
        // The new row's groups (its due date, and no payment date) and the
        // paid group changed by hand.
        QCOMPARE(c.divergencias, qint64(3));
        QCOMPARE(doResumo(), dasParcelas());
        QCOMPARE(ResumoMensalidades::ultimaConferencia(), HOJE);
        QVERIFY(log.open(QIODevice::ReadOnly));
        log.seek(inicio);
        QVERIFY(QString::fromLocal8Bit(log.readAll())
                    .contains(QStringLiteral("Resumo das mensalidades refeito a partir das parcelas: 3 grupo(s)")));
        QCOMPARE(ResumoMensalidades::conferir(HOJE).divergencias, qint64(0));
    }

    // Through the server, as two workstations: the other desk's change of an
    // instalment due today is in flight (its deltas written, not committed)
    // while this desk pays another instalment of the same day: the payment
    // neither waits nor fails. A fold meanwhile takes only what was
    // committed, and a second fold while one holds the summary skips at
    // once. The summary is exact throughout.
    void twoDesksOnOneDueDateNeverMeet()
    {
        QTemporaryDir pasta;
        if (TestDatabase::freshNoServidor(pasta).isEmpty())
            QSKIP("no Firebird server given (scripts/test starts one)");
        fixture();
        ScriptedDialogs dialogs;
        QVERIFY(ResumoMensalidades::dobrar());
        {
            OutraEstacao outra;
            outra.segurar(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim', VALOR_PAGO = 150, "
                                         "DATA_PAGAMENTO = :h where ID = 902"),
                {{QStringLiteral("h"), HOJE}});
            QElapsedTimer relogio;
            relogio.start();
            QCOMPARE(OperacoesMensalidades::quitar(pagamento(901)).valorPago, R("150"));
            QVERIFY2(relogio.elapsed() < 1000, qPrintable(QString::number(relogio.elapsed())));
            relogio.restart();
            QVERIFY(ResumoMensalidades::dobrar());
            QVERIFY2(relogio.elapsed() < 1000, qPrintable(QString::number(relogio.elapsed())));
            QCOMPARE(doResumo(), dasParcelas());
            outra.confirmar();
        }
        QCOMPARE(TestDatabase::linha(QStringLiteral("MENSALIDADES"), 902)[QStringLiteral("SITUACAO")].toString(),
            QStringLiteral("Sim"));
        QCOMPARE(doResumo(), dasParcelas());
        {
            OutraEstacao outra;
            // Another desk folding: the control row held.
            outra.segurar(QStringLiteral("update MENS_RESUMO_CONTROLE set DOBRADO_EM = DOBRADO_EM where ID = 1"));
            QElapsedTimer relogio;
            relogio.start();
            QVERIFY(!ResumoMensalidades::dobrar());
            QVERIFY(!ResumoMensalidades::conferir(HOJE).feita);
            QVERIFY2(relogio.elapsed() < 1000, qPrintable(QString::number(relogio.elapsed())));
            outra.soltar();
        }
        QVERIFY(ResumoMensalidades::dobrar());
        QCOMPARE(contar(QStringLiteral("select count(*) from MENS_RESUMO_DELTA")), qint64(0));
        QCOMPARE(doResumo(), dasParcelas());
        Database::closeThreadConnection();
    }
};

BRV_TEST_MAIN(TestResumoMensalidades)

#include "tst_resumo_mensalidades.moc"
