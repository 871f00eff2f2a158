// The timetable grid and the students-per-class window over a small school:
// seats, students, make-ups, rooms that are gone, and their prints.
#include "Aplicacao.h"
#include "Classe.Entity.Grade.Horario.h"
#include "Clock.h"
#include "Cursos.Teste.h"
#include "Form.Alunos.Por.Turma.h"
#include "Form.Grade.Horarios.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {
// Waits until the window is active, so that clicks and visibility checks do not run against a
// window still being shown.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

void sql(const QString &comando) { SqlDataSet::execute(comando); }

// Enrols a student whose texts follow from the id: 1 becomes ALUNO 1 with enrolment 1001. The day
// is always SEG. arg() fills the lowest marker left, so the calls follow the markers, with the
// room (%3) before the class (%4), the reverse of the parameters.
void aluno(int id, int turma, int sala, const QString &nomeTurma)
{
    sql(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ID_DIA, DIAS, ID_SALA, "
                       "ID_TURMA, TURMA, SALA, HORARIOS) values (%1, %1, 'ALUNO %1', %2, 1, 'SEG', %3, %4, '%5', 'S', "
                       "'08:00')")
            .arg(id)
            .arg(id + 1000)
            .arg(sala)
            .arg(turma)
            .arg(nomeTurma));
}

// Adds a make-up dated dias days from the database's current date, negative for the past.
// Enrolments start at 2000 here, so id 1 shows as 2001 REPOSTO 1 and cannot be mistaken for
// student 1001.
void reposicao(int id, int turma, int dias, const char *situacao)
{
    sql(QStringLiteral("insert into LANCAMENTO_REPOSICAO (ID, ID_MATRICULA, NOME_ALUNO, ID_TURMA, DATA_REPOSICAO, "
                       "SITUACAO) values (%1, %2, 'REPOSTO %1', %3, CURRENT_DATE + %4, '%5')")
            .arg(id)
            .arg(id + 2000)
            .arg(turma)
            .arg(dias)
            .arg(QString::fromLatin1(situacao)));
}

// A QTableWidget cell that was never filled has no item, and it is read here as an empty text. Row
// 0, which holds the class titles, is included.
QStringList coluna(QTableWidget *g, int c)
{
    QStringList r;
    for (int l = 0; l < g->rowCount(); ++l)
        r << (g->item(l, c) ? g->item(l, c)->text() : QString());
    return r;
}
} // namespace

class TestGradeTurmas : public QObject
{
    Q_OBJECT
private slots:
    // Builds the same school before every test and every data row. The expected counts below
    // depend on these rows, so adding a class or a student here changes them.
    void init()
    {
        m_banco = TestDatabase::fresh();
        Sessao::entrar(7, QStringLiteral("MARIA"));
        sql(QStringLiteral("insert into DIAS (ID, DIAS) values (1, 'SEG')"));
        sql(QStringLiteral("insert into DIAS (ID, DIAS) values (2, 'TER')"));
        // The three sizes are the cases tested: 3 seats that students and make-ups overflow, none
        // at all, and 20 seats for 22 students.
        sql(QStringLiteral("insert into SALA (ID, SALA, VAGAS) values (1, 'PEQUENA', 3)"));
        sql(QStringLiteral("insert into SALA (ID, SALA, VAGAS) values (2, 'ZERO', 0)"));
        sql(QStringLiteral("insert into SALA (ID, SALA, VAGAS) values (3, 'GRANDE', 20)"));
        // Each text holds ID, ID_DIAS, ID_SALA, SALA, NOME_TURMA and ATIVA; the day and time texts
        // are the same for all and are added below. Class 5 points to room 99, which has no row in
        // SALA, and its lower-case "sim" must not count as active.
        const char *turmas[] = {"1, 1, 1, 'PEQUENA', 'INGLES A', 'Sim'", "2, 1, 1, 'PEQUENA', 'INGLES B', 'Nao'",
            "3, 1, 2, 'ZERO', 'VAZIA', 'Sim'", "4, 1, 3, 'GRANDE', 'CHEIA', 'Sim'",
            "5, 2, 99, 'DEMOLIDA', 'SEM SALA', 'sim'"};
        for (const char *t : turmas)
            sql(QStringLiteral("insert into TURMAS (ID, ID_DIAS, ID_SALA, SALA, NOME_TURMA, ATIVA, DIAS, HORARIOS) "
                               "values (%1, 'SEG', '08:00')")
                    .arg(QString::fromLatin1(t)));
        aluno(1, 1, 1, QStringLiteral("INGLES A"));
        aluno(2, 1, 1, QStringLiteral("INGLES A"));
        aluno(3, 1, 7, QStringLiteral("INGLES A")); // a class row of another room
        aluno(4, 2, 1, QStringLiteral("INGLES B"));
        aluno(5, 3, 2, QStringLiteral("VAZIA"));
        // Ids 10 to 31 are 22 students, two more than the seats of GRANDE.
        for (int i = 10; i < 32; ++i)
            aluno(i, 4, 3, QStringLiteral("CHEIA"));
        aluno(40, 5, 99, QStringLiteral("SEM SALA"));
        // INGLES A has three seats and two students in its own room, so just one make-up fits:
        // this one takes the third seat and the one five days ahead finds none.
        reposicao(1, 1, 0, "Marcada"); // today: shown
        reposicao(2, 1, -1, "Marcada"); // yesterday: not
        reposicao(3, 1, 3, "Cancelada"); // cancelled: not
        reposicao(4, 1, 5, "Marcada"); // past the last seat: not
        reposicao(5, 2, 7, "Marcada");
    }

