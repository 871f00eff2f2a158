// The student-messages and behaviour-notes registers, driven as a user
// would, with the clock pinned.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Recado.Aluno.h"
#include "Classe.Exibir.Total.Recados.Alunos.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Cadastro.Recado.Alunos.h"
#include "Form.Informacoes.Comportamento.Aluno.h"
#include "Interface.Atualizar.Dados.Aluno.h"
#include "Interfaces.Routes.h"
#include "Servicos.h"
#include "Database.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QApplication>
#include <QComboBox>
#include "Edit.Data.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// init pins the clock to this date, and the literals "10/03/2025" and "2025-03-10" further down
// repeat it by hand. Change it and they must change with it.
const QDate HOJE(2025, 3, 10);

// toInt() turns a value that is not a number into 0, so the query should be one that yields a
// count.
int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

// Reads field 0 of each row and ignores the rest, so a caller that wants several columns joins
// them with || in the SQL. The list has the order of the query: without an order by, compare it
// only when there is one row or the rows are equal.
QStringList coluna(const QString &sql)
{
    SqlDataSet ds;
    ds.setSQL(sql);
    ds.open();
    QStringList l;
    for (ds.first(); !ds.eof(); ds.next())
        l << ds.field(0).asString();
    return l;
}

// Ordering by ID gives the lines in the order they were written, which lets the tests compare
// whole sequences.
QStringList log() { return coluna(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID")); }

// Makes the given employee the current user with the rights to both registers. The old rights row
// goes first, so calling it twice for one employee leaves a single row, and the new row is in
// place before the session starts.
void entrar(int id, const QString &usuario)
{
    SqlDataSet::execute(
        QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = :f"), {{QStringLiteral("f"), id}});
    // The ID comes from the generator procedure: the insert selects from it, so key, employee and
    // rights are written by one statement.
    SqlDataSet::execute(
        QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, MAT_RECADO_ALUNOS, "
                       "MAT_COMPORTAMENTO_ALUNO) select ID, :f, :u, 'SIM', 'SIM' from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("f"), id}, {QStringLiteral("u"), usuario}});
    Sessao::entrar(id, usuario);
}

// A message typed in full; each case then spoils what it tests.
void preencherRecado(TFormCadastroRecadoAlunos &j)
{
    // Call it after sbNovo, so that these values replace whatever a new record puts in the boxes.
    // Each value passes its check: the id and the enrolment are whole numbers, the dates exist and
    // the hours are below 24.
    j.edtCodigoDoAluno->setText(QStringLiteral("7"));
    j.edtAluno->setText(QStringLiteral("ANA LIMA"));
    j.edtMatricula->setText(QStringLiteral("12"));
    j.edtRecado->setPlainText(QStringLiteral("TRAZER O LIVRO"));
    j.edtQuemDeixou->setText(QStringLiteral("SECRETARIA"));
    j.edtData->setText(QStringLiteral("10/03/2025"));
    j.edtHora->setText(QStringLiteral("09:30:00"));
    j.edtDataParaOAviso->setText(QStringLiteral("10/03/2025"));
    j.edtHorarioParaOAviso->setText(QStringLiteral("14:00:00"));
    // Without the accent, as the column stores it and as the seen-flag search expects it.
    j.edtVisto->setCurrentText(QStringLiteral("Nao"));
}

// visualRect answers in viewport coordinates, so the click must go to the viewport and not to the
// view itself. The row has to be scrolled into sight, or the point falls outside. Focus is given
// first, as a user's click would do.
void clicarLinha(QTableView *grade, int linha)
{
    grade->setFocus();
    QTest::mouseClick(
        grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(linha, 0)).center());
}

// Asks the register's entity for the messages due on the clock's date and counts them by walking
// the rows, so the figure is what a reader of the dataset would meet.
int pendentesHoje()
{
    auto e = TClasseEntityCadastroRecadoAluno::New();
    e->selecionarRecadosDataAtual();
    int n = 0;
    for (e->dados().first(); !e->dados().eof(); e->dados().next())
        ++n;
    return n;
}

// Cuts the number out of the dashboard's sentence: section with 2, 2 is the third word when split
// at single spaces. Should the wording move the number, toInt() gives 0 and the comparisons with 2
// and 1 fail.
int contador()
{
    const QString t = TClasseEntityExibirRecados::New()->exibirTotalRecadosAlunos();
    return t.section(QLatin1Char(' '), 2, 2).toInt();
}
} // namespace

// Each case drives a real window, or the entity behind it, and then checks three things: the
// dialogs that ScriptedDialogs recorded, the rows in the table and the lines in LOG_EVENTOS.
// ScriptedDialogs is created before the window, so that it is in place for the first message, and
// questions take their replies from its answers queue.
class TestRecadosComportamento : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each case and before each data row. The database has to be renewed
    // before entrar, which writes the rights row into it. The pinned 09:30 is the time a new note
    // is expected to show.
    void init()
    {
        TestDatabase::fresh();
        Clock::pin(QDateTime(HOJE, QTime(9, 30)));
        entrar(50, QStringLiteral("TESTE"));
    }
    // Runs after failed cases too, so a date pinned by one case, such as the next day in
    // pendingTodayAgreesWithTheDashboard, is not left behind.
    void cleanup() { Clock::pin(QDateTime()); }

    // Each refusal shows its own text in the order the fields are read,
    // leaves the window editing and writes nothing, not even a log line.
    void messageRefusals_data()
    {
        // caso is the key that messageRefusals branches on, erro the text the dialog must show.
        // The text is compared whole, so wording and punctuation count: an empty id and the id
        // "abc" have different messages.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("erro");
        // With the whole row of boxes emptied, only the message about the student's code may come,
        // which shows that this field is read first.
        QTest::newRow("empty student id, all else empty") << "tudo vazio"
                                                          << "ERRO! Informe o código do alunos";
        QTest::newRow("student id abc") << "abc"
                                        << "ERRO! Informe o código do aluno!";
        QTest::newRow("empty name") << "nome"
                                    << "ERRO! Informe o nome do aluno!";
        QTest::newRow("enrolment 12a") << "12a"
                                       << "ERRO! Informe a matricula do aluno!";
        // Here the two dates are emptied as well, yet the message about the text is expected: the
        // text is read before them.
        QTest::newRow("empty text before any date") << "recado"
                                                    << "ERRO! Informe o recado para o aluno!";
        QTest::newRow("date 31/02") << "data"
                                    << "ERRO! Informe um data valida!";
        QTest::newRow("time 25") << "hora"
                                 << "ERRO! Informe um horário valido";
        QTest::newRow("empty reminder date") << "aviso"
                                             << "ERRO! Informe a data para o aviso!";
        QTest::newRow("reminder hour 25") << "hora aviso"
                                          << "ERRO! Informe um horário para o aviso valido!";
    }
    // Starts from a complete message, spoils the fields of one case, saves, and checks that
    // nothing but the refusal happened.
    void messageRefusals()
    {
        QFETCH(QString, caso);
        QFETCH(QString, erro);
        ScriptedDialogs dialogs;
        TFormCadastroRecadoAlunos j;
        j.show();
        // A widget reports hasFocus() only while its window is active, so the focus check below
        // depends on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&j));
        j.sbNovo->click();
        preencherRecado(j);
        // Stays null in the cases that make no claim about focus.
        QLineEdit *foco = nullptr;
        if (caso == QLatin1String("tudo vazio")) {
            // The message text is cleared separately because edtRecado is not a QLineEdit.
            // edtQuemDeixou and edtVisto keep what preencherRecado gave them.
            for (QLineEdit *e : {j.edtCodigoDoAluno, j.edtAluno, j.edtMatricula, j.edtData, j.edtHora,
                     j.edtDataParaOAviso, j.edtHorarioParaOAviso})
                e->clear();
            j.edtRecado->clear();
            foco = j.edtCodigoDoAluno;
        } else if (caso == QLatin1String("abc")) {
            j.edtCodigoDoAluno->setText(QStringLiteral("abc"));
            foco = j.edtCodigoDoAluno;
        } else if (caso == QLatin1String("nome")) {
            j.edtAluno->clear();
        } else if (caso == QLatin1String("12a")) {
            j.edtMatricula->setText(QStringLiteral("12a"));
        } else if (caso == QLatin1String("recado")) {
            j.edtRecado->clear();
            j.edtData->clear();
            j.edtDataParaOAviso->clear();
        } else if (caso == QLatin1String("data")) {
            j.edtData->setText(QStringLiteral("31/02/2025"));
            foco = j.edtData;
        } else if (caso == QLatin1String("hora")) {
            j.edtHora->setText(QStringLiteral("25:00:00"));
        } else if (caso == QLatin1String("aviso")) {
            j.edtDataParaOAviso->clear();
        } else {
            // Reached by "hora aviso", the one key without a branch of its own. A new data row
            // needs its own branch, or it lands here.
            j.edtHorarioParaOAviso->setText(QStringLiteral("25:00:00"));
            foco = j.edtHorarioParaOAviso;
        }
        // Taken after sbNovo, which has already written its own line, so the comparison at the end
        // concerns the save alone.
        const QStringList antes = log();
        j.sbSalvar->click();
        // Compared as a list of one: a second message for the same save would fail here too.
        QCOMPARE(dialogs.texts(), QStringList{erro});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
        if (foco)
            QVERIFY(foco->hasFocus());
        // An enabled save button is the sign that the window is still in edit mode.
        QVERIFY(j.sbSalvar->isEnabled());
        QCOMPARE(contar(QStringLiteral("select count(*) from RECADOS_ALUNOS")), 0);
        QCOMPARE(log(), antes);
    }

    // A saved message with Visto emptied is pending; the register's today
    // view and the dashboard agree on what is pending, the time ignored.
    void pendingTodayAgreesWithTheDashboard()
    {
        // Saves four messages through the window and then asks the entity and the dashboard text
        // for the same count, first on the day, then after one is seen, then a day later.
        ScriptedDialogs dialogs;
        TFormCadastroRecadoAlunos j;
        j.show();
        QCOMPARE(j.edtVisto->currentText(), QStringLiteral("Nao"));
        QCOMPARE(j.cbPesquisar->currentText(), QStringLiteral("Cód. Aluno")); // a search is possible at once
        struct Caso
        {
            const char *aviso;
            const char *hora;
            const char *visto;
        };
        // The clock stands at 09:30, so the first reminder is already past and the second still to
        // come; both are due today and unseen, and both count. The third is seen and the fourth is
        // dated the day before. That leaves 2.
        const Caso casos[] = {{"10/03/2025", "08:00:00", ""}, {"10/03/2025", "23:59:59", "Nao"},
            {"10/03/2025", "08:00:00", "Sim"}, {"09/03/2025", "08:00:00", "Nao"}};
        for (const Caso &c : casos) {
            j.sbNovo->click();
            // Fills the whole form first; the three lines after it overwrite only what varies
            // between the cases.
            preencherRecado(j);
            j.edtDataParaOAviso->setText(QString::fromLatin1(c.aviso));
            j.edtHorarioParaOAviso->setText(QString::fromLatin1(c.hora));
            j.edtVisto->setCurrentText(QString::fromLatin1(c.visto));
            j.sbSalvar->click();
        }
        QCOMPARE(dialogs.texts(), QStringList(4, QStringLiteral("Operação realizada com sucesso!!!")));
        // The first value was saved from an emptied box and must come back as "Nao", not as an
        // empty string.
        QCOMPARE(coluna(QStringLiteral("select VISTO from RECADOS_ALUNOS order by ID")),
            QStringList({"Nao", "Nao", "Sim", "Nao"}));
        QCOMPARE(pendentesHoje(), 2);
        QCOMPARE(contador(), 2);
        // Marked seen through an edit, the first leaves both.
        SqlDataSet::execute(QStringLiteral("update RECADOS_ALUNOS set VISTO = 'Sim' where ID = (select min(ID) from "
                                           "RECADOS_ALUNOS)"));
        // Only the 23:59:59 message is left, since the 08:00 one now says "Sim".
        QCOMPARE(pendentesHoje(), 1);
        QCOMPARE(contador(), 1);
        // The next day none of them is pending.
        Clock::pin(QDateTime(HOJE.addDays(1), QTime(8, 0)));
        // The reminders are dated the 9th and the 10th, and the clock now says the 11th: an unseen
        // message does not carry over to the next day.
        QCOMPARE(pendentesHoje(), 0);
        QCOMPARE(contador(), 0);
        // Four pairs, one per message. The direct SQL update above writes no line, and a first
        // save is logged with the same "Salvou / Editou" text as an edit.
        QCOMPARE(log(),
            QStringList({"Preparando para inserir um novo recado",
                "Salvou / Editou os dados do recado para o aluno: 7 ANA LIMA", "Preparando para inserir um novo recado",
                "Salvou / Editou os dados do recado para o aluno: 7 ANA LIMA", "Preparando para inserir um novo recado",
                "Salvou / Editou os dados do recado para o aluno: 7 ANA LIMA", "Preparando para inserir um novo recado",
                "Salvou / Editou os dados do recado para o aluno: 7 ANA LIMA"}));
    }

    // The first search runs at once, on the first field (the student's
    // code); a lower-case name finds the upper-case names; the seen-flag
    // search matches the flag as stored.
    void messageSearches()
    {
        // The three rows share student code 1, so a search by code finds them all, while their
        // names tell them apart in the search by name.
        for (const char *nome : {"ANA LIMA", "ANDRE SOUZA", "BRUNO REIS"})
            TestDatabase::exec(QStringLiteral("insert into RECADOS_ALUNOS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                              "RECADO, VISTO) values (next value for GEN_RECADOS_ALUNOS_ID, 1, '%1', "
                                              "1, 'X', 'Nao')")
                                   .arg(QString::fromLatin1(nome)));
        ScriptedDialogs dialogs;
        TFormCadastroRecadoAlunos j;
        j.show();
        // cbPesquisar is left untouched here on purpose: the field selected at opening has to be
        // enough for a search.
        QTest::keyClicks(j.SearchBox2, QStringLiteral("1"));
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(j.DBGrid2->model()->rowCount(), 3);
        // Index 2 is the name. "an" matches ANA LIMA and ANDRE SOUZA but not BRUNO REIS, hence 2
        // rows.
        j.cbPesquisar->setCurrentIndex(2);
        j.SearchBox2->setText(QStringLiteral("an"));
        QTest::keyClick(j.SearchBox2, Qt::Key_Return);
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(j.DBGrid2->model()->rowCount(), 2);

        auto e = TClasseEntityCadastroRecadoAluno::New();
        // The field and the value are set first, and sqlPesquisa then runs the search; dados() is
        // read only after it. All three rows were inserted with "Nao".
        e->getCampo(QStringLiteral("VISTO")).selecionarRecadosVistos(QStringLiteral("Nao")).sqlPesquisa();
        int n = 0;
        for (e->dados().first(); !e->dados().eof(); e->dados().next())
            ++n;
        QCOMPARE(n, 3);
    }

    // Both registers search their rows by the student's code, the enrolment
    // and the name; a row found shows its student in the boxes, and Editar's
    // log line names that student.
    void studentSearches_data()
    {
        // item is the index in cbPesquisar: 0 for the code, 1 for the enrolment, 2 for the name.
        // An empty aluno tells studentSearches to stop after counting the rows.
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("aluno");
        QTest::addColumn<QString>("matricula");
        for (const char *janela : {"recados", "comportamento"}) {
            const QString nome = QString::fromLatin1(janela);
            // Codes are 5 to 7 and enrolments 11 to 13. The ranges do not overlap, so a search
            // sent to the wrong column finds nothing instead of passing by luck.
            QTest::addRow("%s código", janela)
                << nome << 0 << QStringLiteral("6") << 1 << QStringLiteral("6 ANDRE SOUZA") << QStringLiteral("12");
            QTest::addRow("%s matrícula", janela)
                << nome << 1 << QStringLiteral("13") << 1 << QStringLiteral("7 BRUNO REIS") << QStringLiteral("13");
            QTest::addRow("%s nome", janela) << nome << 2 << QStringLiteral("an") << 2 << QString() << QString();
            QTest::addRow("%s nenhum", janela) << nome << 2 << QStringLiteral("zz") << 0 << QString() << QString();
        }
    }
    // One body serves both windows; recados chooses the table, the form and the wording of the log
    // line.
    void studentSearches()
    {
        QFETCH(QString, janela);
        QFETCH(int, item);
        QFETCH(QString, texto);
        QFETCH(int, linhas);
        QFETCH(QString, aluno);
        QFETCH(QString, matricula);
        const bool recados = janela == QLatin1String("recados");
        const struct
        {
            int codigo, matricula;
            const char *nome;
        } alunos[] = {{5, 11, "ANA LIMA"}, {6, 12, "ANDRE SOUZA"}, {7, 13, "BRUNO REIS"}};
        // :c fills both ID and ID_ALUNO, so in these rows the record's key equals the student's
        // code.
        for (const auto &a : alunos)
            SqlDataSet::execute(recados
                    ? QStringLiteral(
                        "insert into RECADOS_ALUNOS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, RECADO, VISTO) "
                        "values (:c, :c, :n, :m, 'X', 'Nao')")
                    : QStringLiteral("insert into INFORMACOES_COMPORTAMENTO_ALUNO (ID, ID_ALUNO, NOME_ALUNO, "
                                     "ID_MATRICULA, ANOTACAO) values (:c, :c, :n, :m, 'X')"),
                {{QStringLiteral("c"), a.codigo}, {QStringLiteral("m"), a.matricula},
                    {QStringLiteral("n"), QString::fromLatin1(a.nome)}});
        ScriptedDialogs dialogs;
        // The shared base class gives access to the grid, the search box and the student's boxes
        // of either window.
        std::unique_ptr<TFormNotaAluno> j;
        if (recados)
            j = std::make_unique<TFormCadastroRecadoAlunos>();
        else
            j = std::make_unique<TFormInformacoesComportamentoAluno>();
        j->show();
        // Opening the window lists every row before a search is made.
        QCOMPARE(j->DBGrid2->model()->rowCount(), 3);
        j->cbPesquisar->setCurrentIndex(item);
        j->SearchBox2->setText(texto);
        QTest::keyClick(j->SearchBox2, Qt::Key_Return);
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(j->DBGrid2->model()->rowCount(), linhas);
        // A search without a match must also empty the boxes, or they would go on showing a
        // student who is not in the grid.
        if (linhas == 0) {
            QVERIFY(j->edtCodigoDoAluno->text().isEmpty() && j->edtAluno->text().isEmpty());
            return;
        }
        if (aluno.isEmpty())
            return;
        QCOMPARE(j->edtCodigoDoAluno->text() + QLatin1Char(' ') + j->edtAluno->text(), aluno);
        QCOMPARE(j->edtMatricula->text(), matricula);
        clicarLinha(j->DBGrid2, 0);
        j->sbEditar->click();
        // Looks at the last line alone. value() returns an empty string when the log is empty, so
        // that case fails the comparison instead of indexing out of range.
        QCOMPARE(log().value(log().size() - 1),
            (recados ? QStringLiteral("Preparando para editar os dados do recado para o aluno: ")
                     : QStringLiteral("Preparando para editar as informações do comportamento do aluno: "))
                + aluno);
        // Ends the edit before the window is destroyed.
        j->sbCancelar->click();
    }

    // Browsing, the lookup button opens nothing; a delete refused at the
    // question keeps the row and writes no line, a confirmed one writes it.
    void lookupInertAndDeleteLines()
    {
        // The row has a reminder date but no DATA, so one box must show a date and the other must
        // stay blank.
        TestDatabase::exec(QStringLiteral("insert into RECADOS_ALUNOS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                          "RECADO, DATA_AVISO, VISTO) values (next value for GEN_RECADOS_ALUNOS_ID, "
                                          "3, 'CARLA', 4, 'X', '2025-03-10', 'Nao')"));
        ScriptedDialogs dialogs;
        TFormCadastroRecadoAlunos j;
        j.show();
        int abertas = 0;
        QTimer fechar;
        // A modal dialog would hold up the click until it is closed. The timer also fires inside
        // the dialog's own event loop, where it counts the dialog and rejects it, so a failure
        // shows as a count and not as a hang.
        connect(&fechar, &QTimer::timeout, [&] {
            if (auto *m = qobject_cast<QDialog *>(QApplication::activeModalWidget()); m && m != &j) {
                ++abertas;
                m->reject();
            }
        });
        fechar.start(10);
        j.sbPesquisarAluno->click();
        // Gives a dialog that opens late about five ticks of the timer to be noticed.
        QTest::qWait(50);
        QCOMPARE(abertas, 0);
        // The row's student is in the boxes without a click on the grid.
        QCOMPARE(j.edtAluno->text(), QStringLiteral("CARLA"));
        QCOMPARE(j.edtDataParaOAviso->text(), QStringLiteral("10/03/2025"));
        // An empty date box still returns the slashes of its mask, so they are removed before the
        // text is tested.
        QVERIFY(j.edtData->text().remove(QLatin1Char('/')).trimmed().isEmpty()); // no date stored

        // Consumed in order: the first delete is refused, the second confirmed.
        dialogs.answers << false << true;
        clicarLinha(j.DBGrid2, 0);
        j.sbExcluir->click();
        QCOMPARE(contar(QStringLiteral("select count(*) from RECADOS_ALUNOS")), 1);
        QVERIFY(log().isEmpty());
        clicarLinha(j.DBGrid2, 0);
        j.sbExcluir->click();
        QCOMPARE(contar(QStringLiteral("select count(*) from RECADOS_ALUNOS")), 0);
        QCOMPARE(log(), QStringList{QStringLiteral("Excluiu o recado para o aluno: 3 CARLA")});
    }

    // An empty id and the id "abc" share one message here, unlike in the message register.
    void noteRefusals_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("erro");
        QTest::newRow("empty student id") << "id"
                                          << "ERRO! Informe o aluno para a anotação";
        QTest::newRow("student id abc") << "abc"
                                        << "ERRO! Informe o aluno para a anotação";
        QTest::newRow("empty name") << "nome"
                                    << "ERRO! Informe o nome do aluno";
        QTest::newRow("enrolment 12a") << "12a"
                                       << "ERRO! Informe uma matricula para a anotação";
        QTest::newRow("empty note") << "anotacao"
                                    << "ERRO! Informeum valor para o campo Anotação";
        QTest::newRow("empty time mask") << "hora"
                                         << "ERRO! Informe um horário valido para o campo Hora da anotação";
    }
    // The boxes are filled correctly except for the one named by caso. The time is the exception:
    // sbNovo fills it from the clock, and only the "hora" case empties it.
    void noteRefusals()
    {
        QFETCH(QString, caso);
        QFETCH(QString, erro);
        ScriptedDialogs dialogs;
        TFormInformacoesComportamentoAluno j;
        j.show();
        // The date is already today's when the window opens, before sbNovo is clicked.
        QCOMPARE(j.edtDataDaAnotacao->date(), HOJE);
        j.sbNovo->click();
        QCOMPARE(j.edtHorarioDaAnotacao->text(), QStringLiteral("09:30:00"));
        j.edtCodigoDoAluno->setText(caso == QLatin1String("id") ? QString()
                : caso == QLatin1String("abc")                  ? "abc"
                                                                : "7");
        j.edtAluno->setText(caso == QLatin1String("nome") ? QString() : QStringLiteral("ANA LIMA"));
        j.edtMatricula->setText(caso == QLatin1String("12a") ? QStringLiteral("12a") : QStringLiteral("12"));
        j.edtAnotacao->setPlainText(caso == QLatin1String("anotacao") ? QString() : QStringLiteral("ATENTA"));
        if (caso == QLatin1String("hora"))
            j.edtHorarioDaAnotacao->clear();
        j.sbSalvar->click();
        QCOMPARE(dialogs.texts(), QStringList{erro});
        QVERIFY(j.sbSalvar->isEnabled());
        QCOMPARE(contar(QStringLiteral("select count(*) from INFORMACOES_COMPORTAMENTO_ALUNO")), 0);
        // Only the line of sbNovo is there: the refused save adds none.
        QCOMPARE(
            log(), QStringList{QStringLiteral("Preparando para inserir um novo registro: Comportamento do Aluno")});
    }

    // Whoever saves last is stamped, whatever the boxes show; the lines
    // name the student.
    void anEditRestampsTheEmployee()
    {
        // Employee 50 writes a note, employee 51 edits and then deletes it. The first window has a
        // scope of its own, so it is gone before the session changes hands.
        ScriptedDialogs dialogs;
        {
            TFormInformacoesComportamentoAluno j;
            j.show();
            j.sbNovo->click();
            j.edtCodigoDoAluno->setText(QStringLiteral("7"));
            j.edtAluno->setText(QStringLiteral("ANA LIMA"));
            j.edtMatricula->setText(QStringLiteral("12"));
            j.edtAnotacao->setPlainText(QStringLiteral("ATENTA"));
            // A date other than the clock's shows that the typed date is stored, while the time
            // keeps the 09:30 that sbNovo put in.
            j.edtDataDaAnotacao->setDate(QDate(2025, 3, 8));
            j.sbSalvar->click();
        }
        QCOMPARE(coluna(QStringLiteral("select ID_FUNCIONARIO || ' ' || NOME_FUNCIONARIO || ' ' || DATA_ANOTACAO || "
                                       "' ' || HORA_ANOTACAO from INFORMACOES_COMPORTAMENTO_ALUNO")),
            QStringList{QStringLiteral("50 TESTE 2025-03-08 09:30:00.0000")});
        entrar(51, QStringLiteral("OUTRA"));
        TFormInformacoesComportamentoAluno j;
        j.show();
        clicarLinha(j.DBGrid2, 0);
        // Browsing shows the name stored in the row, not that of the current user, so the save
        // below has to replace it.
        QCOMPARE(j.edtNomeDoFuncionario->text(), QStringLiteral("TESTE"));
        j.sbEditar->click();
        j.edtAnotacao->setPlainText(QStringLiteral("ATENTA E PARTICIPATIVA"));
        j.sbSalvar->click();
        QCOMPARE(coluna(QStringLiteral("select ID_FUNCIONARIO || ' ' || NOME_FUNCIONARIO || ' ' || ANOTACAO from "
                                       "INFORMACOES_COMPORTAMENTO_ALUNO")),
            QStringList{QStringLiteral("51 OUTRA ATENTA E PARTICIPATIVA")});
        dialogs.answers << true;
        clicarLinha(j.DBGrid2, 0);
        j.sbExcluir->click();
        QCOMPARE(contar(QStringLiteral("select count(*) from INFORMACOES_COMPORTAMENTO_ALUNO")), 0);
        // The texts are compared letter by letter, the spelling of the save line included.
        QCOMPARE(log(),
            QStringList({"Preparando para inserir um novo registro: Comportamento do Aluno",
                "Salvou / Editou as informações do commportamento do aluno: 7 ANA LIMA",
                "Preparando para editar as informações do comportamento do aluno: 7 ANA LIMA",
                "Salvou / Editou as informações do commportamento do aluno: 7 ANA LIMA",
                "Excluiu as informações do comportamento do aluno: 7 ANA LIMA"}));
    }

    // A student's rename rewrites his copies elsewhere; notes and messages
    // keep the name they were saved with.
    void aRenameLeavesNotesAndMessagesAlone()
    {
        // Both rows carry the old name before the update services run.
        TestDatabase::exec(QStringLiteral("insert into INFORMACOES_COMPORTAMENTO_ALUNO (ID, ID_ALUNO, NOME_ALUNO, "
                                          "ID_MATRICULA, ANOTACAO) values (next value for "
                                          "GEN_INFORMACOES_COMPORTAMENTO_A, 7, 'ANA LIMA', 12, 'ATENTA')"));
        TestDatabase::exec(QStringLiteral("insert into RECADOS_ALUNOS (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, RECADO) "
                                          "values (next value for GEN_RECADOS_ALUNOS_ID, 7, 'ANA LIMA', 12, 'X')"));
        Database::Transaction operacao;
        // The whole chain runs inside one transaction with an explicit commit, so the query below
        // sees its finished result.
        Servicos::criar<iAtualizarTabelasDadosAlunos>()
            ->codigo(7)
            .nome(QStringLiteral("ANA LIMA SOUZA"))
            .atualizarResponsavel()
            .atualizarMatriculas()
            .atualizarMensalidades()
            .atualizarContrato()
            .atualizarMateriaisEscolares()
            .atualizarTurmasAlunos()
            .atualizarModulosMatriculas();
        operacao.commit();
        // union all keeps both rows; a plain union would merge the two equal names into one and
        // the list would be a row short.
        QCOMPARE(coluna(QStringLiteral("select NOME_ALUNO from INFORMACOES_COMPORTAMENTO_ALUNO union all select "
                                       "NOME_ALUNO from RECADOS_ALUNOS")),
            QStringList({"ANA LIMA", "ANA LIMA"}));
    }

    // Both registers open through their routes.
    void routes()
    {
        ScriptedDialogs dialogs;
        QStringList vistas;
        QTimer agir;
        // The routes block while their window is open. The timer notes the title and closes the
        // window, which lets the next route run.
        connect(&agir, &QTimer::timeout, [&] {
            if (auto *j = qobject_cast<TFormModeloBaseCadastros *>(QApplication::activeModalWidget())) {
                vistas << j->windowTitle();
                j->done(QDialog::Rejected);
            }
        });
        agir.start(10);
        TFactory::New()->Routes()->recado_Alunos();
        TFactory::New()->Routes()->comportamento_Aluno();
        QCOMPARE(vistas, QStringList({"Recados para o aluno", "Informações do comportamento do aluno"}));
        QVERIFY(dialogs.texts().isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated .moc has to be included
// after it.
BRV_TEST_MAIN_TELA(TestRecadosComportamento, 1366, 768)
#include "tst_recados_comportamento.moc"
