// The behaviour-notes page of the student window, driven as a user: notes
// are added, edited and deleted on the shown enrolment, and after every way
// of loading a student and enrolment the page lists that enrolment's notes
// only, so a note never moves to another student.
#include "../courses/Cursos.Teste.h"
#include "Aplicacao.h"
#include "Clock.h"
#include "Data.Module.h"
#include "Edit.Moeda.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Form.Localizar.Aluno.Matricula.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "Edit.Data.h"
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimeEdit>

using CursosTeste::comLocalizar;
using CursosTeste::escolher;
using CursosTeste::linhas;

using TestSupport::filho;

namespace {

// Base window title of the notes page. The tests append a suffix such as " -> INSERINDO
// INFORMAÇÕES**" to check the mode, so a bare match also means that no insert, edit or delete is
// being reported.
const QString kLegenda = QStringLiteral("Alunos e Matrículas -> Inf. comportamento");

// Reads the first result row as a number. An empty result also gives 0, so pass it a count(*),
// which returns a row even when nothing matches.
int contar(const QString &sql) { return linhas(sql).value(0).toInt(); }

// Answers the student-and-enrolment lookup that `abrir` opens.
void comLocalizarAluno(
    const std::function<void()> &abrir, const std::function<void(TFormLocalizarAlunoMatricula &)> &acao)
{
    // `abrir` does not return until the lookup closes, so the lookup has to be answered from a
    // timer that fires inside the dialog's own event loop.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // The cast gives null while no modal window is up or a different one is; that tick does
        // nothing and the next one, 10 ms later, looks again.
        if (auto *j = qobject_cast<TFormLocalizarAlunoMatricula *>(QApplication::activeModalWidget())) {
            // Stopped before the action runs: simulated clicks can process events, and another
            // tick would start the same action a second time on the same dialog.
            vigia.stop();
            acao(*j);
            // An action that leaves the lookup open would keep `abrir` blocked for good, so the
            // lookup is cancelled here. One that already accepted it is left alone.
            if (j->isVisible())
                j->reject();
        }
    });
    // Remembered before the lookup takes activation, so it can be given back if closing the lookup
    // leaves the application with no active window.
    QWidget *ativa = QApplication::activeWindow();
    vigia.start(10);
    abrir();
    // Needed when the lookup did not open: the wait below processes events, and a running timer
    // could then answer some later dialog.
    vigia.stop();
    if (ativa && !QApplication::activeWindow()) {
        ativa->activateWindow();
        (void)QTest::qWaitForWindowActive(ativa);
    }
}

// Clicks the first column of a row that must exist; an invalid index has no rectangle to aim at.
void clicarLinha(QTableView *grade, int linha)
{
    // Scrolling comes first because the click uses viewport coordinates, and a row outside the
    // visible part would have its centre outside the viewport.
    grade->scrollTo(grade->model()->index(linha, 0));
    QTest::mouseClick(
        grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(linha, 0)).center());
}

} // namespace

