// The holidays calendar and its dialog, driven as a user would: what the
// dialog stores and refuses, the green days, the list menu acting on the
// clicked row, and the event-log lines.
#include "Aplicacao.h"
#include "Calendario.Agenda.h"
#include "Clock.h"
#include "DataSet.h"
#include "Form.Cadastro.Feriado.Criar.h"
#include "Form.Cadastro.Feriado.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// The caller picks the code, since the tests look rows up by it. The kind is fixed as NACIONAL,
// and the texts must hold no apostrophe.
void inserir(int id, const QString &feriado, const QString &dia, const QString &mes, const QString &ano)
{
    TestDatabase::exec(QStringLiteral("insert into AGENDA_FERIADOS (ID, FERIADO, DIA, MES, ANO, TIPO) values (%1, "
                                      "'%2', '%3', '%4', '%5', 'NACIONAL')")
                           .arg(QString::number(id), feriado, dia, mes, ano));
}

// Gives one string a row, its fields joined by "|" in the order of the select, so a whole row can
// be compared at once. With a single column the string is just the value.
QStringList consultar(const QString &sql)
{
    SqlDataSet ds;
    ds.setSQL(sql);
    ds.open();
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList campos;
        for (int i = 0; i < ds.fieldCount(); ++i)
            campos << ds.field(i).asString();
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

QStringList logs() { return consultar(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }
// The column order is relied on elsewhere: dialogSave splits such a row and takes parts 2, 3 and 4
// as day, month and year.
QStringList feriados()
{
    return consultar(QStringLiteral("select ID, FERIADO, DIA, MES, ANO, TIPO from AGENDA_FERIADOS order by ID"));
}

// Runs `acao` on the dialog once it shows (the command that opens it is
// modal); the dialog is closed afterwards if the action left it open.
void noDialogo(const std::function<void(TFormCadastrarEditarFeriado &)> &acao, bool *visto = nullptr)
{
    // Call this just before the command that opens the dialog: the command blocks until the dialog
    // closes, and only the dialog's own event loop lets the timer fire. It tries every 10 ms until
    // the dialog is the active modal window.
    auto *timer = new QTimer;
    // Takes a copy of the action, as this function has returned by the time the timer fires. What
    // the action refers to, and the flag, must live until the dialog has closed.
    QObject::connect(timer, &QTimer::timeout, [timer, acao, visto] {
        auto *d = qobject_cast<TFormCadastrarEditarFeriado *>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Stopped before the action runs, because the action may process events itself (mostrar
        // waits for the window) and the timer would then start it a second time.
        timer->stop();
        timer->deleteLater();
        // Lets the test check that the dialog came up; otherwise checks inside an action that was
        // not run would go unnoticed.
        if (visto)
            *visto = true;
        acao(*d);
        // A dialog left open, after a refusal or a consultation, would keep the opening command
        // from returning to the test.
        if (d->isVisible())
            d->close();
    });
    timer->start(10);
}

// Shows the window and checks that it fits, frame included, on the screen. The size expected here
// must match the one given to the test's main macro at the end.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    QCOMPARE(tela, QRect(0, 0, 1366, 768));
    QVERIFY(tela.contains(janela.frameGeometry()));
}

// The list's codes.
QStringList codigos(TformCadastroFeriados &j)
{
    // Reads the rows the list has loaded, not the table, so a test can tell whether the window
    // reloaded. The codes are sorted as text, which makes comparisons independent of the list's
    // order.
    MemDataSet &l = j.lista();
    const int campo = l.fieldByName(QStringLiteral("ID")).index();
    QStringList r;
    for (int i = 0; i < l.fetchedCount(); ++i)
        r << l.rowValue(i, campo).toString();
    std::sort(r.begin(), r.end());
    return r;
}

// Clicks the list's row of this holiday code.
void clicarLinha(TformCadastroFeriados &j, int id)
{
    // The place among the sorted codes is used as the grid's row, so the grid has to show its rows
    // in that same order. With codes 1, 3 and 4, holiday 3 is row 1. The check after the click
    // makes sure that the intended holiday became the current one.
    const int linha = int(codigos(j).indexOf(QString::number(id)));
    QVERIFY(linha >= 0);
    const QModelIndex indice = j.DBGrid1->model()->index(linha, 0);
    // The cells belong to the table's viewport and visualRect gives its coordinates, so the click
    // goes there and not to the table itself.
    QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, j.DBGrid1->visualRect(indice).center());
    QCOMPARE(j.lista().fieldByName(QStringLiteral("ID")).asInteger(), id);
}

using Preencher = std::function<void(TFormCadastrarEditarFeriado &)>;

} // namespace

