// The student window's contract page, driven as a user on a demo enrolment:
// the contract generated from the stored template with the enrolment's
// values, one snapshot row and a log line per generation, saved as RTF and
// as PDF; the editing tools; the editor's right.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Painel.Texto.Rico.h"
#include "Sessao.h"
#include "TestSupport.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using TestSupport::filho;

namespace {

// A result that does not convert to a number reads as 0. The keys of p are the parameter names
// without their colon, so "m" fills :m.
int contar(const QString &sql, const QVariantHash &p = {}) { return SqlDataSet::scalar(sql, p).toInt(); }

// Page setup accepted, print dialog cancelled: there is no printer here.
class ImpressaoRoteirizada : public TextoRico::Impressao
{
public:
    // Installing in the constructor and clearing in the destructor ties the replacement to a
    // scope: the printing code sees it only while the object lives, and a test that ends early
    // still takes it out.
    ImpressaoRoteirizada() { instalar(this); }
    ~ImpressaoRoteirizada() override { instalar(nullptr); }
    // The margins are left as they come in, so what is printed uses the page's own. The counter is
    // how a test knows that printing got as far as the page setup.
    bool configurarPagina(QPrinter &, TextoRico::Margens &) override
    {
        ++paginas;
        return true;
    }
    bool confirmarImpressao(QPrinter &, QWidget *) override { return false; }
    int paginas = 0; // page setups shown
};

} // namespace

// Each test runs against a database that init() has just rebuilt, with the first enrolment's
// identity kept in the fields below. A test changes rows first and then calls abrir(), which
// builds a window for the enrolment and goes to the contract page. From there it works through
// clicks and keys on widgets found by object name, and checks the editor's text, the scripted
// dialogs and the tables. Renaming a widget in the form therefore breaks the lookup here.
class TestPaginaContrato : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormCadastroAlunos> w;
    // init() sets these three before each test. abrir() takes only the enrolment as an argument
    // and reads the student from aluno and nome, so a test that shows another student must change
    // both first.
    int matricula = 0;
    int aluno = 0;
    QString nome;

    // Passing 0 opens the window with no enrolment loaded, the state semMatricula needs.
    void abrir(int mat)
    {
        // The new window is built before the assignment destroys the old one, so on a second call
        // in the same test both exist for a moment.
        w = std::make_unique<TFormCadastroAlunos>();
        if (mat)
            w->GetMatricula(aluno, mat, nome);
        w->show();
        // show() only asks for the window; the click below should go to one that is already on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuContrato"), Qt::LeftButton);
    }
    // Looked up again on each call, so it follows the window abrir() made last. A pointer kept
    // from before another abrir() would dangle.
    QTextEdit *editor() { return filho<QTextEdit>(w, "RxRichEdit1"); }
    void clicar(const char *botao) { QTest::mouseClick(filho<QPushButton>(w, botao), Qt::LeftButton); }

