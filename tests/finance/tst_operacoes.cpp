// The fee and cash operations called as the windows call them, with no
// window: what a payment, a reversal, a new series, an edit and a
// renegotiation write, what each refuses before anything is written, that a
// failure midway keeps nothing, and that the cash desk, locked inside the
// operation, orders a payment and a closing on two workstations.
#include "Aplicacao.h"
#include "Avisos.h"
#include "Classe.Controle.Caixa.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Firebird.h"
#include "Operacoes.Caixa.h"
#include "Operacoes.Mensalidades.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <thread>

using namespace OperacaoMensalidade;

namespace {

const QDate HOJE(2025, 3, 12);
const QString kAlterada = QStringLiteral(
    "ATENÇÃO! Esta mensalidade foi alterada em outro computador. Atualize a pesquisa e tente novamente.");
const QString kCaixaFechado =
    QStringLiteral("ATENÇÃO! Não é possível quitar mensalidades enquanto o caixa estiver fechado");
const QString kCaixaFechadoEstorno =
    QStringLiteral("ATENÇÃO! Não é possível Cancelar um pagamento enquanto o caixa estiver fechado!");
const QString kQuitada = QStringLiteral("Mensalidade quitada com sucesso!!!");
// What a closing holds while it sums: every place on the desk.
const QString kTodasAsVagas = QStringLiteral(
    "execute block as declare i integer = 0; begin while (i < 64) do begin "
    "update or insert into CONTROLE_CAIXA_VAGAS (ID) values (:i) matching (ID); i = i + 1; end end");
const QString kNenhumaQuitar =
    QStringLiteral("ERRO! Não foi possível quitar a mensalidade selecionada. Nenhuma parcela foi selecionada.");

Money R(const char *texto)
{
    bool ok = false;
    const Money m = Money::fromString(QString::fromLatin1(texto), &ok);
    Q_ASSERT(ok);
    return m;
}

Money dinheiro(const QVariant &v)
{
    if (v.isNull())
        return {};
    return v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>() : Money::fromString(v.toString());
}

// Instalment `id` of enrolment 44 (student 7), number `numero`, at 150.
void parcela(int id, const char *situacao = "Nao", int numero = 1, const QDate &vencimento = HOJE)
{
    SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, "
                                       "VALOR_PAGO, DATA_PAGAMENTO, FORMA_PAGAMENTO) "
                                       "values (:id, 7, 'MARIA DA SILVA', 44, 10, 150, :n, :v, :s, :pago, :dia, :forma)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), numero}, {QStringLiteral("v"), vencimento},
            {QStringLiteral("s"), QString::fromLatin1(situacao)},
            {QStringLiteral("pago"), qstrcmp(situacao, "Sim") == 0 ? QVariant(150) : QVariant()},
            {QStringLiteral("dia"), qstrcmp(situacao, "Sim") == 0 ? QVariant(HOJE) : QVariant()},
            {QStringLiteral("forma"), qstrcmp(situacao, "Sim") == 0 ? QVariant(QStringLiteral("PIX")) : QVariant()}});
}

QVariantHash linha(int id) { return TestDatabase::linha(QStringLiteral("MENSALIDADES"), id); }

// "numero:dd/MM:valor:situacao" of enrolment 44's instalments, in order.
QStringList parcelas()
{
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select NUMERO_PARCELA, DATA_VENCIMENTO, VALOR_PARCELA, SITUACAO, QUANTIDADE_PARCELAS "
                             "from MENSALIDADES where ID_MATRICULA = 44 order by NUMERO_PARCELA, ID"));
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << QStringLiteral("%1:%2:%3:%4:%5")
                 .arg(ds.field(0).asString(), ds.field(1).asDate().toString(QStringLiteral("dd/MM")),
                     ds.field(2).asMoney().toBrlNumber(), ds.field(3).asString(), ds.field(4).asString());
    return l;
}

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

QString situacaoCaixa() { return TestDatabase::linha(QStringLiteral("CONTROLE_CAIXA"), 1)[QStringLiteral("SITUACAO")].toString(); }

// A payment of instalment `id` as the quick window sends it: no charges,
// by PIX, today at 10:00.
Pagamento pagamento(int id)
{
    Pagamento p;
    p.idParcela = id;
    p.valorLido = R("150");
    p.data = HOJE;
    p.horario = QTime(10, 0);
    p.formaPagamento = QStringLiteral("PIX");
    return p;
}

// Runs a call that must fail: the boxes it showed and, when it ended in an
// error rather than a silent refusal, the error's text last.
template <class F> QStringList recusada(ScriptedDialogs &dialogs, F &&chamada)
{
    dialogs.clear();
    try {
        chamada();
    } catch (const EAbort &) {
        return dialogs.texts();
    } catch (const Exception &e) {
        return dialogs.texts() << e.message();
    }
    return {QStringLiteral("(not refused)")};
}

} // namespace

