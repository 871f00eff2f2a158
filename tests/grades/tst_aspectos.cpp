// The two qualitative assessments driven as a teacher uses them, as one
// table over what tells them apart: the required module and package, the
// answers' case, the notes' limit, the texts of their refusals and log
// lines, and their prints.
#include "Notas.Teste.h"
#include "Aplicacao.h"
#include "Edit.Data.h"
#include "Form.Cadastro.Aspectos.Atitudinal.h"
#include "Form.Cadastro.Aspectos.Intelectual.h"
#include "Form.Lancamento.Avaliacoes.h"
#include "Form.Modulos.Avaliacao.Alunos.h"
#include "Sessao.h"
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using CursosTeste::comLocalizar;
using CursosTeste::escolher;
using NotasTeste::comModal;
using NotasTeste::escolherItem;
using NotasTeste::eventos;
using NotasTeste::linhas;

namespace {
// Runs the same steps on both assessment windows and checks the outcome twice, in the widgets and
// by reading the tables and the event log with SQL. A data row names the window as text: `gemeo`
// turns that name into the table, column and wording to expect, and `abrir` builds the matching
// form into the shared pointer `w`. `novo` then fills in a row, and the test saves, searches,
// prints, edits or deletes through mouse and key events. `init` rebuilds the database before each
// data row and `cleanup` drops the window after it, so rows do not depend on each other. A
// `ScriptedDialogs` object has to exist before the steps whose messages are compared.
struct Gemeo
{
    // Placed by `arg` straight into the SQL text, as is `resposta`, so both must be exact
    // identifiers of the test database.
    const char *tabela;
    const char *nome; // the name column
    const char *resposta; // the first answer's column
    // Fills the gap in "Salvou / Editou os dados %1 da Matrícula: ". The intellectual text brings
    // its own "do" and the attitudinal one has none, which lets one template serve both.
    const char *titulo; // in the log lines
};
const Gemeo kIntelectual{"ASPECTO_INTELECTUAL", "NOME_ALUNO", "ASSIM_CONT_FACILIDADE", "do Aspecto Intelectual"};
const Gemeo kAtitudinal{"ASPECTOS_ATITUDINAL", "NOME", "ALUNO_DISCIPLINADO", "Atitudinal"};

// Any name other than "intelectual" gives the attitudinal entry, so a misspelt data row would
// quietly run against that table. The reference points to a namespace constant and stays valid for
// the whole run.
const Gemeo &gemeo(const QString &janela)
{
    return janela == QLatin1String("intelectual") ? kIntelectual : kAtitudinal;
}

// The action handed to `comModal` for the module picker. It leaves without moving the selection,
// so the first listed module is taken: for ANA that is key 101, CONVERSAÇÃO with ID_MODULO 5,
// although 103 was inserted before it.
void voltar(TFormModulosAvaliacoesAluno &j) { QTest::mouseClick(j.sbVoltar, Qt::LeftButton); }
} // namespace

class TestAspectos : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormCadastroAspectos> w;

    // Both forms are held through their common base, which is how one test body can reach the same
    // widgets in either window. Calling it again replaces the window held before.
    void abrir(const QString &janela)
    {
        if (janela == QLatin1String("intelectual"))
            w = std::make_unique<TFormAspectosIntelectual>();
        else
            w = std::make_unique<TFormAspectosAtitudinal>();
        w->show();
        // The simulated mouse and key events that follow need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void clicar(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Novo, the student from the lookup, the first module (when asked),
    // date and time: what every assessment needs.
    void novo(const QString &aluno, bool modulo)
    {
        // The order matters: Novo starts the row, the student brings the enrolment, and only then
        // does the course button open its picker, as `alunoECurso` shows for a row with no
        // enrolment.
        clicar(w->sbNovo);
        // The click opens a modal lookup and does not return until that closes, so the choice is
        // handed over beforehand instead of being made on the next line.
        comLocalizar([&] { clicar(w->sbPesquisarAluno); }, escolher(aluno));
        if (modulo)
            QVERIFY(comModal<TFormModulosAvaliacoesAluno>([&] { clicar(w->sbPesquisarCurso); }, voltar));
        // Only digits are typed and the boxes supply the separators: 10032025 is later read back
        // as 10/03/2025, and 193000 as 19:30:00.
        QTest::keyClicks(w->edtData, QStringLiteral("10032025"));
        QTest::keyClicks(w->edtHora, QStringLiteral("193000"));
    }
    // The query gives a single row with a single column, so joining the list yields just the
    // number as text, ready to compare with "0".
    QString contar(const Gemeo &g)
    {
        return linhas(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(g.tabela))).join(QString());
    }

