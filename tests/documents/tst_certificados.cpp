// Certificate requests on a real database: the values as stored (number,
// collection, "Entregue"), the module text, the one request per enrolment,
// and the issue: one .docx per request with the row's data, opened through
// the desktop's program (recorded here), asked before it is replaced.
#include "Aplicacao.h"
#include "AppPaths.h"
#include "Classe.Entity.Certificado.h"
#include "DataSet.h"
#include "Database.h"
#include "Errors.h"
#include "Sessao.h"
#include "TestSupport.h"
#include "TextoDocx.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads the row again through its own data set, so the checks see what the database holds and not
// what the entity keeps in memory. Only the columns named in the loop are in the result: looking
// up another one gives an invalid QVariant, whose isNull() is true, so add a column here before
// testing it for null.
QVariantHash linha(int id)
{
    SqlDataSet ds;
    ds.setSQL(u"select * from CERTIFICADOS where ID = :id"_s);
    ds.setParam(u"id"_s, id);
    ds.open();
    QVariantHash h;
    for (const QString &c : {u"NUMERO_CERTIFICADO"_s, u"DATA_ENTREGA"_s, u"HORA_ENTREGA"_s, u"ENTREGUE"_s,
             u"DATA_INICIO"_s, u"NOME"_s, u"ID_FUNCIONARIO"_s, u"NOME_FUNCIONARIO"_s})
        h.insert(c, ds.fieldByName(c).value());
    return h;
}

// Takes the highest ID as the newest request, so call it right after pedir() and before another
// insert. With no rows max(ID) is null and the result is 0.
int ultimo() { return SqlDataSet::scalar(u"select max(ID) from CERTIFICADOS"_s).toInt(); }

// A request for the enrolment, as the window's Salvar sends it.
void pedir(iCertificados &c, int matricula, const QString &nome, const QDate &entrega = {}, const QTime &hora = {},
    const QString &entregue = {})
{
    // Left at their defaults, entrega, hora and entregue describe a certificate not yet collected;
    // gravar() then expects two null columns and "Nao" in the row.
    c.inserir();
    // Despite their prefix, these calls set a value and return the entity, which is what lets the
    // chain end in gravar(). A refused save throws from that last call and leaves the insert
    // pending, so the caller has to call cancelar() before going on.
    c.getID_ALUNO(1)
        .getID_MATRICULA(matricula)
        .getNOME(nome)
        .getRG(u"12.345"_s)
        .getCPF(u"123.456.789-00"_s)
        .getPACOTE(u"INGLÊS"_s)
        .getMODULO(c.retornarModulos(matricula))
        .getCARGA_HORARIA(u"120"_s)
        .getDURACAO(u"12"_s)
        .getDATA_INICIO(QDate(2025, 2, 3))
        .getDATA_TERMINO(QDate(2025, 12, 5))
        .getDATA_PEDIDO(QDate(2026, 1, 10))
        .getHORA_PEDIDO(QTime(9, 30))
        .getDATA_ENTREGA(entrega)
        .getHORA_ENTREGA(hora)
        .getLIVRO(u"1"_s)
        .getFOLHA(u"2"_s)
        .getREGISTRO(u"3"_s)
        .getENTREGUE(entregue)
        .getOBS(u""_s)
        .gravar();
}

// Braces, upper-case hexadecimal digits and groups of 8-4-4-4-12; the anchors refuse text before
// or after, and lower-case letters fail too.
const QRegularExpression kGuid(u"^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"_s);

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so no test sees
// rows or files left by another. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestCertificados : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgramDir> programa;
    // The lowest finished enrolment, looked up again by init() for each test.
    int matricula = 0;

