// The company data window: one row, its messages, phones, logo and print.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Errors.h"
#include "Form.Cadastro.Empresa.h"
#include "GridModel.h"
#include "Relatorio.h"
#include "TestSupport.h"
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
// Reads the first value of the query as a number; a null comes out as 0.
int contar(const QString &sql) { return SqlDataSet::scalar(sql).toInt(); }

// Fills enough for a save to be accepted. The CNPJ has correct check digits: the first weighted
// sum is 102, which leaves 3 when divided by 11, giving 8; the second is 120, which leaves 10,
// giving 1. The opening date and the phones are not touched, so tests set those themselves.
void preencher(TFormCadastroEmpresa &j, const QString &nome, const QString &numero)
{
    j.edtNomeFantasia->setText(nome);
    j.edtNumero->setText(numero);
    j.edtCNPJ->setText(QStringLiteral("11.222.333/0001-81"));
    j.edtCidade->setText(QStringLiteral("SÃO PAULO"));
}

// The colour goes into the file name, red giving logo-ff0000.png, so two colours in one folder
// make two files.
QString pngTemporario(const QTemporaryDir &dir, QColor cor)
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(cor);
    const QString caminho = dir.filePath(QStringLiteral("logo-%1.png").arg(cor.name().mid(1)));
    img.save(caminho);
    return caminho;
}
} // namespace

