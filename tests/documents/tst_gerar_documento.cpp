// "Gerar Documento" driven as a user: a student picked in the lookup, a
// model clicked in the list, the document generated from one fixture
// enrolment's rows (lists with their separators, materials at the unit
// price, missing rows as empty texts and 0), the log line, the refusals,
// and the saved RTF read back by another word processor.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Form.Gerar.Documento.Aluno.h"
#include "Form.Localizar.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "UClasse.Data.Por.Extenso.h"
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;
using TestSupport::comJanela;

namespace {

int contar(const QString &sql, const QVariantHash &p = {}) { return SqlDataSet::scalar(sql, p).toInt(); }

} // namespace

class TestGerarDocumento : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormGerarDocumento> w;
    int matricula = 0;
    int aluno = 0;
    QString nome;

    void abrir()
    {
        w = std::make_unique<TFormGerarDocumento>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // The student picked by name in the lookup (empty: closed without a choice).
    void selecionarAluno(const QString &texto)
    {
        QVERIFY(comJanela<TFormLocalizarRegistro>([this] { w->btnSelecionarAluno->click(); },
            [texto](TFormLocalizarRegistro &j) {
                if (texto.isEmpty()) {
                    QTest::mouseClick(j.SpeedButton3, Qt::LeftButton);
                    return;
                }
                j.cbPesquisar->setCurrentIndex(1);
                j.SearchBox2->setText(texto);
                QTest::keyClick(j.SearchBox2, Qt::Key_Return);
                QTest::mouseClick(j.SpeedButton2, Qt::LeftButton);
            }));
    }
    QString gerar(const QString &modelo)
    {
        w->RxRichEdit1->setPlainText(modelo);
        w->btnGerarDocumento->click();
        return w->RxRichEdit1->toPlainText();
    }

    // The fixture: the student picked shows its enrolment; that enrolment
    // gets two materials, two classes, no modules and no financial guardian,
    // the student no legal guardian, the school no company row.
    void preparar()
    {
        abrir();
        nome = SqlDataSet::scalar(u"select first 1 NOME_ALUNO from MATRICULA order by ID"_s).toString();
        selecionarAluno(nome);
        const QRegularExpression re(u"^Matrícula: (\\d+) - Aluno: (.*)$"_s);
        const auto achado = re.match(w->lblAluno->text());
        QVERIFY2(achado.hasMatch(), qPrintable(w->lblAluno->text()));
        QCOMPARE(achado.captured(2), nome);
        matricula = achado.captured(1).toInt();
        aluno = contar(u"select ID_ALUNO from MATRICULA where ID = :m"_s, {{u"m"_s, matricula}});
        const QString m = QString::number(matricula), a = QString::number(aluno);
        for (const char *t : {"MATERIAIS_ESC_ALUNO", "MATRICULAS_TURMAS", "MATRICULA_MODULO"})
            TestDatabase::exec(u"delete from %1 where ID_MATRICULA = %2"_s.arg(QLatin1String(t), m));
        TestDatabase::exec(u"delete from RESPONSAVEL_FINANCEIRO where MATRICULA = "_s + m);
        TestDatabase::exec(u"delete from RESPONSAVEL_ALUNO where ID_ALUNO = "_s + a);
        TestDatabase::exec(u"delete from DADOS_EMPRESA"_s);
        TestDatabase::exec(u"insert into MATERIAIS_ESC_ALUNO (ID, ID_ALUNO, ID_MATRICULA, PRODUTO, VALOR, QUANTIDADE, "
                           "VALOR_TOTAL) values (900001, %1, %2, 'LIVRO', 12.5, 2, 25)"_s.arg(a, m));
        TestDatabase::exec(u"insert into MATERIAIS_ESC_ALUNO (ID, ID_ALUNO, ID_MATRICULA, PRODUTO, VALOR, QUANTIDADE, "
                           "VALOR_TOTAL) values (900002, %1, %2, 'KIT', 30, 1, 30)"_s.arg(a, m));
        const QString turma = SqlDataSet::scalar(u"select min(ID) from TURMAS"_s).toString();
        for (const QString &valores : {u"(900001, %1, %2, 'SEGUNDA', '08:00', 'SALA 1', %3, 'T1')"_s,
                 u"(900002, %1, %2, 'QUARTA', '10:00', 'SALA 2', %3, 'T2')"_s})
            TestDatabase::exec(u"insert into MATRICULAS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, DIAS, HORARIOS, SALA, "
                               "ID_TURMA, TURMA) values "_s
                + valores.arg(a, m, turma));
    }

private slots:
    void init()
    {
        TestDatabase::fresh(true);
        Sessao::entrar(1, u"ADMIN"_s);
    }
    void cleanup() { w.reset(); }

    void valores_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("esperado"); // %1: the student's name
        QTest::newRow("materiais") << u"<MATERIAIS>"_s
                                   << u"2 Unidade(s) do(a) LIVRO totalizando R$ 12,5, "
                                      "1 Unidade(s) do(a) KIT totalizando R$ 30, "_s;
        QTest::newRow("total e quantidade") << u"<VALOR_MATERIAIS>/<QUANTIDADE_MATERIAIS>"_s << u"55/3"_s;
        QTest::newRow("dias e horários") << u"<DIAS_AULAS>|<DIA_HORARIO>"_s
                                         << u"SEGUNDA, QUARTA, |SEGUNDA das 08:00,  QUARTA das 10:00,  "_s;
        QTest::newRow("turma e sala") << u"<DIA_HORARIO_TURMA_SALA>"_s
                                      << u"SEGUNDA das 08:00 Turma: T1 Sala(s): SALA 1,  "
                                         "QUARTA das 10:00 Turma: T2 Sala(s): SALA 2,  "_s;
        QTest::newRow("sem módulos") << u"[<MODULOS>]"_s << u"[]"_s;
        QTest::newRow("sem responsável financeiro")
            << u"[<NOME_resp_financeiro>|<NUMERO_resp_financeiro>]"_s << u"[|0]"_s;
        QTest::newRow("sem responsável legal")
            << u"[<NOME_RESPONSAVEL>|<DATA_NASCIMENTO_RESPONSAVEL>|<NUMERO_RESPONSAVEL>]"_s << u"[||0]"_s;
        QTest::newRow("sem empresa") << u"[<NOME_FANTASIA>|<DATA_ABERTURA>|<NUMERO_EMPRESA>]"_s << u"[||0]"_s;
        QTest::newRow("nacionalidade some") << u"[<NACIONALIDADE>]"_s << u"[]"_s;
        QTest::newRow("minúsculas") << u"<nome_aluno>"_s << u"%1"_s;
        QTest::newRow("não é tag") << u"<NOME_DO_ALUNO>"_s << u"<NOME_DO_ALUNO>"_s;
    }
    void valores()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, esperado);
        preparar();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(gerar(modelo), esperado.contains(u"%1"_s) ? esperado.arg(nome) : esperado);
    }

    // An enrolment without its course dates: the window writes them, in
    // figures and in words, as the old zero date, where the contract page
    // refuses them; the dates in words keep each window's own rule.
    void datasNuncaDadas()
    {
        preparar();
        if (QTest::currentTestFailed())
            return;
        TestDatabase::exec(u"update MATRICULA set DATA_INICIO_CURSO = null, DATA_TERMINO_CURSO = null where ID = "_s
            + QString::number(matricula));
        const QDate zero(1899, 12, 30);
        const QString extenso = TObterDataHoraPorExtenso::New()->dataPorExtenso(zero);
        QVERIFY(!extenso.isEmpty());
        const QString figuras = zero.toString(u"dd/MM/yyyy"_s);
        QCOMPARE(gerar(u"<DATA_INICIO>|<DATA_INICIO_EXTENSO>|<DATA_TERMINO_EXTENSO>"_s),
            figuras + u'|' + extenso + u'|' + extenso);
    }

    // A model clicked in the list is loaded and generated; the log line names
    // the list's model, the enrolment and the student; generating again
    // replaces nothing more and logs again.
    void modeloELog()
    {
        ScriptedDialogs dialogos;
        preparar();
        if (QTest::currentTestFailed())
            return;
        const QRect r = w->DBGrid1->visualRect(w->DBGrid1->model()->index(0, 0));
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
        const QString modelo = w->DBGrid1->model()->index(0, 0).data().toString();
        QVERIFY(w->RxRichEdit1->toPlainText().contains(u"<NOME_ALUNO>"_s));
        w->btnGerarDocumento->click();
        const QString texto = w->RxRichEdit1->toPlainText();
        QVERIFY2(texto.contains(nome) && !texto.contains(u"<NOME_ALUNO>"_s), qPrintable(texto));
        const QString log = u"Gerou o documento de :"_s + modelo + u" para a Matrícula: "_s + QString::number(matricula)
            + u" Aluno: "_s + nome;
        QCOMPARE(contar(u"select count(*) from LOG_EVENTOS where OPERACAO = :o"_s, {{u"o"_s, log}}), 1);
        w->btnGerarDocumento->click();
        QCOMPARE(w->RxRichEdit1->toPlainText(), texto);
        QCOMPARE(contar(u"select count(*) from LOG_EVENTOS where OPERACAO = :o"_s, {{u"o"_s, log}}), 2);
        QVERIFY(dialogos.shown.isEmpty());

        // a lookup closed without a choice keeps the student
        selecionarAluno(QString());
        QCOMPARE(w->lblAluno->text(), u"Aluno:"_s);
        QCOMPARE(gerar(u"<MATRICULA>"_s), QString::number(matricula));
    }

    // Without a student: the warning, and nothing else.
    void semAluno()
    {
        ScriptedDialogs dialogos;
        abrir();
        const int logs = contar(u"select count(*) from LOG_EVENTOS"_s);
        QCOMPARE(gerar(u"<NOME_ALUNO>"_s), u"<NOME_ALUNO>"_s);
        QCOMPARE(dialogos.texts(), QStringList{u"ATENÇÃO! Nenhum aluno foi selecionado"_s});
        QCOMPARE(contar(u"select count(*) from LOG_EVENTOS"_s), logs);
    }

    // The list's search: a prefix however typed, an empty box lists all.
    void pesquisa()
    {
        abrir();
        const int todas = w->DBGrid1->model()->rowCount();
        QVERIFY(todas >= 2);
        w->edtPesquisa->setText(u"autoriz"_s);
        QTest::keyClick(w->edtPesquisa, Qt::Key_Return);
        QCOMPARE(w->DBGrid1->model()->rowCount(), 1);
        QCOMPARE(w->DBGrid1->model()->index(0, 0).data().toString(), u"AUTORIZAÇÃO DE SAÍDA"_s);
        w->edtPesquisa->clear();
        QTest::keyClick(w->edtPesquisa, Qt::Key_Return);
        QCOMPARE(w->DBGrid1->model()->rowCount(), todas);
    }

    // The saved RTF, opened by LibreOffice, shows the values in bold where
    // the model had the tags in bold.
    void salvarRtf()
    {
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        if (soffice.isEmpty())
            QSKIP("LibreOffice is not installed");
        QTemporaryDir pasta;
        ScriptedDialogs dialogos;
        preparar();
        if (QTest::currentTestFailed())
            return;
        w->RxRichEdit1->setHtml(u"<p>Matrícula <b>&lt;MATRICULA&gt;</b> de &lt;NOME_ALUNO&gt;</p>"_s);
        w->btnGerarDocumento->click();
        dialogos.files << pasta.filePath(u"documento.rtf"_s);
        w->btnSalvar->click();
        QVERIFY(QFile::exists(pasta.filePath(u"documento.rtf"_s)));
        QProcess p;
        p.setEnvironment(QProcess::systemEnvironment() << u"HOME="_s + pasta.path());
        p.start(soffice,
            {u"--headless"_s, u"--convert-to"_s, u"html"_s, u"--outdir"_s, pasta.path(),
                pasta.filePath(u"documento.rtf"_s)});
        QVERIFY(p.waitForFinished(120000));
        QFile html(pasta.filePath(u"documento.html"_s));
        QVERIFY2(html.open(QIODevice::ReadOnly), p.readAllStandardError().constData());
        const QString lido = QString::fromUtf8(html.readAll());
        const QRegularExpression negrito(u"<b>(<[^>]*>)*"_s + QString::number(matricula) + u"(<[^>]*>)*</b>"_s);
        QVERIFY2(negrito.match(lido).hasMatch(), qPrintable(lido));
        QVERIFY2(!QRegularExpression(u"<b>[^<]*"_s + QRegularExpression::escape(nome.left(4))).match(lido).hasMatch(),
            qPrintable(lido));
    }
};

BRV_TEST_MAIN(TestGerarDocumento)
#include "tst_gerar_documento.moc"