// Lets a test data column hold a function, so that each row of dialogSave_data brings its own way
// of filling in the dialog.
Q_DECLARE_METATYPE(Preencher)

class TestFeriados : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestDatabase::fresh();
        // Keeps generated codes clear of the codes 1 to 4 that the tests insert by hand.
        // dialogSave expects its new holiday under 11.
        TestDatabase::exec(QStringLiteral("alter sequence GEN_AGENDA_FERIADOS_ID restart with 10"));
        Sessao::entrar(7, QStringLiteral("MARIA"));
        // Fixes the year the window lists and the date a new holiday starts with: 10 March 2025.
        Clock::pin(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    }
    void cleanup() { Clock::pin(QDateTime()); }

    // Opening lists this year's holidays with their codes, their days
    // green (a Sunday too); a day its month lacks goes under the month's
    // last day.
    void opensOnTheYear()
    {
        inserir(1, QStringLiteral("CARNAVAL"), QStringLiteral("04"), QStringLiteral("03"), QStringLiteral("2025"));
        inserir(
            2, QStringLiteral("DOMINGO DE PÁSCOA"), QStringLiteral("20"), QStringLiteral("04"), QStringLiteral("2025"));
        // April has no 31st, so this one is expected in green on 30 April.
        inserir(3, QStringLiteral("ANTIGO"), QStringLiteral("31"), QStringLiteral("04"), QStringLiteral("2025"));
        // Another year: it must be missing from both the list and the green days.
        inserir(4, QStringLiteral("NATAL"), QStringLiteral("25"), QStringLiteral("12"), QStringLiteral("2024"));
        // Created after the inserts, as the rows have to be there when the window loads its list.
        TformCadastroFeriados j;
        mostrar(j);
        QCOMPARE(j.windowTitle(), QStringLiteral("Feriados"));
        QCOMPARE(codigos(j), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        QCOMPARE(j.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
        QCOMPARE(j.datasFeriados(), QSet<QDate>({QDate(2025, 3, 4), QDate(2025, 4, 20), QDate(2025, 4, 30)}));
        // 20 April 2025 is a Sunday and a holiday, and the holiday colour wins. The 27th, a Sunday
        // without one, keeps the Sunday colour.
        QCOMPARE(j.MonthCalendar1->fundoDoDia(QDate(2025, 4, 20)), TCalendarioAgenda::pendente());
        QCOMPARE(j.MonthCalendar1->fundoDoDia(QDate(2025, 4, 27)), TCalendarioAgenda::domingo());
        QCOMPARE(j.MonthCalendar1->selectedDate(), QDate(2025, 3, 10));
        // A click on the calendar only chooses the day.
        j.MonthCalendar1->setSelectedDate(QDate(2025, 3, 4));
        // Setting the date in code is not a click, so the signal is sent by hand to run whatever
        // is tied to it.
        emit j.MonthCalendar1->clicked(QDate(2025, 3, 4));
        QCOMPARE(codigos(j).size(), 3);
    }

    // What the dialog stores, or the refusal that keeps it open.
    void dialogSave_data()
    {
        QTest::addColumn<Preencher>("preencher");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado"); // empty: nothing stored
        // Day 7 and "Março" must be stored as "07" and "03", and the name typed in small letters
        // as capitals.
        QTest::newRow("day and month padded") << Preencher([](TFormCadastrarEditarFeriado &d) {
            d.edtDia->setValue(7);
            d.edtMes->setCurrentText(QStringLiteral("Março"));
            d.edtTipo->setCurrentText(QStringLiteral("NACIONAL"));
        }) << QStringLiteral("Operação realizada com sucesso!!!")
                                              << QStringLiteral("11|DIA DA ESCOLA|07|03|2025|NACIONAL");
        // The kind need not be one the box offers. Day and month are left alone, so the row gets
        // 10 and 03 from the pinned clock.
        QTest::newRow("a kind of its own, typed in lower case") << Preencher([](TFormCadastrarEditarFeriado &d) {
            QTest::keyClicks(d.edtTipo->lineEdit(), QStringLiteral("ponte"));
        }) << QStringLiteral("Operação realizada com sucesso!!!")
                                                                << QStringLiteral("11|DIA DA ESCOLA|10|03|2025|PONTE");
        // The day field takes 31 whatever the month, so it is the save that has to refuse the
        // date.
        QTest::newRow("31 of April") << Preencher([](TFormCadastrarEditarFeriado &d) {
            d.edtDia->setValue(31);
            d.edtMes->setCurrentText(QStringLiteral("Abril"));
            d.edtTipo->setCurrentText(QStringLiteral("NACIONAL"));
        }) << QStringLiteral("ERRO! Informe um Dia valido")
                                     << QString();
        // The year stays at 2025 from the pinned clock, and that February has 28 days.
        QTest::newRow("29 of February in a common year") << Preencher([](TFormCadastrarEditarFeriado &d) {
            d.edtDia->setValue(29);
            d.edtMes->setCurrentText(QStringLiteral("Fevereiro"));
            d.edtTipo->setCurrentText(QStringLiteral("NACIONAL"));
        }) << QStringLiteral("ERRO! Informe um Dia valido")
                                                         << QString();
        // Fills in nothing: a new holiday starts without a kind, and the save insists on one.
        QTest::newRow("no kind") << Preencher([](TFormCadastrarEditarFeriado &) {})
                                 << QStringLiteral("ERRO! Informe o Tipo do feriado") << QString();
        // Removes the name that dialogSave types before it runs this step.
        QTest::newRow("no name") << Preencher([](TFormCadastrarEditarFeriado &d) {
            d.edtFeriado->clear();
            d.edtTipo->setCurrentText(QStringLiteral("NACIONAL"));
        }) << QStringLiteral("ERRO! Informe um valor para o campo do Feriado")
                                 << QString();
    }
    void dialogSave()
    {
        QFETCH(Preencher, preencher);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        ScriptedDialogs dialogs;
        TformCadastroFeriados j;
        mostrar(j);
        bool visto = false;
        // Set up before the click on sbNovo, which returns only when the dialog has closed. The
        // checks inside run while it is open, those after the click on the final state.
        noDialogo(
            [&](TFormCadastrarEditarFeriado &d) {
                mostrar(d);
                QVERIFY2(d.windowFlags().testFlag(Qt::FramelessWindowHint),
                    qPrintable(QString::number(int(d.windowFlags()), 16)));
                QCOMPARE(
                    d.lblCaption->text(), QStringLiteral("Cadastrar / Editar Feriado (Inserindo um novo feriado)"));
                // A new holiday starts on the selected day, here still the pinned 10 March 2025.
                QCOMPARE(d.edtDia->value(), 10);
                QCOMPARE(d.edtMes->currentText(), QStringLiteral("Março"));
                QCOMPARE(d.edtAno->value(), 2025);
                // Typed before the row's own step, so that step can clear it again for the case
                // without a name.
                QTest::keyClicks(d.edtFeriado, QStringLiteral("dia da escola"));
                preencher(d);
                QTest::mouseClick(d.sbSalvar, Qt::LeftButton);
                QCOMPARE(dialogs.texts(), QStringList{mensagem});
                // A refusal leaves the dialog open for another try.
                QCOMPARE(d.isVisible(), gravado.isEmpty());
            },
            &visto);
        QTest::mouseClick(j.sbNovo, Qt::LeftButton);
        QVERIFY(visto);
        // Opening the dialog is logged even if nothing gets saved; a refusal adds no line of its
        // own.
        if (gravado.isEmpty()) {
            QVERIFY(feriados().isEmpty());
            QCOMPARE(logs(), QStringList{QStringLiteral("Inserindo um novo Feriado")});
            return;
        }
        QCOMPARE(feriados(), QStringList{gravado});
        // "11|DIA DA ESCOLA|07|03|2025|NACIONAL" gives 07, 03 and 2025, so the log line must end
        // in 07/03/2025.
        const QStringList partes = gravado.split(QLatin1Char('|'));
        QCOMPARE(logs(),
            QStringList({QStringLiteral("Inserindo um novo Feriado"),
                QStringLiteral("Salvou / Editou o Feriado: DIA DA ESCOLA %1/%2/%3")
                    .arg(partes[2], partes[3], partes[4])}));
        // The new holiday is listed and its day turns green.
        QVERIFY(codigos(j).contains(QStringLiteral("11")));
        // The green day comes from the stored texts: parts 3 and 2 are month and day, so "03" and
        // "07" make 7 March.
        QVERIFY(j.datasFeriados().contains(QDate(2025, partes[3].toInt(), partes[2].toInt())));
    }

    // Two holidays on one date: the list menu deletes the row clicked, the
    // calendar's commands act on the first of the date; consulting does not
    // reload.
    void twoOnOneDate()
    {
        inserir(1, QStringLiteral("PRIMEIRO"), QStringLiteral("04"), QStringLiteral("03"), QStringLiteral("2025"));
        inserir(2, QStringLiteral("SEGUNDO"), QStringLiteral("04"), QStringLiteral("03"), QStringLiteral("2025"));
        inserir(3, QStringLiteral("OUTRO"), QStringLiteral("21"), QStringLiteral("04"), QStringLiteral("2025"));
        ScriptedDialogs dialogs;
        TformCadastroFeriados j;
        mostrar(j);

        // Consulting shows the first of the date and reloads nothing.
        j.MonthCalendar1->setSelectedDate(QDate(2025, 3, 4));
        // Stored after the window has loaded, as if from another desk. Any reload would bring code
        // 4 into the list, which is how the test notices one.
        inserir(4, QStringLiteral("NOVO DE OUTRA MESA"), QStringLiteral("05"), QStringLiteral("03"),
            QStringLiteral("2025"));
        bool visto = false;
        noDialogo(
            [&](TFormCadastrarEditarFeriado &d) {
                QCOMPARE(d.edtFeriado->text(), QStringLiteral("PRIMEIRO"));
                // Consulting only shows the holiday, so saving is switched off.
                QVERIFY(!d.sbSalvar->isEnabled());
                QCOMPARE(d.lblCaption->text(), QStringLiteral("Cadastrar / Editar Feriado"));
            },
            &visto);
        QTest::mouseClick(j.sbConsultar, Qt::LeftButton);
        QVERIFY(visto);
        QCOMPARE(codigos(j), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        QVERIFY(!j.datasFeriados().contains(QDate(2025, 3, 5)));

        // The list menu deletes the clicked row, not the first of its date.
        clicarLinha(j, 2);
        // The answer must be queued first: the question is asked, and answered, while the action
        // runs.
        dialogs.answers.enqueue(true);
        j.acExcluirLista->trigger();
        QCOMPARE(consultar(QStringLiteral("select ID from AGENDA_FERIADOS order by ID")),
            QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
        // Deleting from the list menu writes no log line, unlike the calendar's delete further
        // down.
        QVERIFY(logs().isEmpty());
        // Code 4 now appears, so unlike consulting, a delete reloads the list.
        QCOMPARE(codigos(j), QStringList({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));

        // The list menu edits the clicked row on its own date.
        j.MonthCalendar1->setSelectedDate(QDate(2025, 3, 10));
        // The calendar stands on 10 March while the clicked row is on 21 April. The dialog must
        // follow the row, or the edit would be made on the wrong day.
        clicarLinha(j, 3);
        visto = false;
        noDialogo(
            [&](TFormCadastrarEditarFeriado &d) {
                QCOMPARE(d.lblCaption->text(),
                    QStringLiteral("Cadastrar / Editar Feriado (Editando o feriado selecionado)"));
                QCOMPARE(d.edtFeriado->text(), QStringLiteral("OUTRO"));
                QCOMPARE(d.edtDia->value(), 21);
                QCOMPARE(d.edtMes->currentText(), QStringLiteral("Abril"));
                d.edtFeriado->setText(QStringLiteral("TIRADENTES"));
                QTest::mouseClick(d.sbSalvar, Qt::LeftButton);
            },
            &visto);
        j.acEditarLista->trigger();
        QVERIFY(visto);
        // Codes 1, 3 and 4 are left in the table, so the edited holiday is at index 1.
        QCOMPARE(feriados().at(1), QStringLiteral("3|TIRADENTES|21|04|2025|NACIONAL"));

        // The calendar's delete: no keeps the row quietly; yes deletes the
        // first of the date and writes its line.
        j.MonthCalendar1->setSelectedDate(QDate(2025, 3, 4));
        // The first answer is no and the table keeps its three rows. The second, yes, removes code
        // 1, the only holiday left on 4 March since code 2 was deleted above.
        dialogs.answers.enqueue(false);
        QTest::mouseClick(j.sbExcluir, Qt::LeftButton);
        QCOMPARE(feriados().size(), 3);
        dialogs.answers.enqueue(true);
        QTest::mouseClick(j.sbExcluir, Qt::LeftButton);
        QCOMPARE(consultar(QStringLiteral("select ID from AGENDA_FERIADOS order by ID")),
            QStringList({QStringLiteral("3"), QStringLiteral("4")}));
        // Two lines for the whole test: the save from the list's edit and the calendar's delete.
        // The refused delete and the consultation left none.
        QCOMPARE(logs(),
            QStringList({QStringLiteral("Salvou / Editou o Feriado: TIRADENTES 21/04/2025"),
                QStringLiteral("Excluiu o Feriado: PRIMEIRO 04/03/2025")}));
        QVERIFY(!j.datasFeriados().contains(QDate(2025, 3, 4)));
    }

    // The calendar's edit names the holiday and the day in its line.
    void calendarEdit()
    {
        inserir(1, QStringLiteral("CARNAVAL"), QStringLiteral("04"), QStringLiteral("03"), QStringLiteral("2025"));
        ScriptedDialogs dialogs;
        TformCadastroFeriados j;
        mostrar(j);
        // A day without a holiday: no dialog, no line.
        QTest::mouseClick(j.sbEditar, Qt::LeftButton);
        // The calendar is still on 10 March, which has no holiday. A dialog opening here would
        // block the click, as no action is waiting for one yet.
        QVERIFY(logs().isEmpty());
        j.MonthCalendar1->setSelectedDate(QDate(2025, 3, 4));
        // No flag is needed: the note checked below can only be stored if the dialog did open.
        noDialogo([&](TFormCadastrarEditarFeriado &d) {
            QTest::keyClicks(d.edtObservacao, QStringLiteral("ponto facultativo"));
            QTest::mouseClick(d.sbSalvar, Qt::LeftButton);
        });
        QTest::mouseClick(j.sbEditar, Qt::LeftButton);
        QCOMPARE(consultar(QStringLiteral("select OBS from AGENDA_FERIADOS")),
            QStringList{QStringLiteral("PONTO FACULTATIVO")});
        // The calendar's edit writes one line on opening and one on saving, while the list menu's
        // edit in twoOnOneDate writes only the second.
        QCOMPARE(logs(),
            QStringList({QStringLiteral("Editando os dados do Feriado: CARNAVAL 04/03/2025"),
                QStringLiteral("Salvou / Editou o Feriado: CARNAVAL 04/03/2025")}));
        QCOMPARE(codigos(j), QStringList{QStringLiteral("1")});
    }
};

// The screen size given here is the one mostrar checks; change both together.
BRV_TEST_MAIN_TELA(TestFeriados, 1366, 768)
#include "tst_feriados.moc"