private slots:
    void init()
    {
        TestDatabase::fresh(true);
        // The session's name ends up in the contract: gerarContrato expects "Gerado por ADMIN."
        Sessao::entrar(1, u"ADMIN"_s);
        SqlDataSet ds;
        // The order by makes the pick repeatable: the enrolment with the lowest ID each time.
        ds.setSQL(u"select first 1 M.ID, M.ID_ALUNO, M.NOME_ALUNO from MATRICULA M order by M.ID"_s);
        ds.open();
        matricula = ds.fieldByName(u"ID"_s).asInteger();
        aluno = ds.fieldByName(u"ID_ALUNO"_s).asInteger();
        nome = ds.fieldByName(u"NOME_ALUNO"_s).asString();
        // two classes, in this order
        TestDatabase::exec(u"delete from MATRICULAS_TURMAS where ID_MATRICULA = "_s + QString::number(matricula));
        // Both rows point to the same class record. What tells them apart in the contract is their
        // own day, time, room and class text.
        const QString turma = SqlDataSet::scalar(u"select min(ID) from TURMAS"_s).toString();
        // %1, %2 and %3 are the student, the enrolment and the class; each arg() below fills the
        // lowest marker still left. The IDs rise in the order the contract must list the classes.
        for (const QString &valores : {u"(900001, %1, %2, 'SEGUNDA', '08:00', 'SALA 1', %3, 'T1')"_s,
                 u"(900002, %1, %2, 'QUARTA', '10:00', 'SALA 2', %3, 'T2')"_s})
            TestDatabase::exec(u"insert into MATRICULAS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, DIAS, HORARIOS, SALA, "
                               "ID_TURMA, TURMA) values "_s
                + valores.arg(aluno).arg(matricula).arg(turma));
        // There is no where clause, so every stored template gets this text and it does not matter
        // which one the page reads. Its tags draw on the enrolment, the class list, the company
        // and the session.
        TestDatabase::exec(u"update MODELO_CONTRATO set CONTRATO = 'Contrato <NUMERO_CONTRATO> de <NOME_ALUNO>, "
                           "matrícula <MATRICULA>. Aulas: <DIAS_AULAS>| <DIA_HORARIO_TURMA_SALA>| "
                           "Empresa nº <NUMERO_EMPRESA>. Gerado por <NOME_FUNCIONARIO>.'"_s);
    }
    // Runs after failed tests too, and closes the window before the next init() renews the
    // database under it.
    void cleanup() { w.reset(); }

    void gerarContrato()
    {
        ScriptedDialogs dialogos;
        abrir(matricula);
        QCOMPARE(filho<QTabWidget>(w, "PageControl1")->currentWidget(), filho<QWidget>(w, "tsContrato"));
        // Counted after the window is open, so lines logged while opening are not taken for the
        // generation's.
        const int logAntes = contar(u"select count(*) from LOG_EVENTOS"_s);
        clicar("sbGerarContrato");
        const QString texto = editor()->toPlainText();
        // The match starts at " de " and so leaves the contract's number unchecked.
        QVERIFY2(texto.contains(u" de "_s + nome + u", matrícula "_s + QString::number(matricula)), qPrintable(texto));
        // Both lists end in their separator. The days give "SEGUNDA, QUARTA, " and each class
        // gives day, time, class and room followed by a comma and two spaces, the last one
        // included.
        QVERIFY2(texto.contains(u"Aulas: SEGUNDA, QUARTA, | SEGUNDA das 08:00 Turma: T1 Sala(s): SALA 1,  "
                                "QUARTA das 10:00 Turma: T2 Sala(s): SALA 2,  | "_s),
            qPrintable(texto));
        const QString numero = SqlDataSet::scalar(u"select NUMERO from DADOS_EMPRESA"_s).toString();
        // A company without a number is written as 0, not as an empty text.
        QVERIFY2(texto.contains(u"Empresa nº "_s + (numero.isEmpty() ? u"0"_s : numero)), qPrintable(texto));
        QVERIFY(texto.contains(u"Gerado por ADMIN."_s));
        // The template's only "<" signs open tags, so none left means that each tag was replaced.
        QVERIFY(!texto.contains(u'<'));
        QCOMPARE(w->windowTitle(), u"Alunos e Matrículas -> Contratos -> CONTRATO GERADO COM SUCESSO**"_s);
        QCOMPARE(dialogos.texts(), QStringList{u"Operação realizada com suesso!"_s});
        const QVariantHash m{{u"m"_s, matricula}};
        QCOMPARE(contar(u"select count(*) from DADOS_CONTRATOS where ID_MATRICULA = :m"_s, m), 1);
        QCOMPARE(
            contar(u"select count(*) from LOG_EVENTOS where OPERACAO = :o"_s,
                {{u"o"_s, u"Gerou o contrato da matrícula: "_s + QString::number(matricula) + u" Aluno: "_s + nome}}),
            1);
        // Together with the count above: the generation's line is there, and it is the only one
        // added.
        QCOMPARE(contar(u"select count(*) from LOG_EVENTOS"_s), logAntes + 1);
        // the template's paragraphs take the contract's indents
        QCOMPARE(editor()->document()->firstBlock().blockFormat().leftMargin(), 25.0);
        QCOMPARE(editor()->document()->firstBlock().blockFormat().textIndent(), 15.0);

        // again: the contract again, no second row, no box
        dialogos.clear();
        clicar("sbGerarContrato");
        QCOMPARE(editor()->toPlainText(), texto);
        QCOMPARE(contar(u"select count(*) from DADOS_CONTRATOS where ID_MATRICULA = :m"_s, m), 1);
        QVERIFY(dialogos.shown.isEmpty());
    }

    // The guardians, the contact and the restrictions are the shown
    // enrolment's: a student's other enrolment without them shows empty
    // texts, and a student without a legal guardian its number as 0.
    void dadosDaMatricula()
    {
        ScriptedDialogs dialogos;
        // The test needs one student with at least two enrolments; with none the value is 0 and
        // the check below stops the test.
        const int estudante = SqlDataSet::scalar(u"select first 1 ID_ALUNO from MATRICULA group by ID_ALUNO "
                                                 "having count(*) > 1 order by ID_ALUNO"_s)
                                  .toInt();
        QVERIFY(estudante > 0);
        // qual is the aggregate's name, joined into the SQL because a function name cannot be a
        // parameter.
        const auto matriculaDe = [&](const char *qual) {
            return SqlDataSet::scalar(u"select "_s + QLatin1String(qual) + u"(ID) from MATRICULA where ID_ALUNO = :a"_s,
                {{u"a"_s, estudante}})
                .toInt();
        };
        // The student has more than one enrolment, so the lowest and the highest ID are different
        // ones.
        const int primeira = matriculaDe("min"), outra = matriculaDe("max");
        aluno = estudante;
        nome = SqlDataSet::scalar(u"select NOME from CADASTRO_ALUNO where ID = :a"_s, {{u"a"_s, estudante}}).toString();
        // the first enrolment's financial guardian and contact, none for the other
        const QString a = QString::number(estudante);
        // Cleared for the whole student, so that what the contract shows can only come from the
        // two rows inserted next, both tied to the first enrolment.
        for (const char *tabela : {"RESPONSAVEL_ALUNO", "RESPONSAVEL_FINANCEIRO", "CONTATO_ADICIONAL"})
            TestDatabase::exec(u"delete from "_s + QLatin1String(tabela) + u" where ID_ALUNO = "_s + a);
        TestDatabase::exec(
            u"insert into RESPONSAVEL_FINANCEIRO (ID, ID_ALUNO, MATRICULA, NOME, NUMERO) values (900101, "_s + a
            + u", "_s + QString::number(primeira) + u", 'PAGA A PRIMEIRA', 45)"_s);
        TestDatabase::exec(u"insert into CONTATO_ADICIONAL (ID, ID_ALUNO, MATRICULA, NOME) values (900102, "_s + a
            + u", "_s + QString::number(primeira) + u", 'CONTATO DA PRIMEIRA')"_s);
        const QString financeiro = u"PAGA A PRIMEIRA"_s, contato = u"CONTATO DA PRIMEIRA"_s;
        // The brackets and bars mark where each value begins and ends, which makes the empty ones
        // visible in the comparison.
        TestDatabase::exec(
            u"update MODELO_CONTRATO set CONTRATO = '[<NOME_resp_financeiro> <NUMERO_resp_financeiro>|"
            "<NOME_contato_adicional>|<NOME_RESPONSAVEL>|<NUMERO_RESPONSAVEL>|<NUMERO_resp_pedagogico>]'"_s);

        abrir(outra);
        clicar("sbGerarContrato");
        // Traced: empty guardian name, the template's space, empty number, then empty contact,
        // empty legal guardian, that guardian's number as 0, and an empty pedagogical number.
        QCOMPARE(editor()->toPlainText(), u"[ |||0|]"_s);
        // Same student, other enrolment: only the enrolment passed differs, so a lookup by student
        // alone would fail one of the two checks.
        abrir(primeira);
        clicar("sbGerarContrato");
        QVERIFY2(editor()->toPlainText().startsWith(u"["_s + financeiro + u" 45|"_s + contato + u"||0|"_s),
            qPrintable(editor()->toPlainText()));
    }

    // An enrolment without its fee or the fee's due date: both reported, the
    // contract made with none, the snapshot kept without them.
    void semTaxa()
    {
        ScriptedDialogs dialogos;
        TestDatabase::exec(
            u"update MATRICULA set VALOR_MATRICULA = null, DATA_VENCIMENTO_MATRICULA = null where ID = "_s
            + QString::number(matricula));
        TestDatabase::exec(u"update MODELO_CONTRATO set CONTRATO = "
                           "'[<VALOR_MATRICULA>|<VALOR_MATRICULA_EXTENSO>|<VENCIMENTO_MATRICULA>]'"_s);
        abrir(matricula);
        clicar("sbGerarContrato");
        // The missing fee is written as zero money with no words, and the missing date as
        // 30/12/1899, the day a zero TDateTime stands for.
        QCOMPARE(editor()->toPlainText(), u"[R$ 0,00||30/12/1899]"_s);
        const QStringList textos = dialogos.texts();
        // Three boxes in this order show that neither error stops the generation: the success
        // message still comes last.
        QCOMPARE(textos.size(), 3);
        QCOMPARE(textos.at(0), u"ERRO! Valor para a matricula invalido"_s);
        QVERIFY(textos.at(1).startsWith(u"ERRO! Data de vencimento da matricula não foi informada. "_s));
        QCOMPARE(textos.at(2), u"Operação realizada com suesso!"_s);
        const QVariantHash m{{u"m"_s, matricula}};
        // The snapshot differs from the text here: the fee is stored as 0, but the due date stays
        // null rather than becoming 30/12/1899.
        QCOMPARE(contar(u"select count(*) from DADOS_CONTRATOS where ID_MATRICULA = :m and VALOR_MATRICULA = 0 "
                        "and VENCIMENTO_MATRICULA is null"_s,
                     m),
            1);
    }

    // From the editor: F2 generates, F3 saves, F4 prints, F5 makes the
    // word-processor contract.
    void teclas()
    {
        ScriptedDialogs dialogos;
        abrir(matricula);
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_F2);
        // Polls instead of checking once, since a key's effect may arrive through the event loop.
        QTRY_VERIFY(editor()->toPlainText().contains(nome));
        QCOMPARE(contar(u"select count(*) from DADOS_CONTRATOS where ID_MATRICULA = :m"_s, {{u"m"_s, matricula}}), 1);
        // The process number keeps test runs going on at the same time from sharing a file. The
        // name has no extension; saving has to add .rtf.
        const QString caminho = QDir::temp().filePath(u"contrato_f3_%1"_s.arg(QCoreApplication::applicationPid()));
        // A file left by an earlier run would satisfy the wait below before F3 had saved anything.
        QFile::remove(caminho + u".rtf"_s);
        dialogos.files << caminho;
        QTest::keyClick(editor(), Qt::Key_F3);
        QTRY_VERIFY(QFile::exists(caminho + u".rtf"_s));
        QCOMPARE(w->windowTitle(), u"Alunos e Matrículas -> Contratos -> CONTRATO SALVO**"_s);
        QFile::remove(caminho + u".rtf"_s);
        {
            ImpressaoRoteirizada impressao;
            QTest::keyClick(editor(), Qt::Key_F4); // page setup accepted, print cancelled: no caption
            QTRY_COMPARE(impressao.paginas, 1);
            // The caption is still the one F3 left, which shows that a cancelled print does not
            // announce itself.
            QCOMPARE(w->windowTitle(), u"Alunos e Matrículas -> Contratos -> CONTRATO SALVO**"_s);
        }
        // The one file dialog so far is F3's; printing asked for no file.
        QCOMPARE(dialogos.fileFilters.size(), 1);
        const QString antes = editor()->toPlainText();
        TestProgramDir programa; // the word processor's template beside the program
        // Keeps the path handed to the shell for the check below.
        RecordingShell shell;
        QTest::keyClick(editor(), Qt::Key_F5);
        QTRY_COMPARE(shell.opened.size(), 1);
        QVERIFY2(shell.opened.first().endsWith(u"/Contrato "_s + QString::number(matricula) + u".docx"_s),
            qPrintable(shell.opened.first()));
        // F5 writes its own document and must leave the editor's contract as it was.
        QCOMPARE(editor()->toPlainText(), antes);
    }

    // Without an enrolment the contract buttons do nothing.
    void semMatricula()
    {
        ScriptedDialogs dialogos;
        abrir(0);
        // A tag typed by hand is the probe: had generation run, it would have been replaced.
        editor()->setPlainText(u"<NOME_ALUNO>"_s);
        for (const char *b :
            {"sbGerarContrato", "sbSalvarContrato", "sbGerarPDF", "sbImprimirContrato", "sbGerarContratoWord"})
            clicar(b);
        QCOMPARE(editor()->toPlainText(), u"<NOME_ALUNO>"_s);
        QVERIFY(dialogos.shown.isEmpty());
        QVERIFY(dialogos.fileFilters.isEmpty());
        // Counted over the whole table, so a snapshot stored under any enrolment would show.
        QCOMPARE(contar(u"select count(*) from DADOS_CONTRATOS"_s), 0);
    }

    // "Salvar contrato" writes RTF (a name without extension takes .rtf) that
    // another word processor reads with the values; "Gerar PDF" writes the PDF.
    void salvarEPdf()
    {
        QTemporaryDir pasta;
        ScriptedDialogs dialogos;
        ImpressaoRoteirizada impressao;
        abrir(matricula);
        clicar("sbGerarContrato");
        dialogos.clear();

        dialogos.files << QString(); // cancelled: nothing written
        clicar("sbSalvarContrato");
        QVERIFY(QDir(pasta.path()).entryList(QDir::Files).isEmpty());

        dialogos.files << pasta.filePath(u"contrato"_s);
        clicar("sbSalvarContrato");
        QVERIFY(QFile::exists(pasta.filePath(u"contrato.rtf"_s)));
        QCOMPARE(w->windowTitle(), u"Alunos e Matrículas -> Contratos -> CONTRATO SALVO**"_s);
        // This part runs only where soffice is installed; without it the RTF is checked just for
        // being there.
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        if (!soffice.isEmpty()) {
            QProcess p;
            // A home of its own keeps the conversion away from the profile of the user running the
            // tests.
            p.setEnvironment(QProcess::systemEnvironment() << u"HOME="_s + pasta.path());
            // The filter asks for UTF-8 text, which the reading below relies on for accented
            // names. The output keeps the base name, so contrato.rtf gives contrato.txt.
            p.start(soffice,
                {u"--headless"_s, u"--convert-to"_s, u"txt:Text (encoded):UTF8"_s, u"--outdir"_s, pasta.path(),
                    pasta.filePath(u"contrato.rtf"_s)});
            QVERIFY(p.waitForFinished(120000));
            QFile txt(pasta.filePath(u"contrato.txt"_s));
            QVERIFY2(txt.open(QIODevice::ReadOnly), p.readAllStandardError().constData());
            const QString lido = QString::fromUtf8(txt.readAll());
            QVERIFY2(lido.contains(nome) && lido.contains(u"SEGUNDA das 08:00"_s), qPrintable(lido));
        }

        // The same base name as the RTF: only the extension added by each button keeps the two
        // files apart.
        dialogos.files << pasta.filePath(u"contrato"_s);
        clicar("sbGerarPDF");
        const QString pdf = TestSupport::textoPdf(pasta.filePath(u"contrato.pdf"_s));
        QVERIFY2(pdf.contains(nome), qPrintable(pdf));
        // printed under the PDF printer's job title
        QProcess info;
        info.start(u"pdfinfo"_s, {pasta.filePath(u"contrato.pdf"_s)});
        // Unlike soffice, pdfinfo is required: if it cannot start, this wait returns false and the
        // test fails.
        QVERIFY(info.waitForFinished(60000));
        const QString propriedades = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(propriedades.contains(QRegularExpression(u"Title:\\s+Imprimindo com margens\\n"_s)),
            qPrintable(propriedades));
    }

    // "Substituir tudo" goes on after each replacement; an empty search does nothing.
    void substituirTudo()
    {
        abrir(matricula);
        editor()->setPlainText(u"a casa, a bola"_s);
        filho<QLineEdit>(w, "edtLocalizar")->setText(u"a"_s);
        filho<QLineEdit>(w, "edtSubstituir")->setText(u"aa"_s);
        clicar("SpeedButton31");
        // The five letters "a" become "aa" once each, taking 14 characters to 19. Searching again
        // from the start, or inside the text just inserted, would keep finding an "a" and never
        // finish.
        QCOMPARE(editor()->toPlainText(), u"aa caasaa, aa bolaa"_s);
        // The replacement still holds "aa"; only the search is empty, so this tests the empty
        // search alone.
        filho<QLineEdit>(w, "edtLocalizar")->clear();
        clicar("SpeedButton31");
        QCOMPARE(editor()->toPlainText(), u"aa caasaa, aa bolaa"_s);
    }

    // The template editor opens through its route, with its right.
    void editorSemDireito()
    {
        ScriptedDialogs dialogos;
        // an employee whose rights leave the template editor out
        TestDatabase::exec(u"delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"_s);
        // The select takes the new row's ID from the generator procedure; 'NAO' is what withholds
        // the editor.
        TestDatabase::exec(u"insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                           "EXTRA_EDITOR_CONTRATO) select ID, 3, 'ANA', 'NAO' from SP_GEN_ACESSO_RECURSOS_ID"_s);
        // Replaces the ADMIN session of init() before the window is built.
        Sessao::entrar(3, u"ANA"_s);
        abrir(matricula);
        clicar("SpeedButton12");
        // The one box is the refusal, and no modal window may be open behind it.
        QCOMPARE(dialogos.shown.size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

BRV_TEST_MAIN(TestPaginaContrato)
#include "tst_pagina_contrato.moc"
