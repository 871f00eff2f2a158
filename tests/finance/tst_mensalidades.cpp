// Instalments: series and their due dates, appending, all-or-nothing
// writing, payment and reversal, changes, the last-instalment check, and the
// late-charge rule on the fee settings.
#include "Aplicacao.h"
#include "Sessao.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Clock.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Database.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Factory.h"
#include "Firebird.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include "Routes.h"
#include "Rotas.Matriculas.h"
#include "TestSupport.h"
#include "UClasse.Encargos.Atraso.h"
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Pinned as today by init. A payment without a date is stored on this day, and the late-charge
// rows count their days back from it: 45 days late means due on 26/01/2025.
const QDate HOJE(2025, 3, 12);

Money reais(const char *texto)
{
    // Literals use a decimal point, as in "150.00". Where assertions are compiled in, a literal
    // that does not parse stops the program, so a mistyped expectation cannot pass for some other
    // amount.
    bool ok = false;
    const Money m = Money::fromString(QString::fromLatin1(texto), &ok);
    Q_ASSERT(ok);
    return m;
}

// A series of an enrolment of student 7, from its first due date.
std::shared_ptr<iCadastroMatriculaParcelas> gerar(
    int matricula, int quantidade, const QString &primeiro, int deslocamento = 0)
{
    // Despite their names the get... methods take a value and set it, each returning the entity
    // for the next call. gerarParcelas() then writes the series, so on return the rows are in the
    // database; a refusal or failure leaves as EAbort and the caller gets no entity.
    auto e = TClasseEntityMensalidadeMatriculas::New();
    e->getID_ALUNO(7)
        .getNOME_ALUNO(QStringLiteral("MARIA DA SILVA"))
        .getID_MATRICULA(matricula)
        .getQUANTIDADE_PARCELAS(quantidade)
        .getVALOR_PARCELA(reais("150.00"))
        .getDATA_VENCIMENTO(primeiro)
        .getOBS(QStringLiteral("MENSALIDADE"));
    // Zero means no offset and is not passed on, because the setter refuses the number 0. With 5
    // the first instalment becomes number 6.
    if (deslocamento)
        e->getNUMERO_PARCELA(deslocamento);
    e->gerarParcelas();
    return e;
}

// "numero:vencimento:quantidade" of an enrolment's instalments, by number.
QStringList parcelas(int matricula)
{
    SqlDataSet ds;
    // Ordering by number makes the list comparable as a whole. The second of twelve instalments,
    // for instance, reads "2:28/02/2025:12", so one QCOMPARE checks numbering, dates and stored
    // count together.
    ds.setSQL(QStringLiteral("select NUMERO_PARCELA, DATA_VENCIMENTO, QUANTIDADE_PARCELAS from MENSALIDADES "
                             "where ID_MATRICULA = :m order by NUMERO_PARCELA"));
    ds.setParam(QStringLiteral("m"), matricula);
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << QStringLiteral("%1:%2:%3")
                 .arg(ds.field(0).asInteger())
                 .arg(ds.field(1).asDate().toString(QStringLiteral("dd/MM/yyyy")))
                 .arg(ds.field(2).asInteger());
    return l;
}

// Reads the table and not the entity's list, so the checks see what was really stored. An empty
// hash means that the row is gone.
QVariantHash linha(int id) { return TestDatabase::linha(QStringLiteral("MENSALIDADES"), id); }

int contar(const QString &sql = QStringLiteral("select count(*) from MENSALIDADES"))
{
    return SqlDataSet::scalar(sql).toInt();
}

// An instalment put in directly (ids from 900 on, clear of the sequence's).
void parcela(int id, int matricula, const char *situacao, const QDate &vencimento = QDate(2025, 1, 10))
{
    // :id fills NUMERO_PARCELA as well as ID, so row 900 is also instalment number 900. The amount
    // is fixed at 150, and no payment data is written even when the situation is "Sim".
    SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                       "VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) "
                                       "values (:id, 7, 'MARIA', :m, 150, :id, :v, :s)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("m"), matricula}, {QStringLiteral("v"), vencimento},
            {QStringLiteral("s"), QString::fromLatin1(situacao)}});
}

// The payment window's controls.
struct Pagamento : QWidget
{
    // Has to stay the first member: members are initialised in the order they are declared, and
    // each control below adds itself to this layout.
    QVBoxLayout *colunas = new QVBoxLayout(this);
    template <class E> E *controle(const QString &texto)
    {
        auto *e = new E(this);
        e->setText(texto);
        colunas->addWidget(e);
        return e;
    }
    // The mask is set before the text, so the text passes through it. A blank masked date is not
    // an empty string: text() still gives the separators, "//".
    QLineEdit *mascara(const QString &mascara, const QString &texto)
    {
        auto *e = controle<QLineEdit>(QString());
        e->setInputMask(mascara);
        e->setText(texto);
        return e;
    }
    // The sample amounts fit together: on an instalment of 150,00, interest 3,00 + fine 10,00 −
    // discount 1,50 + surcharge 0,75 gives 162,25, the text of valorPago.
    TEditMoeda *juros = controle<TEditMoeda>(QStringLiteral("3,00"));
    TEditMoeda *multa = controle<TEditMoeda>(QStringLiteral("10,00"));
    TEditMoeda *desconto = controle<TEditMoeda>(QStringLiteral("1,50"));
    TEditMoeda *acrescimo = controle<TEditMoeda>(QStringLiteral("0,75"));
    QLineEdit *motivoDesconto = controle<QLineEdit>(QStringLiteral("PONTUALIDADE"));
    QLineEdit *motivoAcrescimo = controle<QLineEdit>(QStringLiteral("TAXA DO CARTÃO"));
    TEditMoeda *valorPago = controle<TEditMoeda>(QStringLiteral("162,25"));
    // Blank by default, which makes a payment fall on today; a test that wants another day sets
    // the text first.
    QLineEdit *dataPagamento = mascara(QStringLiteral("99/99/9999"), QString());
    QLineEdit *horario = mascara(QStringLiteral("99:99:99"), QStringLiteral("14:30:05"));
    // Index 0 is the empty choice, which the setter refuses. The default is index 1, PIX, so an
    // untouched Pagamento can be paid.
    QComboBox *forma = [this] {
        auto *c = new QComboBox(this);
        c->addItems({QString(), QStringLiteral("PIX"), QStringLiteral("DINHEIRO")});
        c->setCurrentIndex(1);
        colunas->addWidget(c);
        return c;
    }();
    QLineEdit *pagoPor = controle<QLineEdit>(QStringLiteral("JOÃO DA SILVA"));
    QLineEdit *obs = controle<QLineEdit>(QStringLiteral("PAGO NO BALCÃO"));
};

