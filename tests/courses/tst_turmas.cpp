// The classes register and its window, driven as a user would on a small
// laptop's screen: the lookups of day, slot, room and teacher through the
// real lookup window, the save's checks in order, the teacher kept or left
// empty, the refused delete, search, export and print; the three course
// windows reached from the main window's menu.
#include "Aplicacao.h"
#include "Classe.Entity.Cadastro.Turmas.h"
#include "Cursos.Teste.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Cadastro.Turmas.h"
#include "Form.Principal.Quentara.h"
#include "Interfaces.Routes.h"
#include "Relatorio.Visualizar.h"
#include "Relatorio.h"
#include "Segundo.Plano.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

using namespace CursosTeste;

namespace {

// These are the rows the lookups offer. Codes come from the SP_GEN_ procedures and follow
// insertion order, so on a fresh database SÁBADO is day 2, the 19:00 slot is 2, LABORATÓRIO is
// room 2 and RICARDO NUNES is teacher 2. Reordering these lines changes the codes expected from
// colunas().
void cadastros()
{
    // The statements are plain char literals, so they pass through fromUtf8 below to keep the
    // accents of SÁBADO and LABORATÓRIO.
    for (const char *sql : {
             "insert into DIAS (ID, DIAS) select ID, 'SEGUNDA E QUARTA' from SP_GEN_DIAS_ID",
             "insert into DIAS (ID, DIAS) select ID, 'SÁBADO' from SP_GEN_DIAS_ID",
             "insert into HORARIOS_AULAS (ID, HORARIOS) select ID, '08:00:00 - 09:30:00' from SP_GEN_HORARIOS_AULAS_ID",
             "insert into HORARIOS_AULAS (ID, HORARIOS) select ID, '19:00:00 - 20:30:00' from SP_GEN_HORARIOS_AULAS_ID",
             "insert into SALA (ID, SALA, VAGAS) select ID, 'SALA 01', 12 from SP_GEN_SALA_ID",
             "insert into SALA (ID, SALA, VAGAS) select ID, 'LABORATÓRIO', 15 from SP_GEN_SALA_ID",
             "insert into CADASTRO_PROFESSORES (ID, NOME) select ID, 'HELENA DUARTE' from "
             "SP_GEN_CADASTRO_PROFESSORES_ID",
             "insert into CADASTRO_PROFESSORES (ID, NOME) select ID, 'RICARDO NUNES' from "
             "SP_GEN_CADASTRO_PROFESSORES_ID",
         })
        TestDatabase::exec(QString::fromUtf8(sql));
}

// A class on day 1, slot 1, room 1; with teacher 1 when asked.
void turma(const QString &nome, bool comProfessor = false)
{
    // TURMAS keeps the names of day, slot, room and teacher beside their codes, so these literals
    // must match the first rows of cadastros(). Without a teacher both :p and :np are bound as
    // invalid QVariants, leaving code and name empty together.
    SqlDataSet::execute(
        QStringLiteral("insert into TURMAS (ID, ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, TURNO, NOME_TURMA, "
                       "ATIVA, ID_PROFESSOR, PROFESSOR) select ID, 1, 'SEGUNDA E QUARTA', 1, '08:00:00 - 09:30:00', 1, "
                       "'SALA 01', 'Matutino', :n, 'Sim', :p, :np from SP_GEN_TURMAS_ID"),
        {{QStringLiteral("n"), nome}, {QStringLiteral("p"), comProfessor ? QVariant(1) : QVariant()},
            {QStringLiteral("np"), comProfessor ? QVariant(QStringLiteral("HELENA DUARTE")) : QVariant()}});
}

// Returns one class as a single text with "|" between the columns, so a test can compare the whole
// row at once. A null and an empty text look the same here. A code that has no row gives an empty
// string, because value(0) on an empty list returns the default.
QString colunas(int id)
{
    return linhas(QStringLiteral("select ID_DIAS, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, TURNO, NOME_TURMA, ATIVA, "
                                 "OBS, ID_PROFESSOR, PROFESSOR from TURMAS where ID = %1")
                      .arg(id))
        .value(0);
}

// Key clicks and focus checks need a window that is really on screen, hence the wait. The frame,
// title bar included, must then fit in the screen's available area. QVERIFY returns from this
// helper only: the failure is recorded and the calling test goes on.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
}

