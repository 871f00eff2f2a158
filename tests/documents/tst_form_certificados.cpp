// The certificates window driven as a user on a real database: a request
// made through the student lookup, saved, listed and issued (the .docx
// opened through the recorded desktop program, never a word processor);
// the refusals naming their field; the lookup's two refusals; one request
// per enrolment across two desks; the delete after its question; the log.
#include "../courses/Cursos.Teste.h"
#include "Aplicacao.h"
#include "AppPaths.h"
#include "Classe.Entity.Certificado.h"
#include "Edit.Data.h"
#include "Form.Certificados.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "TextoDocx.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QToolButton>

using namespace Qt::StringLiterals;
using CursosTeste::comLocalizar;
using CursosTeste::escolher;
using CursosTeste::linhas;

namespace {
// Ordered by ID so the lines come in the order they were written. The tests compare the whole
// list, so an extra line fails as much as a missing one.
QStringList eventos() { return linhas(u"select OPERACAO from LOG_EVENTOS order by ID"_s); }
int pedidos() { return linhas(u"select count(*) from CERTIFICADOS"_s).value(0).toInt(); }
} // namespace

// Each test starts on a freshly filled database with the window open and nothing typed. It works
// through the window's buttons, then compares the table, the log and the recorded messages. The
// usual path is solicitar, which starts a row and fills it from the lookup, then a click on save.
// Another desk is played by writing to the table directly.
class TestFormCertificados : public QObject
{
    Q_OBJECT

    std::unique_ptr<TFormCertificados> w;
    // Created before the window in init and released after it in cleanup. Left to the destructor,
    // the members would go in the opposite order, this one first.
    std::unique_ptr<TestProgramDir> programa;

