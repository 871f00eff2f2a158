// The appointments: setters, the monthly repetition written whole, the
// selections and the writes on a selection, on the real database.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Compromissos.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Painel.Contadores.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Every stored row as "DIA/MES/ANO", in id order.
QStringList linhas()
{
    // Joins the three columns as the text they hold, without going through a date type. That is
    // how the tests can see days the calendar lacks, such as 31/02/2024. The order by ID gives the
    // rows in the order they were written.
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select DIA, MES, ANO from AGENDA_COMPROMISSOS order by ID"));
    ds.open();
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next())
        r << ds.field(0).asString() + QLatin1Char('/') + ds.field(1).asString() + QLatin1Char('/')
                + ds.field(2).asString();
    return r;
}

int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

// Writes straight to the table, past the setters of the class, so a test can store a form the
// dialog would not give, such as day "5" instead of "05". The values are put between quotes as
// they are, so they must hold no apostrophe.
void inserir(const QString &texto, const QString &dia, const QString &mes, const QString &ano,
    const QString &realizado = QStringLiteral("Nao"))
{
    TestDatabase::exec(QStringLiteral("insert into AGENDA_COMPROMISSOS (ID, COMPROMISSOS, DIA, MES, ANO, HORA, "
                                      "REALIZADO) values (next value for GEN_AGENDA_COMPROMISSOS_ID, '%1', '%2', "
                                      "'%3', '%4', '09:00:00', '%5')")
                           .arg(texto, dia, mes, ano, realizado));
}

// A new appointment as the dialog gives it: its values, then the period.
struct Novo
{
    // The setters take widgets, so the values live in real ones. Keep the Novo object alive as
    // long as the appointment object may still use their addresses.
    QLineEdit compromisso;
    QLineEdit horario;
    QLineEdit obs;
    // Has no items, yet repeticaoMensal expects the stored REALIZADO to be 'Nao': an appointment
    // with no choice made counts as not done.
    QComboBox realizado;
    // One empty box serves the reminder, the alarm and the urgency; repeticaoMensal checks that
    // the alarm is then stored as an empty string.
    QComboBox vazio;
    Novo(const QString &texto = QStringLiteral("REUNIÃO"))
    {
        compromisso.setText(texto);
        // The mask goes on before the text, so that the time is fitted to it as typed input would
        // be.
        horario.setInputMask(QStringLiteral("99:99:99"));
        horario.setText(QStringLiteral("14:30:00"));
    }
    // Despite their names the get methods set values, each returning the object for the next call.
    // The object comes back at the end, so a test can go on with the period and gravar, or with
    // editarCompromisso. No period is set here: without one gravar writes nothing.
    iCompromissos &valores(iCompromissos &c, const QString &dia, const QString &mes, const QString &ano)
    {
        return c.getCOMPROMISSOS(&compromisso)
            .getDIA(dia)
            .getMES(mes)
            .getANO(ano)
            .getHORA(&horario)
            .getDEFINIR_LEMBRETE(&vazio)
            .getALARME(&vazio)
            .getURGENCIA(&vazio)
            .getREALIZADO(&realizado)
            .getOBS(&obs);
    }
};

} // namespace

