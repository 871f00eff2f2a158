// The agenda's calendar and its dialog, driven as a user would.
#include "Aplicacao.h"
#include "Calendario.Agenda.h"
#include "Clock.h"
#include "DataSet.h"
#include "Edit.Data.h"
#include "Errors.h"
#include "Form.Cadastro.Compromissos.Criar.h"
#include "Form.Cadastro.Compromissos.h"
#include "TestSupport.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractItemModel>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The multi-argument arg() fills every marker in one pass, so a text that holds something like %2
// is stored as it is. DIA, MES and ANO are written exactly as passed, with no padding, and HORA is
// 09:00:00 for each row, so tests that need a two-digit day must pass one.
void inserir(const QString &texto, const QString &dia, const QString &mes, const QString &ano,
    const QString &realizado = QStringLiteral("Nao"))
{
    TestDatabase::exec(QStringLiteral("insert into AGENDA_COMPROMISSOS (ID, COMPROMISSOS, DIA, MES, ANO, HORA, "
                                      "REALIZADO) values (next value for GEN_AGENDA_COMPROMISSOS_ID, '%1', '%2', "
                                      "'%3', '%4', '09:00:00', '%5')")
                           .arg(texto, dia, mes, ano, realizado));
}

// Returns one string per row with the fields joined by '|', so a one-column query gives the bare
// values. A query without rows gives an empty list, which the tests compare with QStringList().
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

// Ordering by ID is what lets the tests take last() as the newest entry.
QStringList logs() { return consultar(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }

// Runs `acao` on the dialog once it shows (the command that opens it is
// modal); the dialog is closed afterwards if the action left it open.
void noDialogo(const std::function<void(TFormCriarCompromissos &)> &acao, bool *visto = nullptr)
{
    // On the heap because this function returns before the dialog exists; the timer deletes itself
    // once it has met the dialog. The action is copied into the lambda, but what the action itself
    // captured by reference must outlive the modal command.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, acao, visto] {
        // With no modal widget, or one of another type, the cast gives null and the next tick
        // tries again.
        auto *d = qobject_cast<TFormCriarCompromissos *>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Stopped before the action runs: the action may process events, and another timeout would
        // then run it a second time on the same dialog.
        timer->stop();
        timer->deleteLater();
        // Set before the action, so it tells that the dialog appeared, not that the checks inside
        // it passed.
        if (visto)
            *visto = true;
        // A QCOMPARE that fails inside the action returns from the lambda only. Control comes back
        // here and the dialog is still closed, so the modal command can return and the test does
        // not hang.
        acao(*d);
        if (d->isVisible())
            d->close();
    });
    // The timer must be running before the command is triggered, since that call blocks until the
    // dialog closes; the ticks arrive through the dialog's own event loop.
    timer->start(10);
}

// The window must be exposed before rows are clicked or cells grabbed, as both rely on a laid-out
// view. A failed QVERIFY leaves only this helper: the test is marked as failed but its body goes
// on.
void mostrar(TFormCadastroCompromissos &j)
{
    j.show();
    QVERIFY(QTest::qWaitForWindowExposed(&j));
}

// Clicks the list's row that holds this appointment.
void clicarLinha(TFormCadastroCompromissos &j, const QString &compromisso)
{
    MemDataSet &l = j.lista();
    // The lookup is by field name, so the click does not depend on the order of the grid's
    // columns.
    const int campo = l.fieldByName(QStringLiteral("COMPROMISSO")).index();
    for (int r = 0; r < l.fetchedCount(); ++r)
        if (l.rowValue(r, campo).toString() == compromisso) {
            // Takes row r of the grid to be row r of the data set. visualRect gives viewport
            // coordinates, which is why the click is sent to the viewport and not to the grid.
            const QModelIndex indice = j.DBGrid1->model()->index(r, 0);
            QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, j.DBGrid1->visualRect(indice).center());
            // The click must also have moved the list's current record, since fieldByName reads
            // from that one and the menu commands triggered next are expected to act on it.
            QCOMPARE(l.fieldByName(QStringLiteral("COMPROMISSO")).asString(), compromisso);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no row ") + compromisso));
}

// The colour painted near the corner of the shown month's cell of that day
// (a number shown once on the page).
QColor corPintada(TCalendarioAgenda &c, const QString &dia)
{
    // This is the object name that QCalendarWidget gives to its inner table; there is no public
    // accessor for it.
    auto *vista = c.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    if (!vista)
        return {};
    // The image is read with the positions of visualRect, which match as long as one logical pixel
    // is one image pixel.
    const QImage imagem = vista->viewport()->grab().toImage();
    QAbstractItemModel *m = vista->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int col = 0; col < m->columnCount(); ++col)
            if (m->index(r, col).data().toString() == dia) {
                const QRect ret = vista->visualRect(m->index(r, col));
                // Four pixels in from the corner lands on the background, past the cell's edge and
                // away from the centred number.
                return imagem.pixelColor(ret.topLeft() + QPoint(4, 4));
            }
    // An invalid colour, like the one returned without a view, equals none of the colours expected
    // by the callers, so a day that is not found fails their comparison.
    return {};
}

} // namespace