    void clicar(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    void abrir()
    {
        w = std::make_unique<TFormCertificados>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // Solicitar certificado, then the student from the lookup.
    void solicitar(const QString &aluno)
    {
        // The new row has to exist before the lookup is opened, because the chosen student's data
        // is written into it. This click already writes a log line, which is why refused requests
        // still leave one event.
        clicar(w->sbNovo);
        // The click goes in as a function together with the choice, so the lookup can be answered
        // while the click that opened it is still running.
        comLocalizar([&] { clicar(w->SpeedButton3); }, escolher(aluno));
    }

private slots:
    void init()
    {
        TestDatabase::fresh();
        Sessao::entrar(1, u"ADMIN"_s);
        programa = std::make_unique<TestProgramDir>();
        // The 120.5 hours have a fraction so that the decimal comma can be checked on the screen,
        // in the table and in the issued document.
        TestDatabase::exec(u"insert into PACOTE (ID, NOME_PACOTE, DURACAO_MESES, DURACAO_HORAS) "
                           "values (5, 'INGLÊS COMPLETO', 18, 120.5)"_s);
        TestDatabase::exec(u"insert into CADASTRO_ALUNO (ID, NOME, CPF, RG) values (7, 'ZULMIRA PRADO', "
                           "'123.456.789-00', '12.345.678')"_s);
        TestDatabase::exec(u"insert into CADASTRO_ALUNO (ID, NOME) values (8, 'OTAVIO REIS')"_s);
        // The one enrolment that can be requested at the start: finished, with both dates, and
        // belonging to the student who has the CPF and RG the document prints.
        TestDatabase::exec(u"insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA, ID_PACOTE, PACOTE, "
                           "DATA_INICIO_CURSO, DATA_TERMINO_CURSO) values (70, 7, 'ZULMIRA PRADO', 'Finalizada', 5, "
                           "'INGLÊS COMPLETO', '2024-02-05', '2025-07-31')"_s);
        // The counterpart, not finished, used for the refusals. It has no dates, and its student
        // has no CPF or RG.
        TestDatabase::exec(u"insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA, ID_PACOTE, PACOTE) "
                           "values (80, 8, 'OTAVIO REIS', 'Trancada', 5, 'INGLÊS COMPLETO')"_s);
        // Two modules for enrolment 70, so that joining their names can be tested. Their order in
        // the text follows the order of these two rows.
        TestDatabase::exec(u"insert into MATRICULA_MODULO (ID, ID_ALUNO, ID_MATRICULA, MODULO) "
                           "values (701, 7, 70, 'BÁSICO')"_s);
        TestDatabase::exec(u"insert into MATRICULA_MODULO (ID, ID_ALUNO, ID_MATRICULA, MODULO) "
                           "values (702, 7, 70, 'AVANÇADO')"_s);
        // Opened last, so the window first reads the database with all the rows above already in
        // it.
        abrir();
    }
    void cleanup()
    {
        // The window goes first, while the program folder it was opened with still exists.
        w.reset();
        programa.reset();
    }

    // A request typed through the lookup, saved, listed and issued; each
    // step with its log line.
    void solicitarEmitir()
    {
        ScriptedDialogs d;
        RecordingShell shell;
        QCOMPARE(w->windowTitle(), u"Certificados"_s);
        QCOMPARE(w->sbNovo->text(), u"Solicitar certificado"_s);
        solicitar(u"zulmira"_s);
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(u'|')));
        QCOMPARE(w->edtDataPedido->date(), QDate::currentDate());
        QCOMPARE(w->edtNome->text(), u"ZULMIRA PRADO"_s);
        QCOMPARE(w->edtCodigoAluno->text(), u"7"_s);
        QCOMPARE(w->edtMatricula->text(), u"70"_s);
        QCOMPARE(w->edtPacote->text(), u"INGLÊS COMPLETO"_s);
        QCOMPARE(w->edtCargaHoraria->text(), u"120,5"_s);
        QCOMPARE(w->edtDuracao->text(), u"18"_s);
        // Each module name comes with its separator in front, so the text begins with a comma. In
        // the document it follows the course name directly: “INGLÊS COMPLETO”, BÁSICO, AVANÇADO.
        QCOMPARE(w->edtModulo->text(), u", BÁSICO, AVANÇADO"_s);
        QCOMPARE(w->edtDataInicio->date(), QDate(2024, 2, 5));
        QCOMPARE(w->edtDataTermino->date(), QDate(2025, 7, 31));
        // The book is the one field typed by hand; the lookup or the new row supplied the rest of
        // what is saved.
        QTest::keyClicks(w->edtLivro, u"3"_s);
        clicar(w->sbSalvar);
        QCOMPARE(d.texts(), QStringList{u"Operação realizada com sucesso!!!"_s});
        // The dates are checked in the condition, which avoids depending on how a date is printed.
        // A wrong date returns no row, and the comparison fails.
        QCOMPARE(
            linhas(u"select ID_ALUNO, ID_MATRICULA, NOME, PACOTE, CARGA_HORARIA, LIVRO, ENTREGUE from CERTIFICADOS "
                   "where DATA_INICIO = '2024-02-05' and DATA_TERMINO = '2025-07-31' and DATA_ENTREGA is null"_s),
            QStringList{u"7|70|ZULMIRA PRADO|INGLÊS COMPLETO|120,5|3|Nao"_s});
        QCOMPARE(w->DataSource1->rowCount(), 1);
        QVERIFY(!w->edtNumeroCertificado->text().isEmpty());
        // Collects the headings of the visible columns, so a hidden column neither counts in the
        // order nor appears among the titles.
        QStringList titulos;
        for (int c = 0; c < w->DataSource1->columnCount(); ++c)
            if (!w->DBGrid2->isColumnHidden(c))
                titulos << w->DataSource1->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos.mid(0, 4), (QStringList{u"Código"_s, u"Cód. Aluno"_s, u"Matrícula"_s, u"Nome"_s}));
        QVERIFY(!titulos.contains(u"NOME_FUNCIONARIO"_s));

        // searched by name however typed
        w->cbPesquisar->setCurrentText(u"Nome"_s);
        // Typed in lower case and in part, while the stored name is in upper case.
        QTest::keyClicks(w->SearchBox2, u"zul"_s);
        QTest::keyClick(w->SearchBox2, Qt::Key_Return);
        QCOMPARE(w->DataSource1->rowCount(), 1);