// Drives one real window per test against a freshly seeded database. Actions go through the
// widgets, and results are read back both from the page and from the table, so a note shown
// correctly but stored under another enrolment still fails.
class TestJanelaComportamento : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormCadastroAlunos> w;

    // With no arguments the window opens with no student. Otherwise the enrolment is loaded before
    // the window is shown. The QVERIFY leaves this helper only; the calling test goes on after a
    // failure.
    void abrir(int aluno = 0, int matricula = 0, const QString &nome = QString())
    {
        w = std::make_unique<TFormCadastroAlunos>();
        if (aluno != 0)
            w->GetMatricula(aluno, matricula, nome); // as the route does
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    // The search page by enrolment number, then the behaviour-notes page.
    void mostrarMatricula(int matricula)
    {
        // Loads an enrolment the way a user does: search page, search by "Matrícula", number,
        // Return. The final click opens the notes page, so callers can check its contents right
        // away.
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuConsultar"), Qt::LeftButton);
        filho<QComboBox>(w, "ComboBox1")
            ->setCurrentIndex(filho<QComboBox>(w, "ComboBox1")->findText(QStringLiteral("Matrícula")));
        filho<QLineEdit>(w, "SearchBox1")->setText(QString::number(matricula));
        QTest::keyClick(filho<QLineEdit>(w, "SearchBox1"), Qt::Key_Return);
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuInfComportamento"), Qt::LeftButton);
    }

    // Finds a column by its header, so the tests do not depend on column order. Returns -1 when no
    // header matches.
    int colunaDe(const QString &titulo)
    {
        for (int c = 0; c < filho<GridModel>(w, "ds_InfComportamento")->columnCount(); ++c)
            if (filho<GridModel>(w, "ds_InfComportamento")->headerData(c, Qt::Horizontal).toString() == titulo)
                return c;
        return -1;
    }

    // The notes the page lists.
    QStringList notas()
    {
        // Texts come in model order, so a position in this list is also the row number that
        // `clicarNota` clicks. With the "Anotação" column absent the list is empty, just as for a
        // page with no notes; the header check in the first test tells the two apart.
        GridModel *m = filho<GridModel>(w, "ds_InfComportamento");
        const int c = colunaDe(QStringLiteral("Anotação"));
        QStringList r;
        for (int i = 0; c >= 0 && i < m->rowCount(); ++i)
            r << m->index(i, c).data().toString();
        return r;
    }

    // Selects a note by its exact text; with duplicates the first row is taken. If the text is not
    // listed, the failure ends this helper but not the calling test.
    void clicarNota(const QString &texto)
    {
        const int linha = notas().indexOf(texto);
        QVERIFY(linha >= 0);
        clicarLinha(filho<QTableView>(w, "DBGrid2"), linha);
    }

    // Labels come in the fixed order Novo, Salvar, Editar, Excluir, Cancelar, and expected lists
    // must follow it. Comparing the whole list also proves that the buttons left out are disabled.
    QStringList botoesHabilitados()
    {
        QStringList r;
        for (QPushButton *b : {filho<QPushButton>(w, "sbComportamentoNovo"),
                 filho<QPushButton>(w, "sbComportamentoSalvar"), filho<QPushButton>(w, "sbComportamentoEditar"),
                 filho<QPushButton>(w, "sbComportamentoExcluir"), filho<QPushButton>(w, "sbComportamentoCancelar")})
            if (b->isEnabled())
                r << b->text();
        return r;
    }

private slots:
    // Runs before each test. The database is replaced first, so rows saved or deleted by one test
    // cannot reach the next.
    void init()
    {
        TestDatabase::fresh();
        // A fixed moment lets the tests name the exact day and time a new note starts with:
        // 01/03/2025 at 09:00.
        Clock::pin(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
        // The session user differs from the seeded notes' employee, 7 MARIA, so a saved row shows
        // whose name was written.
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (1, 'ANA SOUZA')"));
        TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (2, 'BRUNO LIMA')"));
        // Ana has two enrolments, 10 and 11, and Bruno has one, 20. A page that filtered by
        // student instead of enrolment would list both of Ana's notes and fail.
        for (const auto &[id, aluno, nome] :
            {std::tuple{10, 1, "ANA SOUZA"}, std::tuple{11, 1, "ANA SOUZA"}, std::tuple{20, 2, "BRUNO LIMA"}})
            TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA) "
                                              "values (%1, %2, '%3', 'ATIVA')")
                                   .arg(id)
                                   .arg(aluno)
                                   .arg(QLatin1String(nome)));
        // One note per enrolment: 101 on 10, 102 on 11 and 103 on 20, so the listed text alone
        // tells which enrolment is shown.
        const char *notas[] = {
            "(101, 1, 'ANA SOUZA', 10, 'CONVERSA NA AULA', '2025-02-10', '14:30:00', 7, 'MARIA', 'AVISADO')",
            // Saved with no day: the platform's zero date.
            "(102, 1, 'ANA SOUZA', 11, 'FALTOU À PROVA', '1899-12-30', '00:00:00', 7, 'MARIA', '')",
            "(103, 2, 'BRUNO LIMA', 20, 'ATRASO', '2025-02-20', '08:05:00', 7, 'MARIA', '')",
        };
        // Decoded as UTF-8 because the text holds accented letters such as the À in "FALTOU À
        // PROVA"; the plain ASCII names above can go through QLatin1String.
        for (const char *n : notas)
            TestDatabase::exec(
                QStringLiteral("insert into INFORMACOES_COMPORTAMENTO_ALUNO (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                               "ANOTACAO, DATA_ANOTACAO, HORA_ANOTACAO, ID_FUNCIONARIO, NOME_FUNCIONARIO, OBS) values ")
                + QString::fromUtf8(n));
    }
    // Qt Test calls this after a failed test too. The window is destroyed while the test's
    // database is still in place, before the next `init` replaces it.
    void cleanup()
    {
        w.reset();
        Clock::pin({});
    }

    // Without an enrolment the page opens but stays empty and refuses a new note, both with no
    // student at all and with a student chosen without an enrolment.
    void semMatriculaNadaListadoENovoRecusado()
    {
        abrir();
        QVERIFY(filho<QPushButton>(w, "pnlMenuInfComportamento")->isEnabled());
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuInfComportamento"), Qt::LeftButton);
        QCOMPARE(filho<QTabWidget>(w, "PageControl1")->currentWidget()->objectName(),
            QStringLiteral("ts_InfComportamentoAluno"));
        QCOMPARE(w->windowTitle(), kLegenda);
        // The window has to fit the 1366 by 768 screen size given to the test main at the end.
        QVERIFY(w->width() <= 1366 && w->height() <= 768);
        QStringList titulos;
        for (int c = 0; c < filho<GridModel>(w, "ds_InfComportamento")->columnCount(); ++c)
            titulos << filho<GridModel>(w, "ds_InfComportamento")->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos,
            QStringList({QStringLiteral("Anotação"), QStringLiteral("Data da anotação"),
                QStringLiteral("Horário da anotação"), QStringLiteral("Observação")}));
        QCOMPARE(notas(), QStringList()); // nobody's notes while no enrolment is shown
        QCOMPARE(botoesHabilitados(), QStringList({QStringLiteral("Novo"), QStringLiteral("Cancelar")}));

        // Captures the messages the page raises, so no real dialog waits for a click. It must
        // exist before the click that triggers the message.
        ScriptedDialogs d;
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoNovo"), Qt::LeftButton);
        QCOMPARE(d.texts(),
            QStringList{QStringLiteral("ATENÇÀO! Selecione um aluno antes de inserir os dados sobre o comportamento")});
        QCOMPARE(d.shown.first().kind, Dialogs::Kind::Warning);
        // A refused "Novo" must not leave the page half in insert mode: the title is unchanged,
        // "Salvar" is disabled and the text stays read-only.
        QCOMPARE(w->windowTitle(), kLegenda);
        QVERIFY(!filho<QPushButton>(w, "sbComportamentoSalvar")->isEnabled());
        QVERIFY(filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->isReadOnly());

        // A student picked alone in the advanced lookup shows no enrolment either.
        comLocalizarAluno([&] { QTest::mouseClick(filho<QPushButton>(w, "Panel32"), Qt::LeftButton); },
            [](TFormLocalizarAlunoMatricula &j) {
                j.cbPesquisar->setCurrentText(QStringLiteral("Código do aluno"));
                j.SearchBox1->setText(QStringLiteral("2"));
                QTest::keyClick(j.SearchBox1, Qt::Key_Return);
                // Picks the student row and then double-clicks it, which accepts the student
                // without going through the enrolment grid, DBGrid2.
                clicarLinha(j.DBGrid1, 0);
                QTest::mouseDClick(j.DBGrid1->viewport(), Qt::LeftButton, {},
                    j.DBGrid1->visualRect(j.DBGrid1->model()->index(0, 0)).center());
            });
        QCOMPARE(w->codigoAluno(), 2);
        // Zero stands for no enrolment, even though student 2 is now loaded.
        QCOMPARE(w->matricula(), 0);
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuInfComportamento"), Qt::LeftButton);
        // Bruno does have a note, 103 on enrolment 20, so an empty list here shows that the
        // student alone is not enough to list notes.
        QCOMPARE(notas(), QStringList());
        // The same message is expected again; without clearing, the earlier one would satisfy the
        // check even if nothing new were raised.
        d.clear();
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoNovo"), Qt::LeftButton);
        QCOMPARE(d.lastText(),
            QStringLiteral("ATENÇÀO! Selecione um aluno antes de inserir os dados sobre o comportamento"));
        // Still the three seeded rows, so neither refused attempt wrote anything.
        QCOMPARE(contar(QStringLiteral("select count(*) from INFORMACOES_COMPORTAMENTO_ALUNO")), 3);
    }

    // Loading an enrolment fills the fields from its note. Where the note was saved with no day,
    // the fields show the clock's current day and time instead.
    void notaMostradaComSeusValoresOuHojeEAgora()
    {
        abrir();
        mostrarMatricula(10);
        QCOMPARE(notas(), QStringList{QStringLiteral("CONVERSA NA AULA")});
        QCOMPARE(filho<TEditData>(w, "edtComportamentoDataAnotacao")->date(), QDate(2025, 2, 10));
        QCOMPARE(filho<QTimeEdit>(w, "edtComportamentoHoraAnotacao")->time(), QTime(14, 30));
        QCOMPARE(filho<QLineEdit>(w, "edtComportamentoCodigoFuncionario")->text(), QStringLiteral("7"));
        QCOMPARE(filho<QLineEdit>(w, "edtComportamentoFuncionario")->text(), QStringLiteral("MARIA"));
        QCOMPARE(filho<QLineEdit>(w, "edtComportamentoObservacao")->text(), QStringLiteral("AVISADO"));
        QCOMPARE(
            filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->toPlainText(), QStringLiteral("CONVERSA NA AULA"));

        // Moved on from 09:00 before the second load, so 09:41:07 proves the time is read when the
        // note is shown and not kept from opening the window.
        Clock::pin(QDateTime(QDate(2025, 3, 1), QTime(9, 41, 7)));
        mostrarMatricula(11);
        QCOMPARE(notas(), QStringList{QStringLiteral("FALTOU À PROVA")});
        // Note 102 holds 1899-12-30 and 00:00:00; the page shows the pinned moment in place of
        // both.
        QCOMPARE(filho<TEditData>(w, "edtComportamentoDataAnotacao")->date(), QDate(2025, 3, 1));
        QCOMPARE(filho<QTimeEdit>(w, "edtComportamentoHoraAnotacao")->time(), QTime(9, 41, 7));
        // The previous note had "AVISADO" here, so an empty field shows that the old value was
        // replaced and not left behind.
        QCOMPARE(filho<QLineEdit>(w, "edtComportamentoObservacao")->text(), QString());
    }

    // Takes notes of enrolment 10 through insert, edit and delete, checking title, buttons and
    // stored row after the steps. Each part builds on the rows left by the one before it.
    void notaInseridaEditadaEExcluidaNaMatriculaMostrada()
    {
        abrir();
        mostrarMatricula(10);
        ScriptedDialogs d;
        // F2 to F6 are not routed to this page.
        QTest::keyClick(w.get(), Qt::Key_F2);
        QVERIFY(!filho<QPushButton>(w, "sbComportamentoSalvar")->isEnabled());

        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoNovo"), Qt::LeftButton);
        QCOMPARE(w->windowTitle(), kLegenda + QStringLiteral(" -> INSERINDO INFORMAÇÕES**"));
        // A new note starts with the pinned day and time and an empty text, not with the values of
        // note 101 shown just before.
        QCOMPARE(filho<TEditData>(w, "edtComportamentoDataAnotacao")->date(), QDate(2025, 3, 1));
        QCOMPARE(filho<QTimeEdit>(w, "edtComportamentoHoraAnotacao")->time(), QTime(9, 0));
        QCOMPARE(filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->toPlainText(), QString());
        QVERIFY(!filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->isReadOnly());
        QVERIFY(!filho<QLineEdit>(w, "edtComportamentoObservacao")->isReadOnly());
        // The employee stays locked while the other fields open, since it comes from the session
        // and not from typing.
        QVERIFY(filho<QLineEdit>(w, "edtComportamentoFuncionario")->isReadOnly());

        // An empty note is refused and nothing is written.
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoSalvar"), Qt::LeftButton);
        QCOMPARE(d.lastText(), QStringLiteral("ERRO! Informeum valor para o campo Anotação"));
        // "Salvar" still enabled means the insert is still open, so the text can be filled in and
        // saved without pressing "Novo" again.
        QVERIFY(filho<QPushButton>(w, "sbComportamentoSalvar")->isEnabled());

        filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->setPlainText(QStringLiteral("BRIGOU NO RECREIO"));
        // The time is changed but the day is not, so the stored row must mix a typed 10:15:00 with
        // the default 01/03/2025.
        filho<QTimeEdit>(w, "edtComportamentoHoraAnotacao")->setTime(QTime(10, 15));
        filho<QLineEdit>(w, "edtComportamentoObservacao")->setText(QStringLiteral("PAIS AVISADOS"));
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoSalvar"), Qt::LeftButton);
        QCOMPARE(d.lastText(), QStringLiteral("Operação realizada com sucesso!!!"));
        const QString colunas = QStringLiteral(
            "select ID_ALUNO, NOME_ALUNO, ID_MATRICULA, ANOTACAO, DATA_ANOTACAO, HORA_ANOTACAO, ID_FUNCIONARIO, "
            "NOME_FUNCIONARIO, OBS from INFORMACOES_COMPORTAMENTO_ALUNO ");
        // The new row's ID is not known in advance, so it is found by excluding the three seeded
        // ones. Exactly one line is expected, which also rules out a double insert.
        QCOMPARE(linhas(colunas + QStringLiteral("where ID not in (101, 102, 103)")),
            QStringList{QStringLiteral("1|ANA SOUZA|10|BRIGOU NO RECREIO|01/03/2025|10:15:00|1|ADMIN|PAIS AVISADOS")});
        QCOMPARE(w->windowTitle(), kLegenda);
        // After saving, "Editar" and "Excluir" are available at once and "Cancelar" is not,
        // because nothing is left open to cancel.
        QCOMPARE(botoesHabilitados(),
            QStringList({QStringLiteral("Novo"), QStringLiteral("Editar"), QStringLiteral("Excluir")}));
        QVERIFY(filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->isReadOnly());
        QCOMPARE(notas().size(), 2);
        QVERIFY(notas().contains(QStringLiteral("BRIGOU NO RECREIO")));

        // Another employee's note, edited here, carries this employee.
        clicarNota(QStringLiteral("CONVERSA NA AULA"));
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoEditar"), Qt::LeftButton);
        QCOMPARE(w->windowTitle(), kLegenda + QStringLiteral(" -> EDITANDO INFORMAÇÕES**"));
        filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")
            ->setPlainText(QStringLiteral("CONVERSA NA AULA DE INGLÊS"));
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoSalvar"), Qt::LeftButton);
        // Compared with the seeded row, the text is new and 7 MARIA has become 1 ADMIN, while day,
        // time and OBS keep their values.
        QCOMPARE(linhas(colunas + QStringLiteral("where ID = 101")),
            QStringList{
                QStringLiteral("1|ANA SOUZA|10|CONVERSA NA AULA DE INGLÊS|10/02/2025|14:30:00|1|ADMIN|AVISADO")});

        // A "no" to the question keeps the note and the page as they were.
        clicarNota(QStringLiteral("CONVERSA NA AULA DE INGLÊS"));
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is handled.
        d.answers.enqueue(false);
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoExcluir"), Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from INFORMACOES_COMPORTAMENTO_ALUNO where ID = 101")), 1);
        QCOMPARE(w->windowTitle(), kLegenda);
        d.answers.enqueue(true);
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoExcluir"), Qt::LeftButton);
        QCOMPARE(contar(QStringLiteral("select count(*) from INFORMACOES_COMPORTAMENTO_ALUNO where ID = 101")), 0);
        QCOMPARE(w->windowTitle(), kLegenda + QStringLiteral(" -> REGISTRO EXCLUIDO**"));
        QCOMPARE(notas(), QStringList{QStringLiteral("BRIGOU NO RECREIO")});
        // One note is still listed, yet "Editar" and "Excluir" are off: after a deletion no note
        // is selected until a row is clicked.
        QCOMPARE(botoesHabilitados(), QStringList({QStringLiteral("Novo"), QStringLiteral("Cancelar")}));
        // The insert, the edit and the deletion on this page leave no rows in the event log.
        QCOMPARE(contar(QStringLiteral("select count(*) from LOG_EVENTOS")), 0);
    }

    // Switches enrolments by the search page and by the advanced lookup. An open edit is dropped
    // when the enrolment changes, but a draft is kept when the same enrolment is loaded again.
    void pesquisaEPesquisaAvancadaListamSoAMatriculaMostrada()
    {
        abrir();
        mostrarMatricula(20);
        QCOMPARE(notas(), QStringList{QStringLiteral("ATRASO")});
        mostrarMatricula(11);
        QCOMPARE(notas(), QStringList{QStringLiteral("FALTOU À PROVA")});

        // A note being edited when another enrolment is loaded is dropped:
        // "Salvar" can no longer move it to the student now shown.
        clicarNota(QStringLiteral("FALTOU À PROVA"));
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoEditar"), Qt::LeftButton);
        filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->setPlainText(QStringLiteral("ALTERADA"));
        // The lookup is opened while the edit of note 102 is unsaved, moving the window from Ana's
        // enrolment 11 to Bruno's 20.
        comLocalizarAluno([&] { QTest::mouseClick(filho<QPushButton>(w, "Panel32"), Qt::LeftButton); },
            [](TFormLocalizarAlunoMatricula &j) {
                j.cbPesquisar->setCurrentText(QStringLiteral("Código do aluno"));
                j.SearchBox1->setText(QStringLiteral("2"));
                QTest::keyClick(j.SearchBox1, Qt::Key_Return);
                clicarLinha(j.DBGrid1, 0);
                // Row 0 of the second grid is Bruno's sole enrolment, 20. Picking it and then
                // pressing sbSelecionar loads student and enrolment together.
                clicarLinha(j.DBGrid2, 0);
                QTest::mouseClick(j.sbSelecionar, Qt::LeftButton);
            });
        QCOMPARE(w->matricula(), 20);
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuInfComportamento"), Qt::LeftButton);
        QCOMPARE(notas(), QStringList{QStringLiteral("ATRASO")});
        QCOMPARE(botoesHabilitados(), QStringList({QStringLiteral("Novo"), QStringLiteral("Cancelar")}));
        QVERIFY(filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->isReadOnly());
        // Checked in the table as well: "ALTERADA" was not saved, and the note still belongs to
        // student 1 and enrolment 11.
        QCOMPARE(linhas(QStringLiteral(
                     "select ID_ALUNO, ID_MATRICULA, ANOTACAO from INFORMACOES_COMPORTAMENTO_ALUNO where ID = 102")),
            QStringList{QStringLiteral("1|11|FALTOU À PROVA")});

        // A note typed for the shown enrolment survives loading it again.
        ScriptedDialogs d;
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoNovo"), Qt::LeftButton);
        filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->setPlainText(QStringLiteral("CHEGOU CEDO"));
        // Picks Bruno's enrolment 20 again, the one already shown, so the unsaved "CHEGOU CEDO"
        // must still be there to save.
        comLocalizarAluno([&] { QTest::mouseClick(filho<QPushButton>(w, "Panel32"), Qt::LeftButton); },
            [](TFormLocalizarAlunoMatricula &j) {
                j.cbPesquisar->setCurrentText(QStringLiteral("Código do aluno"));
                j.SearchBox1->setText(QStringLiteral("2"));
                QTest::keyClick(j.SearchBox1, Qt::Key_Return);
                clicarLinha(j.DBGrid1, 0);
                clicarLinha(j.DBGrid2, 0);
                QTest::mouseClick(j.sbSelecionar, Qt::LeftButton);
            });
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuInfComportamento"), Qt::LeftButton);
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoSalvar"), Qt::LeftButton);
        // One matching row proves both that the draft outlived the reload and that it was stored
        // under student 2 and enrolment 20.
        QCOMPARE(linhas(QStringLiteral("select ID_ALUNO, NOME_ALUNO, ID_MATRICULA from INFORMACOES_COMPORTAMENTO_ALUNO "
                                       "where ANOTACAO = 'CHEGOU CEDO'")),
            QStringList{QStringLiteral("2|BRUNO LIMA|20")});
    }

    // Opens the window with the enrolment already given and no search. Enrolment 11 is Ana's
    // second, so listing her first one or both would fail.
    void aberturaPelaRotaListaSoAMatriculaDada()
    {
        abrir(1, 11, QStringLiteral("ANA SOUZA"));
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuInfComportamento"), Qt::LeftButton);
        QCOMPARE(notas(), QStringList{QStringLiteral("FALTOU À PROVA")});
        ScriptedDialogs d;
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoNovo"), Qt::LeftButton);
        filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->setPlainText(QStringLiteral("AJUDOU OS COLEGAS"));
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoSalvar"), Qt::LeftButton);
        // The new note must also take student, name and enrolment from the values passed on
        // opening.
        QCOMPARE(linhas(QStringLiteral("select ID_ALUNO, NOME_ALUNO, ID_MATRICULA from INFORMACOES_COMPORTAMENTO_ALUNO "
                                       "where ANOTACAO = 'AJUDOU OS COLEGAS'")),
            QStringList{QStringLiteral("1|ANA SOUZA|11")});
    }

    // Saving a new enrolment makes it the shown one, so the notes page must switch from the old
    // enrolment to the new, still empty one.
    void novaMatriculaGravadaListaSuasNotas()
    {
        // The enrolment form needs a registration type and a package to choose from, and `init`
        // seeds neither.
        TestDatabase::exec(QStringLiteral("insert into TIPO_CADASTRO (ID, TIPO) values (1, 'NOVA MATRÍCULA')"));
        TestDatabase::exec(QStringLiteral(
            "insert into PACOTE (ID, NOME_PACOTE, VALOR_AVISTA, VALOR_PARCELADO, VALOR_COM_DESCONTO, DURACAO_MESES, "
            "VALOR_POR_PARCELA) values (1, 'CURSO DEZ', 1500, 1500, 1400, 10, 150)"));
        abrir();
        // Enrolment 10 is shown first so that its note is on the page; without it, the empty list
        // expected later would prove nothing.
        mostrarMatricula(10);
        QCOMPARE(notas(), QStringList{QStringLiteral("CONVERSA NA AULA")});
        ScriptedDialogs d;
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuMatricula"), Qt::LeftButton);
        QTest::mouseClick(filho<QPushButton>(w, "sbNovoMatricula"), Qt::LeftButton);
        comLocalizar([&] { QTest::mouseClick(filho<QPushButton>(w, "sbPacote"), Qt::LeftButton); },
            escolher(QStringLiteral("CURSO DEZ")));
        filho<TEditData>(w, "edtDiaDeVencimento")->setDate(QDate(2025, 3, 10));
        filho<TEditMoeda>(w, "edtValorMatricula")->setText(QStringLiteral("0"));
        QTest::mouseClick(filho<QPushButton>(w, "sbSalvarMatricula"), Qt::LeftButton);
        // The new number is read from the window because the test does not choose it; the count
        // then confirms that it is a stored enrolment of Ana's.
        const int nova = w->matricula();
        QCOMPARE(contar(QStringLiteral("select count(*) from MATRICULA where ID = %1 and ID_ALUNO = 1").arg(nova)), 1);

        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuInfComportamento"), Qt::LeftButton);
        // Ana has notes on 10 and 11, but none may appear here. This also catches a window still
        // on enrolment 10, which the count above would accept.
        QCOMPARE(notas(), QStringList());
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoNovo"), Qt::LeftButton);
        filho<QPlainTextEdit>(w, "edtComportamentoAnotacao")->setPlainText(QStringLiteral("PRIMEIRO DIA"));
        QTest::mouseClick(filho<QPushButton>(w, "sbComportamentoSalvar"), Qt::LeftButton);
        // The saved note must carry the new enrolment's number, not 10, which was loaded when the
        // test began.
        QCOMPARE(linhas(QStringLiteral("select ID_MATRICULA from INFORMACOES_COMPORTAMENTO_ALUNO where ANOTACAO = "
                                       "'PRIMEIRO DIA'")),
            QStringList{QString::number(nova)});
        QCOMPARE(notas(), QStringList{QStringLiteral("PRIMEIRO DIA")});
    }
};

// The screen size matches the limits the first test puts on the window's width and height; change
// them together.
BRV_TEST_MAIN_TELA(TestJanelaComportamento, 1366, 768)
#include "tst_janela_comportamento.moc"