// Each test starts from a fresh database and drives its own window mostly by keys: F2 inserts, F3
// saves, F4 edits and F5 deletes. Results are read from the recorded dialogs and straight from the
// DADOS_EMPRESA table, not only from the window.
class TestEmpresa : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function, so a row saved by one test is not there to make the next
    // one's insertion refused.
    void init() { TestDatabase::fresh(); }

    void oneCompanyOnly()
    {
        ScriptedDialogs dialogs;
        TFormCadastroEmpresa janela;
        janela.show();
        janela.activateWindow();
        // Key presses and focus checks depend on the window being active, so nothing is typed
        // before that.
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QVERIFY(!janela.sbNovo->isVisible());
        QVERIFY(!janela.cbPesquisar->isVisible());

        QTest::keyClick(&janela, Qt::Key_F2);
        QVERIFY(janela.edtNomeFantasia->hasFocus() || !janela.edtNomeFantasia->isReadOnly());
        preencher(janela, QStringLiteral("ESCOLA A"), QStringLiteral("10"));
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.lastText(), QStringLiteral("As informações da empresa foram atualizadas com sucesso!!!"));
        QCOMPARE(contar(QStringLiteral("select count(*) from DADOS_EMPRESA")), 1);

        // A second company is refused, and nothing else happens.
        dialogs.clear();
        QTest::keyClick(&janela, Qt::Key_F2);
        // The whole list is compared, not just the last text, so a second box after the refusal
        // would fail. This relies on the dialogs having been cleared after the earlier save.
        QCOMPARE(dialogs.texts(),
            QStringList{QStringLiteral("Não é possível ter mais de uma empresa Cadastrada no sistema")});
        QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Warning);
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsConsultar);

        // Deleted with F5 (after a click on the row), F2 inserts again.
        dialogs.answers << true;
        // The point (5, 5) lies in the top left cell, which is the only company's row.
        QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(&janela, Qt::Key_F5);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Regitro deletado com sucesso!!!"));
        QCOMPARE(contar(QStringLiteral("select count(*) from DADOS_EMPRESA")), 0);
        // The table is empty again, so the insertion page opens: the limit follows the rows stored
        // at that moment, not whether a company was ever saved.
        QTest::keyClick(&janela, Qt::Key_F2);
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCadastro);
    }

    void refusalsAndWhatIsStored()
    {
        ScriptedDialogs dialogs;
        TFormCadastroEmpresa janela;
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTest::keyClick(&janela, Qt::Key_F2);

        // Saving the untouched form asks for the name. With the name given, the next F3 asks for
        // the number, so the checks run in that order and report one problem at a time.
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Você deve informar o Nome fantasia"));
        janela.edtNomeFantasia->setText(QStringLiteral("ESCOLA B"));
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.lastText(), QStringLiteral("ERRO! Informe um número valido"));
        QCOMPARE(janela.PageControl1->currentWidget(), janela.tsCadastro); // still inserting

        // A partly typed date, or one that does not exist, is refused with a
        // box that says so.
        janela.edtNumero->setText(QStringLiteral("7"));
        // The first value stops in the middle of the month; the second is complete, but February
        // has no day 31. Both must give the same message.
        for (const QString &data : {QStringLiteral("12/0"), QStringLiteral("31/02/2015")}) {
            janela.edtDataAbertura->setText(data);
            dialogs.clear();
            QTest::keyClick(&janela, Qt::Key_F3);
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe uma data de abertura válida.")});
            QCOMPARE(dialogs.shown.first().kind, Dialogs::Kind::Error);
            // The focus goes back to the box at fault, so the user can correct the date at once.
            QVERIFY(janela.edtDataAbertura->hasFocus());
        }
        // Counted after the four refusals, to show that none of them left a row behind.
        QCOMPARE(contar(QStringLiteral("select count(*) from DADOS_EMPRESA")), 0);

        // An invalid CNPJ is flagged in red but saved.
        janela.edtDataAbertura->clear();
        // For twelve ones the weighted sum is 58, which leaves 3 when divided by 11, so the first
        // check digit would have to be 8, not 1.
        janela.edtCNPJ->setText(QStringLiteral("11.111.111/1111-11"));
        // Focus enters the CNPJ box and leaves it again because the label is expected to change
        // once the user moves on.
        janela.edtCNPJ->setFocus();
        janela.edtNumero->setFocus();
        QCOMPARE(janela.Label4->text(), QStringLiteral("CNPJ invalido"));
        QVERIFY(janela.Label4->styleSheet().contains(QStringLiteral("red")));
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.lastText(), QStringLiteral("As informações da empresa foram atualizadas com sucesso!!!"));
        // A phone left blank is stored as its mask with spaces, not as null, so queries for
        // missing phones must allow for it. The mobile mask has one more space before the dash.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select TELEFONE from DADOS_EMPRESA")).toString(),
            QStringLiteral("(  )    -    "));
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select CELULAR from DADOS_EMPRESA")).toString(),
            QStringLiteral("(  )     -    "));
        // On a new row an empty date is stored as null. Editing behaves differently, as the logo
        // test shows.
        QVERIFY(SqlDataSet::scalar(QStringLiteral("select DATA_ABERTURA from DADOS_EMPRESA")).isNull());
        // toString gives an empty text for a null as well, so this accepts either in the column.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select RESPONSAVEL from DADOS_EMPRESA")).toString(), QString());
    }

    void alphanumericCnpjTypedInLowerCase()
    {
        ScriptedDialogs dialogs;
        TFormCadastroEmpresa janela;
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTest::keyClick(&janela, Qt::Key_F2);
        preencher(janela, QStringLiteral("ESCOLA NOVA"), QStringLiteral("3"));
        janela.edtCNPJ->clear();
        janela.edtCNPJ->setFocus();
        // Typed key by key rather than set, so that the box handles each character as it does for
        // a user and turns the letters into capitals.
        QTest::keyClicks(janela.edtCNPJ, QStringLiteral("12.abc.345/01de-35"));
        QCOMPARE(janela.edtCNPJ->text(), QStringLiteral("12.ABC.345/01DE-35"));
        janela.edtNumero->setFocus();
        // The label keeps its plain text, so the number was accepted. Letters count as their
        // character code less 48, A being 17: the sums 459 and 424 leave 8 and 6 when divided by
        // 11, giving the digits 3 and 5.
        QCOMPARE(janela.Label4->text(), QStringLiteral("CNPJ"));
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select CNPJ from DADOS_EMPRESA")).toString(),
            QStringLiteral("12.ABC.345/01DE-35"));

        // A letter where a check digit goes is flagged.
        QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(&janela, Qt::Key_F4);
        janela.edtCNPJ->setFocus();
        janela.edtCNPJ->setText(QStringLiteral("12.ABC.345/01DE-3A"));
        janela.edtNumero->setFocus();
        QCOMPARE(janela.Label4->text(), QStringLiteral("CNPJ invalido"));
    }

    void logoKeptUnlessReplacedAndDateOnlyWhenGiven()
    {
        ScriptedDialogs dialogs;
        QTemporaryDir dir;
        TFormCadastroEmpresa janela;
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTest::keyClick(&janela, Qt::Key_F2);
        preencher(janela, QStringLiteral("ESCOLA C"), QStringLiteral("1"));
        // Day first: this is 2 March, as the QDate compared below confirms.
        janela.edtDataAbertura->setText(QStringLiteral("02/03/2015"));
        // The picture is only loaded into the window here; it is read back from the table after F3
        // has saved the row.
        janela.carregarLogo(pngTemporario(dir, Qt::red));
        QTest::keyClick(&janela, Qt::Key_F3);
        const QByteArray logo = SqlDataSet::scalar(QStringLiteral("select LOGO from DADOS_EMPRESA")).toByteArray();
        // The file given was a PNG, so these two opening bytes of a JPEG show that the picture was
        // converted before being stored.
        QVERIFY(logo.startsWith("\xFF\xD8")); // stored as JPEG

        // Only the phone changes: the logo stays; an emptied date stays as stored.
        QTest::mouseClick(janela.DBGrid2->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(&janela, Qt::Key_F4);
        janela.edtTelefone->setText(QStringLiteral("1133334444"));
        janela.edtDataAbertura->clear();
        QTest::keyClick(&janela, Qt::Key_F3);
        // Compared byte for byte: encoding the picture again on each save could change the bytes
        // and fail here.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select LOGO from DADOS_EMPRESA")).toByteArray(), logo);
        // Clearing the box while editing does not erase the stored date, whereas on a new row it
        // gives null.
        QCOMPARE(
            SqlDataSet::scalar(QStringLiteral("select DATA_ABERTURA from DADOS_EMPRESA")).toDate(), QDate(2015, 3, 2));
        // Ten bare digits are stored with the mask applied: 11, then 3333, then 4444.
        QCOMPARE(SqlDataSet::scalar(QStringLiteral("select TELEFONE from DADOS_EMPRESA")).toString(),
            QStringLiteral("(11)3333-4444"));

        // A new picture replaces it.
        QTest::keyClick(&janela, Qt::Key_F4);
        janela.carregarLogo(pngTemporario(dir, Qt::blue));
        QTest::keyClick(&janela, Qt::Key_F3);
        QVERIFY(SqlDataSet::scalar(QStringLiteral("select LOGO from DADOS_EMPRESA")).toByteArray() != logo);

        // A file that is no picture is refused and the pending logo stays empty.
        QFile lixo(dir.filePath(QStringLiteral("nada.jpg")));
        // The name ends in .jpg but the content is text, so the refusal has to come from reading
        // the file, not from its extension. It is closed before loading so that the text is on
        // disk.
        QVERIFY(lixo.open(QIODevice::WriteOnly));
        lixo.write("not a picture");
        lixo.close();
        QVERIFY_THROWS_EXCEPTION(Exception, janela.carregarLogo(lixo.fileName()));
    }

    void printsTheCompanySheet()
    {
        TestProgramDir programa;
        // Inserted before the window is created, so that the row is already there when the window
        // reads its data.
        SqlDataSet::execute(
            QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ, NUMERO, CIDADE, DATA_ABERTURA) "
                           "values (1, 'ESCOLA IMPRESSA', '11.222.333/0001-81', 42, 'CAMPINAS', '2015-02-02')"));
        ScriptedDialogs dialogs;
        TFormCadastroEmpresa janela;
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("empresa.pdf"));
        Relatorio relatorio(QStringLiteral("empresa"));
        // The report is bound to the window's own data set, so the sheet prints the row the window
        // holds.
        relatorio.vincular(QStringLiteral("frxDB_Empresa"), &janela.DataSource1->dataSet()[0]);
        relatorio.exportarPdf(pdf);
        const QString texto = TestSupport::textoPdf(pdf);
        // The date was inserted as 2015-02-02 and must be printed as 02/02/2015. On a failure the
        // message shows the missing text with everything read from the PDF.
        for (const QString &esperado : {QStringLiteral("Dados da empresa"), QStringLiteral("ESCOLA IMPRESSA"),
                 QStringLiteral("11.222.333/0001-81"), QStringLiteral("02/02/2015"), QStringLiteral("CAMPINAS"),
                 QStringLiteral("Página 1 de 1")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral(" not in:\n") + texto));
    }
};

BRV_TEST_MAIN(TestEmpresa)
#include "tst_empresa.moc"