// Each test starts on a fresh database and drives the class as the screens do: values first, then
// the period, then gravar; or a selection, then an action on it. ScriptedDialogs stands in for the
// message boxes and keeps their texts, so tests can check both what was stored and what the user
// was told. Refusals reach the test as EAbort after their box.
class TestCompromissos : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestDatabase::fresh(); }
    // Runs after a failed test too, so the time pinned by selecaoDoDiaComparaTexto does not carry
    // over into the next one.
    void cleanup() { Clock::pin(QDateTime()); }

    // The expected rows follow whole blocks of 30 days, with at least one row: 0 and 29 days give
    // one, 91 and 92 days give three (91 / 30 = 3). Counting calendar months instead would add an
    // April row to the period from 31/01 to 01/05.
    void repeticaoMensal_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("same day: one row") << "15/03/2024" << QDate(2024, 3, 15) << QStringList{"15/03/2024"} << "";
        QTest::newRow("end before start") << "15/03/2024" << QDate(2024, 3, 14) << QStringList{}
                                          << "ATENÇÃO! A data de término do período não pode ser menor que a data "
                                             "de início";
        QTest::newRow("29 days: still one") << "10/01/2024" << QDate(2024, 2, 8) << QStringList{"10/01/2024"} << "";
        // The day is copied to each month as it is, so February gets the 31st. linhas() shows it
        // because the columns are compared as text.
        QTest::newRow("91 days from the 31st keeps the day")
            << "31/01/2024" << QDate(2024, 5, 1) << QStringList{"31/01/2024", "31/02/2024", "31/03/2024"} << "";
        QTest::newRow("across the year") << "20/11/2024" << QDate(2025, 2, 20)
                                         << QStringList{"20/11/2024", "20/12/2024", "20/01/2025"} << "";
        // Day 31 and month 04 each pass their own setter; the full date is refused only when the
        // period is given.
        QTest::newRow("start on a day April lacks") << "31/04/2024" << QDate(2024, 6, 1) << QStringList{}
                                                    << "ERRO! Informe uma data valida para o início do período";
    }
    void repeticaoMensal()
    {
        QFETCH(QString, inicio);
        QFETCH(QDate, fim);
        QFETCH(QStringList, esperado);
        QFETCH(QString, recusa);
        ScriptedDialogs dialogs;
        auto c = TClasseEntityCompromissos::New();
        Novo novo;
        const QStringList partes = inicio.split(QLatin1Char('/'));
        novo.valores(*c, partes[0], partes[1], partes[2]);
        // The values are set outside the macro, so an abort there would fail the test: the refusal
        // has to come from the period call.
        if (!recusa.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(EAbort, c->getIntervalorInsercaoCompromissis(fim));
            QCOMPARE(dialogs.lastText(), recusa);
            // A refused period must not stay in the object, or this save would write rows. It
            // neither throws nor stores.
            c->gravar(); // no period: nothing
            QCOMPARE(linhas(), QStringList());
            return;
        }
        c->getIntervalorInsercaoCompromissis(fim).gravar();
        QCOMPARE(linhas(), esperado);
        // However many months, one success box.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!")});
        // Counts only rows with the right text, time and defaults. Since the total equals the
        // expected number of rows, each month got the same values, not just the first.
        QCOMPARE(contar(QStringLiteral("select count(*) from AGENDA_COMPROMISSOS where COMPROMISSOS = 'REUNIÃO' "
                                       "and HORA = '14:30:00' and REALIZADO = 'Nao' and ALARME = ''")),
            esperado.size());
    }

    void falhaNoMeioNaoDeixaNada()
    {
        // The database refuses the second of five months.
        TestDatabase::exec(QStringLiteral("create exception E_TESTE 'segundo mes recusado'"));
        // Fires before each insert and lets January through, so the failure comes when one row has
        // already been accepted. The exception it raises has to exist first.
        TestDatabase::exec(QStringLiteral("create trigger T_TESTE for AGENDA_COMPROMISSOS before insert as begin "
                                          "if (new.MES = '02') then exception E_TESTE; end"));
        ScriptedDialogs dialogs;
        auto c = TClasseEntityCompromissos::New();
        Novo novo;
        novo.valores(*c, QStringLiteral("15"), QStringLiteral("01"), QStringLiteral("2024"));
        c->getIntervalorInsercaoCompromissis(QDate(2024, 6, 15)); // 152 days: five rows
        QVERIFY_THROWS_EXCEPTION(EAbort, c->gravar());
        // January went in before February failed, so an empty table shows that the whole save was
        // undone, not only the refused row.
        QCOMPARE(linhas(), QStringList());
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(
                     "ERRO! Não foi possível salvar as informações do compromisso no banco de dados. "),
            qPrintable(dialogs.lastText()));
        // The object still works once the database lets it.
        TestDatabase::exec(QStringLiteral("drop trigger T_TESTE"));
        dialogs.clear();
        // Values and period are given again after the failure. 15/01 to 20/02 is 36 days, one
        // block of 30, hence one row.
        novo.valores(*c, QStringLiteral("15"), QStringLiteral("01"), QStringLiteral("2024"))
            .getIntervalorInsercaoCompromissis(QDate(2024, 2, 20))
            .gravar();
        QCOMPARE(linhas(), (QStringList{"15/01/2024"}));
    }

    // "campo" picks the setter to call, "valor" is what the user typed and "recusa" the exact text
    // of the box. Each case sits just outside what is accepted or is not a number at all, such as
    // day 0 and day 32.
    void valoresRecusados_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("recusa");
        const QString dia = QStringLiteral("ERRO! Informe o dia do compromisso");
        const QString ano = QStringLiteral("ERRO! Informe um ano valido para o compromisso");
        QTest::newRow("day in letters") << "dia"
                                        << "ab" << dia;
        QTest::newRow("day 0") << "dia"
                               << "0" << dia;
        QTest::newRow("day 32") << "dia"
                                << "32" << dia;
        QTest::newRow("month 13") << "mes"
                                  << "13"
                                  << "ERRO! Informe o mês para o compromisso";
        QTest::newRow("year 1899") << "ano"
                                   << "1899" << ano;
        QTest::newRow("year in letters") << "ano"
                                         << "dois mil" << ano;
        QTest::newRow("no time") << "hora"
                                 << ""
                                 << "ERRO! Informe um horário para o compromisso";
        // The mask leaves the missing digits blank, so the field holds a text that only looks like
        // a time.
        QTest::newRow("half a time") << "hora"
                                     << "14:3"
                                     << "ERRO! Informe um horário para o compromisso";
        QTest::newRow("no text") << "compromisso"
                                 << ""
                                 << "ERRO! Informe o compromisso que deseja inserir";
    }
    void valoresRecusados()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, recusa);
        ScriptedDialogs dialogs;
        auto c = TClasseEntityCompromissos::New();
        QLineEdit edit;
        // With the mask on, an edit with no digits still returns its separators, "::", so the "no
        // time" case does not reach the setter as an empty string.
        if (campo == QLatin1String("hora"))
            edit.setInputMask(QStringLiteral("99:99:99"));
        edit.setText(valor);
        if (campo == QLatin1String("dia"))
            QVERIFY_THROWS_EXCEPTION(EAbort, c->getDIA(&edit));
        else if (campo == QLatin1String("mes"))
            QVERIFY_THROWS_EXCEPTION(EAbort, c->getMES(valor));
        else if (campo == QLatin1String("ano"))
            QVERIFY_THROWS_EXCEPTION(EAbort, c->getANO(&edit));
        else if (campo == QLatin1String("hora"))
            QVERIFY_THROWS_EXCEPTION(EAbort, c->getHORA(&edit));
        else
            QVERIFY_THROWS_EXCEPTION(EAbort, c->getCOMPROMISSOS(&edit));
        // Compares the whole list, so a second box would fail the test as well as a wrong text.
        QCOMPARE(dialogs.texts(), QStringList{recusa});
    }

    void textoLongoDemaisRecusadoPelaColuna()
    {
        ScriptedDialogs dialogs;
        auto c = TClasseEntityCompromissos::New();
        // One character over the limit of 500 that the message must name. The setter lets it pass;
        // the refusal comes only from gravar.
        Novo novo(QString(501, QLatin1Char('A')));
        novo.valores(*c, QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"))
            .getIntervalorInsercaoCompromissis(QDate(2024, 3, 5));
        QVERIFY_THROWS_EXCEPTION(EAbort, c->gravar());
        QCOMPARE(linhas(), QStringList());
        // The search is case sensitive: the capital C looks for the field's name, as the general
        // save error has "compromisso" in small letters.
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("Compromisso")), qPrintable(dialogs.lastText()));
        QVERIFY2(dialogs.lastText().contains(QStringLiteral("500")), qPrintable(dialogs.lastText()));
    }

    // The columns are matched as text. Day 05 of March finds the first two rows but not the one
    // stored as "5"; the month finds these three, and the year all four. A row already done is
    // counted like the others.
    void selecaoDoDiaComparaTexto()
    {
        inserir(QStringLiteral("DOIS DIGITOS"), QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"));
        inserir(QStringLiteral("FEITO"), QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"),
            QStringLiteral("Sim"));
        inserir(QStringLiteral("OUTRO ESCRITOR"), QStringLiteral("5"), QStringLiteral("03"), QStringLiteral("2024"));
        inserir(QStringLiteral("ABRIL"), QStringLiteral("05"), QStringLiteral("04"), QStringLiteral("2024"));
        auto c = TClasseEntityCompromissos::New();
        QCOMPARE(c->selecionarCompromissoMesAno(QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"))
                     .retornarTotalCompromissos(),
            2);
        QCOMPARE(
            c->selecionarCompromissoMesAno(QStringLiteral("03"), QStringLiteral("2024")).retornarTotalCompromissos(),
            3);
        QCOMPARE(c->selecionarCompromissoMesAno(QStringLiteral("2024")).retornarTotalCompromissos(), 4);

        // The dashboard counts the same rows on the same day, done ones included.
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        // The day made from the pinned clock must be written "05", with its zero, or it would not
        // match the two rows.
        QCOMPARE(c->selecionarDia(DiaAgenda::de(Clock::today())).retornarTotalCompromissos(), 2);
        QCOMPARE(PainelContadores::compromissosHoje(), QStringLiteral("Temos 2 compromissos agendados para hoje"));
    }

    void selecaoVaziaNaoAlteraNada()
    {
        inserir(QStringLiteral("UM"), QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"));
        ScriptedDialogs dialogs; // any question would fail: none is expected
        auto c = TClasseEntityCompromissos::New();
        c->selecionarCompromissoMesAno(QStringLiteral("06"), QStringLiteral("03"), QStringLiteral("2024"));
        QCOMPARE(c->retornarTotalCompromissos(), 0);
        // The selection is on the 6th and the only row on the 5th. Both writes must do nothing,
        // and the first must still return the object for the second.
        c->marcarComoRealizado().deletar();
        QCOMPARE(dialogs.shown.size(), 0);
        // One row still at 'Nao' rules out both writes at once: marking would have changed it and
        // deleting would have removed it.
        QCOMPARE(contar(QStringLiteral("select count(*) from AGENDA_COMPROMISSOS where REALIZADO = 'Nao'")), 1);
    }

    void marcarComoRealizado()
    {
        inserir(QStringLiteral("UM"), QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"));
        ScriptedDialogs dialogs;
        auto c = TClasseEntityCompromissos::New();
        // Acts on the selected row without asking; the one box expected is the notice afterwards.
        c->selecionarCompromissoMesAno(QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"))
            .marcarComoRealizado();
        QCOMPARE(dialogs.texts(), QStringList{"O compromisso foi marcado como Realizado!!!"});
        QCOMPARE(contar(QStringLiteral("select count(*) from AGENDA_COMPROMISSOS where REALIZADO = 'Sim'")), 1);
    }

    void editarUmaLinhaDaRepeticao()
    {
        ScriptedDialogs dialogs;
        auto c = TClasseEntityCompromissos::New();
        Novo novo;
        // 91 days give three rows, one of them on 31/02, which the second half of the test needs.
        novo.valores(*c, QStringLiteral("31"), QStringLiteral("01"), QStringLiteral("2024"))
            .getIntervalorInsercaoCompromissis(QDate(2024, 5, 1))
            .gravar();
        QCOMPARE(linhas(), (QStringList{"31/01/2024", "31/02/2024", "31/03/2024"}));

        // The March row moves to the 30th; January and February keep theirs.
        c->selecionarCompromissoMesAno(QStringLiteral("31"), QStringLiteral("03"), QStringLiteral("2024")).editar();
        novo.compromisso.setText(QStringLiteral("MUDOU"));
        // The order matters: select, call editar, give the new values, then editarCompromisso
        // writes them to the row under edit. No period is needed for this path.
        novo.valores(*c, QStringLiteral("30"), QStringLiteral("03"), QStringLiteral("2024")).editarCompromisso();
        QCOMPARE(linhas(), (QStringList{"31/01/2024", "31/02/2024", "30/03/2024"}));
        // Exactly one row has the new text, so the edit did not spread to the other months of the
        // repetition.
        QCOMPARE(contar(QStringLiteral("select count(*) from AGENDA_COMPROMISSOS where COMPROMISSOS = 'MUDOU'")), 1);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));

        // The 31/02 row edited as it stands: its day is refused, nothing written.
        dialogs.clear();
        c->selecionarCompromissoMesAno(QStringLiteral("31"), QStringLiteral("02"), QStringLiteral("2024")).editar();
        novo.compromisso.setText(QStringLiteral("FEVEREIRO"));
        novo.valores(*c, QStringLiteral("31"), QStringLiteral("02"), QStringLiteral("2024"));
        // February 2024 ends on the 29th. The setters accept 31 and 02 one by one, and the save
        // refuses them together, although the repetition itself wrote that day.
        QVERIFY_THROWS_EXCEPTION(EAbort, c->editarCompromisso());
        QCOMPARE(dialogs.texts(), QStringList{"ERRO! Informe o dia do compromisso"});
        // Gives up the edit that the refusal left open, before the table is checked for changes.
        c->cancelar();
        QCOMPARE(linhas(), (QStringList{"31/01/2024", "31/02/2024", "30/03/2024"}));
        QCOMPARE(
            contar(QStringLiteral("select count(*) from AGENDA_COMPROMISSOS where COMPROMISSOS = 'FEVEREIRO'")), 0);
    }

    // Two desks on one appointment: the later save is refused, in Portuguese,
    // and the other desk's change stays.
    void outraEstacaoMudouALinha_data()
    {
        QTest::addColumn<QString>("outra");
        QTest::newRow("edited there") << "update AGENDA_COMPROMISSOS set COMPROMISSOS = 'DE LA'";
        QTest::newRow("deleted there") << "delete from AGENDA_COMPROMISSOS";
    }
    void outraEstacaoMudouALinha()
    {
        QFETCH(QString, outra);
        inserir(QStringLiteral("DAQUI"), QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"));
        ScriptedDialogs dialogs;
        auto c = TClasseEntityCompromissos::New();
        // The row is taken into edit before the other desk acts, so this object holds the old
        // state when it saves.
        c->selecionarCompromissoMesAno(QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024")).editar();
        OutraEstacao estacao;
        // Neither statement has a where clause; the table holds just the one row, so it is the row
        // being edited.
        estacao.executar(outra);
        Novo novo(QStringLiteral("MINHA"));
        novo.valores(*c, QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"));
        QVERIFY_THROWS_EXCEPTION(EAbort, c->editarCompromisso());
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(
                     QStringLiteral("ATENÇÃO! Este registro foi alterado ou excluído em outro computador.")),
            qPrintable(dialogs.lastText()));
        // Covers both cases: the changed row was not overwritten, and the deleted one was not put
        // back.
        QCOMPARE(contar(QStringLiteral("select count(*) from AGENDA_COMPROMISSOS where COMPROMISSOS = 'MINHA'")), 0);
    }

    // gravar with values but no period is not an error: nothing is stored, no box is shown and
    // nothing is thrown.
    void gravarSemPeriodoNaoFazNada()
    {
        ScriptedDialogs dialogs;
        auto c = TClasseEntityCompromissos::New();
        Novo novo;
        novo.valores(*c, QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024")).gravar();
        QCOMPARE(linhas(), QStringList());
        QCOMPARE(dialogs.shown.size(), 0);
    }
};

// The class has Q_OBJECT in a .cpp file, so the generated .moc has to be included below it for the
// test to link.
BRV_TEST_MAIN(TestCompromissos)
#include "tst_compromissos.moc"