class TestJanelaCompromissos : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestDatabase::fresh(); }
    // Qt Test calls this after a failed test too, so a pinned day does not reach the next one.
    void cleanup() { Clock::pin(QDateTime()); }

    // A new appointment through the dialog: the end date left at today is
    // refused and the dialog stays; day 5 of "Março" is stored as "05"/"03".
    void novoCompromissoPeloDialogo()
    {
        // Pinned before the window is built, because the dialog's starting values checked below
        // (1, Março, 2024) come from the current day.
        Clock::pin(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        ScriptedDialogs dialogs;
        TFormCadastroCompromissos j;
        mostrar(j);
        bool visto = false;
        noDialogo(
            [&](TFormCriarCompromissos &d) {
                QCOMPARE(d.windowTitle(),
                    QStringLiteral("Cadastrar / Consultar compromissos (Inserindo um novo "
                                   "compromisso)"));
                QCOMPARE(d.edtDia->text(), QStringLiteral("1"));
                QCOMPARE(d.edtMes->currentText(), QStringLiteral("Março"));
                QCOMPARE(d.edtAno->text(), QStringLiteral("2024"));
                QCOMPARE(d.DatePickerFim->date(), QDate(2024, 3, 1));
                QTest::keyClicks(d.edtCompromisso, QStringLiteral("reuniao de pais"));
                // setText replaces the prefilled 1, whereas typed keys could be added to it.
                d.edtDia->setText(QStringLiteral("5"));
                d.edtMes->setCurrentText(QStringLiteral("Março"));
                QTest::keyClicks(d.edtHorario, QStringLiteral("143000"));
                QTest::mouseClick(d.sbSalvar, Qt::LeftButton);
                // The start is now 05/03/2024 and the end still 01/03/2024, so the save is
                // refused.
                QVERIFY(d.isVisible());
                QCOMPARE(dialogs.lastText(),
                    QStringLiteral("ATENÇÃO! A data de término do período não pode ser "
                                   "menor que a data de início"));
                d.DatePickerFim->setDate(QDate(2024, 4, 10)); // 36 days: one row
                QTest::mouseClick(d.sbSalvar, Qt::LeftButton);
                QVERIFY(!d.isVisible());
            },
            &visto);
        QTest::mouseClick(j.sbNovo, Qt::LeftButton);
        QVERIFY(visto);
        // The whole table is compared, so an extra row for the period would fail. The text typed
        // in lower case is stored in capitals, and the digits 143000 become 14:30:00.
        QCOMPARE(consultar(QStringLiteral("select COMPROMISSOS, DIA, MES, ANO, HORA, REALIZADO from "
                                          "AGENDA_COMPROMISSOS")),
            QStringList{"REUNIAO DE PAIS|05|03|2024|14:30:00|Nao"});
        // Opening the dialog logs the first entry and the accepted save the second; the exact list
        // also shows that the refused save logged nothing.
        QCOMPARE(
            logs(), (QStringList{"Inserindo um novo compromisso", "Criou um compromisso: REUNIAO DE PAIS 05/03/2024"}));
        // Listed, and its day pending.
        QCOMPARE(j.lista().fieldByName(QStringLiteral("COMPROMISSO")).asString(), QStringLiteral("REUNIAO DE PAIS"));
        QVERIFY(j.diasPendentes().contains(QDate(2024, 3, 5)));
    }

    void diasPintados()
    {
        // 09/03/2024 is a Saturday, 10/03 a Sunday.
        inserir(QStringLiteral("SABADO PENDENTE"), QStringLiteral("09"), QStringLiteral("03"), QStringLiteral("2024"));
        inserir(QStringLiteral("DOMINGO FEITO"), QStringLiteral("10"), QStringLiteral("03"), QStringLiteral("2024"),
            QStringLiteral("Sim"));
        // 2024 is a leap year, so day 31 of February is expected to fall back to the 29th.
        inserir(QStringLiteral("FEVEREIRO 31"), QStringLiteral("31"), QStringLiteral("02"), QStringLiteral("2024"));
        // Same day and month as the 12/03/2024 checked below, so a mark that ignored the year
        // would colour that day.
        inserir(QStringLiteral("OUTRO ANO"), QStringLiteral("12"), QStringLiteral("03"), QStringLiteral("2023"));
        Clock::pin(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        ScriptedDialogs dialogs;
        TFormCadastroCompromissos j;
        mostrar(j);
        const TCalendarioAgenda &c = *j.MonthCalendar1;
        QCOMPARE(c.fundoDoDia(QDate(2024, 3, 9)), QColor(0, 128, 0));
        // The done appointment does not turn its Sunday green, while the pending one on Saturday
        // the 9th does.
        QCOMPARE(c.fundoDoDia(QDate(2024, 3, 10)), QColor(255, 96, 55));
        // The 16th is a Saturday without appointments, which shows the colour that the pending
        // green replaces on the 9th.
        QCOMPARE(c.fundoDoDia(QDate(2024, 3, 16)), QColor(170, 60, 240));
        QCOMPARE(c.fundoDoDia(QDate(2024, 3, 12)), QColor());
        QCOMPARE(c.fundoDoDia(QDate(2023, 3, 13)), QColor()); // another year is not loaded
        // The 31/02 row is listed under the month's last day, green.
        QCOMPARE(c.fundoDoDia(QDate(2024, 2, 29)), QColor(0, 128, 0));
        QStringList listados;
        MemDataSet &l = j.lista();
        for (l.first(); !l.eof(); l.next())
            listados << l.fieldByName(QStringLiteral("COMPROMISSO")).asString() + QLatin1Char(' ')
                    + l.fieldByName(QStringLiteral("DATA")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        // Sorted so that the comparison does not depend on the order in which the window lists the
        // rows.
        listados.sort();
        QCOMPARE(listados,
            (QStringList{"DOMINGO FEITO 10/03/2024", "FEVEREIRO 31 29/02/2024", "SABADO PENDENTE 09/03/2024"}));
        // As painted on the month shown (March 2024).
        QCOMPARE(corPintada(*j.MonthCalendar1, QStringLiteral("9")), QColor(0, 128, 0));
        // fundoDoDia only reports a colour; reading the pixels shows that it reaches the screen.
        QCOMPARE(corPintada(*j.MonthCalendar1, QStringLiteral("10")), QColor(255, 96, 55));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The marks follow the page shown: a click on a day narrows the list to
    // its month, and the month arrows then show the next page's pending
    // days (of the next year too), and those of the page come back.
    void marcasSeguemAsSetas()
    {
        // One appointment on the page shown, one on the next page and one past the turn of the
        // year, so each move below has a mark of its own to find.
        inserir(QStringLiteral("MARCO"), QStringLiteral("09"), QStringLiteral("03"), QStringLiteral("2024"));
        inserir(QStringLiteral("ABRIL"), QStringLiteral("16"), QStringLiteral("04"), QStringLiteral("2024"));
        inserir(QStringLiteral("JANEIRO"), QStringLiteral("15"), QStringLiteral("01"), QStringLiteral("2025"));
        Clock::pin(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        ScriptedDialogs dialogs;
        TFormCadastroCompromissos j;
        mostrar(j);
        TCalendarioAgenda &c = *j.MonthCalendar1;
        auto *vista = c.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(vista);
        // A click on the 20th: March's appointments only.
        QAbstractItemModel *m = vista->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int col = 0; col < m->columnCount(); ++col)
                if (m->index(r, col).data().toString() == QLatin1String("20") && r > 1)
                    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                        vista->visualRect(m->index(r, col)).center());
        // Confirms that the click hit the intended cell before the marks are judged.
        QCOMPARE(c.selectedDate(), QDate(2024, 3, 20));
        QCOMPARE(c.fundoDoDia(QDate(2024, 3, 9)), QColor(0, 128, 0));
        // April is unmarked while the list is narrowed to March; the same date turns green once
        // the arrow brings its page.
        QCOMPARE(c.fundoDoDia(QDate(2024, 4, 16)), QColor());
        auto *proximo = c.findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"));
        auto *anterior = c.findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
        QVERIFY(proximo && anterior);
        QTest::mouseClick(proximo, Qt::LeftButton);
        QCOMPARE(c.monthShown(), 4);
        QCOMPARE(c.fundoDoDia(QDate(2024, 4, 16)), QColor(0, 128, 0));
        QCOMPARE(corPintada(c, QStringLiteral("16")), QColor(0, 128, 0));
        // Nine steps on from April 2024 end in January 2025.
        for (int i = 0; i < 9; ++i)
            QTest::mouseClick(proximo, Qt::LeftButton);
        QCOMPARE(c.yearShown(), 2025);
        QCOMPARE(c.fundoDoDia(QDate(2025, 1, 15)), QColor(0, 128, 0));
        // Ten steps back from January 2025 return to March 2024, where the mark must be loaded
        // again.
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(anterior, Qt::LeftButton);
        QCOMPARE(c.monthShown(), 3);
        QCOMPARE(c.fundoDoDia(QDate(2024, 3, 9)), QColor(0, 128, 0));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Two appointments on one day: the list's menu acts on the clicked row,
    // the calendar's commands on the first row of the day.
    void doisNoMesmoDia()
    {
        inserir(QStringLiteral("PRIMEIRO"), QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"));
        inserir(QStringLiteral("SEGUNDO"), QStringLiteral("05"), QStringLiteral("03"), QStringLiteral("2024"));
        Clock::pin(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
        // Without an "order by" the database decides which row comes first, so the test asks for
        // it instead of assuming the order of insertion.
        const QString primeiro = consultar(QStringLiteral("select COMPROMISSOS from AGENDA_COMPROMISSOS where dia "
                                                          "= '05' and mes = '03' and ano = '2024'"))
                                     .value(0);
        const QString outro =
            primeiro == QLatin1String("PRIMEIRO") ? QStringLiteral("SEGUNDO") : QStringLiteral("PRIMEIRO");
        ScriptedDialogs dialogs;
        TFormCadastroCompromissos j;
        mostrar(j);

        // The list's menu edits the clicked row.
        clicarLinha(j, outro);
        noDialogo([&](TFormCriarCompromissos &d) {
            QCOMPARE(d.windowTitle(),
                QStringLiteral("Cadastrar / Consultar compromissos (Editando o compromisso selecionado)"));
            QCOMPARE(d.edtCompromisso->text(), outro);
            d.edtCompromisso->setText(QStringLiteral("EDITADO"));
            QTest::mouseClick(d.sbSalvar, Qt::LeftButton);
        });
        j.acEditarLista->trigger();
        // EDITADO sorts before both PRIMEIRO and SEGUNDO, so the expected order holds whichever
        // row was edited.
        QCOMPARE(consultar(QStringLiteral("select COMPROMISSOS from AGENDA_COMPROMISSOS order by COMPROMISSOS")),
            (QStringList{"EDITADO", primeiro}));
        QCOMPARE(logs(), QStringList{"Editou o compromisso: EDITADO 05/03/2024"});

        // The calendar's edit opens the first row of the day.
        bool visto = false;
        noDialogo(
            [&](TFormCriarCompromissos &d) {
                QCOMPARE(d.edtCompromisso->text(), primeiro);
                QTest::mouseClick(d.sbCancelar, Qt::LeftButton);
            },
            &visto);
        QTest::mouseClick(j.sbEditar, Qt::LeftButton);
        QVERIFY(visto);
        // The entry is there although the dialog was cancelled: the calendar's edit logs when it
        // opens, while the list's edit above left only the entry of its save.
        QCOMPARE(logs().last(), QStringLiteral("Preparando para editar o compromisso: ") + primeiro + " 05/03/2024");

        // The list's menu deletes the clicked row.
        clicarLinha(j, QStringLiteral("EDITADO"));
        // The answer is queued before the command, because the confirmation is asked while
        // trigger() is still running.
        dialogs.answers << true;
        j.acExcluirLista->trigger();
        QCOMPARE(consultar(QStringLiteral("select COMPROMISSOS from AGENDA_COMPROMISSOS")), QStringList{primeiro});

        // The calendar's delete: answered no, nothing; yes, the day's first goes.
        const int linhasDeLog = logs().size();
        dialogs.answers << false;
        QTest::mouseClick(j.sbExcluir, Qt::LeftButton);
        QCOMPARE(consultar(QStringLiteral("select COMPROMISSOS from AGENDA_COMPROMISSOS")), QStringList{primeiro});
        QCOMPARE(logs().size(), linhasDeLog);
        dialogs.answers << true;
        QTest::mouseClick(j.sbExcluir, Qt::LeftButton);
        QCOMPARE(consultar(QStringLiteral("select COMPROMISSOS from AGENDA_COMPROMISSOS")), QStringList());
        QCOMPARE(logs().last(), QStringLiteral("Excluiu o compromisso: ") + primeiro + " 05/03/2024");
        // The window's list and its pending days must both follow the delete, not just the table.
        QCOMPARE(j.lista().fetchedCount(), 0);
        QVERIFY(j.diasPendentes().isEmpty());
    }
};

// Q_OBJECT is used in a class declared in a .cpp file, so the .moc file has to be included after
// that class.
BRV_TEST_MAIN(TestJanelaCompromissos)
#include "tst_janela_compromissos.moc"