private slots:
    // Qt Test calls this before every data row, not once per test function. The log therefore
    // starts afresh each time, which is what lets `gemeos` compare the complete list of events.
    void init()
    {
        TestDatabase::fresh();
        // This user ends up in the stored assessment: the "1|ADMIN" that closes the expected row
        // in `gemeos` comes from here.
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        NotasTeste::escola();
        // FABIO's enrolment has a module and no package.
        TestDatabase::exec(QStringLiteral("insert into CADASTRO_ALUNO (ID, NOME) values (6, 'FABIO NUNES')"));
        // ID_PACOTE 0 with an empty name is how an enrolment without a package looks here. It
        // separates the twins: the intellectual form stores it as "0|", the attitudinal one
        // refuses it.
        TestDatabase::exec(QStringLiteral("insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA, "
                                          "ID_PACOTE, PACOTE) values (60, 6, 'FABIO NUNES', 'ATIVA', 0, '')"));
        TestDatabase::exec(QStringLiteral("insert into MATRICULA_MODULO (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                          "ID_MODULO, MODULO) values (601, 6, 'FABIO NUNES', 60, 8, 'PYTHON')"));
    }
    // Also runs when a check has failed and left the test early, so no window survives into the
    // next rebuild of the database.
    void cleanup() { w.reset(); }

    // What each twin requires and how it keeps the answers: a refusal
    // stores nothing and leaves the row being typed.
    void gemeos_data()
    {
        // Column names and types must match the QFETCH lines of `gemeos` exactly, because values
        // are looked up by name while the test runs.
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("aluno");
        QTest::addColumn<bool>("modulo");
        QTest::addColumn<QString>("resposta"); // typed into the first answer; "*SIM" picks the list's first item
        // Empty means the save must succeed and `gravado` is compared. Otherwise this is the one
        // message expected and `gravado` is not looked at, hence its empty text in those rows.
        QTest::addColumn<QString>("recusa");
        QTest::addColumn<QString>("gravado"); // ID_CURSO|CURSO|ID_PACOTE|PACOTE|first answer
        // Read by cells: module 8, PYTHON, package 0, no package name, first answer SIM. The next
        // row repeats the same input in the other window and is refused for lack of a package.
        QTest::newRow("intellectual without a package") << "intelectual"
                                                        << "FABIO" << true << "*"
                                                        << ""
                                                        << "8|PYTHON|0||SIM";
        QTest::newRow("attitudinal without a package") << "atitudinal"
                                                       << "FABIO" << true << "*"
                                                       << "ERRO! Informe o pacote do aluno"
                                                       << "";
        // With the picker skipped, the course number is stored as 0 and its name stays empty,
        // while the package 3 still comes from ANA's enrolment.
        QTest::newRow("intellectual without a module") << "intelectual"
                                                       << "ANA" << false << "*"
                                                       << ""
                                                       << "0||3|INGLÊS KIDS|SIM";
        QTest::newRow("attitudinal without a module") << "atitudinal"
                                                      << "ANA" << false << "*"
                                                      << "ERRO! Informe o código do Cursos/Modulo"
                                                      << "";
        // The first item of this list is stored as "Sim", where the intellectual list gives "SIM".
        QTest::newRow("attitudinal keeps the items' case") << "atitudinal"
                                                           << "ANA" << true << "*"
                                                           << ""
                                                           << "5|CONVERSAÇÃO|3|INGLÊS KIDS|Sim";
        // Typed in small letters and stored in capitals. The row after it types "Quase sempre" in
        // the other window and expects it back unchanged.
        QTest::newRow("intellectual types in upper case") << "intelectual"
                                                          << "ANA" << true << "quase sempre"
                                                          << ""
                                                          << "5|CONVERSAÇÃO|3|INGLÊS KIDS|QUASE SEMPRE";
        QTest::newRow("attitudinal keeps what is typed") << "atitudinal"
                                                         << "ANA" << true << "Quase sempre"
                                                         << ""
                                                         << "5|CONVERSAÇÃO|3|INGLÊS KIDS|Quase sempre";
        // The least the intellectual form accepts: student, date and time. The five cells are 0,
        // empty, 0, empty, empty.
        QTest::newRow("intellectual, only the required") << "intelectual"
                                                         << "FABIO" << false << ""
                                                         << ""
                                                         << "0||0||";
        // The attitudinal minimum also needs a module and a package, so this row uses ANA, who has
        // both. The closing bar is followed by the empty first answer.
        QTest::newRow("attitudinal, only the required") << "atitudinal"
                                                        << "ANA" << true << ""
                                                        << ""
                                                        << "5|CONVERSAÇÃO|3|INGLÊS KIDS|";
    }
    void gemeos()
    {
        QFETCH(QString, janela);
        QFETCH(QString, aluno);
        QFETCH(bool, modulo);
        QFETCH(QString, resposta);
        QFETCH(QString, recusa);
        QFETCH(QString, gravado);
        const Gemeo &g = gemeo(janela);
        abrir(janela);
        // Created before `novo` so that it also collects messages raised while the row is filled
        // in. The exact comparisons below thus prove that filling it in raised none.
        ScriptedDialogs d;
        novo(aluno, modulo);
        // The first box must be the one stored in the column named by `resposta`, since the SELECT
        // below reads the answer back from there.
        QComboBox *primeira = w->respostas.first();
        // A lone "*" chooses the first list entry, whatever its text. Anything else that is not
        // empty is typed key by key, which needs an editable combo box, and an empty value leaves
        // the answer blank.
        if (resposta == QLatin1String("*"))
            escolherItem(primeira, primeira->itemText(0));
        else if (!resposta.isEmpty())
            QTest::keyClicks(primeira->lineEdit(), resposta);
        clicar(w->sbSalvar);
        if (!recusa.isEmpty()) {
            QCOMPARE(d.texts(), QStringList{recusa});
            QCOMPARE(contar(g), QStringLiteral("0"));
            // Salvar still being enabled shows that the refused row remains open for correction.
            QVERIFY(w->sbSalvar->isEnabled());
            return;
        }
        QCOMPARE(d.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // The column order has to follow `gravado` and then the fixed ending. The four bars that
        // open the ending enclose three empty cells, BIMESTRE, ANOTACOES and OBS, before the date.
        // Comparing the whole list also proves that exactly one row was stored.
        QCOMPARE(linhas(QStringLiteral("select ID_CURSO, CURSO, ID_PACOTE, PACOTE, %1, BIMESTRE, ANOTACOES, OBS, "
                                       "DATA, HORA, ID_FUNCIONARIO, FUNCIONARIO from %2")
                            .arg(QString::fromLatin1(g.resposta), QString::fromLatin1(g.tabela))),
            QStringList{gravado + QStringLiteral("||||10/03/2025|19:30:00|1|ADMIN")});
        // Log lines name the enrolment by number and student. Only ANA and FABIO are told apart
        // here, so a data row with another student needs a case of its own.
        const QString matricula =
            aluno == QLatin1String("ANA") ? QStringLiteral("10 ANA SOUZA") : QStringLiteral("60 FABIO NUNES");
        const QString titulo = janela == QLatin1String("intelectual") ? QStringLiteral("Aspectos Intelectual")
                                                                      : QStringLiteral("Aspectos Atitudinal");
        // Novo writes the first sentence, with the window's title, and Salvar the second, with the
        // wording from `Gemeo`. A successful insert logs nothing else.
        QCOMPARE(eventos(),
            (QStringList{QStringLiteral("Preparando para inserir um novo registro: ") + titulo,
                QStringLiteral("Salvou / Editou os dados %1 da Matrícula: ").arg(QString::fromLatin1(g.titulo))
                    + matricula}));
    }

    // The lookup closed without a choice gives up the row being typed; the
    // course picker does nothing while no enrolment is shown and reports an
    // enrolment number that is no number.
    void alunoECurso_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::newRow("intellectual") << "intelectual";
        QTest::newRow("attitudinal") << "atitudinal";
    }
    void alunoECurso()
    {
        QFETCH(QString, janela);
        abrir(janela);
        ScriptedDialogs d;
        clicar(w->sbNovo);
        // A new row shows enrolment 0 until a student is chosen, and that is the state in which
        // the course button must stay silent: no picker and no message.
        QCOMPARE(w->edtMatricula->text(), QStringLiteral("0"));
        QVERIFY(!comModal<TFormModulosAvaliacoesAluno>([&] { clicar(w->sbPesquisarCurso); }, voltar));
        QVERIFY(d.shown.isEmpty());
        // Closing the lookup unchosen must undo Novo completely: one warning, Novo available
        // again, Salvar off and no row left in the data source.
        comLocalizar([&] { clicar(w->sbPesquisarAluno); }, CursosTeste::cancelar);
        QCOMPARE(d.texts(), QStringList{QStringLiteral("AVISO! Este aluno não esta ativo")});
        QVERIFY(w->sbNovo->isEnabled());
        QVERIFY(!w->sbSalvar->isEnabled());
        QCOMPARE(w->DataSource1->rowCount(), 0);

        // `texts` is compared as a complete list, so the earlier warning has to go before the next
        // step.
        d.clear();
        clicar(w->sbNovo);
        // ELISA's enrolment 50 is active and has a package but no module, so the picker does open,
        // with nothing in it to choose, and the error message follows.
        comLocalizar([&] { clicar(w->sbPesquisarAluno); }, escolher(QStringLiteral("ELISA")));
        QCOMPARE(w->edtPacote->text(), QStringLiteral("EXCEL AVANÇADO"));
        QVERIFY(comModal<TFormModulosAvaliacoesAluno>([&] { clicar(w->sbPesquisarCurso); }, voltar));
        QCOMPARE(
            d.texts(), QStringList{QStringLiteral("ERRO! Selecione o aluno antes de selecionar o curso / Modulo")});
        d.clear();
        // Sets the text directly instead of typing it, so the value reaches the button's handler
        // whatever the box would do with single keys.
        w->edtMatricula->setText(QStringLiteral("12a"));
        QVERIFY(!comModal<TFormModulosAvaliacoesAluno>([&] { clicar(w->sbPesquisarCurso); }, voltar));
        QCOMPARE(d.shown.size(), 1);
        // Looks for the quoted value and the reason inside the message, so any text around them
        // may vary.
        QVERIFY2(
            d.lastText().contains(QStringLiteral("'12a' não é um valor inteiro válido")), qPrintable(d.lastText()));
    }

    // The boxes with a "..." search button, in both assessments and in the
    // marks window: the button sits right of its box on the box's row, says
    // its hint as tooltip and accessible name and takes no focus (Tab runs
    // from box to box); the row's caption points at the box.
    void botoesDePesquisa_data()
    {
        // `caixa` and `botao` hold Qt object names, which `findChild` looks up. Renaming a widget
        // in a form breaks its row here.
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("dica");
        const QString aluno = QStringLiteral("Pesquisar aluno");
        const QString curso = QStringLiteral("Selecionar o curso / módulo da matrícula");
        // Two windows with two buttons each give four rows, and the marks window adds three, seven
        // in all.
        for (const char *janela : {"intelectual", "atitudinal"}) {
            QTest::addRow("%s student", janela) << janela << "edtNome"
                                                << "sbPesquisarAluno" << aluno;
            QTest::addRow("%s course", janela) << janela << "edtCurso"
                                               << "sbPesquisarCurso" << curso;
        }
        QTest::newRow("marks student") << "avaliacoes"
                                       << "edtNomeAluno"
                                       << "sbPesquisarAluno" << aluno;
        QTest::newRow("marks course") << "avaliacoes"
                                      << "edtCurso"
                                      << "sbPesquisarCurso" << curso;
        QTest::newRow("marks teacher") << "avaliacoes"
                                       << "edtProfessor"
                                       << "sbPesquisarProfessor" << QStringLiteral("Pesquisar professor(a)");
    }
    void botoesDePesquisa()
    {
        QFETCH(QString, janela);
        QFETCH(QString, caixa);
        QFETCH(QString, botao);
        QFETCH(QString, dica);
        // The marks window is not one of the forms `w` can hold, so this local pointer owns it
        // until the test ends. `tela` only points at whichever window is in use.
        std::unique_ptr<TformLancamentoDeAvaliacoes> avaliacoes;
        QWidget *tela = nullptr;
        if (janela == QLatin1String("avaliacoes")) {
            avaliacoes = std::make_unique<TformLancamentoDeAvaliacoes>();
            avaliacoes->show();
            QVERIFY(QTest::qWaitForWindowExposed(avaliacoes.get()));
            tela = avaliacoes.get();
        } else {
            abrir(janela);
            tela = w.get();
        }
        auto *edit = tela->findChild<QLineEdit *>(caixa);
        auto *b = tela->findChild<QToolButton *>(botao);
        // Either search gives null when the name or the widget class does not match, so this must
        // come before the first use of the pointers.
        QVERIFY(edit && b);
        QCOMPARE(b->text(), QStringLiteral("..."));
        QCOMPARE(b->toolTip(), dica);
        QCOMPARE(b->accessibleName(), dica);
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b->parentWidget(), edit->parentWidget());
        // Position is checked through the layout, not by pixels: box and button need a parent of
        // their own with a horizontal layout, the box at index 0 and the button at 1.
        auto *linha = qobject_cast<QHBoxLayout *>(edit->parentWidget()->layout());
        QVERIFY(linha);
        QCOMPARE(linha->indexOf(edit), 0);
        QCOMPARE(linha->indexOf(b), 1);
        bool legendada = false;
        // The caption can be anywhere in the window, so all labels are searched and one whose
        // buddy is the box is enough.
        for (const QLabel *l : tela->findChildren<QLabel *>())
            legendada = legendada || l->buddy() == edit;
        QVERIFY(legendada);
    }

    // Notes pasted beyond what the intellectual column holds are cut there;
    // the attitudinal notes have no limit.
    void anotacoes_data()
    {
        // `guardados` is the length expected both in the box after pasting and in the column after
        // saving.
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("guardados");
        QTest::newRow("intellectual") << "intelectual" << 2500;
        QTest::newRow("attitudinal") << "atitudinal" << 3000;
    }
    void anotacoes()
    {
        QFETCH(QString, janela);
        QFETCH(int, guardados);
        abrir(janela);
        ScriptedDialogs d;
        novo(QStringLiteral("ANA"), true);
        // 2990 letters and 10 digits make 3000 characters. The intellectual box keeps the first
        // 2500, all of them "a", and the attitudinal one keeps everything, digits included.
        QApplication::clipboard()->setText(QString(2990, QLatin1Char('a')) + QStringLiteral("0123456789"));
        w->mmAnotacoes->setFocus();
        QTest::keyClick(w->mmAnotacoes, Qt::Key_V, Qt::ControlModifier);
        // Checked before saving, which shows that the cut happens in the box as the text arrives
        // and not only on the way to the table.
        QCOMPARE(w->mmAnotacoes->toPlainText().size(), guardados);
        clicar(w->sbSalvar);
        QCOMPARE(
            linhas(
                QStringLiteral("select char_length(ANOTACOES) from %1").arg(QString::fromLatin1(gemeo(janela).tabela))),
            QStringList{QString::number(guardados)});
    }

    // A stored assessment shows again when its row is chosen, is edited and
    // deleted with their log lines, is found by name however typed, and prints.
    void consultarEditarExcluirEImprimir_data()
    {
        QTest::addColumn<QString>("janela");
        // Title, subtitle and captions differ between the prints, while the last four texts are
        // the data entered by the test. PROVA ORAL is typed in small letters and must print in
        // capitals.
        QTest::addColumn<QStringList>("impressos");
        QTest::newRow("intellectual") << "intelectual"
                                      << QStringList{"Aspectos Intelectual",
                                             "Informações sobre os aspectos intelectuais do aluno",
                                             "Nome do aluno:", "Assimila conteúdo com facilidade:",
                                             "Mostra respeitos com os colegas:", "Observações:", "ANA SOUZA",
                                             "CONVERSAÇÃO", "PROVA ORAL", "10/03/2025"};
        QTest::newRow("attitudinal") << "atitudinal"
                                     << QStringList{"Aspectos Atitudinal",
                                            "Informações sobre os aspectos atitudinal do aluno", "Código do aluno:",
                                            "Disciplinado:", "Bom relacionamento:", "Observação:", "ANA SOUZA",
                                            "CONVERSAÇÃO", "PROVA ORAL", "10/03/2025"};
    }
    void consultarEditarExcluirEImprimir()
    {
        QFETCH(QString, janela);
        QFETCH(QStringList, impressos);
        const Gemeo &g = gemeo(janela);
        TestProgramDir programa;
        abrir(janela);
        ScriptedDialogs d;
        novo(QStringLiteral("ANA"), true);
        escolherItem(w->edtBimestre, QStringLiteral("1º BIMESTRE"));
        QTest::keyClicks(w->mmAnotacoes, QStringLiteral("Linha 1"));
        // Return has to insert a line break in the notes, not leave the box or press a button. The
        // stored text is checked for it below.
        QTest::keyClick(w->mmAnotacoes, Qt::Key_Return);
        QTest::keyClicks(w->mmAnotacoes, QStringLiteral("Linha 2"));
        QTest::keyClicks(w->edtObservacao, QStringLiteral("prova oral"));
        clicar(w->sbSalvar);
        // The two free texts are treated differently: the observation is turned into capitals, the
        // notes keep their case and their line break.
        QCOMPARE(linhas(QStringLiteral("select OBS, ANOTACOES from %1").arg(QString::fromLatin1(g.tabela))),
            QStringList{QStringLiteral("PROVA ORAL|Linha 1\nLinha 2")});

        // The name is typed in small letters and must still find the student stored as ANA SOUZA.
        w->SearchBox2->clear();
        w->cbPesquisar->setCurrentIndex(2);
        QTest::keyClicks(w->SearchBox2, QStringLiteral("ana souza"));
        QTest::keyClick(w->SearchBox2, Qt::Key_Return);
        QCOMPARE(w->DataSource1->rowCount(), 1);
        // Selecting the row is what loads it into the boxes compared next, and it is also the row
        // that is later printed, edited and deleted.
        QVERIFY(CursosTeste::selecionar(*w, QStringLiteral("Matrícula"), QStringLiteral("10")));
        QCOMPARE(w->edtObservacao->text(), QStringLiteral("PROVA ORAL"));
        QCOMPARE(w->edtData->text(), QStringLiteral("10/03/2025"));
        QCOMPARE(w->edtHora->text(), QStringLiteral("19:30:00"));
        QCOMPARE(w->edtBimestre->currentText(), QStringLiteral("1º BIMESTRE"));

        // The folder is removed when this object goes out of scope, so it has to outlive the
        // printing and reading of the file.
        QTemporaryDir pasta;
        const QString pdf = TestSupport::imprimirEmPdf(w->SpeedButton2, d, pasta.filePath(QStringLiteral("a.pdf")));
        for (const QString &t : impressos)
            QVERIFY2(pdf.contains(t), qPrintable(t));

        clicar(w->sbEditar);
        // The box holds the loaded PROVA ORAL. Without clearing it, the typed text would be added
        // to the old one.
        w->edtObservacao->clear();
        QTest::keyClicks(w->edtObservacao, QStringLiteral("refazer"));
        clicar(w->sbSalvar);
        QCOMPARE(linhas(QStringLiteral("select OBS from %1").arg(QString::fromLatin1(g.tabela))),
            QStringList{QStringLiteral("REFAZER")});
        // The yes to the delete question is queued first, because the question comes up while the
        // click is still being handled.
        d.answers.enqueue(true);
        clicar(w->sbExcluir);
        QCOMPARE(contar(g), QStringLiteral("0"));
        const QString titulo = QString::fromLatin1(g.titulo);
        const QString editar = janela == QLatin1String("intelectual")
            ? QStringLiteral("Preparando para editar os dados do Aspecto Intelectual da Matrícula: ")
            : QStringLiteral("Preparando para editar os dados Atitudinal da Matrícula: ");
        // Skips the two sentences from Novo and the first save, which `gemeos` covers. Exactly
        // three remain, for edit, save and delete, so searching and printing must leave no log
        // line.
        QCOMPARE(eventos().mid(2),
            (QStringList{editar + QStringLiteral("10 ANA SOUZA"),
                QStringLiteral("Salvou / Editou os dados %1 da Matrícula: 10 ANA SOUZA").arg(titulo),
                QStringLiteral("Excluiu os dados %1 da Matrícula: 10 ANA SOUZA").arg(titulo)}));
    }
};

BRV_TEST_MAIN(TestAspectos)
#include "tst_aspectos.moc"
