// Attendance marks: setters, the class and student lists, the sheet as a
// spreadsheet and as a print, and the window driven as a teacher would.
#include "Aplicacao.h"
#include "Classe.Entity.Lancamento_Frequencia.h"
#include "Clock.h"
#include "Database.h"
#include "Errors.h"
#include "Form.Lancamento.Frequencia.h"
#include "GridModel.h"
#include "Pedagogia.Teste.h"
#include "TestSupport.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Pedagogia;

namespace {
// The day on which every test takes place. The dates typed in setters_data hang on it: ten years
// either way end on 10/03/2035 and 10/03/2015, and the refused 11/03/2035 and 09/03/2015 lie one
// day beyond. Move them together.
const QDate HOJE(2025, 3, 10);

// One part of an .xlsx file, as its XML text.
QString parteXlsx(const QString &arquivo, const QString &parte)
{
    // Needs the unzip program on the path; "-p" sends the part to standard output instead of
    // writing a file. When the program or the part is not found, the result is an empty text, and
    // it is the caller's contains checks that fail.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, parte});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// Goes through a real mouse event, so the grid's own selection handling runs as it would for a
// user. visualRect answers in viewport coordinates, which is why the viewport gets the click. The
// window must be on screen and the row in view.
void clicarLinha(QTableView *grade, int linha)
{
    QTest::mouseClick(
        grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(linha, 0)).center());
}

// The window shown, with the students of "INGLÊS A" (the last class listed).
void abrirTurma1(TFormLancamentoFrequencia &w)
{
    // The click below needs rows that are already laid out, hence the wait. A failed check in here
    // returns from this helper only; the calling test goes on, though it is already marked as
    // failed.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Classes are listed from the highest ID down: 4, 3, 2, 1. Row 3 is therefore class 1, and a
    // class added to escola would shift it.
    clicarLinha(w.DBGrid2, 3);
    QCOMPARE(w.ds_Alunos->rowCount(), 8);
}

// Keeps the order of the rows, so comparisons made with it check the sorting too. It leaves the
// cursor past the last row.
QStringList listados(DataSet &ds, const QString &campo)
{
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.fieldByName(campo).asString();
    return l;
}
} // namespace