// The key goes to the window itself and not to a field. The other keys used below are F2 to
// insert, F4 to edit and F5 to delete.
void salvar(TFormCadastrandoTurmas &janela) { QTest::keyClick(&janela, Qt::Key_F3); }

const QString kSucesso = QStringLiteral("Operação realizada com sucesso!!!");

} // namespace

// Wherever a test opens a window, its ScriptedDialogs is declared first, so it is destroyed after
// the window and still catches a box shown while the window closes.
class TestTurmas : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and again before each data row, so the generated
    // codes start over from 1 every time and the tests can name them.
    void init()
    {
        m_banco = TestDatabase::fresh();
        cadastros();
    }
    // Runs after each test and data row, ahead of the next init(), so that background work does
    // not carry on against a database the next test has replaced.
    void cleanup() { SegundoPlano::aguardar(); }

    // Saving a new class tells what is missing first: name, day, time slot,
    // room, shift, each picked as a user would; an empty "Turma ativa" is
    // kept as "Sim" and no teacher leaves the teacher empty. The lookups
    // open only while the class is being inserted or edited.
    void aNewClassTellsWhatIsMissingInOrder()
    {
        ScriptedDialogs dialogs;
        TFormCadastrandoTurmas janela;
        mostrar(janela);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Cadastrando as turmas"));
        // Nothing is being inserted yet, so neither the button nor Enter may open a lookup.
        // comLocalizar gives back the title of the lookup that opened, and an empty string means
        // that none did.
        QCOMPARE(comLocalizar([&] { QTest::mouseClick(janela.sbPesquisarSala, Qt::LeftButton); }, cancelar), QString());
        QCOMPARE(comLocalizar([&] { QTest::keyClick(janela.edtDiasAula, Qt::Key_Return); }, cancelar), QString());

        QTest::keyClick(&janela, Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), janela.edtNomeTurma);
        // One refused save: a single error box with exactly this text, the focus moved to the
        // field that needs filling, and no row written. The dialogs are cleared first because
        // texts() accumulates from one save to the next.
        auto falta = [&](const QString &mensagem, QWidget *foco) {
            dialogs.clear();
            salvar(janela);
            QCOMPARE(dialogs.texts(), QStringList{mensagem});
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
            QCOMPARE(QApplication::focusWidget(), foco);
            QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from TURMAS")).toInt(), 0);
        };
        // Between one refusal and the next just one field is filled, so each new message proves
        // both that the earlier check now passes and which check follows it. The trailing blanks
        // are part of the compared texts.
        falta(QStringLiteral("Você deve informar um nome para a Turma "), janela.edtNomeTurma);
        // Typed in lower case on purpose: the row read back at the end holds INGLES C.
        QTest::keyClicks(janela.edtNomeTurma, QStringLiteral("ingles c"));
        falta(QStringLiteral("Você precisa informar o dia de aula da turma."), janela.edtDiasAula);
        // Enter in the field opens its lookup.
        QCOMPARE(
            comLocalizar([&] { QTest::keyClick(janela.edtDiasAula, Qt::Key_Return); }, escolher(QStringLiteral("SÁB"))),
            QStringLiteral("Localizar dias de aula"));
        falta(QStringLiteral("Você precisa informar o horário de aula da turma."), janela.edtHorarioAula);
        // Each lookup picks the second fixture row, so a save that kept a first row or a default
        // code of 1 would show up in the final comparison.
        QCOMPARE(comLocalizar([&] { QTest::mouseClick(janela.sbPesquisarHorario, Qt::LeftButton); },
                     escolher(QStringLiteral("19"))),
            QStringLiteral("Localizar horários aulas"));
        falta(QStringLiteral("Você deve informar uma sala para a turma "), janela.edtSala);
        // Key_Enter is the keypad's key, while the day field was opened with Key_Return; both have
        // to work.
        QCOMPARE(comLocalizar([&] { QTest::keyClick(janela.edtSala, Qt::Key_Enter); }, escolher(QStringLiteral("LAB"))),
            QStringLiteral("Localizar Sala"));
        falta(QStringLiteral("Você deve informar um turno para a turma "), janela.edtTurno);
        QCOMPARE(janela.edtTurno->count(), 4);
        // findText gives -1 for a missing entry, which would leave the box without a choice and
        // make the save below fail on the shift again.
        janela.edtTurno->setCurrentIndex(janela.edtTurno->findText(QStringLiteral("Noturno")));
        janela.edtTurmaAtiva->setCurrentText(QString());
        dialogs.clear();
        salvar(janela);
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        // The three bars after Sim stand for an empty OBS, ID_PROFESSOR and PROFESSOR.
        QCOMPARE(colunas(1), QStringLiteral("2|SÁBADO|2|19:00:00 - 20:30:00|2|LABORATÓRIO|Noturno|INGLES C|Sim|||"));
        // colunas() cannot tell null from empty text, so the teacher's two nulls are asked of the
        // database itself.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select count(*) from TURMAS where ID_PROFESSOR is null and "
                                                   "PROFESSOR is null"))
                     .toInt(),
            1);
    }

    // The code setters that take a text, and the teacher's edit: an empty
    // or wrong value is refused with its box; a code that is no number is a
    // conversion error.
    void codeSettersRefuseWithTheirTexts()
    {
        // The two edits are declared before the table because its lambdas capture them by
        // reference.
        QLineEdit vazio;
        QLineEdit letras;
        letras.setText(QStringLiteral("abc"));
        const QString dia = QStringLiteral("Você precisa informar o dia de aula da turma.");
        const QString professor = QStringLiteral("Informe um valor válido para o campo Código do professor ");
        // Despite their names, the getID_ calls made here take a value and check it, either as
        // text or from an edit. Each case holds a label for the failure message, the call and the
        // exact text of the box.
        const QList<std::tuple<QString, std::function<void(iCadastroTurma &)>, QString>> casos{
            {"day code", [](iCadastroTurma &e) { e.getID_DIAS(QString()); }, dia},
            {"day code's edit", [&](iCadastroTurma &e) { e.getID_DIAS(&vazio); }, dia},
            {"slot code", [](iCadastroTurma &e) { e.getID_HORARIO(QString()); },
                QStringLiteral("Você deve informar o o horário de aula da turma. ")},
            {"room code", [](iCadastroTurma &e) { e.getID_SALA(QString()); },
                QStringLiteral("Você deve informar qual a sala de aula para a turma ")},
            {"teacher code", [](iCadastroTurma &e) { e.getID_PROFESSOR(QString()); }, professor},
            {"teacher code's edit, empty", [&](iCadastroTurma &e) { e.getID_PROFESSOR(&vazio); }, professor},
            {"teacher code's edit, letters", [&](iCadastroTurma &e) { e.getID_PROFESSOR(&letras); }, professor},
        };
        // One entity serves all the cases, so a refusal must leave it usable for the next call.
        auto entidade = TClasseEntityCadastroTurmas::New();
        for (const auto &[caso, chamar, mensagem] : casos) {
            // A new recorder for each case keeps the previous case's box out of texts().
            ScriptedDialogs dialogs;
            // The setter does two things on refusal: it shows the box and then throws EAbort,
            // which stops the caller without a second message.
            QVERIFY_THROWS_EXCEPTION(EAbort, chamar(*entidade));
            QVERIFY2(dialogs.texts() == QStringList{mensagem}, qPrintable(caso));
            QVERIFY2(dialogs.shown.first().kind == Dialogs::Kind::Error, qPrintable(caso));
        }
        // "x" is not empty, so it gets past the room's blank check and fails in the conversion,
        // with the message in the exception. The teacher's edit differs: letters there are refused
        // with its own box, as in the last case above.
        try {
            entidade->getID_SALA(QStringLiteral("x"));
            QFAIL("a code that is no number must fail");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("'x' não é um valor inteiro válido"));
        }
    }

    // A lookup closed without a choice empties its field: the day's then
    // stops the save; the teacher's leaves an edited class its teacher,
    // until another is picked.
    void aCancelledLookupEmptiesItsField()
    {
        turma(QStringLiteral("INGLÊS A"), true);
        ScriptedDialogs dialogs;
        TFormCadastrandoTurmas janela;
        mostrar(janela);
        // Taken before any edit, so that the comparison after the save covers the columns nobody
        // touched.
        const QString antes = colunas(1);
        QVERIFY(selecionar(janela, QStringLiteral("Nome da turma"), QStringLiteral("INGLÊS A")));
        QTest::keyClick(&janela, Qt::Key_F4);
        QCOMPARE(comLocalizar([&] { QTest::mouseClick(janela.sbPesquisarDias, Qt::LeftButton); }, cancelar),
            QStringLiteral("Localizar dias de aula"));
        QCOMPARE(janela.edtDiasAula->text(), QString());
        // The refused save leaves the class in editing, which is why the day's lookup opens again
        // below without another F4.
        salvar(janela);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Você precisa informar o dia de aula da turma.")});
        // Choosing SEGUNDA restores day 1, the value the row started with, so the note typed
        // further down is the only difference expected.
        comLocalizar(
            [&] { QTest::mouseClick(janela.sbPesquisarDias, Qt::LeftButton); }, escolher(QStringLiteral("SEGUNDA")));

        // Cancelling empties the teacher's box, but the save that follows must still keep teacher
        // 1 in the row.
        comLocalizar([&] { QTest::mouseClick(janela.sbPesquisarProfessor, Qt::LeftButton); }, cancelar);
        QCOMPARE(janela.edtProfessor->text(), QString());
        janela.edtObservacao->setText(QStringLiteral("SEM PROFESSOR"));
        dialogs.clear();
        salvar(janela);
        QCOMPARE(dialogs.texts(), QStringList{kSucesso});
        // The row began as "...|Sim||1|HELENA DUARTE" and must become "...|Sim|SEM
        // PROFESSOR|1|HELENA DUARTE": the note goes between the two bars and nothing else moves.
        QCOMPARE(colunas(1), QString(antes).replace(QStringLiteral("|Sim||"), QStringLiteral("|Sim|SEM PROFESSOR|")));
        QCOMPARE(janela.edtProfessor->text(), QStringLiteral("HELENA DUARTE")); // the row as kept

        // The successful save ended the editing, and the lookups open only while inserting or
        // editing, so F4 is needed again.
        QTest::keyClick(&janela, Qt::Key_F4);
        comLocalizar([&] { QTest::mouseClick(janela.sbPesquisarProfessor, Qt::LeftButton); },
            escolher(QStringLiteral("RICARDO")));
        salvar(janela);
        QVERIFY(colunas(1).endsWith(QStringLiteral("|2|RICARDO NUNES")));
    }

    // A class that enrolments attend is not deleted, whatever the reason
    // the database gives; one that none attends is.
    void aClassInUseIsNotDeleted()
    {
        // On the fresh database these two get codes 1 and 2; the enrolment below refers to code 1.
        turma(QStringLiteral("INGLÊS A"));
        turma(QStringLiteral("VAZIA"));
        SqlDataSet::execute(QStringLiteral("insert into MATRICULAS_TURMAS (ID, ID_MATRICULA, ID_TURMA, TURMA) "
                                           "values (1, 1, 1, 'INGLÊS A')"));
        ScriptedDialogs dialogs;
        TFormCadastrandoTurmas janela;
        mostrar(janela);
        // Selects the class by name and queues a yes for the confirmation before F5, because the
        // question is asked while the key is being handled.
        auto excluir = [&](const QString &nome) {
            QVERIFY(selecionar(janela, QStringLiteral("Nome da turma"), nome));
            dialogs.clear();
            dialogs.answers << true;
            QTest::keyClick(&janela, Qt::Key_F5);
        };
        excluir(QStringLiteral("INGLÊS A"));
        QCOMPARE(dialogs.texts(),
            (QStringList{"Deseja realmente excluir este registro?",
                "ERRO! Não foi possível excluir o registro. Esta turma já esta associada a uma ou mais Matrículas"}));
        QCOMPARE(dialogs.shown.last().kind, Dialogs::Kind::Error);
        excluir(QStringLiteral("VAZIA"));
        // The confirmation comes first in texts(), so only the last text is compared here.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(linhas(QStringLiteral("select NOME_TURMA from TURMAS")), QStringList{QStringLiteral("INGLÊS A")});
    }

    // "Código" finds the classes whose code starts with the digits; "Turma"
    // the names that start with the text, typed in any case; an empty box
    // lists them all.
    void searchByCodeOrName_data()
    {
        // The expected codes are sorted as text, as the found ones are below, so "10" and "11"
        // come before "2". The order in which the window lists them is not checked.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("code 1") << "Código"
                                << "1" << QStringList{"1", "10", "11"};
        QTest::newRow("name") << "Turma"
                              << "ing" << QStringList{"2", "5"};
        QTest::newRow("empty") << "Turma"
                               << "" << QStringList{"1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"};
    }
    void searchByCodeOrName()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QStringList, codigos);
        // The database is fresh for each data row, so class i gets code i. Classes 2 and 5 are the
        // INGLÊS ones that "ing" must find.
        for (int i = 1; i <= 11; ++i)
            turma(i == 2 || i == 5 ? QStringLiteral("INGLÊS %1").arg(i) : QStringLiteral("TURMA %1").arg(i));
        ScriptedDialogs dialogs;
        TFormCadastrandoTurmas janela;
        mostrar(janela);
        QCOMPARE(janela.cbPesquisar->currentText(), QStringLiteral("Turma"));
        janela.cbPesquisar->setCurrentIndex(janela.cbPesquisar->findText(campo));
        // For the empty case no key is typed, and Return alone must run the search.
        QTest::keyClicks(janela.SearchBox2, valor);
        QTest::keyClick(janela.SearchBox2, Qt::Key_Return);
        QStringList achados;
        for (int r = 0; r < janela.DataSource1->rowCount(); ++r)
            achados << janela.DataSource1->index(r, 0).data().toString();
        achados.sort();
        QCOMPARE(achados, codigos);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The list exported in table order, hidden columns too, under the
    // grid's captions; printed as "turmas", from the preview the window
    // opens or straight to a PDF.
    void theListIsExportedAndPrinted()
    {
        turma(QStringLiteral("INGLÊS A"), true);
        TestProgramDir programa;
        ScriptedDialogs dialogs;
        TFormCadastrandoTurmas janela;
        mostrar(janela);
        QTemporaryDir dir;
        // The name is queued without an extension, and the file is opened below as turmas.csv, so
        // the export has to add it.
        dialogs.files << dir.filePath(QStringLiteral("turmas"));
        QTest::mouseClick(janela.SpeedButton1, Qt::LeftButton);
        QFile csv(dir.filePath(QStringLiteral("turmas.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The file is in the local 8-bit encoding. Each line, the captions included, ends in ";"
        // before the line break, and the empty OBS shows as two semicolons in a row after Sim.
        QCOMPARE(QString::fromLocal8Bit(csv.readAll()),
            QStringLiteral("Código;ID_DIAS;Dias;ID_HORARIO;Horários;ID_SALA;Sala;Turno;Nome da turma;Ativa;OBS;"
                           "ID_PROFESSOR;Professor;\r\n"
                           "1;1;SEGUNDA E QUARTA;1;08:00:00 - 09:30:00;1;SALA 01;Matutino;INGLÊS A;Sim;;1;"
                           "HELENA DUARTE;\r\n"));

        QString previa;
        // Armed before the click because the preview is modal: the click returns only once it is
        // closed, and the timer fires inside the preview's own event loop. If another window is
        // active, previa stays empty and the check below fails.
        QTimer::singleShot(0, [&] {
            if (auto *v = qobject_cast<RelatorioVisualizacao *>(QApplication::activeModalWidget())) {
                previa = v->windowTitle();
                v->reject();
            }
        });
        QTest::mouseClick(janela.SpeedButton2, Qt::LeftButton);
        QVERIFY2(previa.contains(QStringLiteral("Turmas cadastradas")), qPrintable(previa));

        const QString pdf = dir.filePath(QStringLiteral("turmas.pdf"));
        Relatorio relatorio(QStringLiteral("turmas"));
        // The dataset is bound under the name the report's template uses for it.
        relatorio.vincular(QStringLiteral("frxDB_Turmas"), janela.DataSource1->dataSet());
        relatorio.exportarPdf(pdf);
        const QString texto = TestSupport::textoPdf(pdf);
        // On failure the message shows the missing text followed by everything read from the PDF.
        for (const char *esperado : {"Turmas cadastradas", "Código:", "Turma:", "INGLÊS A", "Dias:", "SEGUNDA E QUARTA",
                 "Horários:", "08:00:00 - 09:30:00", "Sala:", "SALA 01", "Cód. Professor:", "Professor:",
                 "HELENA DUARTE", "Turno:", "Matutino", "Observação:", "Turma ativa:", "Página 1 de 1"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), qPrintable(QString::fromUtf8(esperado) + texto));
    }

    // Slots, rooms and classes are reached from the main window's menu and
    // through their routes, each with its own right.
    void theMenuOpensTheCourseWindows()
    {
        // User 50 may open slots and rooms but not classes, so one pass over the menu covers both
        // outcomes.
        SqlDataSet::execute(QStringLiteral(
            "insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, CAD_HORARIOS, CADO_SALA, CAD_TURMA) "
            "select ID, 50, 'TESTE', 'SIM', 'SIM', 'NAO' from SP_GEN_ACESSO_RECURSOS_ID"));
        Sessao::entrar(50, QStringLiteral("TESTE"));
        ScriptedDialogs dialogs;
        QStringList vistas;
        // Closes whatever dialog becomes modal and notes its title. It must be running before the
        // first click, since a modal window holds up the click that opened it. The suffix for an
        // oversized window makes the list comparison fail with the reason visible.
        QTimer vigia;
        connect(&vigia, &QTimer::timeout, [&] {
            if (auto *j = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                vistas << j->windowTitle()
                        + (j->screen()->availableGeometry().contains(j->frameGeometry())
                                ? QString()
                                : QStringLiteral(" (too big)"));
                j->done(QDialog::Rejected);
            }
        });
        vigia.start(10);
        TestProgramDir programa(m_banco);
        TformPrincialQuentara principal;
        // The entry for classes is enabled too, although the right is missing; the refusal comes
        // as a box on the click.
        for (const char *legenda : {"Horários de aulas", "Salas de aulas", "Turmas"}) {
            QPushButton *entrada = principal.entrada(QStringLiteral("Cadastros"), QString::fromUtf8(legenda));
            QVERIFY2(entrada && entrada->isEnabled(), legenda);
            entrada->click();
        }
        QCOMPARE(vistas, (QStringList{"Cadastrando os horários de aula", "Cadastrando as salas de aulas"}));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});

        // The right changes while the same session stays open, and the route must then let the
        // user in, so it cannot rest on rights remembered from the login.
        SqlDataSet::execute(QStringLiteral("update ACESSO_RECURSOS set CAD_TURMA = 'SIM' where ID_FUNCIONARIO = 50"));
        vistas.clear();
        auto rotas = TFactory::New()->Routes();
        rotas->cadastroHorarios();
        rotas->CadastroSalas();
        rotas->cadastro_Turmas();
        QCOMPARE(vistas,
            (QStringList{"Cadastrando os horários de aula", "Cadastrando as salas de aulas", "Cadastrando as turmas"}));
    }

private:
    // What fresh() returned, handed to TestProgramDir so that the main window works on this test's
    // database.
    QString m_banco;
};

// Runs the tests on a 1366x768 screen, the size against which mostrar() and the menu test measure
// the windows.
BRV_TEST_MAIN_TELA(TestTurmas, 1366, 768)
#include "tst_turmas.moc"