        d.clear();
        clicar(w->sbEmitir);
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(u'|')));
        const int id = linhas(u"select ID from CERTIFICADOS"_s).value(0).toInt();
        // The copy is named after the request's own ID. The exact list also shows that the program
        // was asked to open one file, once.
        QCOMPARE(shell.opened,
            QStringList{AppPaths::file(u"Certificados/Certificado "_s + QString::number(id) + u".docx"_s)});
        QCOMPARE(eventos(),
            (QStringList{u"Nova solicitação de certificado"_s,
                u"Salvou / Editou os dados de pedido do certificado da Matrícula: 70 ZULMIRA PRADO"_s,
                u"Emitiu o certificado da Matrícula: 70 ZULMIRA PRADO"_s}));
        // Skipped after everything else has been checked, so without the converter just the
        // wording of the document goes untested.
        if (!TextoDocx::disponivel())
            QSKIP("LibreOffice (scripts/packages) is not installed");
        // Runs of spaces and line breaks become one space, so the sentences can be compared
        // wherever the document wraps them.
        const QString texto = TextoDocx::ler({shell.opened.value(0)}).value(0).simplified();
        QVERIFY2(texto.contains(u"ZULMIRA PRADO, RG 12.345.678, CPF 123.456.789-00"_s), qPrintable(texto));
        QVERIFY2(
            texto.contains(
                u"concluiu o curso “INGLÊS COMPLETO”, BÁSICO, AVANÇADO, com carga horária de 120,5 horas e duração de "
                u"18 meses,"_s),
            qPrintable(texto));
        QVERIFY2(texto.contains(u"de 05/02/2024 a 31/07/2025"_s), qPrintable(texto));
        // A tag left unfilled in the template would still show its opening bracket.
        QVERIFY2(!texto.contains(u'<'), qPrintable(texto));
    }

    // Each refusal names its field, keeps the request being typed and
    // writes nothing.
    void recusas_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        // Each row starts from a request the lookup has filled completely and spoils one field, so
        // the message can come from that field alone.
        QTest::newRow("no student code") << "edtCodigoAluno"
                                         << "" << u"ERRO! Informe o código do aluno"_s;
        QTest::newRow("code abc") << "edtCodigoAluno"
                                  << "abc" << u"ERRO! Informe um valor valido para o campo Código do aluno"_s;
        QTest::newRow("no enrolment") << "edtMatricula"
                                      << "" << u"ERRO! Informe a Matrícula do aluno"_s;
        QTest::newRow("enrolment 7x") << "edtMatricula"
                                      << "7x" << u"ERRO! Informe um valor valido para o campo de Matrícula"_s;
        QTest::newRow("no name") << "edtNome"
                                 << "" << u"ERRO! Informe o nome do aluno"_s;
        // Just the digits are typed, and the field reads them as 31/02/2025, a day that does not
        // exist.
        QTest::newRow("31/02/2025") << "edtDataInicio"
                                    << "31022025" << u"ERRO! Informe uma data de inicio valida"_s;
        QTest::newRow("no end") << "edtDataTermino"
                                << "" << u"ERRO! Informe um data de termino valida"_s;
        QTest::newRow("no request date") << "edtDataPedido"
                                         << "" << u"ERRO! Informe uma data valida para a Data do pedido"_s;
        QTest::newRow("25:00:00") << "edtHoraPedido"
                                  << "250000" << u"ERRO! Informe um valor valido para o campo Horário do pedido"_s;
        // This date may stay empty: solicitarEmitir saves without typing it. What is refused is a
        // date that is filled in and wrong.
        QTest::newRow("collected 31/02") << "edtDataRetirada"
                                         << "31022025"
                                         << u"ERRO! Informe uma data valida para o campo Data da retirada"_s;
    }
    void recusas()
    {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        ScriptedDialogs d;
        solicitar(u"zulmira"_s);
        // The field is found by the object name given in the row, so renaming a field in the form
        // breaks its rows here.
        auto *e = TestSupport::filho<QLineEdit>(w, campo.toLatin1().constData());
        // The lookup has already filled most of these fields, so the old text is removed before
        // typing. For the empty rows the removal is the whole change.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
        clicar(w->sbSalvar);
        QCOMPARE(d.texts(), QStringList{mensagem});
        QVERIFY(w->sbSalvar->isEnabled());
        QCOMPARE(pedidos(), 0);
        QCOMPARE(eventos(), QStringList{u"Nova solicitação de certificado"_s});
    }

    // The lookup refuses an enrolment not exactly "Finalizada" and gives
    // up the row being typed.
    void naoFinalizada_data()
    {
        QTest::addColumn<QString>("situacao");
        // The last value differs from the accepted one in its first letter alone, so a comparison
        // that ignored case would let it through and fail the test.
        for (const char *s : {"Trancada", "Cancelada", "ATIVA", "finalizada"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void naoFinalizada()
    {
        QFETCH(QString, situacao);
        // Changed after the window was opened, so the lookup has to read the status from the
        // database at the moment of the search.
        TestDatabase::exec(u"update MATRICULA set SITAUCAO_MATRICULA = '%1' where ID = 80"_s.arg(situacao));
        ScriptedDialogs d;
        solicitar(u"otavio"_s);
        QCOMPARE(d.texts(), QStringList{u"ATENÇÃO! Esta matrícula não foi finalizada"_s});
        // "Novo" enabled and "Salvar" disabled mean the window has left editing: the row begun for
        // this student is gone.
        QVERIFY(w->sbNovo->isEnabled() && !w->sbSalvar->isEnabled());
        QCOMPARE(w->DataSource1->rowCount(), 0);
        QCOMPARE(pedidos(), 0);
    }

    // The lookup refuses an enrolment already requested, whatever its
    // status, and gives up the row being typed.
    void recusasDaBusca()
    {
        ScriptedDialogs d;
        // another desk requested ZULMIRA's certificate meanwhile
        TestDatabase::exec(u"insert into CERTIFICADOS (ID, ID_ALUNO, ID_MATRICULA, NOME) "
                           "values (50, 7, 70, 'ZULMIRA PRADO')"_s);
        solicitar(u"zulmira"_s);
        QCOMPARE(d.texts(), QStringList{u"ERRO! Este aluno já solicitou o certificado"_s});
        QVERIFY(w->sbNovo->isEnabled() && !w->sbSalvar->isEnabled());
        // The one request is the other desk's; the refused attempt added none.
        QCOMPARE(pedidos(), 1);
    }

    // Two desks type a request for one enrolment: the second to save reads
    // why and keeps its row; one request stays.
    void duasEstacoes()
    {
        ScriptedDialogs d;
        solicitar(u"zulmira"_s);
        // The other desk writes after the lookup has accepted the enrolment, so the lookup's own
        // check can no longer catch it. The refusal has to come from the save.
        OutraEstacao outra;
        outra.executar(u"insert into CERTIFICADOS (ID, ID_ALUNO, ID_MATRICULA, NOME) "
                       "values (50, 7, 70, 'ZULMIRA PRADO')"_s);
        clicar(w->sbSalvar);
        QCOMPARE(d.shown.size(), 1);
        // The start of the message is compared; the reason that follows it is left open.
        QVERIFY2(
            d.lastText().startsWith(u"ERRO! Não foi possível salvar as informações. "_s), qPrintable(d.lastText()));
        // Still editing, so what the user typed is not lost. This differs from a refusal by the
        // lookup, which drops the row.
        QVERIFY(w->sbSalvar->isEnabled());
        QCOMPARE(pedidos(), 1);
        QCOMPARE(eventos(), QStringList{u"Nova solicitação de certificado"_s});
    }

    // An issue that cannot be written, or without its template, names the
    // file, opens nothing and logs nothing.
    void emitirSemGravar()
    {
        ScriptedDialogs d;
        RecordingShell shell;
        solicitar(u"zulmira"_s);
        clicar(w->sbSalvar);
        const int id = linhas(u"select ID from CERTIFICADOS"_s).value(0).toInt();
        {
            // a file stands where the folder of certificates should be
            QFile bloqueio(AppPaths::file(u"Certificados"_s));
            // Opening for writing creates an empty file under the folder's name, so no folder can
            // be made there. The block around it closes the file before the issue is tried.
            QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        }
        d.clear();
        clicar(w->sbEmitir);
        QCOMPARE(d.shown.size(), 1);
        const QString copia = AppPaths::file(u"Certificados/Certificado "_s + QString::number(id) + u".docx"_s);
        // The path is compared with the system's own separators, as the message shows it to the
        // user.
        QVERIFY2(d.lastText().startsWith(u"ERRO! "_s) && d.lastText().contains(QDir::toNativeSeparators(copia)),
            qPrintable(d.lastText()));

        // The obstacle is taken away first, so the next failure can come from the missing template
        // alone.
        QVERIFY(QFile::remove(AppPaths::file(u"Certificados"_s)));
        // Removing a link leaves what it points to untouched, so the templates are still there for
        // the next test.
        QVERIFY(QFile::remove(AppPaths::file(u"Modelo certificado"_s))); // the link to the templates
        d.clear();
        clicar(w->sbEmitir);
        QCOMPARE(d.texts(),
            QStringList{u"Arquivo não encontrato:"_s
                + QDir::toNativeSeparators(AppPaths::file(u"Modelo certificado/Certificado.docx"_s))});
        // With the template missing, not even the folder for the copies is created.
        QVERIFY(!QFileInfo::exists(AppPaths::file(u"Certificados"_s)));
        QVERIFY(shell.opened.isEmpty());
        QCOMPARE(eventos(),
            (QStringList{u"Nova solicitação de certificado"_s,
                u"Salvou / Editou os dados de pedido do certificado da Matrícula: 70 ZULMIRA PRADO"_s}));
    }

    // Editar and Excluir with their log lines; "Não" to the question keeps
    // the request.
    void editarExcluir()
    {
        ScriptedDialogs d;
        solicitar(u"zulmira"_s);
        clicar(w->sbSalvar);
        // The row is selected again before each edit or delete, so the button acts on a known
        // request whatever the save did to the grid.
        QVERIFY(CursosTeste::selecionar(*w, u"Nome"_s, u"ZULMIRA PRADO"_s));
        clicar(w->sbEditar);
        QTest::keyClicks(w->edtFolha, u"12"_s);
        clicar(w->sbSalvar);
        QCOMPARE(linhas(u"select FOLHA from CERTIFICADOS"_s), QStringList{u"12"_s});

        QVERIFY(CursosTeste::selecionar(*w, u"Nome"_s, u"ZULMIRA PRADO"_s));
        d.clear();
        // The answer is queued before the click, because the question comes up while the click is
        // being handled.
        d.answers.enqueue(false);
        clicar(w->sbExcluir);
        QCOMPARE(d.shown.size(), 1);
        QCOMPARE(pedidos(), 1);
        QVERIFY(CursosTeste::selecionar(*w, u"Nome"_s, u"ZULMIRA PRADO"_s));
        d.answers.enqueue(true);
        clicar(w->sbExcluir);
        QCOMPARE(pedidos(), 0);
        // Four of the five lines come from requesting, saving, editing and saving again. There is
        // a single line for the deletion: the attempt answered with "Não" left none.
        QCOMPARE(eventos(),
            (QStringList{u"Nova solicitação de certificado"_s,
                u"Salvou / Editou os dados de pedido do certificado da Matrícula: 70 ZULMIRA PRADO"_s,
                u"Iniciou o processode de edição dos dados de pedido do certificado da Matrícula: 70 ZULMIRA PRADO"_s,
                u"Salvou / Editou os dados de pedido do certificado da Matrícula: 70 ZULMIRA PRADO"_s,
                u"Excluiu o pedido do certificado da Matrícula: 70 ZULMIRA PRADO"_s}));
    }
};

BRV_TEST_MAIN(TestFormCertificados)
#include "tst_form_certificados.moc"
