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

int contar(const QString &sql, const QVariantHash &p = {}) { return SqlDataSet::scalar(sql, p).toInt(); }

// Page setup accepted, print dialog cancelled: there is no printer here.
class ImpressaoRoteirizada : public TextoRico::Impressao
{
public:
    ImpressaoRoteirizada() { instalar(this); }
    ~ImpressaoRoteirizada() override { instalar(nullptr); }
    bool configurarPagina(QPrinter &, TextoRico::Margens &) override { return true; }
    bool confirmarImpressao(QPrinter &, QWidget *) override { return false; }
};

} // namespace

class TestPaginaContrato : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormCadastroAlunos> w;
    int matricula = 0;
    int aluno = 0;
    QString nome;

    void abrir(int mat)
    {
        w = std::make_unique<TFormCadastroAlunos>();
        if (mat)
            w->GetMatricula(aluno, mat, nome);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(filho<QPushButton>(w, "pnlMenuContrato"), Qt::LeftButton);
    }
    QTextEdit *editor() { return filho<QTextEdit>(w, "RxRichEdit1"); }
    void clicar(const char *botao) { QTest::mouseClick(filho<QPushButton>(w, botao), Qt::LeftButton); }

private slots:
    void init()
    {
        TestDatabase::fresh(true);
        Sessao::entrar(1, u"ADMIN"_s);
        SqlDataSet ds;
        ds.setSQL(u"select first 1 M.ID, M.ID_ALUNO, M.NOME_ALUNO from MATRICULA M order by M.ID"_s);
        ds.open();
        matricula = ds.fieldByName(u"ID"_s).asInteger();
        aluno = ds.fieldByName(u"ID_ALUNO"_s).asInteger();
        nome = ds.fieldByName(u"NOME_ALUNO"_s).asString();
        // two classes, in this order
        TestDatabase::exec(u"delete from MATRICULAS_TURMAS where ID_MATRICULA = "_s + QString::number(matricula));
        const QString turma = SqlDataSet::scalar(u"select min(ID) from TURMAS"_s).toString();
        for (const QString &valores : {u"(900001, %1, %2, 'SEGUNDA', '08:00', 'SALA 1', %3, 'T1')"_s,
                 u"(900002, %1, %2, 'QUARTA', '10:00', 'SALA 2', %3, 'T2')"_s})
            TestDatabase::exec(u"insert into MATRICULAS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, DIAS, HORARIOS, SALA, "
                               "ID_TURMA, TURMA) values "_s
                + valores.arg(aluno).arg(matricula).arg(turma));
        TestDatabase::exec(u"update MODELO_CONTRATO set CONTRATO = 'Contrato <NUMERO_CONTRATO> de <NOME_ALUNO>, "
                           "matrícula <MATRICULA>. Aulas: <DIAS_AULAS>| <DIA_HORARIO_TURMA_SALA>| "
                           "Empresa nº <NUMERO_EMPRESA>. Gerado por <NOME_FUNCIONARIO>.'"_s);
    }
    void cleanup() { w.reset(); }

    void gerarContrato()
    {
        ScriptedDialogs dialogos;
        abrir(matricula);
        QCOMPARE(filho<QTabWidget>(w, "PageControl1")->currentWidget(), filho<QWidget>(w, "tsContrato"));
        const int logAntes = contar(u"select count(*) from LOG_EVENTOS"_s);
        clicar("sbGerarContrato");
        const QString texto = editor()->toPlainText();
        QVERIFY2(texto.contains(u" de "_s + nome + u", matrícula "_s + QString::number(matricula)), qPrintable(texto));
        QVERIFY2(texto.contains(u"Aulas: SEGUNDA, QUARTA, | SEGUNDA das 08:00 Turma: T1 Sala(s): SALA 1,  "
                                "QUARTA das 10:00 Turma: T2 Sala(s): SALA 2,  | "_s),
            qPrintable(texto));
        const QString numero = SqlDataSet::scalar(u"select NUMERO from DADOS_EMPRESA"_s).toString();
        QVERIFY2(texto.contains(u"Empresa nº "_s + (numero.isEmpty() ? u"0"_s : numero)), qPrintable(texto));
        QVERIFY(texto.contains(u"Gerado por ADMIN."_s));
        QVERIFY(!texto.contains(u'<'));
        QCOMPARE(w->windowTitle(), u"Alunos e Matrículas -> Contratos -> CONTRATO GERADO COM SUCESSO**"_s);
        QCOMPARE(dialogos.texts(), QStringList{u"Operação realizada com suesso!"_s});
        const QVariantHash m{{u"m"_s, matricula}};
        QCOMPARE(contar(u"select count(*) from DADOS_CONTRATOS where ID_MATRICULA = :m"_s, m), 1);
        QCOMPARE(
            contar(u"select count(*) from LOG_EVENTOS where OPERACAO = :o"_s,
                {{u"o"_s, u"Gerou o contrato da matrícula: "_s + QString::number(matricula) + u" Aluno: "_s + nome}}),
            1);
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

    // F2 generates, F4 saves, F3 prints, from the editor; F5 presses the
    // word-processor button only when it is on.
    void teclas()
    {
        ScriptedDialogs dialogos;
        abrir(matricula);
        editor()->setFocus();
        QTest::keyClick(editor(), Qt::Key_F2);
        QTRY_VERIFY(editor()->toPlainText().contains(nome));
        QCOMPARE(contar(u"select count(*) from DADOS_CONTRATOS where ID_MATRICULA = :m"_s, {{u"m"_s, matricula}}), 1);
        const QString caminho = QDir::temp().filePath(u"contrato_f4_%1"_s.arg(QCoreApplication::applicationPid()));
        QFile::remove(caminho + u".rtf"_s);
        dialogos.files << caminho;
        QTest::keyClick(editor(), Qt::Key_F4);
        QTRY_VERIFY(QFile::exists(caminho + u".rtf"_s));
        QCOMPARE(w->windowTitle(), u"Alunos e Matrículas -> Contratos -> CONTRATO SALVO**"_s);
        QFile::remove(caminho + u".rtf"_s);
        {
            ImpressaoRoteirizada impressao;
            QTest::keyClick(editor(), Qt::Key_F3); // page setup accepted, print cancelled: no caption
            QCoreApplication::processEvents();
            QCOMPARE(w->windowTitle(), u"Alunos e Matrículas -> Contratos -> CONTRATO SALVO**"_s);
        }
        const QString antes = editor()->toPlainText();
        QTest::keyClick(editor(), Qt::Key_F5); // "Gerar para o Word" is off
        QCoreApplication::processEvents();
        QCOMPARE(editor()->toPlainText(), antes);
        QVERIFY(dialogos.fileFilters.size() == 1);
    }

    // Without an enrolment the contract buttons do nothing.
    void semMatricula()
    {
        ScriptedDialogs dialogos;
        abrir(0);
        editor()->setPlainText(u"<NOME_ALUNO>"_s);
        for (const char *b :
            {"sbGerarContrato", "sbSalvarContrato", "sbGerarPDF", "sbImprimirContrato", "sbGerarContratoWord"})
            clicar(b);
        QCOMPARE(editor()->toPlainText(), u"<NOME_ALUNO>"_s);
        QVERIFY(dialogos.shown.isEmpty());
        QVERIFY(dialogos.fileFilters.isEmpty());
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
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        if (!soffice.isEmpty()) {
            QProcess p;
            p.setEnvironment(QProcess::systemEnvironment() << u"HOME="_s + pasta.path());
            p.start(soffice,
                {u"--headless"_s, u"--convert-to"_s, u"txt:Text (encoded):UTF8"_s, u"--outdir"_s, pasta.path(),
                    pasta.filePath(u"contrato.rtf"_s)});
            QVERIFY(p.waitForFinished(120000));
            QFile txt(pasta.filePath(u"contrato.txt"_s));
            QVERIFY2(txt.open(QIODevice::ReadOnly), p.readAllStandardError().constData());
            const QString lido = QString::fromUtf8(txt.readAll());
            QVERIFY2(lido.contains(nome) && lido.contains(u"SEGUNDA das 08:00"_s), qPrintable(lido));
        }

        dialogos.files << pasta.filePath(u"contrato"_s);
        clicar("sbGerarPDF");
        const QString pdf = TestSupport::textoPdf(pasta.filePath(u"contrato.pdf"_s));
        QVERIFY2(pdf.contains(nome), qPrintable(pdf));
    }

    // "Substituir tudo" goes on after each replacement; an empty search does nothing.
    void substituirTudo()
    {
        abrir(matricula);
        editor()->setPlainText(u"a casa, a bola"_s);
        filho<QLineEdit>(w, "edtLocalizar")->setText(u"a"_s);
        filho<QLineEdit>(w, "edtSubstituir")->setText(u"aa"_s);
        clicar("SpeedButton31");
        QCOMPARE(editor()->toPlainText(), u"aa caasaa, aa bolaa"_s);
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
        TestDatabase::exec(u"insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                           "EXTRA_EDITOR_CONTRATO) select ID, 3, 'ANA', 'NAO' from SP_GEN_ACESSO_RECURSOS_ID"_s);
        Sessao::entrar(3, u"ANA"_s);
        abrir(matricula);
        clicar("SpeedButton12");
        QCOMPARE(dialogos.shown.size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

BRV_TEST_MAIN(TestPaginaContrato)
#include "tst_pagina_contrato.moc"