// Drives the entity directly in the first tests and through the real window in the last ones. Qt
// Test runs init and cleanup around every slot, and around every data row of a slot, so no test
// may count on what another one wrote. A slot ending in _data only fills the table for its
// namesake, and the column names there must match those fetched in the test.
class TestFrequencia : public QObject
{
    Q_OBJECT
private slots:
    // The fresh database comes first because escola inserts fixed IDs, which would clash with rows
    // of an earlier test. The pinned 19:10 is also the entry time the window is expected to
    // propose for a new mark.
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(19, 10)));
        escola();
        entrar();
    }
    // Qt Test calls this after a failed row as well, so the pinned time is replaced whatever the
    // outcome.
    void cleanup() { Clock::pin(QDateTime()); }

    // Each setter refuses what is no value of its column with its own text
    // and nothing is written; what passes is stored as typed.
    void setters_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("recusa"); // empty: stored
        QTest::newRow("a full mark") << "10/03/2025"
                                     << "19:00:00"
                                     << "Presente"
                                     << "";
        // Midnight is a valid QTime with all parts zero; a check that took zero for "not filled
        // in" would refuse it.
        QTest::newRow("midnight is a time") << "10/03/2025"
                                            << "00:00:00"
                                            << "Ausente"
                                            << "";
        // The situation is free text: a word other than the usual two is stored, and only an empty
        // one is refused.
        QTest::newRow("any situation typed") << "10/03/2025"
                                             << "19:00:00"
                                             << "Atrasado"
                                             << "";
        // The separators alone, as in a masked field where no digit was typed.
        QTest::newRow("blank entry") << "10/03/2025"
                                     << "  :  :  "
                                     << "Presente"
                                     << "ERRO! Informe um horário de entrada valido";
        // Has the right shape and passes the field's mask, which asks for digits and not for their
        // range, so the refusal has to come from reading the value as a time.
        QTest::newRow("25:61:00") << "10/03/2025"
                                  << "25:61:00"
                                  << "Presente"
                                  << "ERRO! Informe um horário de entrada valido";
        // Well formed as a date, but February has no day 31 in any year.
        QTest::newRow("31/02/2025") << "31/02/2025"
                                    << "19:00:00"
                                    << "Presente"
                                    << "ERRO! Informe uma data para a frequência valida";
        QTest::newRow("empty situation") << "10/03/2025"
                                         << "19:00:00"
                                         << ""
                                         << "ERRO! Informe um valor para o campo Situação";
        // A lesson more than ten years from today is a typing slip.
        for (const char *dia : {"01/01/2999", "01/01/1900", "11/03/2035", "09/03/2015"})
            QTest::newRow(dia) << dia << "19:00:00"
                               << "Presente"
                               << "ERRO! Informe uma data para a frequência valida";
    }
    // Runs the whole chain of setters on loose widgets, without the window. A row with an empty
    // recusa must end with one stored mark; any other must end with that text in a dialog, no row
    // in the table, and the entity still inserting.
    void setters()
    {
        QFETCH(QString, data);
        QFETCH(QString, entrada);
        QFETCH(QString, situacao);
        QFETCH(QString, recusa);
        // Must exist before the chain runs, since the refusal text is read from it afterwards.
        ScriptedDialogs dialogs;
        QLineEdit edData(data), lancamento(QStringLiteral("19:10:00")), edEntrada, saida(QStringLiteral("21:00:00"));
        // The mask goes in before the text, so that setText fits the text to it as typing would.
        // The blank after the semicolon is the character shown for an empty place.
        edEntrada.setInputMask(QStringLiteral("00:00:00; "));
        edEntrada.setText(entrada);
        QComboBox edSituacao;
        // Without this, setCurrentText would only pick a matching item, and this box has none, so
        // the situation would be lost.
        edSituacao.setEditable(true);
        edSituacao.setCurrentText(situacao);
        QLineEdit justificativa;
        // Longer than any edit would show: the blob keeps all of it.
        QPlainTextEdit conteudo(QString(20000, QLatin1Char('x')) + QStringLiteral(" fim"));
        auto e = TClasseEntityLancamentoFrequencia::New();
        // Opens the new record that the setters fill, so it comes before them.
        e->inserir();
        bool gravou = true;
        // A refusal leaves the chain as EAbort, and the calls after it are skipped. Only that type
        // is caught: any other exception escapes and fails the test instead of passing for a
        // refusal.
        try {
            e->getID_ALUNO(101)
                .getID_MATRICULA(1)
                .getNOME_ALUNO(QStringLiteral("ANA LIMA"))
                .getDATA_FREQUENCIA(&edData)
                .getHORARIO_LANCAMENTO(&lancamento)
                .getHORARIO_ENTRADA(&edEntrada)
                .getHORARIO_SAIDA(&saida)
                .getSITUACAO(&edSituacao)
                .getJUSTIFICATIVA(&justificativa)
                .getCONTEUDO_AULA(&conteudo)
                .gravar();
        } catch (const EAbort &) {
            gravou = false;
        }
        QCOMPARE(gravou, recusa.isEmpty());
        QCOMPARE(contar(QStringLiteral("select count(*) from LACAMENTO_FREQUENCIAS")), gravou ? 1 : 0);
        if (!gravou) {
            QCOMPARE(dialogs.lastText(), recusa);
            // A refused value must not cancel the record: the user corrects the field and saves
            // again.
            QCOMPARE(e->dados().state(), DataSet::State::Insert);
            return;
        }
        // The mark's ID is not known beforehand, so it is read from the table, which holds exactly
        // one row as the count above has just shown.
        const QVariantHash l = TestDatabase::linha(
            QStringLiteral("LACAMENTO_FREQUENCIAS"), contar(QStringLiteral("select ID from LACAMENTO_FREQUENCIAS")));
        QCOMPARE(l.value(QStringLiteral("HORARIO_ENTRADA")).toTime(), Datas::horaDeTexto(entrada));
        // Both sides can be fixed to HOJE because every row that gets this far typed 10/03/2025.
        QCOMPARE(l.value(QStringLiteral("DATA_FREQUENCIA")).toDate(), HOJE);
        QCOMPARE(l.value(QStringLiteral("SITUACAO")).toString(), situacao);
        // The text is 20000 letters plus " fim", 20004 characters in all, so a cut anywhere would
        // lose the ending and show here.
        QCOMPARE(l.value(QStringLiteral("CONTEUDO_AULA")).toString(), conteudo.toPlainText());
        // The chain never sets the employee; 50 is the one signed in by entrar.
        QCOMPARE(l.value(QStringLiteral("ID_FUNCIONARIO")).toInt(), 50);
    }

    // "Todos" or an empty text in either list shows every class, the
    // inactive one too; the active list leaves it out; name and day
    // together pick one.
    void classLists_data()
    {
        QTest::addColumn<QString>("turma");
        QTest::addColumn<QString>("dia");
        QTest::addColumn<QStringList>("esperadas");
        // Highest ID first. The lists are compared in order, so a change of sorting fails these
        // rows as well.
        const QStringList todas{"ITALIANO D", "FRANCÊS C", "ESPANHOL B", "INGLÊS A"};
        QTest::newRow("both empty") << ""
                                    << "" << todas;
        QTest::newRow("class Todos") << "Todos"
                                     << "TERÇA E QUINTA" << todas;
        QTest::newRow("day Todos") << "ESPANHOL B"
                                   << "Todos" << todas;
        QTest::newRow("day empty") << "ESPANHOL B"
                                   << "" << todas;
        QTest::newRow("name and day") << "ESPANHOL B"
                                      << "TERÇA E QUINTA" << QStringList{"ESPANHOL B"};
        // The class exists but meets on the other pair of days, so both conditions together leave
        // nothing.
        QTest::newRow("name on another day") << "ESPANHOL B"
                                             << "SEGUNDA E QUARTA" << QStringList{};
    }
    // Asks the same entity twice, so the second list also shows that the name and day of the first
    // query do not linger. It lacks only class 3, seeded with "Nao".
    void classLists()
    {
        QFETCH(QString, turma);
        QFETCH(QString, dia);
        QFETCH(QStringList, esperadas);
        auto e = TClasseEntityLancamentoFrequencia::New();
        GridModel grade(nullptr);
        e->listarTurmas(turma, dia, &grade);
        QCOMPARE(listados(e->turmas(), QStringLiteral("NOME_TURMA")), esperadas);
        e->retornarTurmasPorSituacao(QStringLiteral("Sim"), &grade);
        QCOMPARE(
            listados(e->turmas(), QStringLiteral("NOME_TURMA")), (QStringList{"ITALIANO D", "ESPANHOL B", "INGLÊS A"}));
    }

    // The lists are added to, never cleared, "Todos" first.
    void comboFills()
    {
        auto e = TClasseEntityLancamentoFrequencia::New();
        QComboBox turmas, dias;
        // An item from before the fill, which has to stay in front of the added ones.
        turmas.addItem(QStringLiteral("já estava"));
        e->preencherComboboxTurmas(&turmas).preencherComboboxDias(&dias).preencherComboboxDias(&dias);
        QStringList t;
        for (int i = 0; i < turmas.count(); ++i)
            t << turmas.itemText(i);
        QCOMPARE(t, (QStringList{"já estava", "Todos", "ITALIANO D", "FRANCÊS C", "ESPANHOL B", "INGLÊS A"}));
        QCOMPARE(dias.count(), 6);
        QCOMPARE(dias.itemText(3), QStringLiteral("Todos"));
    }

    // A student search runs across classes, by the start of the column as
    // typed; quotes and "%" are plain letters; no column is refused.
    void studentSearch_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("nomes");
        // Typed in small letters while the names are stored in capitals, so case must not count.
        // One student is in class 1, the other in class 2.
        QTest::newRow("name in two classes") << "NOME_ALUNO"
                                             << "ana" << QStringList{"ANA LIMA", "ANA SOUZA"};
        // The number is matched as text: "1" fits 1, 11 and 12. Enrolments 13 and 14 start with it
        // too, but are in no class and must not appear.
        QTest::newRow("enrolment prefix") << "ID_MATRICULA"
                                          << "1" << QStringList{"ANA LIMA", "JOÃO SOUZA", "ANA SOUZA"};
        QTest::newRow("student id") << "ID_ALUNO"
                                    << "112" << QStringList{"ANA SOUZA"};
        // Pasted into the statement as it is, the quote would end the SQL string early and raise
        // an error; an empty list is expected instead.
        QTest::newRow("a quote") << "NOME_ALUNO"
                                 << "D'A" << QStringList{};
        // Taken as a wildcard, "%A" would find every name with an A in it, such as ANA LIMA.
        QTest::newRow("a percent sign") << "NOME_ALUNO"
                                        << "%A" << QStringList{};
    }
    void studentSearch()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QStringList, nomes);
        auto e = TClasseEntityLancamentoFrequencia::New();
        GridModel grade(nullptr);
        e->localizarAluno(campo, valor, &grade);
        QStringList achados = listados(e->alunos(), QStringLiteral("NOME_ALUNO"));
        QCOMPARE(achados, nomes);
    }
    void studentSearchWithoutColumn()
    {
        auto e = TClasseEntityLancamentoFrequencia::New();
        try {
            // No grid is needed, as the call is expected to throw before there is anything to
            // show. The message travels in the exception here; the window test below sees the same
            // text in a dialog.
            e->localizarAluno(QString(), QStringLiteral("ANA"), nullptr);
            QFAIL("a search without a column ran");
        } catch (const Exception &erro) {
            QCOMPARE(erro.message(), QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
        }
    }

    // The class's sheet as a spreadsheet: a header row, one row per student
    // with the enrolment as a number, opened on the desktop; an empty class
    // makes none.
    void spreadsheet()
    {
        // Never handed to the entity: it takes effect by existing, so it must be alive before the
        // sheet is made. The paths asked to be opened gather in its list.
        RecordingShell shell;
        auto e = TClasseEntityLancamentoFrequencia::New();
        // Class 4 has no students, so nothing may reach the shell. The count of 1 further down
        // relies on that too.
        e->listarAlunos(4, nullptr).fichaDePresencaExcel();
        QVERIFY(shell.opened.isEmpty());

        e->listarAlunos(2, nullptr).fichaDePresencaExcel();
        QCOMPARE(shell.opened.size(), 1);
        const QString arquivo = shell.opened.first();
        QVERIFY(arquivo.endsWith(QLatin1String(".xlsx")));
        QVERIFY(arquivo.startsWith(QDir::tempPath()));
        const QString folha = parteXlsx(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
        // In an .xlsx file the text cells of a sheet hold only an index, and the texts themselves
        // stand in this shared part. Names are therefore looked for here, numbers in the sheet.
        const QString textos = parteXlsx(arquivo, QStringLiteral("xl/sharedStrings.xml"));
        const QString props = parteXlsx(arquivo, QStringLiteral("docProps/core.xml"));
        // All three parts are in memory by now. Removing the file before the checks keeps it from
        // staying behind when one of them fails.
        QFile::remove(arquivo);
        QVERIFY(props.contains(QStringLiteral("<dc:title>Lista de presença</dc:title>")));
        // The headings come from the class itself, so rewording one needs no change here. The
        // surrounding tags make the match cover the whole cell text.
        for (const QString &t : TClasseEntityLancamentoFrequencia::cabecalhoFicha())
            QVERIFY2(textos.contains(QStringLiteral("<t>") + t + QStringLiteral("</t>")), qPrintable(t));
        for (const char *t : {"JOÃO SOUZA", "ANA SOUZA", "TERÇA E QUINTA", "ESPANHOL B", "SALA 2"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), t);
        // Three rows; the enrolments are numbers, not texts.
        QCOMPARE(folha.count(QStringLiteral("<row ")), 3);
        // A cell without a type attribute is a number; a text cell would carry one and would not
        // match. Row 1 is the header, so the first student stands in A2.
        QVERIFY(folha.contains(QStringLiteral("<c r=\"A2\"><v>11</v></c>")));
        QVERIFY(folha.contains(QStringLiteral("<c r=\"A3\"><v>12</v></c>")));
        // Nothing written beyond the sixth column below the header.
        QVERIFY(!folha.contains(QStringLiteral("r=\"G2\"")));
        QVERIFY(folha.contains(QStringLiteral("<cols>")));
    }

    // A desktop that cannot open the file is told in Portuguese.
    void spreadsheetNotOpened()
    {
        // Stands in for a desktop that refuses the file. It still notes the path, which the test
        // needs to remove the file at the end.
        class Recusa : public RecordingShell
        {
        public:
            bool open(const QString &f) override
            {
                opened << f;
                return false;
            }
        } shell;
        auto e = TClasseEntityLancamentoFrequencia::New();
        try {
            e->listarAlunos(2, nullptr).fichaDePresencaExcel();
            QFAIL("no error");
        } catch (const Exception &erro) {
            // Only the start is compared, because the rest of the message varies with the file.
            QVERIFY(erro.message().startsWith(QStringLiteral("ERRO! Não foi possível abrir a planilha ")));
        }
        // value(0) gives an empty text when no path was noted, where first() would need an entry.
        QFile::remove(shell.opened.value(0));
    }

    // One student's marks come through the enrolment, newest first.
    void marksOfOneEnrolment()
    {
        // Day 0 goes to enrolment 1, day 1 to enrolment 2 and day 2 to enrolment 1 again.
        // Enrolment 1 must then show 12/03 before 10/03, and the mark of 11/03 must stay out.
        for (int i = 0; i < 3; ++i)
            sql(QStringLiteral("insert into LACAMENTO_FREQUENCIAS (ID, ID_MATRICULA, DATA_FREQUENCIA, SITUACAO) "
                               "select ID, :m, :d, 'Presente' from SP_GEN_LACAMENTO_FREQUENCIAS_ID"),
                {{QStringLiteral("m"), i == 1 ? 2 : 1}, {QStringLiteral("d"), HOJE.addDays(i)}});
        auto e = TClasseEntityLancamentoFrequencia::New();
        e->localizarFrequencia(1);
        QList<QDate> datas;
        for (e->dados().first(); !e->dados().eof(); e->dados().next())
            datas << e->dados().fieldByName(QStringLiteral("DATA_FREQUENCIA")).asDate();
        QCOMPARE(datas, (QList<QDate>{HOJE.addDays(2), HOJE}));
        // With a date as well, only the mark of that day is left of the two.
        e->localizarFrequencia(1, HOJE);
        QCOMPARE(e->dados().recordCount(), 1);
    }

    // A new mark is the selected student's; editing it after another
    // student was selected keeps it with its own student, and each save
    // logs what it did.
    void windowNewAndEditedMarks()
    {
        // Follows one mark through insert, edit and a refused second insert. The database is read
        // between the steps, so their order matters: the last count of 1 shows both that the edit
        // added no row and that the refused mark was not written.
        ScriptedDialogs dialogs;
        TFormLancamentoFrequencia w;
        abrirTurma1(w);
        clicarLinha(w.DBGrid3, 0); // ANA LIMA
        QCOMPARE(w.ds_Frequencia->rowCount(), 0);
        // Saving is possible only while a mark is being typed.
        QVERIFY(!w.btMarcarPresenca->isEnabled());
        w.btNovaPresenca->click();
        QCOMPARE(w.windowTitle(), QStringLiteral("Frequência -> Inserindo a frequência do aluno"));
        QCOMPARE(w.edtHoraDeEntrada->text(), QStringLiteral("19:10:00"));
        w.edtSituacao->setCurrentText(QStringLiteral("Presente"));
        // F3 saves like the button does; the edit further down is saved with the button, so both
        // ways are covered.
        QTest::keyClick(&w, Qt::Key_F3);
        QCOMPARE(w.windowTitle(), QStringLiteral("Frequência -> Frequência lançada"));
        QCOMPARE(log().last(), QStringLiteral("Lançou a Frequência do aluno: 1 ANA LIMA"));

        clicarLinha(w.DBGrid3, 0);
        QCOMPARE(w.ds_Frequencia->rowCount(), 1);
        // Selects the mark itself, as the edit acts on a row of this grid and not on the student.
        clicarLinha(w.DBGrid1, 0);
        QVERIFY(w.btEditar->isEnabled());
        QTest::keyClick(&w, Qt::Key_F4);
        // From here on the selected student and the owner of the open mark differ. A save that
        // took the student from the grid would write enrolment 2 and BRUNO COSTA; the checks below
        // expect 1, 101 and ANA LIMA.
        clicarLinha(w.DBGrid3, 1); // BRUNO COSTA, while the mark is edited
        w.edtSituacao->setCurrentText(QStringLiteral("Ausente"));
        w.edtJustificativa->setText(QStringLiteral("Doente"));
        w.btMarcarPresenca->click();
        QCOMPARE(log().last(), QStringLiteral("Editou a Frequência do aluno: 1 ANA LIMA"));
        const QVariantHash l = TestDatabase::linha(
            QStringLiteral("LACAMENTO_FREQUENCIAS"), contar(QStringLiteral("select ID from LACAMENTO_FREQUENCIAS")));
        QCOMPARE(l.value(QStringLiteral("ID_MATRICULA")).toInt(), 1);
        QCOMPARE(l.value(QStringLiteral("ID_ALUNO")).toInt(), 101);
        QCOMPARE(l.value(QStringLiteral("NOME_ALUNO")).toString(), QStringLiteral("ANA LIMA"));
        QCOMPARE(l.value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("Ausente"));

        // An empty situation is refused and the mark stays being typed.
        w.btNovaPresenca->click();
        w.edtSituacao->setCurrentText(QString());
        w.btMarcarPresenca->click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe um valor para o campo Situação"));
        // Still enabled, so the user can fill in the situation and save without starting again.
        QVERIFY(w.btMarcarPresenca->isEnabled());
        QCOMPARE(contar(QStringLiteral("select count(*) from LACAMENTO_FREQUENCIAS")), 1);
    }

    // A text typed in the field list that is none of its items searches no
    // column, and says so.
    void windowSearchWithoutItem()
    {
        ScriptedDialogs dialogs;
        TFormLancamentoFrequencia w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // None of the list's items, so the window has no column to search by.
        w.cbPesquisarAlunos->setCurrentText(QStringLiteral("Apelido"));
        w.SearchBox2->setText(QStringLiteral("ANA"));
        QTest::keyClick(w.SearchBox2, Qt::Key_Return);
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
        // A real item lets the same text "ANA" through: two students, ANA LIMA and ANA SOUZA, from
        // different classes although none was selected.
        w.cbPesquisarAlunos->setCurrentIndex(2);
        QTest::keyClick(w.SearchBox2, Qt::Key_Return);
        QCOMPARE(w.ds_Alunos->rowCount(), 2);
    }

    // The printed sheet: the class in its header, one line per student.
    void printedSheet()
    {
        TestProgramDir programa; // the templates beside the program
        ScriptedDialogs dialogs;
        TFormLancamentoFrequencia w;
        abrirTurma1(w);
        // Removed together with its contents when the test ends, so the PDF is not left behind.
        QTemporaryDir pasta;
        const QString texto =
            TestSupport::imprimirEmPdf(w.btImprimir, dialogs, pasta.filePath(QStringLiteral("l.pdf")));
        for (const char *t : {"Lista de Presença", "Turma:", "INGLÊS A", "SEGUNDA E QUARTA", "SALA 1", "Matricula",
                 "Presente", "Ausente", "Justificativa"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        // All eight names must be in the text of the PDF, so a sheet cut short after the first
        // lines would fail.
        for (const QString &nome : nomesTurma1())
            QVERIFY2(texto.contains(nome), qPrintable(nome));
    }
};

// The .moc include has to follow in this same file, because a class with Q_OBJECT declared in a
// .cpp gets its generated code from there.
BRV_TEST_MAIN(TestFrequencia)
#include "tst_frequencia.moc"
