// The evaluation register driven as a teacher uses it: a mark proposes its
// situation from the pass mark, the save refuses what is missing and writes
// every column, the last evaluation repeats, only active enrolments take
// marks, the module comes from the enrolment, and both prints come out.
#include "Notas.Teste.h"
#include "Aplicacao.h"
#include "Edit.Data.h"
#include "Form.Lancamento.Avaliacoes.h"
#include "Form.Modulos.Avaliacao.Alunos.h"
#include "Sessao.h"
#include <QToolButton>

using CursosTeste::comLocalizar;
using CursosTeste::escolher;
using CursosTeste::selecionar;
using NotasTeste::comModal;
using NotasTeste::escolherItem;
using NotasTeste::eventos;
using NotasTeste::linhas;
using TestSupport::filho;

namespace {
// Expected whole, both for a student whose enrolment is not active and for a search closed without
// a choice. The comparison is exact, so the spelling has to stay equal to the form's text.
const QString kInativa = QStringLiteral("Aviso! A matrícula selecionada não esta ativa");
const QString kSemModulo = QStringLiteral("ERRO! Selecione o aluno antes de selecionar o curso / Modulo");

// The default way out of the module picker: no row is clicked, so what comes back is the first
// module listed, or nothing when the list is empty.
void voltar(TFormModulosAvaliacoesAluno &j) { QTest::mouseClick(j.sbVoltar, Qt::LeftButton); }

// Counts the report previews shown while it lives.
class Previas : public QObject
{
public:
    // Installed on the application object, the filter sees the events of all its widgets, so a
    // preview is noticed without the test holding a pointer to it.
    Previas() { qApp->installEventFilter(this); }
    ~Previas() override { qApp->removeEventFilter(this); }
    int vistas = 0;

protected:
    // Only counts: returning false lets the event go on to its target, so the preview behaves as
    // it would without the filter.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The match is by class name through the meta-object, so the preview's header is not
        // needed here. Renaming that class would leave the count at 0 with no compile error.
        if (e->type() == QEvent::Show && o->inherits("RelatorioVisualizacao"))
            ++vistas;
        return false;
    }
};
} // namespace

// Each case starts from the database, session and school that init() sets up, and opens the form
// itself through abrir(). The helpers drive the form by clicks and keys, and the results are read
// back from the screen, the dialogs shown, the AVALIACOES table and the event log.
class TestAvaliacoes : public QObject
{
    Q_OBJECT

    std::unique_ptr<TformLancamentoDeAvaliacoes> w;