    // For the grid built, cabecalho is row 0, assentos is column 0 and primeira is column 1, each
    // including the corner or title cell. An empty primeira marks a grid without classes.
    void theTimetable_data()
    {
        // The make-up's date is stored with the database's CURRENT_DATE, while the expected text
        // uses the program's clock, so both must be on the same day.
        const QString hoje = Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
        QTest::addColumn<QString>("sala");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QStringList>("cabecalho");
        QTest::addColumn<QStringList>("assentos");
        QTest::addColumn<QStringList>("primeira");
        // Column 1 fills from the top: students 1 and 2, then the make-up of today. Student 3 is
        // left out because the enrolment names room 7. INGLES B gets its column although it is not
        // active.
        QTest::newRow("students, another room's row left out, make-ups from today, overflow cut")
            << "PEQUENA"
            << "SEG" << QStringList{"", "SEG 08:00 INGLES A", "SEG 08:00 INGLES B"} << QStringList{"", "1º", "2º", "3º"}
            << QStringList{"SEG 08:00 INGLES A", "1001 ALUNO 1", "1002 ALUNO 2",
                   QStringLiteral("R -> 2001 REPOSTO 1 - (%1)").arg(hoje)};
        // Student 5 is enrolled in VAZIA but does not appear, because without seats there is no
        // row to hold a name.
        QTest::newRow("0 seats: only the header")
            << "ZERO"
            << "SEG" << QStringList{"", "SEG 08:00 VAZIA"} << QStringList{""} << QStringList{"SEG 08:00 VAZIA"};
        // The seat column depends on the room alone, so the three seats are listed even though no
        // class adds a column.
        QTest::newRow("a day without classes there")
            << "PEQUENA"
            << "TER" << QStringList{""} << QStringList{"", "1º", "2º", "3º"} << QStringList();
    }
    void theTimetable()
    {
        QFETCH(QString, sala);
        QFETCH(QString, dia);
        QFETCH(QStringList, cabecalho);
        QFETCH(QStringList, assentos);
        QFETCH(QStringList, primeira);
        ScriptedDialogs dialogs;
        TFormGradeHorarios janela;
        mostrar(janela);
        QVERIFY(janela.width() <= 1366 && janela.height() <= 768);
        // Before any grid, the empty window says what to choose.
        auto *orientacao = janela.findChild<QLabel *>(QStringLiteral("lblOrientacao"));
        QVERIFY(orientacao);
        QVERIFY(orientacao->isVisible());
        QCOMPARE(orientacao->text(),
            QStringLiteral("Selecione a sala e o dia de aula e clique em \"Pesquisar\" para ver a grade de horários."));
        // First a bigger grid: nothing of it may stay.
        janela.cbSalas->setCurrentIndex(janela.cbSalas->findText(QStringLiteral("GRANDE")));
        janela.cbDias->setCurrentIndex(janela.cbDias->findText(QStringLiteral("SEG")));
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        // 20 seats and the title row make 21 rows.
        QCOMPARE(janela.StringGrid1->rowCount(), 21);
        // mid(1) skips the title. No empty cell is left, since the 22 students more than fill the
        // 20 seats.
        QCOMPARE(coluna(janela.StringGrid1, 1).mid(1).count(QString()), 0);
        janela.cbSalas->setCurrentIndex(janela.cbSalas->findText(sala));
        janela.cbDias->setCurrentIndex(janela.cbDias->findText(dia));
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList());
        // Row 0 is gathered cell by cell because coluna() reads downwards; cells without an item
        // count as empty here too.
        QStringList topo;
        for (int c = 0; c < janela.StringGrid1->columnCount(); ++c)
            topo << (janela.StringGrid1->item(0, c) ? janela.StringGrid1->item(0, c)->text() : QString());
        QCOMPARE(topo, cabecalho);
        QCOMPARE(coluna(janela.StringGrid1, 0), assentos);
        // A grid without classes says so; one with classes shows them alone.
        QCOMPARE(orientacao->isVisible(), primeira.isEmpty());
        if (primeira.isEmpty())
            QCOMPARE(orientacao->text(), QStringLiteral("Nenhuma turma na sala %1 no dia %2.").arg(sala, dia));
        // Column 1 exists only when the day has a class, so it is not read otherwise.
        if (!primeira.isEmpty()) {
            QCOMPARE(coluna(janela.StringGrid1, 1), primeira);
            QCOMPARE(janela.StringGrid1->columnWidth(1), 350);
        }
    }

    // The two refusals, and a room that matches nothing builds an empty grid silently.
    void theRefusalsAndUnknownNames()
    {
        // The order of the checks matters: with nothing chosen the room is asked for first, and
        // the day only once a room is set.
        ScriptedDialogs dialogs;
        TFormGradeHorarios janela;
        mostrar(janela);
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        janela.cbSalas->setCurrentIndex(0);
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), (QStringList{"ERRO! selecione uma sala", "ERRO! selecione um dia"}));
        auto grade = TEntityGradeHorarios::New();
        // Starts with two rows on purpose: a room that is not found must shrink the grid to the
        // single corner cell, not leave it as it was.
        QTableWidget g(2, 1);
        grade->selecionarSala(QStringLiteral("NENHUMA"), &g).selecionarDias(QStringLiteral("SEG"), &g);
        QCOMPARE(g.rowCount(), 1);
        QCOMPARE(g.columnCount(), 1);
    }

    // The printed page (at 600 dpi) carries the title and every cell shown.
    void theTimetablePrint()
    {
        TFormGradeHorarios janela;
        mostrar(janela);
        janela.cbSalas->setCurrentIndex(janela.cbSalas->findText(QStringLiteral("PEQUENA")));
        janela.cbDias->setCurrentIndex(janela.cbDias->findText(QStringLiteral("SEG")));
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("grade.pdf"));
        // The format, file name and resolution are set before the painter opens the printer,
        // because they cannot be changed once printing has begun. The 600 given to desenharGrade
        // matches the printer's resolution.
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        impressora.setResolution(600);
        QPainter pintor(&impressora);
        TEntityGradeHorarios::desenharGrade(pintor, janela.StringGrid1, QStringLiteral("Grade de horários"), 600);
        // Ending the painter completes the PDF, so this must come before its text is read.
        pintor.end();
        const QString texto = TestSupport::textoPdf(pdf);
        // ALUNO 4 belongs to INGLES B, so finding it shows that the second class column is printed
        // as well as the first.
        for (const char *esperado :
            {"Grade de horários", "INGLES A", "1001 ALUNO 1", "2º", "1004 ALUNO 4", "R -> 2001"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + texto));
    }

    // Seats, seats left (negative when over-full) and students of the class clicked.
    void theStudentsPerClass()
    {
        TestProgramDir programa(m_banco);
        ScriptedDialogs dialogs;
        TFormAlunosPorTurma janela;
        mostrar(janela);
        QVERIFY(janela.width() <= 1366 && janela.height() <= 768);
        QCOMPARE(janela.DataSource_Turma->rowCount(), 5);
        // The student window exists, so the class's students can be opened from here.
        QVERIFY(janela.Dadosdoaluno1->isEnabled());
        // Looks for the class name in every column, so the test does not depend on where the grid
        // shows it. It clicks the first match and stops; a name that is not listed clicks nothing
        // and leaves the counters as they were.
        auto clicar = [&janela](const QString &turma) {
            for (int r = 0; r < janela.DataSource_Turma->rowCount(); ++r)
                for (int c = 0; c < janela.DataSource_Turma->columnCount(); ++c)
                    if (janela.DataSource_Turma->index(r, c).data().toString() == turma) {
                        const QRect q = janela.DBGrid1->visualRect(janela.DataSource_Turma->index(r, c));
                        QTest::mouseClick(janela.DBGrid1->viewport(), Qt::LeftButton, {}, q.center());
                        return;
                    }
        };
        // Returns the seats, the seats left and the students, in that order.
        auto contadores = [&janela] {
            return QStringList{
                janela.lblTotalVagas->text(), janela.lblVagasRestantes->text(), janela.lblTotalAlunos->text()};
        };
        clicar(QStringLiteral("CHEIA"));
        // 20 seats less 22 students gives -2: the number is shown as it is, not cut at zero.
        QCOMPARE(contadores(), (QStringList{"20", "-2", "22"}));
        clicar(QStringLiteral("SEM SALA"));
        // Room 99 has no row in SALA, so its seats count as 0, and one student leaves -1.
        QCOMPARE(contadores(), (QStringList{"0", "-1", "1"}));
        // All rooms: the class row of another room counts too.
        clicar(QStringLiteral("INGLES A"));
        // Student 3, left out of the timetable because of room 7, is counted here, so 3 seats less
        // 3 students leaves 0. The make-ups are not counted.
        QCOMPARE(contadores(), (QStringList{"3", "0", "3"}));

        // Active only: "Sim" exactly.
        QTest::mouseClick(janela.RadioButton1, Qt::LeftButton);
        // INGLES A, VAZIA and CHEIA remain; "Nao" and the lower-case "sim" are both left out.
        QCOMPARE(janela.DataSource_Turma->rowCount(), 3);
        // Only the room filled: every class.
        janela.cbSala->setCurrentIndex(janela.cbSala->findText(QStringLiteral("PEQUENA")));
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        // With no day chosen the room does not narrow the list, and the active-only choice made
        // above no longer applies either.
        QCOMPARE(janela.DataSource_Turma->rowCount(), 5);
        janela.cbDia->setCurrentIndex(janela.cbDia->findText(QStringLiteral("SEG")));
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        // The two are INGLES A and INGLES B, so the search by room and day also brings in a class
        // that is not active.
        QCOMPARE(janela.DataSource_Turma->rowCount(), 2);

        QTemporaryDir dir;
        // The name is given without an extension and the file is opened below as alunos.csv, so
        // the export has to add it.
        dialogs.files << dir.filePath(QStringLiteral("alunos"));
        QTest::mouseClick(janela.sbExportar, Qt::LeftButton);
        QFile csv(dir.filePath(QStringLiteral("alunos.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The file is read in the system's local encoding, which the accented titles need in order
        // to match.
        const QString conteudo = QString::fromLocal8Bit(csv.readAll());
        QVERIFY2(conteudo.contains(QStringLiteral("Cód. Aluno;Nome do aluno;Matrícula;")), qPrintable(conteudo));
        // Four line ends match the title line and the three students of INGLES A.
        QCOMPARE(conteudo.count(QStringLiteral("\r\n")), 4);
        const QString texto =
            TestSupport::imprimirEmPdf(janela.sbImprimir, dialogs, dir.filePath(QStringLiteral("a.pdf")));
        for (const char *esperado :
            {"Alunos por Turma", "Matrícula", "Aluno", "Turma", "Dia", "Horário", "Sala", "ALUNO 1", "INGLES A"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + texto));
    }

private:
    // Set by init() and passed to TestProgramDir in the students-per-class test.
    QString m_banco;
};

BRV_TEST_MAIN_TELA(TestGradeTurmas, 1366, 768)
#include "tst_grade_turmas.moc"