// The payment window's setters in its order, then the payment.
void quitar(iCadastroMatriculaParcelas &e, Pagamento &p)
{
    // The entity must be in edit state, or quitarParcela() refuses the payment. The setters read
    // their controls and throw on a bad value, so the chain ends there and the payment is not
    // reached.
    e.getJUROS(p.juros)
        .getMULTA(p.multa)
        .getDESCONTO(p.desconto)
        .getACRESCIMO(p.acrescimo)
        .getMOTIVO_DESCONTO(p.motivoDesconto)
        .getMOTIVO_ACRESCIMO(p.motivoAcrescimo)
        .getVALOR_PAGO(p.valorPago)
        .getDATA_PAGAMENTO(p.dataPagamento)
        .getFORMA_PAGAMENTO(p.forma)
        .getHORARIO(p.horario)
        .getPAGAMENTO_FEITO_POR(p.pagoPor)
        .getOBS(p.obs)
        .quitarParcela();
}

// A routes object that records what it is asked to open.
class RotasGravadas : public iRoutes
{
public:
    bool comFinalizar = true; // whether the finalise dialog is part of the program
    // Grows together with matriculas, one entry per abrir(), so the same index in both gives a
    // route and its enrolment.
    QStringList abertas;
    QList<int> matriculas;

    void abrir(const QString &rota, const QVariantHash &argumentos) override
    {
        // Records the request and opens nothing, so no window waits for an answer. Arguments
        // without an enrolment are noted as 0.
        abertas << rota;
        matriculas << argumentos.value(ArgumentoMatricula).toInt();
    }
    bool construida(const QString &rota) const override
    {
        // Says yes to the finalise dialog alone, and not even to that when comFinalizar is false;
        // the entity is expected to ask before it puts its question to the user.
        return comFinalizar && rota == QLatin1String("form_FinalizarAlunoAcessoRapido");
    }
};

using Setter = std::function<void(iCadastroMatriculaParcelas &, Pagamento &, const QString &, QWidget *&)>;

// The setters that refuse, by name; each tells the control it reads.
const QHash<QString, Setter> &setters()
{
    // Builds a Setter from a pointer to a member and not from a control, because the table below
    // is made once while each data row has a Pagamento of its own. The result sets the wrong text,
    // reports the control through c and then calls the entity.
    auto moeda = [](TEditMoeda *Pagamento::*campo, auto chamar) {
        return [campo, chamar](iCadastroMatriculaParcelas &e, Pagamento &p, const QString &t, QWidget *&c) {
            (p.*campo)->setText(t);
            // Assigned before the call: the setter is expected to throw, and nothing after it
            // would run.
            c = p.*campo;
            chamar(e, p.*campo);
        };
    };
    // The same for plain line edits. Those with a mask keep it, so the text set here may come out
    // with the separators alone, as with a blank time.
    auto edit = [](QLineEdit *Pagamento::*campo, auto chamar) {
        return [campo, chamar](iCadastroMatriculaParcelas &e, Pagamento &p, const QString &t, QWidget *&c) {
            (p.*campo)->setText(t);
            c = p.*campo;
            chamar(e, p.*campo);
        };
    };
    // Static, so it is built on the first call and shared from then on. The entries that take a
    // plain value leave the control pointer alone; the test reads a null pointer as "the focus
    // must not move".
    static const QHash<QString, Setter> s{
        {QStringLiteral("ID_ALUNO"), [](auto &e, auto &, const QString &t, QWidget *&) { e.getID_ALUNO(t.toInt()); }},
        {QStringLiteral("NOME_ALUNO"), [](auto &e, auto &, const QString &t, QWidget *&) { e.getNOME_ALUNO(t); }},
        {QStringLiteral("ID_MATRICULA"),
            [](auto &e, auto &, const QString &t, QWidget *&) { e.getID_MATRICULA(t.toInt()); }},
        {QStringLiteral("NUMERO_PARCELA"),
            [](auto &e, auto &, const QString &t, QWidget *&) { e.getNUMERO_PARCELA(t.toInt()); }},
        {QStringLiteral("DATA_VENCIMENTO"),
            [](auto &e, auto &, const QString &t, QWidget *&) { e.getDATA_VENCIMENTO(t); }},
        {QStringLiteral("JUROS"), moeda(&Pagamento::juros, [](auto &e, auto *c) { e.getJUROS(c); })},
        {QStringLiteral("MULTA"), moeda(&Pagamento::multa, [](auto &e, auto *c) { e.getMULTA(c); })},
        {QStringLiteral("DESCONTO"), moeda(&Pagamento::desconto, [](auto &e, auto *c) { e.getDESCONTO(c); })},
        {QStringLiteral("ACRESCIMO"), moeda(&Pagamento::acrescimo, [](auto &e, auto *c) { e.getACRESCIMO(c); })},
        {QStringLiteral("VALOR_PAGO"), moeda(&Pagamento::valorPago, [](auto &e, auto *c) { e.getVALOR_PAGO(c); })},
        {QStringLiteral("DATA_PAGAMENTO"),
            edit(&Pagamento::dataPagamento, [](auto &e, auto *c) { e.getDATA_PAGAMENTO(c); })},
        {QStringLiteral("HORARIO"), edit(&Pagamento::horario, [](auto &e, auto *c) { e.getHORARIO(c); })},
        {QStringLiteral("FORMA_PAGAMENTO"),
            [](auto &e, Pagamento &p, const QString &, QWidget *&c) {
                // The row's text is not used here: the empty first item of the combo is the wrong
                // input.
                p.forma->setCurrentIndex(0);
                c = p.forma;
                e.getFORMA_PAGAMENTO(p.forma);
            }},
    };
    return s;
}

} // namespace

