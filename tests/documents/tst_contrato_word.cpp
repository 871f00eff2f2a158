// The contract through the word processor: its tags and values where they
// differ from the rich-text contract, one copy per enrolment that is replaced
// only when the user agrees, the failures, and the contract page's button on
// a demo enrolment, opened through the desktop's program (recorded here).
#include "Aplicacao.h"
#include "AppPaths.h"
#include "Classe.Entity.Contratos.Alunos.h"
#include "Clock.h"
#include "DataSet.h"
#include "Errors.h"
#include "Form.Cadastro.Alunos.Matricula.h"
#include "Money.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "TextoDocx.h"
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::filho;

namespace {

// Builds the smallest document body the replacement can work on, with one paragraph for each part
// between bars. An empty part still gives a paragraph, because split() keeps empty parts.
QByteArray corpo(const QString &texto)
{
    QString x = texto;
    // The ampersand has to go first. Done last, it would escape the ones just written and turn
    // &lt; into &amp;lt;.
    x.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
    QByteArray saida("<w:body>");
    for (const QString &p : x.split(u'|'))
        saida += "<w:p><w:r><w:t>" + p.toUtf8() + "</w:t></w:r></w:p>";
    return saida + "</w:body>";
}

// Returns the raw bytes for comparing two states of a copy; a file that cannot be opened reads as
// empty.
QByteArray ler(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The desktop without a program for .docx.
class ShellSemProcessador : public RecordingShell
{
public:
    // Records the path as well, so a test can see which paths were tried and in what order before
    // every one was refused.
    bool open(const QString &arquivo) override
    {
        opened << arquivo;
        return false;
    }
};

// Fills the entity directly, with no database. The name holds an ampersand and angle brackets,
// which must get through XML unharmed, and the amounts have a trailing zero and four decimals to
// show how they are printed. No employee is given.
void preencher(TClasseContratoAlunos &c)
{
    c.getID_MATRICULA(77)
        .getNOME_ALUNO(u"ANA & FILHOS <LTDA>"_s)
        .getVALOR_PARCELA(Money::fromString(u"1500,50"_s))
        .getVALOR_PACOTE_DESCONTO(Money::fromString(u"123456789012,3456"_s))
        .getDATA_ABERTURA(u"01/02/2003"_s)
        .getPROFISSAO(u"ENGENHEIRA"_s)
        .getNACIONALIDADE_ALUNO(u"BRASILEIRA"_s);
}

} // namespace

// Most tests here work on the entity alone; only paginaDoAluno needs a database and a window.
// Boxes and opened files are recorded by objects local to each test, which must exist before the
// call they watch.
class TestContratoWord : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgramDir> programa;

private slots:
    // Every test and data row gets a program directory of its own. umaCopiaPorMatricula and falhas
    // count on the folder of contracts not being there yet.
    void init() { programa = std::make_unique<TestProgramDir>(); }
    void cleanup() { programa.reset(); }

