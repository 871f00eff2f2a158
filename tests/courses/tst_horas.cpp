// Teachers' worked hours as a user records them (the rounding, the
// refusals, the delete question) and the monthly pay calculation over them.
#include "Aplicacao.h"
#include "Cursos.Teste.h"
#include "Form.Calcular.Horas.Trabalhadas.h"
#include "Form.Inserir.Horas.Professor.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QSpinBox>
#include <QTemporaryDir>

using CursosTeste::linhas;

namespace {
// Waits for the window to be active, not just shown, because keyboard focus needs an active
// window. A failed wait ends this helper but not the test that called it.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

// The values are placed in the SQL as text: the rate unquoted, so it needs a decimal point
// ("25.5"), and the name between quotes, so it must hold no apostrophe. Name and rate go in
// through one arg() call, so a "%3" within a name would not be replaced.
void professor(int id, const char *nome, const char *valorHora)
{
    SqlDataSet::execute(QStringLiteral("insert into CADASTRO_PROFESSORES (ID, NOME, VALOR_POR_HORA_AULA) values (%1, "
                                       "'%2', %3)")
                            .arg(id)
                            .arg(QString::fromUtf8(nome), QString::fromLatin1(valorHora)));
}

// A new shift of teacher 1 with the times given, ready to save.
void novo(TFormHorasTrabalhadasProfessor &j, const QString &entrada, const QString &saida)
{
    // Novo comes first, as the fields below belong to the new record. The date is not set here:
    // theComputedHours() expects the current day to be stored without entering one, and
    // theRefusals() overwrites it afterwards.
    QTest::mouseClick(j.sbNovo, Qt::LeftButton);
    j.edtCodigoProfessor->setText(QStringLiteral("1"));
    j.edtNomeProfessor->setText(QStringLiteral("ANA"));
    j.edtEntrada->setText(entrada);
    j.edtSaida->setText(saida);
}

// Ordered by ID so that the lines can be compared in the order they were numbered.
QStringList eventos() { return linhas(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }
} // namespace

// The tests press the windows' own buttons and then check the result in the tables, the grid or
// the printed text. The session and the two teachers made in init() are part of the expected
// values, so changing them there changes results further down.
class TestHoras : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The returned string is kept because the tests that print hand it to TestProgramDir.
        m_banco = TestDatabase::fresh();
        // This user is stored with a saved shift: theComputedHours() looks for 7 and MARIA in the
        // row.
        Sessao::entrar(7, QStringLiteral("MARIA"));
        // The rates feed the sums in thePayPerMonth(): 12 hours at 25.5 make 306, and 2 hours at
        // 40 make 80.
        professor(1, "ANA", "25.5");
        professor(2, "BRUNO", "40");
    }

    // Whole hours, halves to the even neighbour; a shift past midnight cannot be entered.
    void theComputedHours_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("mensagem");
        // An empty message marks a row whose times are accepted, and only such rows go on to the
        // save.
        const QString nenhuma;
        // 2.5 lies midway between 2 and 3 and goes to the even 2. The next two rows, 1.5 to 2 and
        // 3.5 to 4, go up for the same reason, so plain rounding up of halves would fail on this
        // row.
        QTest::newRow("2,5 h") << "08:00:00"
                               << "10:30:00"
                               << "2" << nenhuma;
        QTest::newRow("1,5 h") << "08:00:00"
                               << "09:30:00"
                               << "2" << nenhuma;
        QTest::newRow("3,5 h") << "08:00:00"
                               << "11:30:00"
                               << "4" << nenhuma;
        // 45 minutes are no tie: 0.75 is nearer to 1, so the even rule does not apply.
        QTest::newRow("0,75 h") << "08:00:00"
                                << "08:45:00"
                                << "1" << nenhuma;
        // Half an hour goes to the even 0. That is not an error: the test goes on to save this row
        // with a total of 0.
        QTest::newRow("0,5 h") << "08:00:00"
                               << "08:30:00"
                               << "0" << nenhuma;
        QTest::newRow("equal") << "08:00:00"
                               << "08:00:00"
                               << "0" << nenhuma;
        // The times carry no day, so 01:00 counts as earlier than 22:00. The total stays at 0.
        QTest::newRow("past midnight") << "22:00:00"
                                       << "01:00:00"
                                       << "0"
                                       << "ERRO! A hora de entrada não pode ser superior a data de saída";
        // An empty exit gets a message of its own, not the one about the order of the two times.
        QTest::newRow("no exit") << "08:00:00"
                                 << ""
                                 << "0"
                                 << "Informe o horário de saída valido";
    }
    void theComputedHours()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QFETCH(QString, total);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormHorasTrabalhadasProfessor janela;
        mostrar(janela);
        novo(janela, entrada, saida);
        QTest::mouseClick(janela.sbCalcular, Qt::LeftButton);
        QCOMPARE(janela.edtTotalHoras->text(), total);
        // For accepted times the list must be empty: the calculation shows its result in the field
        // and opens no dialog.
        QCOMPARE(dialogs.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // Refused times end here, since the rest of the test needs a save that works.
        if (!mensagem.isEmpty())
            return;
        // The save computes again: a total typed by hand is replaced.
        janela.edtTotalHoras->setText(QStringLiteral("9"));
        // The 9 must not reach the table: the row read below has to carry the total from the data
        // table, such as 2 for 08:00 to 10:30.
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // The date is compared inside the query, so the database's own current day is used and the
        // column reads "true". No date has to be written into the test.
        QCOMPARE(
            linhas(QStringLiteral("select ID_PROFESSOR, PROFESSOR, DATA = CURRENT_DATE, TOTAL_DE_HORAS, "
                                  "ID_FUNCIONARIO_LANCAMENTO, FUNCIONARIO_LANCAMENTO from HORAS_TRABALHADAS_PROF")),
            QStringList{QStringLiteral("1|ANA|true|%1|7|MARIA").arg(total)});
    }

    // What the save refuses, in the setters' order, and nothing is written.
    void theRefusals_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("saida");
        QTest::addColumn<QString>("mensagem");
        // The text typed is quoted back with the reason, whereas the empty date in the next row
        // gets the plain sentence without one.
        QTest::newRow("31/02") << "31/02/2024"
                               << "08:00:00"
                               << "10:00:00"
                               << "Você precisa informar uma data de lançamento. '31/02/2024' não é uma data válida";
        QTest::newRow("no date") << ""
                                 << "08:00:00"
                                 << "10:00:00"
                                 << "Você precisa informar uma data de lançamento";
        // Midnight as an entry counts as no entry. The order of the times is not the cause here,
        // as 00:00 to 10:00 runs forwards.
        QTest::newRow("entry 00:00:00") << "01/03/2024"
                                        << "00:00:00"
                                        << "10:00:00"
                                        << "ERRO! Informe um horário de entrada valido";
        // The order of the times is tested before the exit itself: 08:00 is later than 00:00, so
        // the message is the one about the order.
        QTest::newRow("exit 00:00:00") << "01/03/2024"
                                       << "08:00:00"
                                       << "00:00:00"
                                       << "ERRO! A hora de entrada não pode ser superior a data de saída";
    }
    void theRefusals()
    {
        QFETCH(QString, data);
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        QFETCH(QString, mensagem);
        ScriptedDialogs dialogs;
        TFormHorasTrabalhadasProfessor janela;
        mostrar(janela);
        novo(janela, entrada, saida);
        // Set after novo(), whose click on Novo starts the record, so that the row's date is the
        // one the save sees.
        janela.edtData->setText(data);
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{mensagem});
        QCOMPARE(linhas(QStringLiteral("select count(*) from HORAS_TRABALHADAS_PROF")), QStringList{"0"});
        // The refused record stays open, so the user can correct it and save again.
        QVERIFY(janela.sbSalvar->isEnabled());
    }

    // No teacher: refused. The exit's own refusal reads "um hora de saída".
    void theTeacherAndExitRefusals()
    {
        ScriptedDialogs dialogs;
        TFormHorasTrabalhadasProfessor janela;
        mostrar(janela);
        novo(janela, QStringLiteral("08:00:00"), QStringLiteral("10:00:00"));
        // Only the code is cleared and the name ANA stays, which shows that the code decides
        // whether a teacher was given.
        janela.edtCodigoProfessor->clear();
        QTest::mouseClick(janela.sbSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Você precisa informar o professor para este lançamento"));
        // Puts the teacher back, leaving the times as the one thing that differs from a normal
        // shift.
        janela.edtCodigoProfessor->setText(QStringLiteral("1"));
        // An exit of 00:00:00 after an entry of 00:00:00 passes the computation.
        janela.edtEntrada->setText(QStringLiteral("00:00:00"));
        // Equal times are in order, just as 08:00 to 08:00 is in theComputedHours_data().
        janela.edtSaida->setText(QStringLiteral("00:00:00"));
        // Drops the teacher's refusal, so the empty list expected below speaks for the calculation
        // alone.
        dialogs.clear();
        QTest::mouseClick(janela.sbCalcular, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList());
        // Still 0 after both steps: the save was refused, and calculating writes no row.
        QCOMPARE(linhas(QStringLiteral("select count(*) from HORAS_TRABALHADAS_PROF")), QStringList{"0"});
    }

    // Answering no deletes nothing and logs nothing; yes deletes and logs.
    void theDeleteQuestion()
    {
        // The ID is fixed at 5 because the log line expected below quotes it together with the
        // name.
        SqlDataSet::execute(QStringLiteral("insert into HORAS_TRABALHADAS_PROF (ID, ID_PROFESSOR, PROFESSOR, DATA, "
                                           "TOTAL_DE_HORAS) values (5, 1, 'ANA', DATE '2024-03-01', 2)"));
        // The name stored in this shift is BIA, while teacher 2 is registered as BRUNO. The list
        // is searched for BIA further down, so it has to show the shift's own name.
        SqlDataSet::execute(QStringLiteral("insert into HORAS_TRABALHADAS_PROF (ID, ID_PROFESSOR, PROFESSOR, DATA, "
                                           "TOTAL_DE_HORAS) values (6, 2, 'BIA', DATE '2024-03-02', 3)"));
        ScriptedDialogs dialogs;
        TFormHorasTrabalhadasProfessor janela;
        mostrar(janela);
        QVERIFY(CursosTeste::selecionar(janela, QStringLiteral("Professor(a)"), QStringLiteral("ANA")));
        // The answer must be queued before the click, because the question is asked and answered
        // while the click is being handled.
        dialogs.answers << false;
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(linhas(QStringLiteral("select count(*) from HORAS_TRABALHADAS_PROF")), QStringList{"2"});
        QCOMPARE(eventos(), QStringList());
        // The row is selected afresh, so the test does not depend on the selection lasting through
        // the refused delete.
        QVERIFY(CursosTeste::selecionar(janela, QStringLiteral("Professor(a)"), QStringLiteral("ANA")));
        dialogs.answers << true;
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(linhas(QStringLiteral("select count(*) from HORAS_TRABALHADAS_PROF")), QStringList{"1"});
        // One line in all, for the confirmed delete, with the ID and name of the removed shift.
        QCOMPARE(
            eventos(), QStringList{QStringLiteral("Excluir as quantidades de horas trabalhadas do professor: 5 ANA")});
        // A no after a real deletion: still nothing deleted, nothing logged.
        QVERIFY(CursosTeste::selecionar(janela, QStringLiteral("Professor(a)"), QStringLiteral("BIA")));
        dialogs.answers << false;
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(linhas(QStringLiteral("select count(*) from HORAS_TRABALHADAS_PROF")), QStringList{"1"});
        // The one line is the earlier one for ANA; the second "no" has added nothing.
        QCOMPARE(eventos().size(), 1);
    }

    // 12 h in March 2024 at 25,50 an hour: "Março", 2024, 12, 306,00; by
    // period, by teacher, and printed.
    void thePayPerMonth()
    {
        // Four shifts make three lines of pay: ANA in March with 5 + 7 = 12 hours, ANA in April
        // with 3, and BRUNO in March with 2. Two teachers in one month and one teacher in two
        // months let the searches by period and by name give different results.
        for (const char *linha : {"1, 1, 'ANA', DATE '2024-03-04', 5", "2, 1, 'ANA', DATE '2024-03-20', 7",
                 "3, 1, 'ANA', DATE '2024-04-02', 3", "4, 2, 'BRUNO', DATE '2024-03-05', 2"})
            SqlDataSet::execute(QStringLiteral("insert into HORAS_TRABALHADAS_PROF (ID, ID_PROFESSOR, PROFESSOR, DATA, "
                                               "TOTAL_DE_HORAS) values (%1)")
                                    .arg(QString::fromUtf8(linha)));
        // Made by the tests that print, with the database string kept from init().
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TFormCalcularHorasTrabalhadas janela;
        mostrar(janela);
        QVERIFY(janela.width() <= 1366 && janela.height() <= 768);
        // Takes the displayed text of the cells, so month names and amounts are compared as the
        // user sees them. The rows are sorted, which keeps the comparisons free of the grid's own
        // order.
        auto linhasGrade = [&janela] {
            QStringList r;
            for (int l = 0; l < janela.DataSource1->rowCount(); ++l) {
                QStringList c;
                for (int k = 0; k < janela.DataSource1->columnCount(); ++k)
                    c << janela.DataSource1->index(l, k).data().toString();
                r << c.join(QLatin1Char('|'));
            }
            r.sort();
            return r;
        };
        QCOMPARE(janela.DataSource1->rowCount(), 3); // every month before a search
        // The list counts from 0, so index 2 is March.
        janela.cbPesquisarMes->setCurrentIndex(2);
        janela.edtAno->setValue(2024);
        QTest::mouseClick(janela.sbPesquisarPeriodo, Qt::LeftButton);
        // 12 x 25.50 = 306.00 and 2 x 40 = 80.00. ANA's April shift is left out by the period.
        QCOMPARE(linhasGrade(), (QStringList{"1|ANA|Março|2024|12|R$ 306,00", "2|BRUNO|Março|2024|2|R$ 80,00"}));
        // A new pay rate counts for past months too.
        SqlDataSet::execute(QStringLiteral("update CADASTRO_PROFESSORES set VALOR_POR_HORA_AULA = 30 where ID = 1"));
        // From here on the search goes by the teacher's name.
        janela.cbPesquisar->setCurrentIndex(1);
        janela.SearchBox1->setText(QStringLiteral("an"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        // Both months are priced at the new rate, 3 x 30 = 90 and 12 x 30 = 360, so the rate is
        // looked up at the search and not kept with the shift. April is back, so the month chosen
        // earlier does not narrow a search by name, and "an" finds ANA whatever the case.
        QCOMPARE(linhasGrade(), (QStringList{"1|ANA|Abril|2024|3|R$ 90,00", "1|ANA|Março|2024|12|R$ 360,00"}));
        // A name is matched as typed: "_" is no wildcard.
        janela.SearchBox1->setText(QStringLiteral("A_A"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);
        // As a pattern "A_A" would match ANA and give two rows; taken literally it matches nobody.
        QCOMPARE(janela.DataSource1->rowCount(), 0);
        // No shift was entered for 2023, so a period without work gives an empty grid.
        janela.edtAno->setValue(2023);
        QTest::mouseClick(janela.sbPesquisarPeriodo, Qt::LeftButton);
        QCOMPARE(janela.DataSource1->rowCount(), 0);
        // Fills the grid again, so that the print has rows: "Março" and "360,00" are looked for in
        // it.
        janela.SearchBox1->setText(QStringLiteral("an"));
        QTest::keyClick(janela.SearchBox1, Qt::Key_Return);

        QTemporaryDir dir;
        // The helper is given the print button, the scripted dialogs and a target file, and
        // returns the text that the loop searches. The temporary directory is deleted with its
        // contents when the test ends.
        const QString texto =
            TestSupport::imprimirEmPdf(janela.sbImprimir, dialogs, dir.filePath(QStringLiteral("h.pdf")));
        // The pieces are looked for one by one, so the layout between them may change. On failure
        // the message gives the missing piece followed by the whole text.
        for (const char *esperado : {"Horas Trabalhadas", "Cód. Prof(a)", "Professor(a)", "Mês", "Ano", "Qtde. Horas",
                 "Total", "Março", "360,00"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + texto));
    }

    // The shifts register prints what it lists.
    void theShiftsPrint()
    {
        // The shift is written directly with fixed times and total. The print must show the day as
        // 04/03/2024, day first, although it is entered here as 2024-03-04.
        SqlDataSet::execute(QStringLiteral("insert into HORAS_TRABALHADAS_PROF (ID, ID_PROFESSOR, PROFESSOR, DATA, "
                                           "HORARIO_ENTRADA, HORARIO_SAIDA, TOTAL_DE_HORAS) values (1, 1, 'ANA', "
                                           "DATE '2024-03-04', TIME '08:00:00', TIME '10:30:00', 2)"));
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TFormHorasTrabalhadasProfessor janela;
        mostrar(janela);
        QTemporaryDir dir;
        const QString texto =
            TestSupport::imprimirEmPdf(janela.SpeedButton2, dialogs, dir.filePath(QStringLiteral("p.pdf")));
        for (const char *esperado : {"Lista de horas trabalhadas do professor(a)", "Cód. Prof", "Professor(a)", "Data",
                 "Entrada", "Saída", "Total horas", "ANA", "04/03/2024", "08:00:00", "10:30:00"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + texto));
    }

private:
    // Set anew by init() before each run, so it belongs to the database of the current test.
    QString m_banco;
};

// thePayPerMonth() repeats these two numbers in its size check, so change them together.
BRV_TEST_MAIN_TELA(TestHoras, 1366, 768)
#include "tst_horas.moc"