    // Kept out of init() so that a case can change the database first: propostaDaNota deletes the
    // settings and editarEExcluir inserts its row before the form exists.
    void abrir()
    {
        w = std::make_unique<TformLancamentoDeAvaliacoes>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void clicar(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // Replaces the content instead of adding to it. With an empty text only the clear takes
    // effect, which is how the "empty title" and "no period" rows blank their field.
    void digitar(QLineEdit *e, const QString &texto)
    {
        e->clear();
        QTest::keyClicks(e, texto);
    }
    // A part of the name is enough: "ANA" brings ANA SOUZA. The click and the choice are handed
    // over together because the choice is made inside the search window that the click opens.
    void escolherAluno(const QString &nome)
    {
        comLocalizar([&] { clicar(w->sbPesquisarAluno); }, escolher(nome));
    }
    // Tells whether the picker opened, not whether a module came back: ELISA's empty list still
    // gives true, while the enrolment "12a" gives false.
    bool escolherCurso(const std::function<void(TFormModulosAvaliacoesAluno &)> &acao = voltar)
    {
        return comModal<TFormModulosAvaliacoesAluno>([&] { clicar(w->sbPesquisarCurso); }, acao);
    }
    // A new evaluation of ANA's first module, everything typed but what the
    // case leaves out.
    void preencher(const QStringList &semCampos = {})
    {
        // The order matters: the module picker works from the enrolment number, so the student is
        // filled in before it, and the picker then puts the module's name in the title.
        clicar(w->sbNovo);
        // Typing the name and number by hand fills the boxes but chooses no student, so the save
        // finds no student code. The number 10 still lets the picker open, which leaves the
        // student as the one thing missing.
        if (semCampos.contains(QStringLiteral("aluno"))) {
            digitar(w->edtNomeAluno, QStringLiteral("ANA SOUZA"));
            digitar(w->edtMatricula, QStringLiteral("10"));
        } else {
            escolherAluno(QStringLiteral("ANA"));
        }
        // Likewise a course name typed by hand carries no module code, although the box looks the
        // same as after a choice.
        if (semCampos.contains(QStringLiteral("curso")))
            digitar(w->edtCurso, QStringLiteral("CONVERSAÇÃO"));
        else
            QVERIFY(escolherCurso());
        digitar(w->edtNota, QStringLiteral("8,5"));
        // Return makes the form propose the situation. With the pass mark at 7, 8,5 gives
        // APROVADO, so the situation needs no typing of its own.
        QTest::keyClick(w->edtNota, Qt::Key_Return);
        // Digits only: the field supplies the separators, and 10032025 reads back as 10/03/2025.
        QTest::keyClicks(w->edtDataAvaliacao, QStringLiteral("10032025"));
        QTest::keyClicks(w->edtHoraAvaliacao, QStringLiteral("193000"));
        escolherItem(w->edtBimestre, QStringLiteral("1º BIMESTRE"));
    }
    // The text goes into the select as it stands, so an expression such as ID_CURSO || '|' ||
    // CURSO works as well as a column. Rows come in ID order, joined by semicolons.
    QString coluna(const QString &nome)
    {
        return linhas(QStringLiteral("select %1 from AVALIACOES order by ID").arg(nome)).join(QLatin1Char(';'));
    }

private slots:
    void init()
    {
        // The database comes first because the school is written into it. The user entered here, 1
        // and ADMIN, is the employee the saves are expected to stamp on their rows.
        TestDatabase::fresh();
        Sessao::entrar(1, QStringLiteral("ADMIN"));
        NotasTeste::escola();
    }
    // Destroys the form at the end of each case, before the next init() replaces the database
    // under it.
    void cleanup() { w.reset(); }

    void propostaDaNota_data()
    {
        // An empty aviso means that no dialog may appear; an empty situacao means that the box
        // stays blank.
        QTest::addColumn<bool>("configurada");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("the pass mark passes") << true << "7"
                                              << "APROVADO"
                                              << "";
        // Together with the row above this fixes the comparison: 7 passes and 6,99 does not, so
        // the pass mark itself counts as a pass.
        QTest::newRow("a hundredth below fails") << true << "6,99"
                                                 << "REPROVADO"
                                                 << "";
        // The proposal only compares with the pass mark. The 0 to 10 range belongs to the save,
        // where salvarRecusado expects this same 11 to be refused.
        QTest::newRow("above 10, no range") << true << "11"
                                            << "APROVADO"
                                            << "";
        QTest::newRow("negative, no range") << true << "-1"
                                            << "REPROVADO"
                                            << "";
        // With CONFIG_NOTAS empty the pass mark acts as 0, so a mark of 0 already reaches it.
        QTest::newRow("no settings: 0 passes") << false << "0"
                                               << "APROVADO"
                                               << "";
        // Marks are written with a decimal comma, so 7.5 is treated like text: a warning and no
        // situation.
        QTest::newRow("decimal point") << true << "7.5"
                                       << ""
                                       << "ATENÇÃO! Inseria um nota valida";
        QTest::newRow("text") << true << "abc"
                              << ""
                              << "ATENÇÃO! Inseria um nota valida";
        QTest::newRow("empty") << true << ""
                               << ""
                               << "ATENÇÃO! Inseria um nota valida";
    }
    void propostaDaNota()
    {
        QFETCH(bool, configurada);
        QFETCH(QString, nota);
        QFETCH(QString, situacao);
        QFETCH(QString, aviso);
        // Done before the form opens, so the missing settings hold at whatever moment the form
        // reads them.
        if (!configurada)
            TestDatabase::exec(QStringLiteral("delete from CONFIG_NOTAS"));
        abrir();
        ScriptedDialogs d;
        clicar(w->sbNovo);
        digitar(w->edtNota, nota);
        QTest::keyClick(w->edtNota, Qt::Key_Return);
        QCOMPARE(w->edtSituacao->currentText(), situacao);
        // Compares the full list of dialogs, so a second warning or an unexpected one fails the
        // case too.
        QCOMPARE(d.texts(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
        // After the warning the cursor has to be back in the mark, ready for it to be typed again.
        if (!aviso.isEmpty())
            QVERIFY(w->edtNota->hasFocus());
    }

    // The save's setters in their order: each missing or wrong value is
    // refused with its text, nothing written, the row still being typed.
    void salvarRecusado_data()
    {
        // Two ways to spoil an otherwise complete evaluation: sem names what preencher() leaves
        // unchosen, while campo and valor overwrite one field afterwards. Each row spoils a single
        // thing, so the text shown identifies the check that refused it.
        QTest::addColumn<QStringList>("sem");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("no student") << QStringList{"aluno"} << ""
                                    << ""
                                    << "ERRO! Informe o código do aluno";
        QTest::newRow("no module") << QStringList{"curso"} << ""
                                   << ""
                                   << "ERRO! Informe o código do curso valido";
        QTest::newRow("empty title") << QStringList() << "edtAvaliacao"
                                     << ""
                                     << "ERRO! Informe um título para a avaliação do aluno ";
        QTest::newRow("mark 7.5") << QStringList() << "edtNota"
                                  << "7.5"
                                  << "ERRO! Informe um nota valida para o aluno";
        // The eight digits fill the field completely but name a day that February does not have,
        // so the date itself is refused and not its length.
        QTest::newRow("31/02") << QStringList() << "edtDataAvaliacao"
                               << "31022025"
                               << "ERRO! Informe uma data de avaliação valida";
        // Also a full field with an impossible value, as hours end at 23.
        QTest::newRow("25:00:00") << QStringList() << "edtHoraAvaliacao"
                                  << "250000"
                                  << "ERRO! Informe um horário de avliação valido";
        QTest::newRow("no period") << QStringList() << "edtBimestre"
                                   << ""
                                   << "ERRO! Informe o periíodo da avaliação do aluno";
        // preencher() has already had APROVADO proposed, so this row has to blank the box to reach
        // the check.
        QTest::newRow("no situation") << QStringList() << "edtSituacao"
                                      << ""
                                      << "ERRO! Informe um siatuação para a avaliação do aluno";
        // A mark lies between 0 and 10: past either end it is refused naming
        // the field, and 1e300 never reaches the engine as a wrapped amount.
        for (const char *nota : {"-1", "-0,0001", "10,0001", "11", "1000000", "1e300", "-1e300"})
            QTest::addRow("mark %s", nota)
                << QStringList() << "edtNota" << nota << "ERRO! O campo Nota aceita notas de 0 a 10.";
    }

    // The ends of the range are marks.
    void notaNosLimites_data()
    {
        // nota is as typed and gravada as read back from the column, which shows four decimals.
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("gravada");
        QTest::newRow("0") << "0"
                           << "0.0000";
        QTest::newRow("10") << "10"
                            << "10.0000";
    }
    void notaNosLimites()
    {
        QFETCH(QString, nota);
        QFETCH(QString, gravada);
        abrir();
        preencher();
        // Replaces the 8,5 from preencher(), whose only purpose there was to get a situation
        // proposed.
        digitar(w->edtNota, nota);
        // Created after the filling in, so texts() holds only what the save itself shows.
        ScriptedDialogs d;
        clicar(w->sbSalvar);
        QCOMPARE(d.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(linhas(QStringLiteral("select NOTA from AVALIACOES")), QStringList{gravada});
    }
    void salvarRecusado()
    {
        QFETCH(QStringList, sem);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, recusa);
        abrir();
        preencher(sem);
        if (!campo.isEmpty()) {
            // The field is found by its object name, so the names in the data rows must match
            // those in the form.
            QLineEdit *e = w->findChild<QLineEdit *>(campo);
            // A combo box is no line edit and the first search misses it; its inner editor is
            // typed into instead. That editor exists only while the combo is editable, and the
            // check below catches a null one or a name not found.
            if (auto *combo = w->findChild<QComboBox *>(campo))
                e = combo->lineEdit();
            QVERIFY(e);
            digitar(e, valor);
        }
        ScriptedDialogs d;
        clicar(w->sbSalvar);
        // Exactly one message: the save stops at its first refusal instead of listing several.
        QCOMPARE(d.texts(), QStringList{recusa});
        QCOMPARE(linhas(QStringLiteral("select count(*) from AVALIACOES")).join(QString()), QStringLiteral("0"));
        // Save still enabled means that the row is still open for editing, so what was typed can
        // be corrected and saved again.
        QVERIFY(w->sbSalvar->isEnabled());
    }

    // Every column of a new evaluation, with no teacher, a period typed
    // outside the list and a mark of five decimals.
    void salvarGravaTodasAsColunas()
    {
        abrir();
        preencher();
        // The fifth decimal tells rounding from cutting: 8,33336 is stored as 8.3334, where
        // cutting would leave 8.3333.
        digitar(w->edtNota, QStringLiteral("8,33336"));
        // Leaves the mark by moving the focus, without Return; the situation has to read APROVADO
        // for the new mark as well.
        w->edtBimestre->setFocus();
        QCOMPARE(w->edtSituacao->currentText(), QStringLiteral("APROVADO"));
        // Typed into the combo's editor, because the text is not one of its items and must still
        // be stored as written.
        digitar(w->edtBimestre->lineEdit(), QStringLiteral("Exame final"));
        ScriptedDialogs d;
        clicar(w->sbSalvar);
        QCOMPARE(d.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        // With no teacher chosen the row holds 0 and an empty name. The title equals the module's
        // name because nobody typed another, package 3 comes with the enrolment, and 1 and ADMIN
        // come from the session.
        QCOMPARE(linhas(QStringLiteral("select ID_ALUNO, MATRICULA, ALUNO, ID_CURSO, CURSO, AVALIACAO, NOTA, "
                                       "DATA_AVALIACAO, HORA_AVALIACAO, ID_PROFESSOR, PROFESSOR, BIMESTRE, ID_PACOTE, "
                                       "PACOTE, ID_FUNCIONARIO, FUNCIONARIO, SITUACAO, OBSERVACAO from AVALIACOES")),
            QStringList{QStringLiteral("1|10|ANA SOUZA|5|CONVERSAÇÃO|CONVERSAÇÃO|8.3334|10/03/2025|19:30:00|0||"
                                       "Exame final|3|INGLÊS KIDS|1|ADMIN|APROVADO|")});
        // One entry for opening the new row and one for the save, the latter with the enrolment
        // number and the name. The texts are compared as the form writes them, spelling included.
        QCOMPARE(eventos(),
            (QStringList{QStringLiteral("Preparando para inseir um nova avaliação"),
                QStringLiteral("Salvou / Editou uma avaliação para o aluno: 10 ANA SOUZA")}));
    }

    void repetirDados()
    {
        abrir();
        ScriptedDialogs d;
        // Nothing has been saved yet, so there is nothing to repeat: the form warns and stays out
        // of editing, which the enabled New button shows.
        clicar(w->sbRepetir);
        QCOMPARE(d.texts(), QStringList{QStringLiteral("AVISO! Não há nenhum dado na memória")});
        QVERIFY(w->sbNovo->isEnabled());

        preencher();
        comLocalizar([&] { clicar(w->sbPesquisarProfessor); }, escolher(QStringLiteral("HELENA")));
        QCOMPARE(w->edtProfessor->text(), QStringLiteral("HELENA DUARTE"));
        digitar(w->edtObservacao, QStringLiteral("PROVA ORAL"));
        clicar(w->sbSalvar);
        // Drops the earlier warning and the save's message, so that the next check sees only what
        // the repeat shows.
        d.clear();
        clicar(w->sbRepetir);
        QVERIFY(d.texts().isEmpty());
        QVERIFY(w->sbSalvar->isEnabled());
        // Listed in the order of the expected values below. The situation comes last and is the
        // one field expected blank, since it depends on a mark still to be confirmed.
        const QStringList mostrado{w->edtMatricula->text(), w->edtNomeAluno->text(), w->edtCurso->text(),
            w->edtAvaliacao->text(), w->edtNota->text(), w->edtDataAvaliacao->text(), w->edtHoraAvaliacao->text(),
            w->edtProfessor->text(), w->edtBimestre->currentText(), w->edtPacote->text(), w->edtObservacao->text(),
            w->edtSituacao->currentText()};
        QCOMPARE(mostrado,
            (QStringList{"10", "ANA SOUZA", "CONVERSAÇÃO", "CONVERSAÇÃO", "8,5", "10/03/2025", "19:30:00",
                "HELENA DUARTE", "1º BIMESTRE", "INGLÊS KIDS", "PROVA ORAL", ""}));
        // The next mark proposes its own situation.
        digitar(w->edtNota, QStringLiteral("5"));
        // 5 is below the pass mark of 7, so the second row gets REPROVADO while the first keeps
        // APROVADO.
        QTest::keyClick(w->edtNota, Qt::Key_Return);
        clicar(w->sbSalvar);
        // The codes are checked beside the names: the repeat has to restore the student, module,
        // teacher and package codes, which the boxes compared above do not show.
        QCOMPARE(linhas(QStringLiteral("select ID_ALUNO, ID_CURSO, ID_PROFESSOR, PROFESSOR, ID_PACOTE, NOTA, SITUACAO "
                                       "from AVALIACOES order by ID")),
            (QStringList{QStringLiteral("1|5|1|HELENA DUARTE|3|8.5000|APROVADO"),
                QStringLiteral("1|5|1|HELENA DUARTE|3|5.0000|REPROVADO")}));
        // One entry from preencher() and one from the repeat that worked; the refused repeat logs
        // none.
        QCOMPARE(eventos().count(QStringLiteral("Preparando para inseir um nova avaliação")), 2);
    }

    void alunoSemMatriculaAtiva_data()
    {
        QTest::addColumn<QString>("aluno"); // empty: closed without a choice
        // Each row is named after the state of that student's enrolment.
        QTest::newRow("Trancada") << "BRUNO";
        QTest::newRow("Cancelada") << "CARLA";
        QTest::newRow("Finalizada") << "DANIEL";
        QTest::newRow("no choice") << "";
    }
    void alunoSemMatriculaAtiva()
    {
        QFETCH(QString, aluno);
        abrir();
        clicar(w->sbNovo);
        ScriptedDialogs d;
        // The std::function on the first branch gives both branches of the conditional a common
        // type to convert to.
        comLocalizar([&] { clicar(w->sbPesquisarAluno); },
            aluno.isEmpty() ? std::function<void(TFormLocalizarRegistro &)>(CursosTeste::cancelar) : escolher(aluno));
        QCOMPARE(d.texts(), QStringList{kInativa});
        // The refused choice leaves no trace: neither the student's name nor the package may stay
        // in the form.
        QCOMPARE(w->edtNomeAluno->text(), QString());
        QCOMPARE(w->edtPacote->text(), QString());
    }

    void seletorDeModulos()
    {
        abrir();
        ScriptedDialogs d;
        clicar(w->sbNovo);
        escolherAluno(QStringLiteral("ANA"));
        QCOMPARE(w->edtPacote->text(), QStringLiteral("INGLÊS KIDS"));
        // A title typed before the module is chosen, there to show that the choice overwrites it:
        // it reads CONVERSAÇÃO further down.
        digitar(w->edtAvaliacao, QStringLiteral("PROVA 1"));
        // Three modules, closed at once: the first by key, over the title.
        QStringList listados, cabecalhos;
        // The lambda runs while the picker is open. It copies out the captions and the modules,
        // then leaves through voltar(), so the comparisons can follow once the picker is closed.
        QVERIFY(escolherCurso([&](TFormModulosAvaliacoesAluno &j) {
            QCOMPARE(j.lblTitulo->text(), QStringLiteral("Modulos / Cursos do alunos"));
            for (int c = 0; c < j.DataSource1->columnCount(); ++c)
                cabecalhos << j.DataSource1->headerData(c, Qt::Horizontal).toString();
            // The module column is found by its caption, so the list does not depend on the
            // position of the columns.
            for (int r = 0; r < j.DataSource1->rowCount(); ++r)
                for (int c = 0; c < j.DataSource1->columnCount(); ++c)
                    if (j.DataSource1->headerData(c, Qt::Horizontal).toString() == QLatin1String("Modulo / Curso"))
                        listados << j.DataSource1->index(r, c).data().toString();
            voltar(j);
        }));
        QCOMPARE(listados,
            (QStringList{QStringLiteral("CONVERSAÇÃO"), QStringLiteral("ESCRITA"), QStringLiteral("GRAMÁTICA")}));
        // Only the enrolment and the module, by their captions: no column's
        // name ("ID_MODULO") among them.
        QCOMPARE(cabecalhos, (QStringList{QStringLiteral("Matrícula"), QStringLiteral("Modulo / Curso")}));
        QCOMPARE(w->edtCurso->text(), QStringLiteral("CONVERSAÇÃO"));
        QCOMPARE(w->edtAvaliacao->text(), QStringLiteral("CONVERSAÇÃO"));
        // A double click hands back the row clicked.
        QVERIFY(escolherCurso([](TFormModulosAvaliacoesAluno &j) {
            // Row 2 counts from 0, so this is the third module, GRAMÁTICA. visualRect() answers in
            // viewport coordinates, which is why the clicks go to the viewport and not to the
            // grid.
            const QRect r = j.DBGrid1->visualRect(j.DataSource1->index(2, 1));
            QTest::mouseClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(j.DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        }));
        QCOMPARE(w->edtCurso->text(), QStringLiteral("GRAMÁTICA"));
        digitar(w->edtNota, QStringLiteral("9"));
        QTest::keyClick(w->edtNota, Qt::Key_Return);
        QTest::keyClicks(w->edtDataAvaliacao, QStringLiteral("10032025"));
        QTest::keyClicks(w->edtHoraAvaliacao, QStringLiteral("193000"));
        escolherItem(w->edtBimestre, QStringLiteral("2º BIMESTRE"));
        clicar(w->sbSalvar);
        // Code 7 shows that the code followed the name to the row double clicked; the first
        // choice, CONVERSAÇÃO, has code 5. A single saved row means no semicolon.
        QCOMPARE(coluna(QStringLiteral("ID_CURSO || '|' || CURSO")), QStringLiteral("7|GRAMÁTICA"));

        // An enrolment without modules: nothing handed back, the caller warns.
        d.clear();
        clicar(w->sbNovo);
        escolherAluno(QStringLiteral("ELISA"));
        // The picker opens even with no modules to list, so this is true; the warning comes from
        // the evaluation form afterwards.
        QVERIFY(escolherCurso());
        QCOMPARE(d.texts(), QStringList{kSemModulo});
        QCOMPARE(w->edtCurso->text(), QString());
        // An enrolment number that is no number opens nothing and is reported.
        d.clear();
        digitar(w->edtMatricula, QStringLiteral("12a"));
        // No picker may open here: the number has to be read before there are modules to list.
        QVERIFY(!escolherCurso());
        QCOMPARE(d.shown.size(), 1);
        // Looks for the part of the message that names the bad value, so other text around it does
        // not matter.
        QVERIFY2(
            d.lastText().contains(QStringLiteral("'12a' não é um valor inteiro válido")), qPrintable(d.lastText()));
    }

    // The evaluation's title starts as the course's name: entering the box,
    // by a click or by Tab, selects it, so the title typed replaces it.
    void avaliacaoSelecionadaAoEntrar()
    {
        abrir();
        ScriptedDialogs d;
        clicar(w->sbNovo);
        escolherAluno(QStringLiteral("ANA"));
        QVERIFY(escolherCurso());
        QCOMPARE(w->edtAvaliacao->text(), QStringLiteral("CONVERSAÇÃO"));
        // Clicks near the left edge, where a plain click would put the cursor among the first
        // letters and the keys typed next would be inserted into the old title.
        QTest::mouseClick(w->edtAvaliacao, Qt::LeftButton, {}, QPoint(5, w->edtAvaliacao->height() / 2));
        // Retries instead of checking once, since the selection may arrive only after the click
        // has been handled.
        QTRY_COMPARE(w->edtAvaliacao->selectedText(), QStringLiteral("CONVERSAÇÃO"));
        QTest::keyClicks(w->edtAvaliacao, QStringLiteral("PROVA 1"));
        QCOMPARE(w->edtAvaliacao->text(), QStringLiteral("PROVA 1"));
        // Back in it from another box: selected again.
        w->edtNota->setFocus();
        // This click lands in the middle of the box, so the selection does not depend on where the
        // box is entered.
        QTest::mouseClick(w->edtAvaliacao, Qt::LeftButton);
        QTRY_COMPARE(w->edtAvaliacao->selectedText(), QStringLiteral("PROVA 1"));
    }

    // An edit restamps the employee; a delete asks, and both are logged.
    void editarEExcluir()
    {
        // The row belongs to employee 2, MARIA, with mark 6 and REPROVADO, so each value that the
        // edit has to change starts out different from the one expected.
        TestDatabase::exec(QStringLiteral(
            "insert into AVALIACOES (ID, ID_ALUNO, MATRICULA, ALUNO, ID_CURSO, CURSO, AVALIACAO, NOTA, DATA_AVALIACAO, "
            "HORA_AVALIACAO, ID_PROFESSOR, PROFESSOR, BIMESTRE, ID_PACOTE, PACOTE, ID_FUNCIONARIO, FUNCIONARIO, "
            "SITUACAO, OBSERVACAO) values (1, 1, 10, 'ANA SOUZA', 5, 'CONVERSAÇÃO', 'PROVA', 6, '2025-03-10', "
            "'19:30:00', 1, 'HELENA DUARTE', '1º BIMESTRE', 3, 'INGLÊS KIDS', 2, 'MARIA', 'REPROVADO', '')"));
        abrir();
        QVERIFY(selecionar(*w, QStringLiteral("Aluno"), QStringLiteral("ANA SOUZA")));
        QCOMPARE(w->edtNota->text(), QStringLiteral("6"));
        QCOMPARE(w->edtDataAvaliacao->text(), QStringLiteral("10/03/2025"));
        clicar(w->sbEditar);
        // 7,25 crosses the pass mark of 7, so the situation has to turn from REPROVADO to APROVADO
        // along with the mark.
        digitar(w->edtNota, QStringLiteral("7,25"));
        QTest::keyClick(w->edtNota, Qt::Key_Return);
        ScriptedDialogs d;
        clicar(w->sbSalvar);
        // The employee becomes the one in the session, while the teacher, who was not touched,
        // stays HELENA DUARTE.
        QCOMPARE(
            linhas(QStringLiteral("select NOTA, SITUACAO, ID_FUNCIONARIO, FUNCIONARIO, PROFESSOR from AVALIACOES")),
            QStringList{QStringLiteral("7.2500|APROVADO|1|ADMIN|HELENA DUARTE")});

        // Queued before the click because the delete asks its question during it; true is the yes.
        d.answers.enqueue(true);
        QVERIFY(selecionar(*w, QStringLiteral("Aluno"), QStringLiteral("ANA SOUZA")));
        clicar(w->sbExcluir);
        QCOMPARE(linhas(QStringLiteral("select count(*) from AVALIACOES")).join(QString()), QStringLiteral("0"));
        QCOMPARE(eventos(),
            (QStringList{QStringLiteral("Preparando para editar a avaliação do aluno: 10 ANA SOUZA"),
                QStringLiteral("Salvou / Editou uma avaliação para o aluno: 10 ANA SOUZA"),
                QStringLiteral("Excluiu a avaliação do aluno: 10 ANA SOUZA")}));
    }

    void pesquisaEImpressoes()
    {
        // Two evaluations for ANA and one for another student, so that a search can be seen to
        // narrow both the list and the print. The doubled quote is SQL's way of writing one quote
        // inside a string.
        const char *notas[] = {
            "(1, 1, 10, 'ANA SOUZA', 5, 'CONVERSAÇÃO', 'PROVA ORAL', 8.5, '1º BIMESTRE', 'APROVADO')",
            "(2, 1, 10, 'ANA SOUZA', 6, 'ESCRITA', 'REDAÇÃO', 6.25, '2º BIMESTRE', 'REPROVADO')",
            "(3, 5, 50, 'JOÃO D''ÁVILA', 9, 'EXCEL', 'PLANILHA', 9, '1º BIMESTRE', 'APROVADO')"};
        for (const char *n : notas)
            TestDatabase::exec(
                QStringLiteral("insert into AVALIACOES (ID, ID_ALUNO, MATRICULA, ALUNO, ID_CURSO, CURSO, "
                               "AVALIACAO, NOTA, BIMESTRE, SITUACAO) values ")
                + QString::fromUtf8(n));
        TestProgramDir programa; // the report templates beside the program
        abrir();
        // The form opens ready to search by name, with the cursor already in the search box; the
        // print panel stays hidden until its button is clicked.
        QCOMPARE(w->cbPesquisar->currentText(), QStringLiteral("Nome"));
        QVERIFY(w->SearchBox2->hasFocus());
        QVERIFY(!w->pnlImpressoes->isVisible());
        clicar(w->sbImpressoes);
        QVERIFY(w->pnlImpressoes->isVisible());
        ScriptedDialogs d;
        // Takes the PDF files and is deleted with them when the case ends.
        QTemporaryDir pasta;

        // The history is empty before a row is clicked, searched or picked:
        // its preview opens (and takes the file name) with no student in it.
        Previas previas;
        const QString vazio =
            TestSupport::imprimirEmPdf(w->sbImprimirHistorico, d, pasta.filePath(QStringLiteral("h0.pdf")));
        // Counts the preview as well as reading the text: an empty history still opens one, unlike
        // the empty search at the end.
        QCOMPARE(previas.vistas, 1);
        QVERIFY(!vazio.contains(QStringLiteral("ANA SOUZA")));

        // A name found however typed, quotes included.
        QTest::keyClicks(w->SearchBox2, QStringLiteral("joao d'avila"));
        QTest::keyClick(w->SearchBox2, Qt::Key_Return);
        // Typed in small letters and without accents, the text still finds JOÃO D'ÁVILA, and its
        // quote reaches the search as an ordinary character.
        QCOMPARE(w->DataSource1->rowCount(), 1);
        w->SearchBox2->clear();
        QTest::keyClicks(w->SearchBox2, QStringLiteral("ana"));
        QTest::keyClick(w->SearchBox2, Qt::Key_Return);
        QCOMPARE(w->DataSource1->rowCount(), 2);

        const QString avaliacoes =
            TestSupport::imprimirEmPdf(w->sbImprimirAvaliacao, d, pasta.filePath(QStringLiteral("a.pdf")));
        // The mark stored as 8.5 is printed with two decimals and a comma.
        for (const char *t : {"Avaliações do Aluno", "Nome do aluno", "ANA SOUZA", "PROVA ORAL", "8,50", "REDAÇÃO"})
            QVERIFY2(avaliacoes.contains(QString::fromUtf8(t)), t);
        // PLANILHA belongs to the other student, so its absence shows that the print follows the
        // rows listed and not the whole table.
        QVERIFY(!avaliacoes.contains(QStringLiteral("PLANILHA")));

        // The search made ANA's enrolment the history's.
        const QString historico =
            TestSupport::imprimirEmPdf(w->sbImprimirHistorico, d, pasta.filePath(QStringLiteral("h1.pdf")));
        // The document number and the two dates are in none of the rows inserted above, so the
        // history must bring them from the student's own records. The marks and periods come from
        // the evaluations.
        for (const char *t : {"Histórico Escolar", "ANA SOUZA", "12.345.678-9", "04/05/2001", "03/02/2025",
                 "INGLÊS KIDS", "Relação de disciplinas", "CONVERSAÇÃO", "2º BIMESTRE", "6,25", "REPROVADO"})
            QVERIFY2(historico.contains(QString::fromUtf8(t)), t);

        // Nothing listed: no history to print.
        w->SearchBox2->clear();
        QTest::keyClicks(w->SearchBox2, QStringLiteral("ZZZ"));
        QTest::keyClick(w->SearchBox2, Qt::Key_Return);
        QCOMPARE(w->DataSource1->rowCount(), 0);
        // An empty text here means that nothing was printed; the preview count below confirms that
        // no window opened either.
        QVERIFY(
            TestSupport::imprimirEmPdf(w->sbImprimirHistorico, d, pasta.filePath(QStringLiteral("h2.pdf"))).isEmpty());
        // The three are the empty history, the evaluations and ANA's history.
        QCOMPARE(previas.vistas, 3); // none for the empty list
    }
};

BRV_TEST_MAIN(TestAvaliacoes)
#include "tst_avaliacoes.moc"