    // What the word processor searches and writes where it differs from the
    // rich-text contract.
    void diferencas_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("esperado");
        // The clock is not pinned here, so the expected date is worked out from the same clock,
        // with the month named by the default locale.
        const QString hoje = QLocale().toString(Clock::today(), u"dd/MMMM/yyyy"_s);
        // The rich-text contract replaces this tag with nothing; here it is not searched for and
        // stays in the text.
        QTest::newRow("no <NACIONALIDADE>")
            << u"<NACIONALIDADE>|<NACIONALIDADE_ALUNO>"_s << u"<NACIONALIDADE>|BRASILEIRA"_s;
        QTest::newRow("<DATA_CONTRATO>, any case") << u"<DATA_CONTRATO>|<data_contrato>"_s << hoje + u"|"_s + hoje;
        // The searched text includes the blank after the tag, and the blank goes with it:
        // "<DATA_ABERTURA> por" becomes "01/02/2003por". Followed by a full stop or by the end of
        // the paragraph, the tag is not found and stays.
        QTest::newRow("<DATA_ABERTURA> with its blank")
            << u"aberta em <DATA_ABERTURA> por|<DATA_ABERTURA>.|<DATA_ABERTURA>"_s
            << u"aberta em 01/02/2003por|<DATA_ABERTURA>.|<DATA_ABERTURA>"_s;
        QTest::newRow("<PROFISSAO>") << u"<PROFISSAO>"_s << u"ENGENHEIRA"_s;
        // The session set in diferencas has employee 5, but the entity was given none, so the
        // number is 0 and the name empty.
        QTest::newRow("employee from the entity") << u"<ID_FUNCIONARIO>|<NOME_FUNCIONARIO>"_s << u"0|"_s;
        // No currency sign, no thousands dot and no padding: 1500,50 loses its last zero, a value
        // not given is 0, and four decimals are kept.
        QTest::newRow("money as plain decimal")
            << u"<VALOR_PARCELA>|<VALOR_TOTAL_PACOTE>|<VALOR_PACOTE_DESCONTO>"_s << u"1500,5|0|123456789012,3456"_s;
        QTest::newRow("text as it is") << u"<NOME_ALUNO> nº <MATRICULA>"_s << u"ANA & FILHOS <LTDA> nº 77"_s;
    }
    void diferencas()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, esperado);
        Sessao::entrar(5, u"OUTRO"_s); // the signed-in employee is not the contract's
        TClasseContratoAlunos c;
        preencher(c);
        // Works on bytes in memory: the entity's list of replacements is applied to the body and
        // the paragraphs are read back joined by bars. No file is touched and no word processor is
        // needed.
        QCOMPARE(TextoDocx::paragrafos(DocumentoWord::substituir(corpo(modelo), c.trocasWord())), esperado);
    }

    // The word processor's order: the moved tags right after their new
    // neighbours, every tag once but the guardian's occupation.
    void ordem()
    {
        TClasseContratoAlunos c;
        QStringList buscas;
        for (const DocumentoWord::Troca &t : c.trocasWord())
            buscas << t.tag;
        // Tells whether the given tags stand right after the first occurrence of a tag. The i >= 0
        // test matters: for a tag not in the list indexOf gives -1, and mid(0) would compare the
        // start of the list instead.
        const auto depois = [&](const QString &tag, const QStringList &seguintes) {
            const qsizetype i = buscas.indexOf(tag);
            return i >= 0 && buscas.mid(i + 1, seguintes.size()) == seguintes;
        };
        QVERIFY(depois(u"<CIDADE_RESPONSAVEL>"_s, {u"<PROFISSAO_RESPONSAVEL>"_s, u"<NACIONALIDADE_RESPONSAVEL>"_s}));
        QVERIFY(depois(u"<VENCIMENTO_A_PARTIR_EXTENSO>"_s, {u"<DIA_VENCIMENTO>"_s}));
        QVERIFY(depois(u"<QUANTIDADE_MATERIAIS>"_s,
            {u"<PROFISSAO>"_s, u"<ESTADO_CIVIL>"_s, u"<ALERGIAS>"_s, u"<FOBIAS>"_s, u"<PROFISSAO_RESPONSAVEL>"_s,
                u"<ESTADO_CIVIL_RESPONSAVEL>"_s}));
        QVERIFY(depois(u"<EMAIL_EMPRESA>"_s, {u"<DATA_CONTRATO>"_s}));
        // The tag is listed with its blank and, as the next line checks, not without it.
        QVERIFY(buscas.contains(u"<DATA_ABERTURA> "_s));
        QVERIFY(!buscas.contains(u"<NACIONALIDADE>"_s) && !buscas.contains(u"<DATA_ABERTURA>"_s));
        // Listed once after the guardian's city and again after <FOBIAS>, which is why the
        // distinct count below is one less than the total.
        QCOMPARE(buscas.count(u"<PROFISSAO_RESPONSAVEL>"_s), 2);
        QCOMPARE(buscas.size(), 156); // 155 tags less <NACIONALIDADE>, plus <PROFISSAO> and the repeated one
        QCOMPARE(QSet<QString>(buscas.cbegin(), buscas.cend()).size(), 155);
    }

    // One copy per enrolment beside the earlier ones; a second one asks
    // before replacing, and "Não" leaves it as it was.
    void umaCopiaPorMatricula()
    {
        ScriptedDialogs dialogos;
        RecordingShell shell;
        TClasseContratoAlunos c;
        preencher(c);
        // The folder is created by the first contract, not beforehand.
        QVERIFY(!QFileInfo::exists(AppPaths::file(u"Contratos alunos"_s)));
        c.gerarContratoWord(u"Modelo contrato.docx"_s);
        const QString copia = AppPaths::file(u"Contratos alunos/Contrato 77.docx"_s);
        QCOMPARE(shell.opened, QStringList{copia});
        QCOMPARE(c.FLocal, AppPaths::file(u"modelo contrato/Modelo contrato.docx"_s));
        QCOMPARE(c.FDestino1, copia);
        // The second destination stays empty until an existing copy is replaced; further down it
        // holds that copy's path.
        QCOMPARE(c.FDestino2, QString());
        QVERIFY(dialogos.shown.isEmpty());

        c.getID_MATRICULA(78).getNOME_ALUNO(u"BRUNO"_s);
        c.gerarContratoWord(u"Modelo contrato.docx"_s);
        const QString outra = AppPaths::file(u"Contratos alunos/Contrato 78.docx"_s);
        // Hidden files are listed too, so a temporary file left beside the copies would fail the
        // comparison.
        QCOMPARE(QDir(AppPaths::file(u"Contratos alunos"_s)).entryList(QDir::Files | QDir::Hidden),
            (QStringList{u"Contrato 77.docx"_s, u"Contrato 78.docx"_s}));

        const QByteArray antes = ler(copia);
        c.getID_MATRICULA(77).getNOME_ALUNO(u"CARLA"_s);
        // The answer has to be queued before the call, which asks its question and raises EAbort
        // on a no.
        dialogos.answers.enqueue(false);
        try {
            c.gerarContratoWord(u"Modelo contrato.docx"_s);
            QFAIL("went on after \"Não\"");
        } catch (const EAbort &) { }
        QCOMPARE(dialogos.lastText(), u"ATENÇÃO! Este documento já foi gerado. Deseja substituí-lo?"_s);
        QCOMPARE(ler(copia), antes);
        // Still two: the refused contract was not opened either.
        QCOMPARE(shell.opened.size(), 2);

        dialogos.answers.enqueue(true);
        c.gerarContratoWord(u"Modelo contrato.docx"_s);
        QCOMPARE(c.FDestino2, copia);
        QVERIFY(ler(copia) != antes);
        QCOMPARE(shell.opened.size(), 3);

        // Placed after the checks on files and boxes, so those run on every machine and only the
        // reading of the text depends on LibreOffice.
        if (!TextoDocx::disponivel())
            QSKIP("LibreOffice (scripts/packages) is not installed");
        const QStringList textos = TextoDocx::ler({copia, outra});
        QVERIFY2(textos[0].contains(u"NOME_ALUNO: CARLA"_s), qPrintable(textos[0]));
        QVERIFY2(textos[1].contains(u"NOME_ALUNO: BRUNO"_s), qPrintable(textos[1]));
        QVERIFY2(textos[0].contains(u"VALOR_PARCELA: 1500,5"_s), qPrintable(textos[0]));
        QVERIFY2(textos[0].contains(u"Empresa aberta em 01/02/2003 conforme"_s), qPrintable(textos[0]));
        QVERIFY2(!textos[0].contains(u'<'), qPrintable(textos[0])); // every tag of our template replaced
    }

    void falhas()
    {
        ScriptedDialogs dialogos;
        TClasseContratoAlunos c;
        preencher(c);
        {
            // no template: its path, nothing written, nothing opened
            RecordingShell shell;
            // The template is looked for before anything is created, so even the folder of
            // contracts must be missing afterwards.
            try {
                c.gerarContratoWord(u"Outro modelo.docx"_s);
                QFAIL("no error");
            } catch (const Exception &e) {
                QCOMPARE(e.message(),
                    u"Arquivo não encontrato:"_s
                        + QDir::toNativeSeparators(AppPaths::file(u"modelo contrato/Outro modelo.docx"_s)));
            }
            QVERIFY(!QFileInfo::exists(AppPaths::file(u"Contratos alunos"_s)));
            QVERIFY(shell.opened.isEmpty());
        }
        {
            // no program at all: the document is written, the box says so
            // and where, and names its folder, which would not open either
            ShellSemProcessador shell;
            // A desktop that opens nothing is no error: the call returns normally, after trying
            // the document and then its folder.
            c.gerarContratoWord(u"Modelo contrato.docx"_s);
            const QString documento = AppPaths::file(u"Contratos alunos/Contrato 77.docx"_s);
            const QString pasta = AppPaths::file(u"Contratos alunos"_s);
            QVERIFY(QFileInfo::exists(documento));
            QCOMPARE(shell.opened, (QStringList{documento, pasta}));
            QCOMPARE(dialogos.texts(),
                QStringList{u"O documento foi salvo em "_s + QDir::toNativeSeparators(documento)
                    + u"\n\nNenhum programa deste computador abriu o arquivo. Abra-o pela pasta "_s
                    + QDir::toNativeSeparators(pasta) + u"."_s});
            // The contract was written, so the box informs and does not report an error.
            QCOMPARE(dialogos.shown.first().kind, Dialogs::Kind::Information);
        }
    }

    // The contract page: the data step, the copy opened, the caption; no
    // log line.
    void paginaDoAluno()
    {
        // The page reads the enrolment and saves the contract's data, so this test needs the
        // database and a signed-in user.
        TestDatabase::fresh(true);
        Sessao::entrar(1, u"ADMIN"_s);
        ScriptedDialogs dialogos;
        RecordingShell shell;
        SqlDataSet ds;
        ds.setSQL(u"select first 1 M.ID, M.ID_ALUNO, M.NOME_ALUNO from MATRICULA M order by M.ID"_s);
        ds.open();
        const int matricula = ds.fieldByName(u"ID"_s).asInteger();
        const QString nome = ds.fieldByName(u"NOME_ALUNO"_s).asString();
        TFormCadastroAlunos w;
        w.GetMatricula(ds.fieldByName(u"ID_ALUNO"_s).asInteger(), matricula, nome);
        w.show();
        // The clicks go to a real window, so the test waits until it is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(filho<QPushButton>(&w, "pnlMenuContrato"), Qt::LeftButton);
        // Counted after the contract page is opened, so the comparison covers the Word button
        // alone.
        const int logAntes = SqlDataSet::scalar(u"select count(*) from LOG_EVENTOS"_s).toInt();
        QTest::mouseClick(filho<QPushButton>(&w, "sbGerarContratoWord"), Qt::LeftButton);

        const QString copia = AppPaths::file(u"Contratos alunos/Contrato "_s + QString::number(matricula) + u".docx"_s);
        QCOMPARE(shell.opened, QStringList{copia});
        QCOMPARE(w.windowTitle(), u"Alunos e Matrículas -> Contratos -> CONTRATO GERADO PARA O MICROSOFT WORD**"_s);
        // The box comes from saving the data: the button also keeps the enrolment's first
        // contract, and the one row is checked next.
        QCOMPARE(dialogos.texts(), QStringList{u"Operação realizada com suesso!"_s});
        QCOMPARE(
            SqlDataSet::scalar(u"select count(*) from DADOS_CONTRATOS where ID_MATRICULA = :m"_s, {{u"m"_s, matricula}})
                .toInt(),
            1);
        QCOMPARE(SqlDataSet::scalar(u"select count(*) from LOG_EVENTOS"_s).toInt(), logAntes);
        if (!TextoDocx::disponivel())
            QSKIP("LibreOffice (scripts/packages) is not installed");
        // value(0) gives an empty text if nothing was read, so the checks below fail with a
        // message instead of reaching past the list.
        const QString texto = TextoDocx::ler({copia}).value(0);
        QVERIFY2(texto.contains(u"NOME_ALUNO: "_s + nome), qPrintable(texto));
        QVERIFY2(texto.contains(u"MATRICULA: "_s + QString::number(matricula)), qPrintable(texto));
    }
};

BRV_TEST_MAIN(TestContratoWord)
#include "tst_contrato_word.moc"