// The tests work on the entities directly. They create one with New(), fill it through its
// setters, run an operation and then read the tables themselves. Pagamento and RotasGravadas take
// the place of the payment window and of the program's routes.
class TestMensalidades : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(9, 30)));
        // Employee 3, ANA, is the one that payments and full saves are expected to record.
        Sessao::entrar(3, QStringLiteral("ANA"));
    }
    void cleanup()
    {
        Clock::pin({});
        // lastInstalmentCheck registers a recording routes object; this puts the TRoutes factory
        // in its place after each test, passed or failed.
        Rotas::registrar(&TRoutes::New);
    }

    // Each due date is one calendar month after the previous one: a day the
    // month lacks becomes its last day and stays so.
    void seriesDueDates_data()
    {
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("deslocamento");
        QTest::addColumn<QStringList>("esperado");
        // 31/01 gives 28/02, and because each date is counted from the one before, the later ones
        // stay on the 28th up to December instead of going back to the 31st.
        QTest::newRow("12 from 31/01/2025")
            << "31/01/2025" << 12 << 0
            << QStringList{"1:31/01/2025:12", "2:28/02/2025:12", "3:28/03/2025:12", "4:28/04/2025:12",
                   "5:28/05/2025:12", "6:28/06/2025:12", "7:28/07/2025:12", "8:28/08/2025:12", "9:28/09/2025:12",
                   "10:28/10/2025:12", "11:28/11/2025:12", "12:28/12/2025:12"};
        // April has 30 days, so 31/03 becomes 30/04. May does have a 31st, but it is counted from
        // 30/04 and gets 30/05.
        QTest::newRow("31/03 to 30/04 and 30/05")
            << "31/03/2025" << 3 << 0 << QStringList{"1:31/03/2025:3", "2:30/04/2025:3", "3:30/05/2025:3"};
        // 2024 has a 29/02, so the day drops from 30 to 29, and March then keeps the 29.
        QTest::newRow("30/01 in a leap year keeps 29")
            << "30/01/2024" << 3 << 0 << QStringList{"1:30/01/2024:3", "2:29/02/2024:3", "3:29/03/2024:3"};
        QTest::newRow("one instalment") << "10/04/2025" << 1 << 0 << QStringList{"1:10/04/2025:1"};
        // The offset set through getNUMERO_PARCELA moves the numbers to 6 and 7, while the stored
        // count stays 2. gerarParcelas(10), used for appending, differs here: it adds the 10 to
        // the count as well.
        QTest::newRow("numbered after an offset")
            << "10/04/2025" << 2 << 5 << QStringList{"6:10/04/2025:2", "7:10/05/2025:2"};
    }
    void seriesDueDates()
    {
        QFETCH(QString, primeiro);
        QFETCH(int, quantidade);
        QFETCH(int, deslocamento);
        QFETCH(QStringList, esperado);
        ScriptedDialogs dialogs;
        parcela(900, 5, "Sim"); // a paid instalment in the list before
        // Enrolment 1 is apart from the paid row's enrolment 5, so parcelas(1) sees the new series
        // and nothing else.
        auto e = gerar(1, quantidade, primeiro, deslocamento);
        QCOMPARE(parcelas(1), esperado);
        QVERIFY(dialogs.shown.isEmpty());
        // The list holds the new series alone.
        QCOMPARE(e->dados().recordCount(), quantidade);
        // A new instalment is open, with nothing paid.
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = 1 and "
                                       "SITUACAO = 'Nao' and VALOR_PARCELA = 150 and ID_ALUNO = 7 and "
                                       "NOME_ALUNO = 'MARIA DA SILVA' and OBS = 'MENSALIDADE' and VALOR_PAGO is null "
                                       "and DATA_PAGAMENTO is null and ID_FUNCIONARIO is null")),
            quantidade);
    }

    void aCountOfZeroOrBelowWritesNothing_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
    }
    void aCountOfZeroOrBelowWritesNothing()
    {
        QFETCH(int, quantidade);
        ScriptedDialogs dialogs;
        parcela(900, 5, "Sim");
        auto e = gerar(1, quantidade, QStringLiteral("10/04/2025"));
        // Although nothing is written, the entity's list no longer holds the paid instalments: row
        // 900 is in the table but not in the list.
        QVERIFY(e->dados().isEmpty());
        e->gerarParcelas(10);
        // The one row left is the paid instalment put in above; both forms of gerarParcelas, plain
        // and appending, have added nothing.
        QCOMPARE(contar(), 1);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A series needs its enrolment and its first due date: without them it
    // is refused with the setters' own texts and writes nothing.
    void aSeriesWithoutEnrolmentOrFirstDueDateIsRefused_data()
    {
        QTest::addColumn<bool>("comMatricula");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no enrolment") << false << "ERRO! Nenhuma matricula foi localizado para a parcela";
        QTest::newRow("no first due date") << true << "ERRO! Informe uma data de vencimento valida";
    }
    void aSeriesWithoutEnrolmentOrFirstDueDateIsRefused()
    {
        QFETCH(bool, comMatricula);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        auto e = TClasseEntityMensalidadeMatriculas::New();
        // Count and amount are given in both data rows, and then one of the two needed values, so
        // each refusal has a single cause.
        e->getQUANTIDADE_PARCELAS(3).getVALOR_PARCELA(reais("150"));
        if (comMatricula)
            e->getID_MATRICULA(1);
        else
            e->getDATA_VENCIMENTO(QStringLiteral("10/04/2025"));
        QVERIFY_THROWS_EXCEPTION(EAbort, e->gerarParcelas());
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        // The appending form makes the same check and raises as well, so the count of rows below
        // covers both calls.
        QVERIFY_THROWS_EXCEPTION(EAbort, e->gerarParcelas(2));
        QCOMPARE(contar(), 0);
    }

    // Added after the ten an enrolment has: numbered 11 on, each counting
    // 13; the ten keep their 10.
    void appendingAfterTheExistingInstalments()
    {
        ScriptedDialogs dialogs;
        gerar(1, 10, QStringLiteral("10/01/2025"));
        auto e = TClasseEntityMensalidadeMatriculas::New();
        e->getID_ALUNO(7)
            .getNOME_ALUNO(QStringLiteral("MARIA DA SILVA"))
            .getID_MATRICULA(1)
            .getQUANTIDADE_PARCELAS(3)
            .getVALOR_PARCELA(reais("150.00"))
            .getDATA_VENCIMENTO(QStringLiteral("31/01/2026"))
            .gerarParcelas(10);
        const QStringList todas = parcelas(1);
        QCOMPARE(todas.size(), 13);
        for (int i = 0; i < 10; ++i)
            QVERIFY2(todas.at(i).endsWith(QLatin1String(":10")), qPrintable(todas.at(i)));
        // The stored count is the offset plus the new ones, 10 + 3 = 13. The dates run from the
        // new first due date and not from the last existing instalment: 31/01/2026 gives 28/02 and
        // then 28/03.
        QCOMPARE(todas.mid(10), (QStringList{"11:31/01/2026:13", "12:28/02/2026:13", "13:28/03/2026:13"}));
    }

    // A failure anywhere in a series keeps none of it: on its own, or inside
    // the caller's operation (the enrolment save), which then keeps nothing.
    void aSeriesIsWrittenWholeOrNotAtAll()
    {
        ScriptedDialogs dialogs;
        // The trigger refuses the instalment with number 3, so a series from number 1 fails after
        // two rows have gone in. That is what lets the checks tell a rollback from a series that
        // never began.
        TestDatabase::exec(QStringLiteral("create exception E_TERCEIRA 'Terceira parcela recusada'"));
        TestDatabase::exec(QStringLiteral("create trigger TR_TERCEIRA for MENSALIDADES before insert as "
                                          "begin if (new.NUMERO_PARCELA = 3) then exception E_TERCEIRA; end"));
        // Declared out here because it has to outlive the inner transaction at the end, where its
        // list is checked after the rollback.
        std::shared_ptr<iCadastroMatriculaParcelas> e;
        QVERIFY_THROWS_EXCEPTION(EAbort, gerar(1, 5, QStringLiteral("10/04/2025")));
        // One message for the whole series. It joins the entity's own opening with the text of the
        // database error, as the checks below show.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        QVERIFY(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível salvar as informações. ")));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("Terceira parcela recusada")));
        QCOMPARE(contar(), 0);

        // Appending fails the same way, with its own text; the rows there stay.
        gerar(2, 2, QStringLiteral("10/04/2025"));
        dialogs.clear();
        auto mais = TClasseEntityMensalidadeMatriculas::New();
        // Enrolment 2 has two instalments, but the offset given is 1, so the new ones are numbered
        // 2 and 3: the first goes in and the second meets the trigger. The two old rows must
        // remain, and the new number 2 must be gone.
        mais->getID_MATRICULA(2).getQUANTIDADE_PARCELAS(2).getDATA_VENCIMENTO(QStringLiteral("10/06/2025"));
        QVERIFY_THROWS_EXCEPTION(EAbort, mais->gerarParcelas(1));
        QVERIFY(dialogs.lastText().startsWith(
            QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ")));
        QCOMPARE(parcelas(2), (QStringList{"1:10/04/2025:2", "2:10/05/2025:2"}));
        // What was written of it is gone from the list too, which is left browsing.
        QVERIFY(mais->dados().isEmpty());
        QCOMPARE(mais->dados().state(), DataSet::State::Browse);

        // Inside the caller's operation: the enrolment row goes with it.
        dialogs.clear();
        try {
            // The series runs inside this outer transaction. When gerar() throws, commit() is
            // skipped and leaving the scope undoes the MATRICULA row too. QFAIL catches the case
            // in which no exception comes.
            Database::Transaction operacao;
            SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, NOME_ALUNO) values (3, 'MARIA')"));
            gerar(3, 4, QStringLiteral("10/04/2025"));
            operacao.commit();
            QFAIL("the series must fail");
        } catch (const EAbort &) { }
        // The failure is reported once, by the series itself; passing through the outer operation
        // adds no second message.
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA")), 0);
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = 3")), 0);

        // A series that went in but whose operation then fails is not kept either.
        TestDatabase::exec(QStringLiteral("drop trigger TR_TERCEIRA"));
        {
            // Left without commit(), so it rolls back at the closing brace. Inside it the two rows
            // can be counted; afterwards they are gone. The entity's own call had succeeded, yet
            // its list must follow the outcome of the outer operation: empty, and in Browse state.
            Database::Transaction operacao;
            e = gerar(4, 2, QStringLiteral("10/04/2025"));
            QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = 4")), 2);
        }
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = 4")), 0);
        QCOMPARE(e->dados().state(), DataSet::State::Browse);
        QVERIFY(e->dados().isEmpty());
    }

    void aFailingIdProcedureWritesNothing()
    {
        ScriptedDialogs dialogs;
        // The instalments take their IDs from this procedure, so without it not even the first row
        // can be written. The message is expected to name it, since it carries the database's own
        // error text.
        TestDatabase::exec(QStringLiteral("drop procedure SP_GEN_MENSALIDADES_ID"));
        QVERIFY_THROWS_EXCEPTION(EAbort, gerar(1, 3, QStringLiteral("10/04/2025")));
        QVERIFY(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível salvar as informações. ")));
        QVERIFY(dialogs.lastText().contains(QStringLiteral("SP_GEN_MENSALIDADES_ID")));
        QCOMPARE(contar(), 0);
    }

    // Paying writes what the window gave, today when no date was given, the
    // employee signed in; reversing clears it all but the time of payment.
    void payWithAndWithoutADateThenReverse()
    {
        ScriptedDialogs dialogs;
        gerar(1, 2, QStringLiteral("10/02/2025"));
        auto e = TClasseEntityMensalidadeMatriculas::New();
        // Field and value describe a search, and sqlPesquisaEstatica() runs it, which fills the
        // list with the two instalments of enrolment 1.
        e->getCampo(QStringLiteral("ID_MATRICULA")).getValor(QStringLiteral("1")).sqlPesquisaEstatica();
        // Sorted by number, so that the first row is instalment 1 and a later next() leads to
        // instalment 2.
        e->ordenarGrid(QStringLiteral("NUMERO_PARCELA"));
        const int primeira = e->dados().fieldByName(QStringLiteral("ID")).asInteger();
        Pagamento p;

        // Not chosen (not in edit state): refused, nothing written.
        QVERIFY_THROWS_EXCEPTION(EAbort, quitar(*e, p));
        QCOMPARE(dialogs.lastText(),
            QStringLiteral("ERRO! Não foi possível quitar a mensalidade selecionada. "
                           "Nenhuma parcela foi selecionada."));
        QCOMPARE(linha(primeira)[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Nao"));

        dialogs.clear();
        // Puts the current row in edit state, which quitarParcela() demands; the attempt above was
        // refused for want of it.
        e->editar();
        quitar(*e, p);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Mensalidade quitada com sucesso!!!")});
        QVariantHash r = linha(primeira);
        QCOMPARE(r[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Sim"));
        // The date control was left blank, so the pinned today is stored.
        QCOMPARE(r[QStringLiteral("DATA_PAGAMENTO")].toDate(), HOJE);
        QCOMPARE(r[QStringLiteral("HORARIO")].toTime(), QTime(14, 30, 5));
        QCOMPARE(r[QStringLiteral("JUROS")].value<Money>(), reais("3"));
        QCOMPARE(r[QStringLiteral("MULTA")].value<Money>(), reais("10"));
        QCOMPARE(r[QStringLiteral("DESCONTO")].value<Money>(), reais("1.5"));
        QCOMPARE(r[QStringLiteral("ACRESCIMO")].value<Money>(), reais("0.75"));
        QCOMPARE(r[QStringLiteral("VALOR_PAGO")].value<Money>(), reais("162.25"));
        QCOMPARE(r[QStringLiteral("MOTIVO_DESCONTO")].toString(), QStringLiteral("PONTUALIDADE"));
        QCOMPARE(r[QStringLiteral("MOTIVO_ACRESCIMO")].toString(), QStringLiteral("TAXA DO CARTÃO"));
        QCOMPARE(r[QStringLiteral("FORMA_PAGAMENTO")].toString(), QStringLiteral("PIX"));
        QCOMPARE(r[QStringLiteral("PAGAMENTO_FEITO_POR")].toString(), QStringLiteral("JOÃO DA SILVA"));
        QCOMPARE(r[QStringLiteral("OBS")].toString(), QStringLiteral("PAGO NO BALCÃO"));
        // The employee comes from the session and not from a control: init signed in number 3.
        QCOMPARE(r[QStringLiteral("ID_FUNCIONARIO")].toInt(), 3);
        QCOMPARE(r[QStringLiteral("NOME_FUNCIONARIO")].toString(), QStringLiteral("ANA"));

        // The second, paid on the date typed.
        e->dados().next();
        const int segunda = e->dados().fieldByName(QStringLiteral("ID")).asInteger();
        QVERIFY(segunda != primeira);
        p.dataPagamento->setText(QStringLiteral("05/03/2025"));
        // The edit state is for the current row, so editar() is called again after the move to the
        // second instalment.
        e->editar();
        quitar(*e, p);
        QCOMPARE(linha(segunda)[QStringLiteral("DATA_PAGAMENTO")].toDate(), QDate(2025, 3, 5));

        // Reversing the first.
        dialogs.clear();
        // The reversal acts on the current row, so the list goes back to the first. It needs no
        // editar() beforehand, unlike a payment.
        e->dados().first();
        e->estornarParcela();
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("O pagamento da parcela foi cancelado / estornado com sucesso!!!")});
        r = linha(primeira);
        QCOMPARE(r[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Nao"));
        // A reversal clears in three ways: amounts become 0, texts become empty, and the payment
        // date and the employee become NULL. The isNull checks keep these apart, since a null
        // value would also read as zero or as an empty text.
        for (const char *c : {"JUROS", "MULTA", "DESCONTO", "ACRESCIMO", "VALOR_PAGO"})
            QVERIFY2(!r[QString::fromLatin1(c)].isNull() && r[QString::fromLatin1(c)].value<Money>().isZero(), c);
        for (const char *c : {"MOTIVO_DESCONTO", "MOTIVO_ACRESCIMO", "FORMA_PAGAMENTO", "PAGAMENTO_FEITO_POR", "OBS"})
            QVERIFY2(!r[QString::fromLatin1(c)].isNull() && r[QString::fromLatin1(c)].toString().isEmpty(), c);
        for (const char *c : {"DATA_PAGAMENTO", "ID_FUNCIONARIO", "NOME_FUNCIONARIO"})
            QVERIFY2(r[QString::fromLatin1(c)].isNull(), c);
        QCOMPARE(r[QStringLiteral("HORARIO")].toTime(), QTime(14, 30, 5));
        // The other paid instalment of the same enrolment is left as it was.
        QCOMPARE(linha(segunda)[QStringLiteral("SITUACAO")].toString(), QStringLiteral("Sim"));
    }

    void settersRefuseWithTheirText_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // The student's ID and name are refused with the same text, so it is kept once for both
        // rows.
        const QString aluno = QStringLiteral("ERRO! Nenhum aluno foi localizado para a parcela");
        QTest::newRow("no student id") << "ID_ALUNO"
                                       << "0" << aluno;
        QTest::newRow("no student name") << "NOME_ALUNO"
                                         << "" << aluno;
        QTest::newRow("no enrolment") << "ID_MATRICULA"
                                      << "0"
                                      << "ERRO! Nenhuma matricula foi localizado para a parcela";
        QTest::newRow("number 0") << "NUMERO_PARCELA"
                                  << "0"
                                  << "ERRO! Informe o número de parcelas maior que 0(zero)";
        // The text has the form of a date but names a day that February does not have, so a check
        // of the form alone would let it through.
        QTest::newRow("due 31/02") << "DATA_VENCIMENTO"
                                   << "31/02/2025"
                                   << "ERRO! Informe uma data de vencimento valida";
        QTest::newRow("interest 12,3,4") << "JUROS"
                                         << "12,3,4"
                                         << "ERRO! Informe um valor valido para o campo Juros";
        // An empty amount is refused and not read as zero; a payment without a fine has to say 0.
        QTest::newRow("fine empty") << "MULTA"
                                    << ""
                                    << "ERRO! Informe um valor valido para o campo Multa";
        QTest::newRow("discount text") << "DESCONTO"
                                       << "dez"
                                       << "ERRO! Informe um valor valido para o campo Desconto";
        QTest::newRow("surcharge 1,2,3") << "ACRESCIMO"
                                         << "1,2,3"
                                         << "ERRO! Informe um valor valido para o campo acréscimo";
        QTest::newRow("paid empty") << "VALOR_PAGO"
                                    << ""
                                    << "ERRO! Informe um valor valido para o campo Valor a ser pago";
        QTest::newRow("payment 31/02") << "DATA_PAGAMENTO"
                                       << "31/02/2025"
                                       << "ERRO! Informe um data de pagamento valida";
        QTest::newRow("time blank") << "HORARIO"
                                    << ""
                                    << "ERRO! Informe um horário de pagamento valido";
        // The mask asks for digits and nothing more, so 25 gets past it; checking the hour is left
        // to the setter.
        QTest::newRow("time 25:00:00") << "HORARIO"
                                       << "25:00:00"
                                       << "ERRO! Informe um horário de pagamento valido";
        QTest::newRow("no payment method") << "FORMA_PAGAMENTO"
                                           << ""
                                           << "ERRO! Escolha um forma de pagamento da mensalidade";
    }
    void settersRefuseWithTheirText()
    {
        QFETCH(QString, setter);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        Pagamento p;
        // QApplication::focusWidget() needs an active window, so the controls are really shown and
        // the window is waited for before the focus is checked.
        p.show();
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        // The focus starts on obs, whose setter is not in the table, so a refusal that moves the
        // focus can be told from one that does not.
        p.obs->setFocus();
        auto e = TClasseEntityMensalidadeMatriculas::New();
        QWidget *controle = nullptr;
        QVERIFY_THROWS_EXCEPTION(EAbort, setters()[setter](*e, p, texto, controle));
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        // A setter that reads a control must put the focus on it. One that takes a plain value has
        // left controle null, and the focus has to stay on obs.
        QCOMPARE(QApplication::focusWidget(), controle ? controle : p.obs);
    }

    // A change of amount and due date is written only when both read right.
    void changingAnInstalment()
    {
        ScriptedDialogs dialogs;
        gerar(1, 1, QStringLiteral("10/04/2025"));
        auto e = TClasseEntityMensalidadeMatriculas::New();
        e->getCampo(QStringLiteral("ID_MATRICULA")).getValor(QStringLiteral("1")).sqlPesquisaEstatica();
        const int id = e->dados().fieldByName(QStringLiteral("ID")).asInteger();
        // Reads the stored row again at each call and puts amount, due date and note in one text,
        // so a change that reached the entity's list but not the table would not pass.
        auto valorEVencimento = [&] {
            const QVariantHash r = linha(id);
            return QStringLiteral("%1 %2 %3")
                .arg(r[QStringLiteral("VALOR_PARCELA")].value<Money>().toBrlNumber(),
                    r[QStringLiteral("DATA_VENCIMENTO")].toDate().toString(QStringLiteral("dd/MM/yyyy")),
                    r[QStringLiteral("OBS")].toString());
        };
        // These refusals do not throw, unlike those of the setters: the message is shown and the
        // call returns. The entity stays in edit state, so the next two editarParcela() calls need
        // no new editar().
        e->editar().editarParcela(QStringLiteral("12,3,4"), QStringLiteral("15/05/2025"), QStringLiteral("X"));
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Infomer um valor valido para o campo Valor da parcela"));
        e->editarParcela(QStringLiteral("175,50"), QStringLiteral("31/02/2025"), QStringLiteral("X"));
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe uma data valida para o campo Data de vencimento"));
        QCOMPARE(valorEVencimento(), QStringLiteral("150,00 10/04/2025 MENSALIDADE"));

        e->editarParcela(QStringLiteral("175,50"), QStringLiteral("15/05/2025"), QStringLiteral("AJUSTE"));
        QCOMPARE(dialogs.lastText(), QStringLiteral("Parcela alterada com sucesso!!!"));
        QCOMPARE(valorEVencimento(), QStringLiteral("175,50 15/05/2025 AJUSTE"));

        // Amount and note only: no message (the caller tells of the batch).
        dialogs.clear();
        // This form takes no due date, so the 15/05/2025 from the change before must still be
        // there. The successful change above is followed by a new editar().
        e->editar().editarParcela(QStringLiteral("99,90"), QStringLiteral("RENEGOCIADA"));
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(valorEVencimento(), QStringLiteral("99,90 15/05/2025 RENEGOCIADA"));
    }

    // With no open instalment left ("CANCELADA" is not open) the payment
    // windows offer to finalise the enrolment, where the program has the
    // finalise dialog.
    void lastInstalmentCheck_data()
    {
        // situacoes gives one instalment of enrolment 44 per entry, and comFinalizar and resposta
        // set the scene; pergunta and abre say whether the question is expected and whether the
        // finalise route is then opened.
        QTest::addColumn<QStringList>("situacoes");
        QTest::addColumn<bool>("comFinalizar");
        QTest::addColumn<bool>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("abre");
        QTest::newRow("only CANCELADA left, yes") << QStringList{"Sim", "CANCELADA"} << true << true << true << true;
        QTest::newRow("all paid, no") << QStringList{"Sim", "Sim"} << true << false << true << false;
        // One open instalment is enough to keep the question away; resposta plays no part in this
        // row.
        QTest::newRow("one still open") << QStringList{"Sim", "Nao"} << true << true << false << false;
        // Everything is paid, but the routes object says that the dialog is not part of the
        // program, so the user is not even asked.
        QTest::newRow("no finalise dialog") << QStringList{"Sim"} << false << true << false << false;
    }
    void lastInstalmentCheck()
    {
        QFETCH(QStringList, situacoes);
        QFETCH(bool, comFinalizar);
        QFETCH(bool, resposta);
        QFETCH(bool, pergunta);
        QFETCH(bool, abre);
        ScriptedDialogs dialogs;
        auto rotas = std::make_shared<RotasGravadas>();
        rotas->comFinalizar = comFinalizar;
        // The factory hands out the same object at each call, so the test can read from rotas what
        // the entity asked it to open.
        Rotas::registrar([rotas] { return rotas; });
        for (int i = 0; i < situacoes.size(); ++i)
            parcela(901 + i, 44, situacoes.at(i).toLatin1().constData());
        parcela(999, 45, "Nao"); // another enrolment's open instalment
        // An answer is queued just where a question is expected, so the other rows leave none
        // behind.
        if (pergunta)
            dialogs.answers << resposta;
        TClasseEntityMensalidadeMatriculas::New()->verificarUltimaParcelaQuitada(44);
        if (pergunta) {
            QCOMPARE(dialogs.shown.size(), 1);
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Question);
            QCOMPARE(dialogs.shown.first().title, QStringLiteral("Pergunta do sistema"));
            QCOMPARE(dialogs.shown.first().text,
                QStringLiteral("Este aluno já quitou todas as mensalidades. Deseja finalizar este aluno?"));
        } else {
            QVERIFY(dialogs.shown.isEmpty());
        }
        // A yes opens the route once, with enrolment 44. In the other rows both lists stay empty.
        QCOMPARE(rotas->abertas, abre ? QStringList{RotasMatriculas::form_FinalizarAlunoAcessoRapido} : QStringList());
        QCOMPARE(rotas->matriculas, abre ? QList<int>{44} : QList<int>());
    }

    // A new entity lists the paid instalments; the two grid bindings, the
    // full save, the package name and the delete question.
    void listsSaveAndDelete()
    {
        ScriptedDialogs dialogs;
        parcela(901, 44, "Sim");
        parcela(902, 44, "Nao");
        parcela(903, 45, "CANCELADA");
        parcela(904, 45, "Sim");
        auto e = TClasseEntityMensalidadeMatriculas::New();
        QStringList ids;
        // No search was given, so this walks the list a new entity has by itself: the instalments
        // marked "Sim" of all enrolments, without the open 902 and the cancelled 903.
        for (e->dados().first(); !e->dados().eof(); e->dados().next())
            ids << e->dados().fieldByName(QStringLiteral("ID")).asString();
        ids.sort();
        QCOMPARE(ids, (QStringList{"901", "904"}));

        GridModel grade(nullptr);
        // Reads the headings at the moment of the call, because the same grid is bound twice below
        // with different columns.
        auto titulos = [&] {
            QStringList t;
            for (int c = 0; c < grade.columnCount(); ++c)
                t << grade.headerData(c, Qt::Horizontal).toString();
            return t;
        };
        e->listarGrid(&grade);
        QCOMPARE(titulos(),
            (QStringList{"Parcela", "Matricula", "Qtde de parcelas", "Valor da parcela", "Parcelas", "Vencimento",
                "Juros", "Multa", "Desconto", "Acréscimo", "Valor pago", "Data de pagamento", "Horário",
                "Forma de pagamento", "Pagamento feito por", "Situação", "OBS"}));
        // This binding puts "Cód. Aluno" and "Nome" after "Parcela", which takes the 17 columns of
        // listarGrid to 19.
        e->listarGridQuitar(&grade);
        QCOMPARE(titulos().mid(0, 4), (QStringList{"Parcela", "Cód. Aluno", "Nome", "Matricula"}));
        QCOMPARE(titulos().size(), 19);

        SqlDataSet::execute(QStringLiteral("insert into MATRICULA (ID, PACOTE) values (44, 'INGLÊS KIDS')"));
        QCOMPARE(e->retornarNomePacote(44), QStringLiteral("INGLÊS KIDS"));
        // An enrolment that does not exist gives an empty name and no error.
        QCOMPARE(e->retornarNomePacote(46), QString());

        // A full save writes the values set, not the time of payment.
        Pagamento p;
        // getSITUACAO reads a control and not a text, hence a line edit made just for this call.
        QLineEdit situacao(QStringLiteral("Nao"));
        // inserir() has to come first, since it opens the new record the setters fill; gravar() at
        // the end writes it.
        e->inserir()
            .getID_ALUNO(8)
            .getNOME_ALUNO(QStringLiteral("JOSÉ"))
            .getID_MATRICULA(46)
            .getQUANTIDADE_PARCELAS(1)
            .getVALOR_PARCELA(reais("80"))
            .getDATA_VENCIMENTO(QStringLiteral("10/04/2025"))
            .getHORARIO(p.horario)
            .getSITUACAO(&situacao)
            .getOBS(QStringLiteral("AVULSA"))
            .gravar();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        // After the save the list stands on the new row, so its ID can be taken from there.
        const int nova = e->dados().fieldByName(QStringLiteral("ID")).asInteger();
        QVariantHash r = linha(nova);
        QCOMPARE(r[QStringLiteral("ID_MATRICULA")].toInt(), 46);
        QCOMPARE(r[QStringLiteral("VALOR_PARCELA")].value<Money>(), reais("80"));
        QCOMPARE(r[QStringLiteral("DATA_VENCIMENTO")].toDate(), QDate(2025, 4, 10));
        QCOMPARE(r[QStringLiteral("OBS")].toString(), QStringLiteral("AVULSA"));
        QCOMPARE(r[QStringLiteral("NOME_FUNCIONARIO")].toString(), QStringLiteral("ANA"));
        // The chain did pass the control holding 14:30:05, yet the column stays NULL: a full save
        // leaves the time out, while a payment writes it.
        QVERIFY(r[QStringLiteral("HORARIO")].isNull());

        dialogs.clear();
        // Two answers for the two deletar() calls: the no keeps the row, the yes removes it.
        dialogs.answers << false << true;
        e->deletar();
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("Pergunta do sistema!"));
        QCOMPARE(dialogs.shown.first().text, QStringLiteral("Deseja realmente excluir este registro?"));
        QVERIFY(!linha(nova).isEmpty());
        e->deletar();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QVERIFY(linha(nova).isEmpty());
    }

    // An entity made to write a series reads no list and no rights: the
    // paid instalments are read when first asked for (so a row paid after
    // the entity was made is listed), and a statement given before that
    // replaces the list unread.
    void theListIsReadWhenFirstShown()
    {
        ScriptedDialogs dialogs;
        parcela(901, 44, "Sim");
        QStringList lidas;
        // Installs a listener for the SQL statements and keeps the one that was there before,
        // which is put back as soon as the observed stretch ends.
        const auto anterior =
            Fb::observarSentencas([&lidas](const QString &sql, const QVariantHash &) { lidas << sql; });
        auto escreve = gerar(44, 2, QStringLiteral("10/04/2025"));
        Fb::observarSentencas(anterior);
        // The paid 901 and the two new ones make 3. This count runs after the listener was taken
        // off, so its own statement is not among those collected.
        QCOMPARE(contar(QStringLiteral("select count(*) from MENSALIDADES where ID_MATRICULA = 44")), 3);
        // This piece of SQL is how the paid list's statement is recognised among those collected;
        // an empty result means that writing the series did not read the list.
        const QStringList lista = lidas.filter(QStringLiteral("SITUACAO || ''"));
        QVERIFY2(lista.isEmpty(), qPrintable(lista.join(QLatin1Char('\n'))));
        const QStringList direitos = lidas.filter(QStringLiteral("ACESSO_RECURSOS"), Qt::CaseInsensitive);
        QVERIFY2(direitos.isEmpty(), qPrintable(direitos.join(QLatin1Char('\n'))));
        QCOMPARE(lidas.filter(QStringLiteral("order by id desc"), Qt::CaseInsensitive), QStringList());

        // Made before rows 902 and 903 exist. The list is read at the first dados(), so the paid
        // 902 is in it, while the open 903 is not.
        auto lista2 = TClasseEntityMensalidadeMatriculas::New();
        parcela(902, 45, "Sim");
        parcela(903, 45, "Nao");
        QStringList ids;
        for (lista2->dados().first(); !lista2->dados().eof(); lista2->dados().next())
            ids << lista2->dados().fieldByName(QStringLiteral("ID")).asString();
        QCOMPARE(ids, (QStringList{"901", "902"}));

        lidas.clear();
        auto busca = TClasseEntityMensalidadeMatriculas::New();
        Fb::observarSentencas([&lidas](const QString &sql, const QVariantHash &) { lidas << sql; });
        // The search is given before the list was first asked for, so it takes the list's place:
        // the open 903 comes back, and the last check shows that the paid list's statement was not
        // run at all.
        busca->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("903")).sqlPesquisaEstatica();
        ids.clear();
        for (busca->dados().first(); !busca->dados().eof(); busca->dados().next())
            ids << busca->dados().fieldByName(QStringLiteral("ID")).asString();
        Fb::observarSentencas(anterior);
        QCOMPARE(ids, QStringList{"903"});
        QCOMPARE(lidas.filter(QStringLiteral("SITUACAO || ''")), QStringList());
    }

    // The late-charge rule on 150,00 with the settings as stored: interest
    // per whole 30 days late (at least one), rounded once, halves to even,
    // plus the fine as it stands.
    void lateCharges_data()
    {
        // The first five columns are the case: amount, monthly rate in percent, days late,
        // situation, and whether settings are stored. The other four are the expected periods,
        // interest, fine and amount to pay.
        QTest::addColumn<QString>("capital");
        QTest::addColumn<double>("taxa");
        QTest::addColumn<int>("diasAtraso");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("configurado");
        QTest::addColumn<int>("periodos");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("multa");
        QTest::addColumn<QString>("aPagar");
        // 45 / 30 gives 1 whole period: 150 x 2% x 1 = 3 of interest, and with the fine of 10 the
        // amount to pay is 150 + 3 + 10 = 163.
        QTest::newRow("45 days") << "150" << 2.0 << 45 << "Nao" << true << 1 << "3"
                                 << "10"
                                 << "163";
        QTest::newRow("75 days") << "150" << 2.0 << 75 << "Nao" << true << 2 << "6"
                                 << "10"
                                 << "166";
        // With the next row this marks the edge of a period: 59 days still count as 1, and day 60
        // completes the second, which takes the interest from 3 to 6. The fine stays at 10,
        // however many periods there are.
        QTest::newRow("59 days") << "150" << 2.0 << 59 << "Nao" << true << 1 << "3"
                                 << "10"
                                 << "163";
        QTest::newRow("60 days") << "150" << 2.0 << 60 << "Nao" << true << 2 << "6"
                                 << "10"
                                 << "166";
        QTest::newRow("90 days") << "150" << 2.0 << 90 << "Nao" << true << 3 << "9"
                                 << "10"
                                 << "169";
        // One day late has no whole period, so the minimum of 1 applies and the interest is that
        // of a full 30 days.
        QTest::newRow("due yesterday") << "150" << 2.0 << 1 << "Nao" << true << 1 << "3"
                                       << "10"
                                       << "163";
        // Due today is not late: no period, and neither interest nor fine.
        QTest::newRow("due today") << "150" << 2.0 << 0 << "Nao" << true << 0 << "0"
                                   << "0"
                                   << "150";
        QTest::newRow("due tomorrow") << "150" << 2.0 << -1 << "Nao" << true << 0 << "0"
                                      << "0"
                                      << "150";
        QTest::newRow("paid") << "150" << 2.0 << 45 << "Sim" << true << 0 << "0"
                              << "0"
                              << "150";
        QTest::newRow("cancelled") << "150" << 2.0 << 45 << "CANCELADA" << true << 0 << "0"
                                   << "0"
                                   << "150";
        // Without stored settings the instalment still counts as late with 1 period, but rate and
        // fine are both zero, so the amount stays 150.
        QTest::newRow("no settings") << "150" << 2.0 << 45 << "Nao" << false << 1 << "0"
                                     << "0"
                                     << "150";
        // 133,33 x 2,5% = 3,33325 and 133,35 x 2,5% = 3,33375: ties, to even.
        QTest::newRow("tie down") << "133.33" << 2.5 << 45 << "Nao" << true << 1 << "3.3332"
                                  << "10"
                                  << "146.6632";
        // The fifth decimal is a 5 after an odd 7, so 3,33375 goes up to 3,3338, while 3,33325
        // above goes down to 3,3332. The amount to pay is 133,35 + 3,3338 + 10 = 146,6838.
        QTest::newRow("tie up") << "133.35" << 2.5 << 45 << "Nao" << true << 1 << "3.3338"
                                << "10"
                                << "146.6838";
    }
    void lateCharges()
    {
        QFETCH(QString, capital);
        QFETCH(double, taxa);
        QFETCH(int, diasAtraso);
        QFETCH(QString, situacao);
        QFETCH(bool, configurado);
        QFETCH(int, periodos);
        QFETCH(QString, juros);
        QFETCH(QString, multa);
        QFETCH(QString, aPagar);
        if (configurado) {
            // An older row with other values: the newest counts.
            SqlDataSet::execute(QStringLiteral("insert into CONFIGURAR_MENSALIDADES (ID, JUROS_ATRASO, MULTA_ATRASO) "
                                               "values (1, 9, 99)"));
            // Holds the rate under test and the fine of 10. If row 1 were read instead, the first
            // case would give 150 + 13,50 + 99 = 262,50 and not 163.
            SqlDataSet::execute(
                QStringLiteral("insert into CONFIGURAR_MENSALIDADES (ID, JUROS_ATRASO, MULTA_ATRASO, PIX_PAGAMENTO) "
                               "values (2, :j, 10, 'pix@escola')"),
                {{QStringLiteral("j"), taxa}});
        }
        // Created after the settings are in the table, so that the rate and the fine read from it
        // are those of this data row.
        auto config = TClasseEntityCadastroConfMensalidade::New();
        const TCalcularEncargosAtraso regra(config->returnJurosAtraso(), config->returMultaAtraso());
        // The due date is worked out from the days late: 45 gives 26/01/2025, 0 gives today, and
        // −1 gives 13/03/2025, an instalment not yet due.
        const EncargosAtraso e =
            regra.calcular(reais(capital.toLatin1().constData()), HOJE.addDays(-diasAtraso), situacao);
        // The data has no column for this flag: an instalment is late exactly when it has at least
        // one period, also when the settings are missing and the charges are zero.
        QCOMPARE(e.atrasada, periodos > 0);
        QCOMPARE(e.periodos, periodos);
        QCOMPARE(e.juros, reais(juros.toLatin1().constData()));
        QCOMPARE(e.multa, reais(multa.toLatin1().constData()));
        QCOMPARE(e.valorAPagar, reais(aPagar.toLatin1().constData()));
    }
};

BRV_TEST_MAIN(TestMensalidades)
#include "tst_mensalidades.moc"