class TestOperacoes : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(9, 30)));
        Sessao::entrar(3, QStringLiteral("ANA"));
        SqlDataSet::execute(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, SITUACAO, VALOR_INFORMADO) "
                                           "values (1, :h, 'aberto', 100)"),
            {{QStringLiteral("h"), HOJE}});
        SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE) "
                                           "values (44, 7, 'MARIA DA SILVA', 'INGLÊS KIDS')"));
    }
    void cleanup()
    {
        Clock::pin({});
        Sessao::encerrar();
    }

    // The charges as sent are what is recorded, the amount paid is their
    // sum, the row names the employee, and the log line is worded as the
    // window it came from always worded it.
    void aPaymentRecordsItsCharges_data()
    {
        QTest::addColumn<int>("origem");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("multa");
        QTest::addColumn<QString>("desconto");
        QTest::addColumn<QString>("acrescimo");
        QTest::addColumn<QString>("pago");
        QTest::addColumn<QString>("log");
        QTest::newRow("quick, no charges") << int(Origem::AcessoRapido) << "0" << "0" << "0" << "0" << "150"
                                           << "Quitou a parcela: 901 Matrícula: 44 Aluno: MARIA DA SILVA";
        QTest::newRow("settle, late") << int(Origem::Quitar) << "3.0000" << "10" << "0" << "0" << "163"
                                      << "Quitou a parcela: 901 da Matrícula: 44 Aluno: MARIA DA SILVA";
        QTest::newRow("discount and surcharge") << int(Origem::AcessoRapido) << "0" << "0" << "20.5" << "0.25"
                                                << "129.75"
                                                << "Quitou a parcela: 901 Matrícula: 44 Aluno: MARIA DA SILVA";
        QTest::newRow("to the fourth place") << int(Origem::Aluno) << "0.0001" << "0" << "0" << "0" << "150.0001"
                                             << "Quitou a parcela: 901 Matrícula: 44 Aluno: MARIA DA SILVA";
    }
    void aPaymentRecordsItsCharges()
    {
        QFETCH(int, origem);
        parcela(901);
        ScriptedDialogs dialogs;
        Pagamento p = pagamento(901);
        p.origem = Origem(origem);
        QFETCH(QString, juros);
        QFETCH(QString, multa);
        QFETCH(QString, desconto);
        QFETCH(QString, acrescimo);
        p.juros = Money::fromString(juros);
        p.multa = Money::fromString(multa);
        p.desconto = Money::fromString(desconto);
        p.acrescimo = Money::fromString(acrescimo);
        p.motivoDesconto = QStringLiteral("IRMÃOS");
        p.pagoPor = QStringLiteral("A MÃE");
        const Pago resultado = OperacoesMensalidades::quitar(p);
        QFETCH(QString, pago);
        QCOMPARE(resultado.valorPago, Money::fromString(pago));
        QCOMPARE(resultado.idMatricula, 44);
        const QVariantHash l = linha(901);
        QCOMPARE(l[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Sim"));
        QCOMPARE(dinheiro(l[QStringLiteral("VALOR_PAGO")]), Money::fromString(pago));
        QCOMPARE(dinheiro(l[QStringLiteral("JUROS")]), Money::fromString(juros));
        QCOMPARE(dinheiro(l[QStringLiteral("DESCONTO")]), Money::fromString(desconto));
        QCOMPARE(l[QStringLiteral("DATA_PAGAMENTO")].toDate(), HOJE);
        QCOMPARE(l[QStringLiteral("HORARIO")].toTime(), QTime(10, 0));
        QCOMPARE(l[QStringLiteral("FORMA_PAGAMENTO")].toString(), QStringLiteral("PIX"));
        QCOMPARE(l[QStringLiteral("PAGAMENTO_FEITO_POR")].toString(), QStringLiteral("A MÃE"));
        QCOMPARE(l[QStringLiteral("MOTIVO_DESCONTO")].toString(), QStringLiteral("IRMÃOS"));
        QCOMPARE(l[QStringLiteral("ID_FUNCIONARIO")].toInt(), 3);
        QCOMPARE(l[QStringLiteral("NOME_FUNCIONARIO")].toString(), QStringLiteral("ANA"));
        QFETCH(QString, log);
        QCOMPARE(logs(), QStringList{log});
        QCOMPARE(dialogs.texts(), QStringList{kQuitada});
        QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), Money::fromString(pago));
    }

    // A payment, a reversal or an edit reads its own instalment, not the
    // table: with thousands of other instalments (none paid) it reads a
    // handful of rows, as it does on an empty school.
    void anOperationReadsItsInstalmentOnly_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::newRow("payment") << "quitar";
        QTest::newRow("reversal") << "estornar";
        QTest::newRow("edit") << "editar";
    }
    void anOperationReadsItsInstalmentOnly()
    {
        QFETCH(QString, operacao);
        SqlDataSet::execute(QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 3000) do begin "
            "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
            "NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) values (:i, 8, 'JOAO', 45, 12, 150, 1, current_date, 'Nao'); "
            "i = i + 1; end end"));
        parcela(5001);
        parcela(5002, "Sim");
        // What this connection has read of the instalments so far: a
        // transaction of its own sees the engine's counters as they are now.
        const auto lidas = [] {
            Database::Transaction t;
            const qint64 n = Database::scalar(QStringLiteral(
                "select coalesce(sum(r.MON$RECORD_IDX_READS + r.MON$RECORD_SEQ_READS), 0) from MON$TABLE_STATS s "
                "join MON$RECORD_STATS r on r.MON$STAT_ID = s.MON$RECORD_STAT_ID where s.MON$STAT_GROUP = 1 "
                "and s.MON$TABLE_NAME = 'MENSALIDADES' and s.MON$STAT_ID = (select a.MON$STAT_ID from "
                "MON$ATTACHMENTS a where a.MON$ATTACHMENT_ID = current_connection)"))
                                 .toLongLong();
            t.commit();
            return n;
        };
        ScriptedDialogs dialogs;
        const qint64 antes = lidas();
        if (operacao == QLatin1String("quitar"))
            OperacoesMensalidades::quitar(pagamento(5001));
        else if (operacao == QLatin1String("estornar"))
            OperacoesMensalidades::estornar({.idParcela = 5002});
        else
            OperacoesMensalidades::editar({.idParcela = 5001, .valor = R("160"), .vencimento = HOJE});
        const qint64 lidasNaOperacao = lidas() - antes;
        QVERIFY2(lidasNaOperacao < 50, qPrintable(QStringLiteral("%1 rows read").arg(lidasNaOperacao)));
        // And it did its work.
        const QVariantHash l = linha(operacao == QLatin1String("estornar") ? 5002 : 5001);
        QCOMPARE(l[QStringLiteral("SITUACAO")].toString(),
            operacao == QLatin1String("quitar") ? QStringLiteral("Sim") : QStringLiteral("Nao"));
    }

    // Refused with the window's text, nothing written, nothing logged. The
    // values that cannot be read are refused before any transaction starts:
    // the database's transaction counter moves only by the observer's reads.
    void aPaymentIsRefused_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("semTransacao");
        QTest::newRow("interest not an amount") << "juros" << "ERRO! Informe um valor valido para o campo Juros" << true;
        QTest::newRow("discount not an amount")
            << "desconto" << "ERRO! Informe um valor valido para o campo Desconto" << true;
        QTest::newRow("invalid date") << "data" << "ERRO! Informe um data de pagamento valida" << true;
        QTest::newRow("no payment method") << "forma" << "ERRO! Escolha um forma de pagamento da mensalidade" << true;
        QTest::newRow("invalid time") << "hora" << "ERRO! Informe um horário de pagamento valido" << true;
        QTest::newRow("no instalment chosen") << "id0" << kNenhumaQuitar << false;
        // The id a window read names no row now: another desk removed it.
        QTest::newRow("instalment removed at another desk") << "id999" << kAlterada << false;
        QTest::newRow("paid by another desk") << "paga" << kAlterada << false;
        QTest::newRow("amount changed by another desk") << "valor" << kAlterada << false;
        QTest::newRow("desk closed") << "fechado" << kCaixaFechado << false;
        QTest::newRow("yesterday's desk still open") << "ontem" << kCaixaFechado << false;
        QTest::newRow("no desk ever opened") << "semcaixa" << kCaixaFechado << false;
    }
    void aPaymentIsRefused()
    {
        QFETCH(QString, caso);
        parcela(901);
        Pagamento p = pagamento(901);
        if (caso == QLatin1String("juros"))
            p.juros = std::nullopt;
        if (caso == QLatin1String("desconto"))
            p.desconto = std::nullopt;
        if (caso == QLatin1String("data"))
            p.data = QDate();
        if (caso == QLatin1String("forma"))
            p.formaPagamento.clear();
        if (caso == QLatin1String("hora"))
            p.horario = QTime();
        if (caso == QLatin1String("id0"))
            p.idParcela = 0;
        if (caso == QLatin1String("id999"))
            p.idParcela = 999;
        if (caso == QLatin1String("paga"))
            SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim' where ID = 901"));
        if (caso == QLatin1String("valor"))
            SqlDataSet::execute(QStringLiteral("update MENSALIDADES set VALOR_PARCELA = 160 where ID = 901"));
        if (caso == QLatin1String("fechado"))
            SqlDataSet::execute(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado'"));
        if (caso == QLatin1String("ontem"))
            SqlDataSet::execute(QStringLiteral("update CONTROLE_CAIXA set DATA_ABERTURA = :d"),
                {{QStringLiteral("d"), HOJE.addDays(-1)}});
        if (caso == QLatin1String("semcaixa"))
            SqlDataSet::execute(QStringLiteral("delete from CONTROLE_CAIXA"));
        const QVariantHash antes = linha(901);
        ScriptedDialogs dialogs;
        const quint64 antesDaChamada = Fb::Transacao::iniciadas();
        QFETCH(QString, mensagem);
        QCOMPARE(recusada(dialogs, [&] { OperacoesMensalidades::quitar(p); }), QStringList{mensagem});
        QFETCH(bool, semTransacao);
        if (semTransacao)
            QCOMPARE(Fb::Transacao::iniciadas(), antesDaChamada);
        QVERIFY(!Database::Transaction::active());
        QCOMPARE(linha(901), antes);
        QVERIFY(logs().isEmpty());
    }

    // Impossible amounts in a payment of 150,00: negative charges, a
    // discount above what is due, nothing left to pay, more than a fee can
    // be. Each refused with its field's text before anything is written:
    // the instalment, the day's fee cash and the log stay as they were.
    void aPaymentRefusesImpossibleAmounts_data()
    {
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("multa");
        QTest::addColumn<QString>("desconto");
        QTest::addColumn<QString>("acrescimo");
        QTest::addColumn<QString>("mensagem"); // empty: paid
        const QString juros = QStringLiteral("ERRO! Informe um valor valido para o campo Juros");
        const QString maior =
            QStringLiteral("ERRO! O valor do campo Desconto não pode ser maior do que o valor a ser pago");
        const QString zero = QStringLiteral("ERRO! O campo Valor a ser pago deve ser maior que 0(zero)");
        QTest::newRow("interest -10,00") << "-10"
                                         << "0"
                                         << "0"
                                         << "0" << juros;
        QTest::newRow("fine -0,01") << "0"
                                    << "-0.01"
                                    << "0"
                                    << "0"
                                    << "ERRO! Informe um valor valido para o campo Multa";
        QTest::newRow("discount -5,00") << "0"
                                        << "0"
                                        << "-5"
                                        << "0"
                                        << "ERRO! Informe um valor valido para o campo Desconto";
        QTest::newRow("surcharge -1,00") << "0"
                                         << "0"
                                         << "0"
                                         << "-1"
                                         << "ERRO! Informe um valor valido para o campo acréscimo";
        QTest::newRow("discount 1.000,00") << "0"
                                           << "0"
                                           << "1000"
                                           << "0" << maior;
        QTest::newRow("discount 150,01") << "0"
                                         << "0"
                                         << "150.01"
                                         << "0" << maior;
        QTest::newRow("discount 170,01 with 20,00 of charges") << "10"
                                                               << "5"
                                                               << "170.01"
                                                               << "5" << maior;
        QTest::newRow("discount of all: 0,00 paid") << "0"
                                                    << "0"
                                                    << "150"
                                                    << "0" << zero;
        QTest::newRow("discount of all with charges") << "10"
                                                      << "0"
                                                      << "160"
                                                      << "0" << zero;
        QTest::newRow("interest 92.233.720.368.547,58") << "92233720368547.58"
                                                        << "0"
                                                        << "0"
                                                        << "0" << juros;
        QTest::newRow("paid above 9.999.999,99") << "9999999.99"
                                                 << "0"
                                                 << "0"
                                                 << "0"
                                                 << "ERRO! O campo Valor a ser pago aceita no máximo R$ 9.999.999,99";
        QTest::newRow("discount 149,99: 0,01 paid") << "0"
                                                    << "0"
                                                    << "149.99"
                                                    << "0" << QString();
    }
    void aPaymentRefusesImpossibleAmounts()
    {
        QFETCH(QString, juros);
        QFETCH(QString, multa);
        QFETCH(QString, desconto);
        QFETCH(QString, acrescimo);
        QFETCH(QString, mensagem);
        parcela(901);
        Pagamento p = pagamento(901);
        p.juros = Money::fromString(juros);
        p.multa = Money::fromString(multa);
        p.desconto = Money::fromString(desconto);
        p.acrescimo = Money::fromString(acrescimo);
        const QVariantHash antes = linha(901);
        ScriptedDialogs dialogs;
        if (mensagem.isEmpty()) {
            QCOMPARE(OperacoesMensalidades::quitar(p).valorPago, R("0.01"));
            QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), R("0.01"));
            return;
        }
        QCOMPARE(recusada(dialogs, [&] { OperacoesMensalidades::quitar(p); }), QStringList{mensagem});
        QVERIFY(!Database::Transaction::active());
        QCOMPARE(linha(901), antes);
        QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), Money());
        QVERIFY(logs().isEmpty());
    }

    // A text longer than its column is refused naming the field as the
    // payment windows caption it, never the column.
    void aPaymentRefusesTooLongTextsByTheFieldsCaption_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QString>("mensagem");
        const QString falha = QStringLiteral("ERRO! Não foi possível quitar a mensalidade selecionada. ");
        QTest::newRow("discount reason")
            << "motivoDesconto" << 201 << falha + "ERRO! O campo Motivo do desconto aceita no máximo 200 caracteres.";
        QTest::newRow("surcharge reason")
            << "motivoAcrescimo" << 201 << falha + "ERRO! O campo Motivo do acréscimo aceita no máximo 200 caracteres.";
        QTest::newRow("note") << "obs" << 501 << falha + "ERRO! O campo Observação aceita no máximo 500 caracteres.";
    }
    void aPaymentRefusesTooLongTextsByTheFieldsCaption()
    {
        QFETCH(QString, campo);
        QFETCH(int, tamanho);
        QFETCH(QString, mensagem);
        parcela(901);
        Pagamento p = pagamento(901);
        const QString longo(tamanho, QLatin1Char('A'));
        (campo == QLatin1String("motivoDesconto") ? p.motivoDesconto
                : campo == QLatin1String("motivoAcrescimo") ? p.motivoAcrescimo
                                                              : p.obs) = longo;
        const QVariantHash antes = linha(901);
        ScriptedDialogs dialogs;
        QCOMPARE(recusada(dialogs, [&] { OperacoesMensalidades::quitar(p); }), QStringList{mensagem});
        QCOMPARE(linha(901), antes);
    }

    // Impossible values in the other fee actions: an instalment edited or
    // added below zero or above what a fee can be, a renegotiation to fewer
    // than one or more than 120 instalments (ten years of months) or to
    // instalments of no value, a due date more than ten years away; the
    // opening of the desk with a negative amount counted. Refused with the field's text, no transaction opened,
    // nothing written.
    void otherActionsRefuseImpossibleValues_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QDate>("vencimento");
        const QString valor = QStringLiteral("ERRO! Infomer um valor valido para o campo Valor da parcela");
        const QString contagem = QStringLiteral("ATENÇÃO! Informe em quantas parcelas deseja renegociar (no mínimo 1)");
        const QString porParcela =
            QStringLiteral("ATENÇÃO! Informe o valor de cada nova parcela no campo \"Total por parcela\"");
        const QString soma =
            QStringLiteral("ATENÇÃO! Informe um valor válido no campo \"Soma de todas as parcelas não pagas\"");
        QTest::newRow("edit to -10,00") << "editar"
                                        << "-10" << 0 << valor << HOJE;
        QTest::newRow("edit to 92.233.720.368.547,58") << "editar"
                                                       << "92233720368547.58" << 0 << valor << HOJE;
        QTest::newRow("mass edit to -0,01") << "massa"
                                            << "-0.01" << 0 << valor << HOJE;
        QTest::newRow("add at -5,00") << "adicionar"
                                      << "-5" << 1 << valor << HOJE;
        QTest::newRow("add -1 instalments")
            << "adicionar"
            << "100" << -1 << "ERRO! Informe o número de parcelas maior que 0(zero)" << HOJE;
        QTest::newRow("renegotiate in 0") << "renegociar"
                                          << "300" << 0 << contagem << HOJE;
        QTest::newRow("renegotiate in -2") << "renegociar"
                                           << "300" << -2 << contagem << HOJE;
        QTest::newRow("renegotiate in 1000")
            << "renegociar"
            << "300" << 1000 << "ATENÇÃO! Informe em quantas parcelas deseja renegociar (no máximo 120)" << HOJE;
        QTest::newRow("renegotiate -1.500,00") << "renegociar"
                                               << "-1500" << 3 << soma << HOJE;
        QTest::newRow("renegotiate 0,05 in 10") << "renegociar"
                                                << "0.05" << 10 << porParcela << HOJE;
        QTest::newRow("renegotiate typed at -100,00") << "digitado"
                                                      << "-100" << 3 << porParcela << HOJE;
        QTest::newRow("renegotiate typed at 0,00") << "digitado"
                                                   << "0" << 3 << porParcela << HOJE;
        QTest::newRow("add due in ten years and a day")
            << "adicionar"
            << "100" << 1 << "ERRO! Informe uma data de vencimento valida" << HOJE.addYears(10).addDays(1);
        QTest::newRow("edit due in ten years and a day")
            << "editar"
            << "100" << 0 << "ERRO! Informe uma data valida para o campo Data de vencimento"
            << HOJE.addYears(10).addDays(1);
        QTest::newRow("renegotiate due in ten years and a day")
            << "renegociar"
            << "300" << 3 << "ERRO! Informe uma data de vencimento valida" << HOJE.addYears(10).addDays(1);
        QTest::newRow("open the desk with -50,00 counted")
            << "caixa"
            << "-50" << 0 << "ERRO! Informe um valor valido para o campo Valor informado" << HOJE;
    }
    void otherActionsRefuseImpossibleValues()
    {
        QFETCH(QString, acao);
        QFETCH(QString, valor);
        QFETCH(int, quantidade);
        QFETCH(QString, mensagem);
        parcela(901, "Nao", 1);
        parcela(902, "Nao", 2);
        const Money v = R(qPrintable(valor));
        QFETCH(QDate, vencimento);
        const QStringList antes = parcelas();
        const QString caixaAntes = situacaoCaixa();
        ScriptedDialogs dialogs;
        const quint64 antesDaChamada = Fb::Transacao::iniciadas();
        const auto chamar = [&] {
            if (acao == QLatin1String("editar"))
                OperacoesMensalidades::editar(
                    {.idParcela = 901, .valor = v, .vencimento = vencimento, .obs = QString()});
            else if (acao == QLatin1String("massa"))
                OperacoesMensalidades::editarEmMassa({.idMatricula = 44, .parcelas = {901, 902}, .valor = v});
            else if (acao == QLatin1String("adicionar"))
                OperacoesMensalidades::adicionar({.idAluno = 7,
                    .nomeAluno = QStringLiteral("MARIA DA SILVA"),
                    .idMatricula = 44,
                    .quantidade = quantidade,
                    .existentes = 2,
                    .valor = v,
                    .vencimento = vencimento});
            else if (acao == QLatin1String("caixa"))
                OperacoesCaixa::abrir({.data = HOJE.addDays(1), .hora = QTime(8, 0), .valorInformado = v});
            else
                OperacoesMensalidades::renegociar({.idAluno = 7,
                    .nomeAluno = QStringLiteral("MARIA DA SILVA"),
                    .idMatricula = 44,
                    .motivo = QStringLiteral("DESEMPREGO"),
                    .parcelas = {901, 902},
                    .quantidadeAnterior = 2,
                    .valorParcelaAnterior = R("150"),
                    .valorTotalAnterior = R("300"),
                    .quantidade = quantidade,
                    .valorParcela = v,
                    .valorTotal = acao == QLatin1String("digitado") ? R("300") : v,
                    .valorDigitado = acao == QLatin1String("digitado"),
                    .vencimento = vencimento});
        };
        QCOMPARE(recusada(dialogs, chamar), QStringList{mensagem});
        QCOMPARE(Fb::Transacao::iniciadas(), antesDaChamada);
        QCOMPARE(parcelas(), antes);
        QCOMPARE(situacaoCaixa(), caixaAntes);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from CONTROLE_CAIXA")).toInt(), 1);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from RENEGOCIACAO_MENSALIDADES")).toInt(), 0);
        QVERIFY(logs().isEmpty());
    }

    // Two desks renegotiate the same enrolment at once: the other desk has
    // deleted the open rows and written its own series, not committed yet;
    // this desk's renegotiation waits on it. Once the other commits, this
    // one reads the concurrent-change text and keeps nothing: the debt is
    // replaced once.
    void twoDesksRenegotiateOneEnrolment()
    {
        parcela(901, "Nao", 1);
        parcela(902, "Nao", 2);
        ScriptedDialogs dialogs;
        OutraEstacao outra;
        outra.segurar(QStringLiteral(
            "execute block as begin "
            "delete from MENSALIDADES where ID in (901, 902); "
            "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
            "NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO, OBS) values (950, 7, 'MARIA DA SILVA', 44, 1, 300, 1, "
            "'2025-04-10', 'Nao', 'Parcela renegociada'); "
            "insert into RENEGOCIACAO_MENSALIDADES (ID, MATRICULA, QTDE_PARCELAS_ATUAL) values (50, 44, 1); end"));
        std::thread confirmar([&outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            outra.confirmar();
        });
        const QStringList caixas = recusada(dialogs, [] {
            OperacoesMensalidades::renegociar({.idAluno = 7,
                .nomeAluno = QStringLiteral("MARIA DA SILVA"),
                .idMatricula = 44,
                .motivo = QStringLiteral("DESEMPREGO"),
                .parcelas = {901, 902},
                .quantidadeAnterior = 2,
                .valorParcelaAnterior = R("150"),
                .valorTotalAnterior = R("300"),
                .quantidade = 3,
                .valorTotal = R("300"),
                .vencimento = QDate(2025, 4, 10)});
        });
        confirmar.join();
        QCOMPARE(caixas, QStringList{kAlterada});
        QCOMPARE(parcelas(), QStringList{"1:10/04:300,00:Nao:1"});
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from RENEGOCIACAO_MENSALIDADES")).toInt(), 1);
    }

    // A payment of an instalment another desk renegotiated away after this
    // window read it: the renegotiation committed before the payment reads
    // the row, or still open while the payment waits on its lock and
    // committed then. Either way the payment reads the concurrent-change
    // text (never "nothing selected"), pays nothing and logs nothing; a
    // renegotiation that rolls back leaves the payment to go through.
    void aPaymentOfAnInstalmentRenegotiatedAway_data()
    {
        QTest::addColumn<QString>("quando");
        QTest::addColumn<QString>("mensagem"); // empty: paid
        QTest::newRow("committed before the payment reads") << "antes" << kAlterada;
        QTest::newRow("committed while the payment waits") << "durante" << kAlterada;
        QTest::newRow("rolled back while the payment waits") << "desfeita" << QString();
    }
    void aPaymentOfAnInstalmentRenegotiatedAway()
    {
        QFETCH(QString, quando);
        QFETCH(QString, mensagem);
        parcela(901, "Nao", 1);
        parcela(902, "Nao", 2);
        ScriptedDialogs dialogs;
        // What the payment window read: 901 open at 150,00.
        const Pagamento p = pagamento(901);
        OutraEstacao outra;
        std::thread termina;
        if (quando == QLatin1String("antes")) {
            OperacoesMensalidades::renegociar({.idAluno = 7,
                .nomeAluno = QStringLiteral("MARIA DA SILVA"),
                .idMatricula = 44,
                .motivo = QStringLiteral("DESEMPREGO"),
                .parcelas = {901, 902},
                .quantidadeAnterior = 2,
                .valorParcelaAnterior = R("150"),
                .valorTotalAnterior = R("300"),
                .quantidade = 1,
                .valorTotal = R("300"),
                .vencimento = HOJE.addMonths(1)});
            QVERIFY(linha(901).isEmpty());
            dialogs.clear();
            SqlDataSet::execute(QStringLiteral("delete from LOG_EVENTOS"));
        } else {
            outra.segurar(QStringLiteral(
                "execute block as begin "
                "delete from MENSALIDADES where ID in (901, 902); "
                "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
                "NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) values (950, 7, 'MARIA DA SILVA', 44, 1, 300, 1, "
                "'2025-04-12', 'Nao'); end"));
            termina = std::thread([&outra, quando] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                if (quando == QLatin1String("durante"))
                    outra.confirmar();
                else
                    outra.soltar();
            });
        }
        const QStringList caixas = recusada(dialogs, [&p] { OperacoesMensalidades::quitar(p); });
        if (termina.joinable())
            termina.join();
        if (mensagem.isEmpty()) {
            QCOMPARE(caixas, QStringList{"(not refused)"});
            QCOMPARE(linha(901)[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Sim"));
            QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), R("150"));
            return;
        }
        QCOMPARE(caixas, QStringList{mensagem});
        QVERIFY(linha(901).isEmpty());
        QVERIFY(logs().isEmpty());
        QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), Money());
        QVERIFY(!Database::Transaction::active());
    }

    // A payment whose log line cannot be written is not kept either.
    void aPaymentAndItsLogLineAreOneOperation()
    {
        parcela(901);
        TestDatabase::exec(QStringLiteral("create exception SEM_LOG 'registro de eventos indisponível'"));
        TestDatabase::exec(QStringLiteral(
            "create trigger LOG_RECUSADO for LOG_EVENTOS before insert as begin exception SEM_LOG; end"));
        ScriptedDialogs dialogs;
        const QStringList caixas = recusada(dialogs, [] { OperacoesMensalidades::quitar(pagamento(901)); });
        QVERIFY2(caixas.join(QLatin1Char('\n')).contains(QStringLiteral("registro de eventos indisponível")),
            qPrintable(caixas.join(QLatin1Char('\n'))));
        QVERIFY(!caixas.contains(kQuitada));
        QCOMPARE(linha(901)[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Nao"));
        QVERIFY(linha(901)[QStringLiteral("VALOR_PAGO")].isNull());
    }

    // Open windows hear of a payment once it is committed, and of a
    // refused one never.
    void aPaymentIsAnnouncedAfterItsCommit()
    {
        parcela(901);
        parcela(902);
        ScriptedDialogs dialogs;
        QSignalSpy mensalidades(&Avisos::instancia(), &Avisos::mensalidadesMudaram);
        QSignalSpy caixa(&Avisos::instancia(), &Avisos::caixaMudou);
        int noCommit = -1;
        const QMetaObject::Connection ouvinte = QObject::connect(&Avisos::instancia(), &Avisos::mensalidadesMudaram,
            this, [&noCommit] { noCommit = Database::Transaction::active() ? 1 : 0; });
        OperacoesMensalidades::quitar(pagamento(901));
        QCOMPARE(mensalidades.count(), 1);
        QCOMPARE(mensalidades.first().first().toInt(), 44);
        QCOMPARE(caixa.count(), 1);
        QObject::disconnect(ouvinte);
        QCOMPARE(noCommit, 0);
        SqlDataSet::execute(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado'"));
        QCOMPARE(recusada(dialogs, [] { OperacoesMensalidades::quitar(pagamento(902)); }), QStringList{kCaixaFechado});
        QCOMPARE(mensalidades.count(), 1);
        QCOMPARE(caixa.count(), 1);
    }

    // A reversal empties the payment and logs in the window's words; it
    // needs today's desk open and the row still paid.
    void aReversal_data()
    {
        QTest::addColumn<int>("origem");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("resultado"); // the log line, or the refusal
        QTest::newRow("student window") << int(Origem::Aluno) << ""
                                        << "Estornou o pagamento da parcela: 901 Matrícula: 44 Aluno: MARIA DA SILVA";
        QTest::newRow("settle window") << int(Origem::Quitar) << ""
                                       << "Cancelou o pagamento da parcela: 901 da Matrícula: 44 Aluno: MARIA DA SILVA";
        QTest::newRow("payment list") << int(Origem::Lista) << ""
                                      << "Cancelou o pagamento da parcela : 901 Matrícula: 44 Aluno: MARIA DA SILVA";
        QTest::newRow("desk closed") << int(Origem::Aluno) << "fechado" << kCaixaFechadoEstorno;
        QTest::newRow("reversed by another desk") << int(Origem::Aluno) << "aberta" << kAlterada;
        QTest::newRow("instalment removed at another desk") << int(Origem::Aluno) << "id999" << kAlterada;
    }
    void aReversal()
    {
        QFETCH(int, origem);
        QFETCH(QString, caso);
        QFETCH(QString, resultado);
        parcela(901, "Sim");
        if (caso == QLatin1String("fechado"))
            SqlDataSet::execute(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado'"));
        if (caso == QLatin1String("aberta"))
            SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'Nao' where ID = 901"));
        const Estorno pedido{.idParcela = caso == QLatin1String("id999") ? 999 : 901, .origem = Origem(origem)};
        ScriptedDialogs dialogs;
        if (!caso.isEmpty()) {
            const QVariantHash antes = linha(901);
            QCOMPARE(recusada(dialogs, [&] { OperacoesMensalidades::estornar(pedido); }), QStringList{resultado});
            QCOMPARE(linha(901), antes);
            QVERIFY(logs().isEmpty());
            return;
        }
        OperacoesMensalidades::estornar(pedido);
        const QVariantHash l = linha(901);
        QCOMPARE(l[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Nao"));
        QCOMPARE(dinheiro(l[QStringLiteral("VALOR_PAGO")]), Money());
        QVERIFY(l[QStringLiteral("DATA_PAGAMENTO")].isNull());
        QCOMPARE(l[QStringLiteral("FORMA_PAGAMENTO")].toString(), QString());
        QCOMPARE(logs(), QStringList{resultado});
        QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), Money());
    }

    // A series goes on after the instalments there are, a calendar month
    // apart; a count below one, an amount or a date that cannot be read and
    // an unknown enrolment are refused before anything is written.
    void addingASeries_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("matricula");
        QTest::addColumn<bool>("valorLido");
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<QString>("mensagem"); // empty: added
        QTest::newRow("three after two") << 3 << 44 << true << QDate(2025, 1, 31) << "";
        QTest::newRow("count 0") << 0 << 44 << true << HOJE << "ERRO! Informe o número de parcelas maior que 0(zero)";
        QTest::newRow("count -2") << -2 << 44 << true << HOJE
                                  << "ERRO! Informe o número de parcelas maior que 0(zero)";
        QTest::newRow("amount unread") << 1 << 44 << false << HOJE
                                       << "ERRO! Infomer um valor valido para o campo Valor da parcela";
        QTest::newRow("invalid date") << 1 << 44 << true << QDate() << "ERRO! Informe uma data de vencimento valida";
        QTest::newRow("unknown enrolment") << 1 << 45 << true << HOJE
                                           << "ERRO! Nenhuma matricula foi localizado para a parcela";
        // No longer series than anywhere else in the system.
        for (int n : {361, 100000})
            QTest::addRow("count %d", n) << n << 44 << true << HOJE
                                         << "ERRO! O campo Quantidade de parcelas aceita no máximo 360 parcelas.";
    }
    void addingASeries()
    {
        QFETCH(int, quantidade);
        QFETCH(int, matricula);
        QFETCH(bool, valorLido);
        QFETCH(QDate, vencimento);
        QFETCH(QString, mensagem);
        parcela(901, "Sim", 1);
        parcela(902, "Nao", 2);
        const QStringList antes = parcelas();
        Serie s{.idAluno = 7,
            .nomeAluno = QStringLiteral("MARIA DA SILVA"),
            .idMatricula = matricula,
            .quantidade = quantidade,
            .existentes = 2,
            .valor = valorLido ? Valor(R("99.90")) : std::nullopt,
            .vencimento = vencimento,
            .obs = QStringLiteral("MATERIAL")};
        ScriptedDialogs dialogs;
        if (!mensagem.isEmpty()) {
            QCOMPARE(recusada(dialogs, [&] { OperacoesMensalidades::adicionar(s); }), QStringList{mensagem});
            QCOMPARE(parcelas(), antes);
            QVERIFY(logs().isEmpty());
            return;
        }
        OperacoesMensalidades::adicionar(s);
        QCOMPARE(parcelas(),
            (QStringList{"1:12/03:150,00:Sim:10", "2:12/03:150,00:Nao:10", "3:31/01:99,90:Nao:5",
                "4:28/02:99,90:Nao:5", "5:28/03:99,90:Nao:5"}));
        QCOMPARE(logs(), QStringList{QStringLiteral("Adicionou 3 parcelas para a matrícula: 44 Aluno:MARIA DA SILVA")});
    }

    // A failure on a later row of a series, of a mass edit or of a
    // renegotiation undoes the rows written before it: nothing is kept.
    void aFailureAfterTheFirstRowKeepsNothing_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("series") << "serie";
        QTest::newRow("mass edit") << "massa";
        QTest::newRow("renegotiation") << "renegociacao";
    }
    void aFailureAfterTheFirstRowKeepsNothing()
    {
        QFETCH(QString, acao);
        for (int n = 1; n <= 3; ++n)
            parcela(900 + n, "Nao", n);
        TestDatabase::exec(QStringLiteral("create exception SEGUNDA 'segunda linha recusada'"));
        // The second row the action writes: number 5 of a series added after
        // 3, number 2 of the edited ones, number 2 of the new series (the
        // renegotiation deletes the listed rows first).
        TestDatabase::exec(QStringLiteral(
            "create trigger SEGUNDA_RECUSADA for MENSALIDADES before insert or update as begin "
            "if ((inserting and new.NUMERO_PARCELA in (2, 5)) or (updating and new.NUMERO_PARCELA = 2)) "
            "then exception SEGUNDA; end"));
        const QStringList antes = parcelas();
        const int renegociacoes = SqlDataSet::scalar(QStringLiteral("select count(*) from RENEGOCIACAO_MENSALIDADES")).toInt();
        ScriptedDialogs dialogs;
        const auto chamar = [&] {
            if (acao == QLatin1String("serie"))
                OperacoesMensalidades::adicionar({.idAluno = 7,
                    .nomeAluno = QStringLiteral("MARIA DA SILVA"),
                    .idMatricula = 44,
                    .quantidade = 3,
                    .existentes = 3,
                    .valor = R("150"),
                    .vencimento = HOJE});
            else if (acao == QLatin1String("massa"))
                OperacoesMensalidades::editarEmMassa(
                    {.idMatricula = 44, .parcelas = {901, 902, 903}, .valor = R("175.5"), .obs = QStringLiteral("X")});
            else
                OperacoesMensalidades::renegociar({.idAluno = 7,
                    .nomeAluno = QStringLiteral("MARIA DA SILVA"),
                    .idMatricula = 44,
                    .motivo = QStringLiteral("DESEMPREGO"),
                    .parcelas = {901, 902, 903},
                    .quantidadeAnterior = 3,
                    .valorParcelaAnterior = R("150"),
                    .valorTotalAnterior = R("450"),
                    .quantidade = 4,
                    .valorParcela = R("112.5"),
                    .valorTotal = R("450"),
                    .vencimento = HOJE});
        };
        const QStringList caixas = recusada(dialogs, chamar);
        QCOMPARE(caixas.size(), 1);
        QVERIFY2(caixas.first().contains(QStringLiteral("segunda linha recusada")), qPrintable(caixas.first()));
        QCOMPARE(parcelas(), antes);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from RENEGOCIACAO_MENSALIDADES")).toInt(),
            renegociacoes);
        QVERIFY(logs().isEmpty());
    }

    // One instalment's edit: an open one takes amount, date and note; a paid
    // one is left alone; a mass edit changes the open ones among those sent.
    void editing()
    {
        parcela(901, "Nao", 1);
        parcela(902, "Sim", 2);
        parcela(903, "Nao", 3);
        parcela(904, "Nao", 4);
        ScriptedDialogs dialogs;
        OperacoesMensalidades::editar(
            {.idParcela = 901, .valor = R("99.9"), .vencimento = QDate(2025, 4, 1), .obs = QStringLiteral("AJUSTE")});
        OperacoesMensalidades::editar(
            {.idParcela = 902, .valor = R("1"), .vencimento = QDate(2025, 4, 1), .obs = QStringLiteral("AJUSTE")});
        OperacoesMensalidades::editarEmMassa(
            {.idMatricula = 44, .parcelas = {902, 903}, .valor = R("175.5"), .obs = QStringLiteral("REAJUSTE")});
        QCOMPARE(parcelas(),
            (QStringList{"1:01/04:99,90:Nao:10", "2:12/03:150,00:Sim:10", "3:12/03:175,50:Nao:10",
                "4:12/03:150,00:Nao:10"}));
        QCOMPARE(linha(901)[QStringLiteral("OBS")].toString(), QStringLiteral("AJUSTE"));
        QCOMPARE(linha(903)[QStringLiteral("OBS")].toString(), QStringLiteral("REAJUSTE"));
        QCOMPARE(logs(),
            (QStringList{"Alterou a parcela: 901 do aluno 7 | Matricula: 44 | MARIA DA SILVA",
                "Alterou os dados da parcelas do aluno 7 | Matricula: 44 | MARIA DA SILVA"}));
        QCOMPARE(recusada(dialogs,
                     [] {
                         OperacoesMensalidades::editar(
                             {.idParcela = 904, .valor = std::nullopt, .vencimento = HOJE, .obs = QString()});
                     }),
            QStringList{"ERRO! Infomer um valor valido para o campo Valor da parcela"});
    }

    // The listed open instalments are replaced by the new series and the
    // record is kept; one of them paid at another desk meanwhile stops all.
    void aRenegotiation_data()
    {
        QTest::addColumn<bool>("pagaNoMeioTempo");
        QTest::newRow("as listed") << false;
        QTest::newRow("one paid meanwhile") << true;
    }
    void aRenegotiation()
    {
        QFETCH(bool, pagaNoMeioTempo);
        parcela(901, "Sim", 1);
        parcela(902, "Nao", 2);
        parcela(903, "Nao", 3);
        if (pagaNoMeioTempo)
            SqlDataSet::execute(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim' where ID = 903"));
        const QStringList antes = parcelas();
        ScriptedDialogs dialogs;
        const auto chamar = [] {
            OperacoesMensalidades::renegociar({.idAluno = 7,
                .nomeAluno = QStringLiteral("MARIA DA SILVA"),
                .idMatricula = 44,
                .motivo = QStringLiteral("DESEMPREGO"),
                .parcelas = {902, 903},
                .quantidadeAnterior = 2,
                .valorParcelaAnterior = R("150"),
                .valorTotalAnterior = R("300"),
                .quantidade = 3,
                .valorParcela = R("100"),
                .valorTotal = R("300"),
                .vencimento = QDate(2025, 4, 10)});
        };
        if (pagaNoMeioTempo) {
            QCOMPARE(recusada(dialogs, chamar), QStringList{kAlterada});
            QCOMPARE(parcelas(), antes);
            QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from RENEGOCIACAO_MENSALIDADES")).toInt(), 0);
            return;
        }
        chamar();
        QCOMPARE(parcelas(),
            (QStringList{"1:10/04:100,00:Nao:3", "1:12/03:150,00:Sim:10", "2:10/05:100,00:Nao:3",
                "3:10/06:100,00:Nao:3"}));
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from RENEGOCIACAO_MENSALIDADES")).toInt(), 1);
    }

    // Two workstations: a closing in flight on the other one (its desk row
    // written and every place on the desk held, not yet committed) makes
    // this payment wait; once it commits, the payment finds the desk closed
    // and stores nothing. A payment in flight there (its place held, its
    // instalment written) makes this closing wait, and the closing counts it.
    void aPaymentAndAClosingOnTwoDesksRunInTurn_data()
    {
        QTest::addColumn<bool>("fechamentoPrimeiro");
        QTest::newRow("closing first") << true;
        QTest::newRow("payment first") << false;
    }
    void aPaymentAndAClosingOnTwoDesksRunInTurn()
    {
        QFETCH(bool, fechamentoPrimeiro);
        parcela(901);
        parcela(902);
        ScriptedDialogs dialogs;
        OutraEstacao outra;
        if (fechamentoPrimeiro) {
            outra.segurar(QStringLiteral("update CONTROLE_CAIXA set SITUACAO = 'fechado', VALOR_CAIXA_ENCERRAMENTO = 100 "
                                         "where ID = 1"));
            outra.segurar(kTodasAsVagas);
        } else {
            // The other desk's payment: a place on the desk, then the row.
            outra.segurar(QStringLiteral("update or insert into CONTROLE_CAIXA_VAGAS (ID) values (5) matching (ID)"));
            outra.segurar(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim', VALOR_PAGO = 150, "
                                         "DATA_PAGAMENTO = :d where ID = 902"),
                {{QStringLiteral("d"), HOJE}});
        }
        std::thread confirma([&outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            outra.confirmar();
        });
        QElapsedTimer relogio;
        relogio.start();
        if (fechamentoPrimeiro) {
            QCOMPARE(recusada(dialogs, [] { OperacoesMensalidades::quitar(pagamento(901)); }),
                QStringList{kCaixaFechado});
        } else {
            OperacoesCaixa::encerrar();
        }
        const qint64 esperou = relogio.elapsed();
        confirma.join();
        QVERIFY2(esperou >= 300, qPrintable(QString::number(esperou)));
        if (fechamentoPrimeiro) {
            QCOMPARE(linha(901)[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Nao"));
            QVERIFY(logs().isEmpty());
        } else {
            const QVariantHash caixa = TestDatabase::linha(QStringLiteral("CONTROLE_CAIXA"), 1);
            QCOMPARE(caixa[QStringLiteral("SITUACAO")].toString(), QStringLiteral("fechado"));
            QCOMPARE(dinheiro(caixa[QStringLiteral("VALOR_CAIXA_ENCERRAMENTO")]), R("250"));
            QCOMPARE(logs(), QStringList{QStringLiteral("Encerrou o caixa: 12/03/2025")});
        }
    }

    // Payments on two desks do not wait for each other: the other desk's
    // payment holds its place on the desk and its instalment, this one pays
    // at once. A closing that never lets the places go ends this payment in
    // the clear message after the wait.
    void paymentsOnTwoDesksDoNotWait()
    {
        parcela(901);
        parcela(902);
        ScriptedDialogs dialogs;
        OutraEstacao outra;
        // A place this desk's next payment does not draw (they go in turn from 1).
        outra.segurar(QStringLiteral("update or insert into CONTROLE_CAIXA_VAGAS (ID) values (40) matching (ID)"));
        outra.segurar(QStringLiteral("update MENSALIDADES set SITUACAO = 'Sim', VALOR_PAGO = 150, DATA_PAGAMENTO = :d "
                                     "where ID = 902"),
            {{QStringLiteral("d"), HOJE}});
        QElapsedTimer relogio;
        relogio.start();
        OperacoesMensalidades::quitar(pagamento(901));
        const qint64 esperou = relogio.elapsed();
        QVERIFY2(esperou < 1000, qPrintable(QString::number(esperou)));
        QCOMPARE(linha(901)[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Sim"));
        QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), R("150"));
        outra.confirmar();
        QCOMPARE(TClasseEntityContrleCaixa::New()->somarMensalidades(), R("300"));

        parcela(903);
        outra.segurar(kTodasAsVagas);
        QCOMPARE(recusada(dialogs, [] { OperacoesMensalidades::quitar(pagamento(903)); }),
            QStringList{EConcorrencia().message()});
        outra.soltar();
        QCOMPARE(linha(903)[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Nao"));
    }

    // The closing: refused on a desk already closed; the reopening only on
    // today's closed desk; each with its log line.
    void closingAndReopening()
    {
        ScriptedDialogs dialogs;
        OperacoesCaixa::encerrar();
        QCOMPARE(situacaoCaixa(), QStringLiteral("fechado"));
        QCOMPARE(recusada(dialogs, [] { OperacoesCaixa::encerrar(); }), QStringList{"O caixa já esta fechado"});
        OperacoesCaixa::reabrir();
        QCOMPARE(situacaoCaixa(), QStringLiteral("aberto"));
        QCOMPARE(recusada(dialogs, [] { OperacoesCaixa::reabrir(); }),
            QStringList{"ATENÇÃO! O caixa de hoje já foi aberto em outro computador."});
        QCOMPARE(logs(), (QStringList{"Encerrou o caixa: 12/03/2025", "Reabriu o caixa anterior"}));
    }
};

BRV_TEST_MAIN(TestOperacoes)
#include "tst_operacoes.moc"