private slots:
    void init()
    {
        // The database has to be renewed before the enrolment is looked up, since the ID is read
        // from it.
        TestDatabase::fresh(true);
        // This user number is the one gravar() later finds in ID_FUNCIONARIO.
        Sessao::entrar(1, u"ADMIN"_s);
        programa = std::make_unique<TestProgramDir>();
        matricula =
            SqlDataSet::scalar(u"select min(ID) from MATRICULA where SITAUCAO_MATRICULA = 'Finalizada'"_s).toInt();
        // With no finished enrolment min(ID) is null and toInt() gives 0; failing here keeps the
        // test function from running on a meaningless ID.
        QVERIFY(matricula > 0);
    }
    // Releases the program folder before the next init(); make_unique there builds the new object
    // before the assignment would drop an old one, so without this the two would overlap.
    void cleanup() { programa.reset(); }

    void gravar()
    {
        ScriptedDialogs dialogos;
        auto c = TClasseEntityCertificado::New();
        QVERIFY(!c->verificarPedido(matricula));
        // The name goes in as lower case so that the "MARIA" read back shows the conversion on the
        // way to the table.
        pedir(*c, matricula, u"maria"_s);
        const int id = ultimo();
        QVariantHash h = linha(id);
        QVERIFY2(kGuid.match(h[u"NUMERO_CERTIFICADO"_s].toString()).hasMatch(),
            qPrintable(h[u"NUMERO_CERTIFICADO"_s].toString()));
        QVERIFY(h[u"DATA_ENTREGA"_s].isNull() && h[u"HORA_ENTREGA"_s].isNull());
        QCOMPARE(h[u"ENTREGUE"_s].toString(), u"Nao"_s);
        QCOMPARE(h[u"NOME"_s].toString(), u"MARIA"_s);
        QCOMPARE(h[u"ID_FUNCIONARIO"_s].toInt(), 1);
        QVERIFY(c->verificarPedido(matricula));
        QCOMPARE(dialogos.texts(), QStringList{u"Operação realizada com sucesso!!!"_s});

        // a second save: another number; a collection date without a time
        c->editar();
        c->getNOME(u"MARIA"_s).getDATA_ENTREGA(QDate(2026, 2, 1)).getHORA_ENTREGA(QTime()).getENTREGUE(u"Sim"_s);
        c->gravar();
        const QVariantHash h2 = linha(id);
        QVERIFY(kGuid.match(h2[u"NUMERO_CERTIFICADO"_s].toString()).hasMatch());
        // The number is not kept from the first save: each of these two saves gives the row its
        // own.
        QVERIFY(h2[u"NUMERO_CERTIFICADO"_s] != h[u"NUMERO_CERTIFICADO"_s]);
        QCOMPARE(h2[u"DATA_ENTREGA"_s].toDate(), QDate(2026, 2, 1));
        // QTime() is invalid and not equal to QTime(0, 0), so this shows that a date without a
        // time is stored with midnight, whereas the first save, with no date, left the time null.
        QCOMPARE(h2[u"HORA_ENTREGA"_s].toTime(), QTime(0, 0));
        QCOMPARE(h2[u"ENTREGUE"_s].toString(), u"Sim"_s);

        // a second request for the same enrolment: the database refuses it
        dialogos.clear();
        // The exception comes from the gravar() that ends pedir(), after the box has already told
        // the user. The insert is still open at that point, hence the cancelar() that follows.
        QVERIFY_THROWS_EXCEPTION(EAbort, pedir(*c, matricula, u"MARIA"_s));
        c->cancelar();
        QCOMPARE(
            SqlDataSet::scalar(u"select count(*) from CERTIFICADOS where ID_MATRICULA = :m"_s, {{u"m"_s, matricula}})
                .toInt(),
            1);
        // Only the fixed beginning is compared; the text after it is left open.
        QVERIFY(dialogos.lastText().startsWith(u"ERRO! Não foi possível salvar as informações. "_s));

        // a register entry longer than its column: the column's refusal
        dialogos.clear();
        c->editar();
        // 21 characters, one more than the column takes. The setter accepts them; the refusal
        // comes from gravar().
        c->getNOME(u"MARIA"_s).getLIVRO(QString(21, u'9'));
        QVERIFY_THROWS_EXCEPTION(EAbort, c->gravar());
        c->cancelar();
        QCOMPARE(dialogos.texts(),
            QStringList{u"ERRO! Não foi possível salvar as informações. ERRO! O campo Livro aceita no máximo 20 "
                        "caracteres."_s});
        // The refused save must leave the number as it was, although a successful one replaces it.
        QCOMPARE(linha(id)[u"NUMERO_CERTIFICADO"_s], h2[u"NUMERO_CERTIFICADO"_s]);
    }

    void recusas_data()
    {
        // campo selects the case in the switch of recusas(); mensagem is compared letter by
        // letter, so it has to match the program's wording exactly.
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("name") << 0 << u"ERRO! Informe o nome do aluno"_s;
        QTest::newRow("31/02/2025") << 1 << u"ERRO! Informe uma data de inicio valida"_s;
        QTest::newRow("end") << 2 << u"ERRO! Informe um data de termino valida"_s;
        QTest::newRow("request date") << 3 << u"ERRO! Informe uma data valida para a Data do pedido"_s;
        QTest::newRow("25:00:00") << 4 << u"ERRO! Informe um valor valido para o campo Horário do pedido"_s;
    }
    void recusas()
    {
        QFETCH(int, campo);
        QFETCH(QString, mensagem);
        // Neither inserir() nor gravar() is called: the refusals come from the setters themselves.
        auto c = TClasseEntityCertificado::New();
        try {
            switch (campo) {
            case 0:
                // Two spaces, not an empty string: a blank name counts as missing.
                c->getNOME(u"  "_s);
                break;
            case 1:
                // February has no 31st, so fromString() returns an invalid QDate, the same kind of
                // value as the QDate() of the next cases.
                c->getDATA_INICIO(QDate::fromString(u"31/02/2025"_s, u"dd/MM/yyyy"_s));
                break;
            case 2:
                c->getDATA_TERMINO(QDate());
                break;
            case 3:
                c->getDATA_PEDIDO(QDate());
                break;
            case 4:
                // Hour 25 does not parse, and the setter receives an invalid QTime.
                c->getHORA_PEDIDO(QTime::fromString(u"25:00:00"_s, u"HH:mm:ss"_s));
                break;
            }
            // Reached only when the setter did not throw.
            QFAIL("accepted");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), mensagem);
        }
    }

    void modulos()
    {
        auto c = TClasseEntityCertificado::New();
        // Clears the enrolment's own modules, so the result depends only on the three rows
        // inserted below, with IDs 990001 to 990003.
        TestDatabase::exec(u"delete from MATRICULA_MODULO where ID_MATRICULA = "_s + QString::number(matricula));
        QCOMPARE(c->retornarModulos(matricula), QString());
        int id = 990001;
        for (const QString &m : {u"A1"_s, u"B2"_s, u"C3"_s})
            TestDatabase::exec(
                u"insert into MATRICULA_MODULO (ID, ID_MATRICULA, MODULO) values (%1, %2, '%3')"_s.arg(id++)
                    .arg(matricula)
                    .arg(m));
        QCOMPARE(c->retornarModulos(matricula), u", A1, B2, C3"_s);
    }

    // Two requests give two files; issuing one again asks first.
    void emitir()
    {
        ScriptedDialogs dialogos;
        // The recorder is never handed to the entity; it has to exist before the first issue and
        // stay alive until the last check.
        RecordingShell shell;
        auto c = TClasseEntityCertificado::New();
        {
            // no template: its path, no file, nothing opened
            try {
                c->emitirCertificado(u"Outro.docx"_s);
                QFAIL("no error");
            } catch (const Exception &e) {
                QCOMPARE(e.message(),
                    u"Arquivo não encontrato:"_s
                        + QDir::toNativeSeparators(AppPaths::file(u"Modelo certificado/Outro.docx"_s)));
            }
            QVERIFY(shell.opened.isEmpty());
            // A missing template is noticed before the output folder is created.
            QVERIFY(!QFileInfo::exists(AppPaths::file(u"Certificados"_s)));
        }
        // An enrolment takes one request, so the second certificate needs another finished
        // enrolment, the next one above the first.
        const int outra = SqlDataSet::scalar(
            u"select min(ID) from MATRICULA where SITAUCAO_MATRICULA = 'Finalizada' and ID > :m"_s,
            {{u"m"_s,
                matricula}}).toInt();
        QVERIFY(outra > 0);
        // The ampersand is special in the XML inside a .docx; the text check further down expects
        // it back as a plain "&".
        pedir(*c, matricula, u"MARIA & CIA"_s);
        const int primeiro = ultimo();
        const QString numero = linha(primeiro)[u"NUMERO_CERTIFICADO"_s].toString();
        // No ID is passed: the entity issues its current request, so this file must be written
        // before the next pedir() moves on to another one.
        const QString arquivo1 = c->emitirCertificado(u"Certificado.docx"_s);
        pedir(*c, outra, u"JOSÉ"_s);
        const QString arquivo2 = c->emitirCertificado(u"Certificado.docx"_s);
        QCOMPARE(arquivo1, AppPaths::file(u"Certificados/Certificado "_s + QString::number(primeiro) + u".docx"_s));
        QCOMPARE(shell.opened, (QStringList{arquivo1, arquivo2}));
        QVERIFY(arquivo1 != arquivo2);

        dialogos.clear();
        // Queues a "no" for the question about replacing the file. The refusal ends in EAbort, and
        // the shell still counts two opened files.
        dialogos.answers.enqueue(false);
        QVERIFY_THROWS_EXCEPTION(EAbort, c->emitirCertificado(u"Certificado.docx"_s));
        QCOMPARE(dialogos.texts(), QStringList{u"ATENÇÃO! Este documento já foi gerado. Deseja substituí-lo?"_s});
        QCOMPARE(shell.opened.size(), 2);

        // The skip ends the test here, so the checks that need no reader stand above it.
        if (!TextoDocx::disponivel())
            QSKIP("LibreOffice (scripts/packages) is not installed");
        // simplified() turns line and paragraph breaks into single spaces, so a phrase is found
        // wherever the text wraps. If nothing was read, value(0) is an empty string and the checks
        // fail with a message.
        const QString texto = TextoDocx::ler({arquivo1}).value(0).simplified();
        QVERIFY2(texto.contains(u"Certificamos que MARIA & CIA, RG 12.345, CPF 123.456.789-00"_s), qPrintable(texto));
        QVERIFY2(texto.contains(u"de 03/02/2025 a 05/12/2025"_s), qPrintable(texto));
        // The module text starts with its own ", " and follows the package;
        // the months are a number: the words around the tags read as one
        // sentence.
        QVERIFY2(texto.contains(u"concluiu o curso “INGLÊS”"_s + c->retornarModulos(matricula)
                     + u", com carga horária de 120 horas e duração de 12 meses, de 03/02/2025"_s),
            qPrintable(texto));
        QVERIFY2(!texto.contains(u"( "_s) && !texto.contains(u" ,"_s) && !texto.contains(u"meses meses"_s),
            qPrintable(texto));
        QVERIFY2(texto.contains(u"Certificado número "_s + numero), qPrintable(texto));
        // A "<" still in the text would be a tag that was not filled in.
        QVERIFY2(!texto.contains(u'<'), qPrintable(texto));
    }

    // No program takes the .docx: the certificate is still written, and the
    // box says so, with its path (not that a word processor is missing); its
    // folder is opened, or, when even that fails, named in the box.
    void emitirSemProgramaParaODocumento_data()
    {
        QTest::addColumn<bool>("abrePasta");
        QTest::newRow("the folder opens") << true;
        QTest::newRow("not even the folder") << false;
    }
    void emitirSemProgramaParaODocumento()
    {
        QFETCH(bool, abrePasta);
        // Refuses each file and accepts a folder only while pastas is true, which separates the
        // two outcomes of the test.
        class SoPastas : public RecordingShell
        {
        public:
            bool pastas = true;
            bool open(const QString &f) override
            {
                // Recorded before the answer is known, so refused attempts are listed too: first
                // the document, then its folder.
                opened << f;
                return pastas && QFileInfo(f).isDir();
            }
        };
        ScriptedDialogs dialogos;
        SoPastas shell;
        shell.pastas = abrePasta;
        auto c = TClasseEntityCertificado::New();
        const QString arquivo = c->emitirCertificado(u"Certificado.docx"_s);
        QVERIFY(QFileInfo::exists(arquivo));
        const QString pasta = AppPaths::file(u"Certificados"_s);
        QCOMPARE(shell.opened, (QStringList{arquivo, pasta}));
        const QString fim = abrePasta ? u"A pasta do documento foi aberta."_s
                                      : u"Abra-o pela pasta "_s + QDir::toNativeSeparators(pasta) + u"."_s;
        // Comparing the whole list also shows that a single box appears, even when both attempts
        // to open fail.
        QCOMPARE(dialogos.texts(),
            QStringList{u"O documento foi salvo em "_s + QDir::toNativeSeparators(arquivo)
                + u"\n\nNenhum programa deste computador abriu o arquivo. "_s + fim});
    }

    // An issue with an empty list: the numeric tags "0", the texts empty,
    // the dates "30/12/1899".
    void emitirListaVazia()
    {
        ScriptedDialogs dialogos;
        RecordingShell shell;
        // Emptied before the entity is created, so it has no request to stand on when it issues.
        TestDatabase::exec(u"delete from CERTIFICADOS"_s);
        auto c = TClasseEntityCertificado::New();
        const QString arquivo = c->emitirCertificado(u"Certificado.docx"_s);
        // With no row the ID counts as 0, which also goes into the file name.
        QCOMPARE(arquivo, AppPaths::file(u"Certificados/Certificado 0.docx"_s));
        QCOMPARE(shell.opened, QStringList{arquivo});
        // The program folder is new for this test, so no earlier "Certificado 0.docx" exists and
        // no question is asked.
        QVERIFY(dialogos.shown.isEmpty());
        if (!TextoDocx::disponivel())
            QSKIP("LibreOffice (scripts/packages) is not installed");
        const QString texto = TextoDocx::ler({arquivo}).value(0).simplified();
        QVERIFY2(texto.contains(u"Certificamos que , RG , CPF , código 0, matrícula 0, concluiu o curso"_s),
            qPrintable(texto));
        QVERIFY2(texto.contains(u"de 30/12/1899 a 30/12/1899"_s), qPrintable(texto));
        QVERIFY2(texto.contains(u"Pedido 0 - Certificado número"_s), qPrintable(texto));
    }
};

// Q_OBJECT is used in a .cpp here, so the moc output has to be included below, after the full
// class definition.
BRV_TEST_MAIN(TestCertificados)
#include "tst_certificados.moc"
