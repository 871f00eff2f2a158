// The booklet message window driven as a user, and the payment booklet
// written to PDF with the datasets of both its callers.
#include "Aplicacao.h"
#include "Classe.Carne.Mensalidades.h"
#include "DataSet.h"
#include "Errors.h"
#include "Pix.Codigo.h"
#include "Form.Cadastro.Mensagem.Carne.h"
#include "TestSupport.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

QVariant valor(const QString &sql) { return SqlDataSet::scalar(sql); }

// Leaves exactly one settings row, however often a test calls it. The fine arrives as text with a
// decimal point ("10.50") and goes through Money, while the rate stays a double. Leaving out the
// last argument is how a test sets up a school without a PIX key.
void configurar(const QString &multa, double juros, const QString &pix = QString())
{
    // Without this delete a second call would add a row beside the first, and the tests that
    // change the settings halfway would no longer know which one is read.
    SqlDataSet::execute(QStringLiteral("delete from CONFIGURAR_MENSALIDADES"));
    SqlDataSet::execute(QStringLiteral("insert into CONFIGURAR_MENSALIDADES (ID, JUROS_ATRASO, MULTA_ATRASO, "
                                       "PIX_PAGAMENTO) select ID, :j, :m, :p from SP_GEN_CONFIGURAR_MENSALIDADES_"),
        {{QStringLiteral("j"), juros}, {QStringLiteral("m"), QVariant::fromValue(Money::fromString(multa))},
            {QStringLiteral("p"), pix}});
}

// One digit per button, in the order new, save, edit, delete, cancel, with 1 for enabled. "01001"
// is a pending row, with only save and cancel offered; "10000" leaves only new.
QString botoes(TFormModeloBaseCadastros &j)
{
    QString s;
    for (QPushButton *b : {j.sbNovo, j.sbSalvar, j.sbEditar, j.sbExcluir, j.sbCancelar})
        s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// The frame must fit inside the screen area left free for windows, title bar included, so the
// check waits until the window is really on screen. A failed QVERIFY returns from this helper
// only; the calling test goes on to its next line.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QVERIFY(janela.screen()->availableGeometry().contains(janela.frameGeometry()));
}

// Every barcode zbarimg reads on the PDF's first page, as "TYPE:data".
QStringList codigosLidos(const QString &pdf)
{
    // A prefix, not a file name: pdftoppm adds ".png" itself, and -singlefile keeps it from adding
    // a page number as well. For "carne.pdf" the image is "carne.pdf-p.png", the name given to
    // zbarimg below.
    const QString png = pdf + QStringLiteral("-p");
    QProcess::execute(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, png});
    QProcess p;
    // With -q the summary line is left out, so each output line is one decoded symbol.
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png + QStringLiteral(".png")});
    // The exit state is not looked at. A tool that fails or is missing gives no output, hence an
    // empty list, which cannot match the barcodes the test expects.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The narrow column breaks a long code over several lines, and the code has blanks of its own in
// the receiver's name. Text and expected code must both pass through here before they are
// compared.
QString semEspacos(QString texto) { return texto.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The first page's text in the slips' right-hand column (from 164 mm), where
// the QR and its code text go, without blanks or line breaks.
QString colunaPix(const QString &pdf)
{
    // At 72 dpi one pixel is one point, so the crop box is in points: 164 mm * 72 / 25.4 is about
    // 465, and 465 + 130 = 595 is the right edge of an A4 page, 842 points high. The final "-"
    // sends the text to standard output.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("72"),
                                             QStringLiteral("-x"), QStringLiteral("465"), QStringLiteral("-y"),
                                             QStringLiteral("0"), QStringLiteral("-W"), QStringLiteral("130"),
                                             QStringLiteral("-H"), QStringLiteral("842"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return semEspacos(QString::fromUtf8(p.readAllStandardOutput()));
}

} // namespace

// The first two tests work on the message window through keys and clicks, then compare the memo,
// the buttons, the dialogs and the table. The booklet tests fill the tables with SQL, hand open
// datasets to the exporter and read the finished PDF back with outside tools, as text and as
// barcodes.
class TestCarne : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so fixed ids
    // such as 7 and 801 can be inserted anew and no saved message carries over.
    void init() { TestDatabase::fresh(); }

    // "Novo" starts from the late charges as the settings stand: decimal
    // comma, no grouping, no trailing zeros.
    void defaultLine_data()
    {
        QTest::addColumn<QString>("multa");
        QTest::addColumn<double>("juros");
        QTest::addColumn<QString>("linha");
        QTest::newRow("2,00 e 1") << "2.00" << 1.0 << "Multa por atraso de R$2, Juros por atraso de 1%";
        QTest::newRow("10,50 e 2,5") << "10.50" << 2.5 << "Multa por atraso de R$10,5, Juros por atraso de 2,5%";
        // Large enough to show a thousands separator if one were added; the zero in "05" is not a
        // trailing one and has to stay.
        QTest::newRow("sem grupos") << "1234.05" << 0.25 << "Multa por atraso de R$1234,05, Juros por atraso de 0,25%";
        QTest::newRow("zeros") << "0" << 0.0 << "Multa por atraso de R$0, Juros por atraso de 0%";
    }
    void defaultLine()
    {
        QFETCH(QString, multa);
        QFETCH(double, juros);
        QFETCH(QString, linha);
        configurar(multa, juros);
        // Declared before the window so that it outlives it: locals are destroyed in reverse
        // order.
        ScriptedDialogs dialogs;
        TFormMensagemCarne janela;
        mostrar(janela);
        QTest::keyClick(&janela, Qt::Key_F2);
        QCOMPARE(janela.edtMensagem->toPlainText(), linha);
        QVERIFY(!janela.edtMensagem->isReadOnly());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // One message: a second "Novo" is refused; a No to the delete question
    // keeps the row and the window as they were; after a confirmed delete
    // "Novo" offers the line of the settings as they are then. A saved text
    // does not follow later settings.
    void oneMessage()
    {
        configurar(QStringLiteral("2"), 1);
        ScriptedDialogs dialogs;
        TFormMensagemCarne janela;
        mostrar(janela);
        QCOMPARE(janela.windowTitle(), QStringLiteral("Mensagem do carnê"));
        QVERIFY(!janela.SearchBox2->isVisible());
        QVERIFY(!janela.SpeedButton1->isVisible());
        QVERIFY(!janela.SpeedButton2->isVisible());
        QVERIFY(janela.edtCodigo->isReadOnly());

        // An empty memo is refused and the row stays pending.
        QTest::keyClick(&janela, Qt::Key_F2);
        // New has just filled the memo with the default line, so it must be emptied to reach the
        // refusal.
        janela.edtMensagem->clear();
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ERRO! Informe um valor para o campo mensagem")});
        // The pending row exists only in the window: the table is still empty, while save and
        // cancel stay enabled.
        QCOMPARE(valor(QStringLiteral("select count(*) from MENSAGEM_CARNE")).toInt(), 0);
        QCOMPARE(botoes(janela), QStringLiteral("01001"));

        // A paste longer than the column is cut at 255 characters.
        dialogs.clear();
        janela.edtMensagem->setPlainText(QString(300, QLatin1Char('x')));
        QCOMPARE(janela.edtMensagem->toPlainText().size(), 255);
        // No second New is needed: this text goes into the row left pending by the refused save,
        // and F3 now stores it.
        janela.edtMensagem->setPlainText(QStringLiteral("Pague até o vencimento"));
        QTest::keyClick(&janela, Qt::Key_F3);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(valor(QStringLiteral("select MENSAGEM from MENSAGEM_CARNE")).toString(),
            QStringLiteral("Pague até o vencimento"));

        dialogs.clear();
        QTest::mouseClick(janela.sbNovo, Qt::LeftButton);
        QCOMPARE(
            dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Não é possível ter mais de uma mesagem cadastrada")});
        QCOMPARE(valor(QStringLiteral("select count(*) from MENSAGEM_CARNE")).toInt(), 1);
        // The refusal has to come before an insert begins, otherwise the memo would show a fresh
        // default line instead of the saved text.
        QCOMPARE(janela.edtMensagem->toPlainText(), QStringLiteral("Pague até o vencimento"));

        // Later settings leave the saved text alone.
        configurar(QStringLiteral("5"), 3);
        QCOMPARE(valor(QStringLiteral("select MENSAGEM from MENSAGEM_CARNE")).toString(),
            QStringLiteral("Pague até o vencimento"));

        dialogs.clear();
        const QString rotulo = janela.lblOperacao->text();
        const QString antes = botoes(janela);
        // The answer is queued before the click, because the question is asked and answered while
        // mouseClick is still running.
        dialogs.answers << false;
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("Pergunta do sistema!"));
        QCOMPARE(valor(QStringLiteral("select count(*) from MENSAGEM_CARNE")).toInt(), 1);
        QCOMPARE(janela.lblOperacao->text(), rotulo);
        QCOMPARE(botoes(janela), antes);

        dialogs.clear();
        dialogs.answers << true;
        QTest::mouseClick(janela.sbExcluir, Qt::LeftButton);
        // The confirmed delete shows the question first and this notice after it, hence the last
        // text. The notice has "excluido" without the accent and the label below has it; both are
        // compared letter by letter.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Registro excluido com sucesso"));
        QCOMPARE(valor(QStringLiteral("select count(*) from MENSAGEM_CARNE")).toInt(), 0);
        QCOMPARE(janela.lblOperacao->text(), QStringLiteral("Operação > Registro excluído com sucesso"));
        QCOMPARE(botoes(janela), QStringLiteral("10000"));

        // The settings changed to 5 and 3 while this window was open, so the line proves that New
        // reads them at each press and not once at opening.
        QTest::keyClick(&janela, Qt::Key_F2);
        QCOMPARE(janela.edtMensagem->toPlainText(), QStringLiteral("Multa por atraso de R$5, Juros por atraso de 3%"));
    }

    // Every instalment, paid or not, with its values, "Parcela " and its id,
    // the message and the company; the renegotiation's four datasets (no
    // fee settings) and an empty message table print as well.
    void bookletPdf_data()
    {
        QTest::addColumn<bool>("comPix");
        QTest::addColumn<bool>("comMensagem");
        QTest::newRow("janela do aluno") << true << true;
        QTest::newRow("renegociação") << false << true;
        QTest::newRow("sem mensagem") << true << false;
    }
    void bookletPdf()
    {
        QFETCH(bool, comPix);
        QFETCH(bool, comMensagem);
        // The key is stored for all three rows, so in the renegotiation row only comPix tells the
        // exporter to do without PIX.
        configurar(QStringLiteral("2"), 1, QStringLiteral("financeiro@escola.com.br"));
        if (comMensagem)
            SqlDataSet::execute(QStringLiteral("insert into MENSAGEM_CARNE (ID, MENSAGEM) select ID, 'Evite juros, "
                                               "pague em dia' from SP_GEN_MENSAGEM_CARNE_ID"));
        SqlDataSet::execute(QStringLiteral(
            "insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ, TELEFONE, CELULAR, CIDADE) select ID, 'ESCOLA LUMEN', "
            "'12.345.678/0001-90', '(11) 3333-4444', '(11) 98888-7777', 'SÃO PAULO' from SP_GEN_DADOS_EMPRESA_ID"));
        // The enrolment says 'ANA' and the instalments 'ANA SOUZA'. The slip is expected to show
        // the longer name, so it must come from the instalments.
        SqlDataSet::execute(QStringLiteral(
            "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE) values (7, 3, 'ANA', 'INGLÊS KIDS')"));
        // The paid one of the pair; 802 is open. Both must be printed, with 150.5 shown as "R$
        // 150,50" and the ISO date as 10/03/2025.
        SqlDataSet::execute(QStringLiteral(
            "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
            "NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) values (801, 3, 'ANA SOUZA', 7, 2, 150.5, 1, '2025-03-10', "
            "'Sim')"));
        SqlDataSet::execute(QStringLiteral(
            "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
            "NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) values (802, 3, 'ANA SOUZA', 7, 2, 150.5, 2, '2025-04-10', "
            "'Nao')"));
        SqlDataSet parcelas, empresa, matricula;
        parcelas.setSQL(QStringLiteral("select * from MENSALIDADES where ID_MATRICULA = 7 order by ID"));
        empresa.setSQL(QStringLiteral("select * from DADOS_EMPRESA order by ID desc"));
        matricula.setSQL(QStringLiteral("select * from MATRICULA where ID = 7"));
        for (SqlDataSet *d : {&parcelas, &empresa, &matricula})
            d->open();

        TestProgramDir programa; // the templates beside the program
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("carne.pdf"));
        // Holds plain pointers to the local datasets, which must stay open and alive until the
        // export returns.
        DadosCarne dados;
        dados.parcelas = &parcelas;
        dados.empresa = &empresa;
        dados.matricula = &matricula;
        dados.comPix = comPix;
        TCarneMensalidades::New()->exportarPdf(pdf, dados);
        const QString texto = TestSupport::textoPdf(pdf);
        for (const char *esperado : {"Parcela 801", "Parcela 802", "ESCOLA LUMEN", "Aluno: ANA SOUZA", "Matricula: 7",
                 "QTDE.Parcelas: 2", "Parcela: 1", "Parcela: 2", "R$ 150,50", "Vencimento: 10/03/2025",
                 "Vencimento: 10/04/2025", "Curso / Pacote: INGLÊS KIDS", "Data de pagamento: ____/____/_______",
                 "(11) 98888-7777", "(11) 3333-4444"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        QCOMPARE(texto.contains(QStringLiteral("Evite juros, pague em dia")), comMensagem);
        QVERIFY(texto.contains(QStringLiteral("12.345.678/0001-90")));
        // The datasets stay where the caller left them.
        QCOMPARE(parcelas.recNo(), 1);
    }

    // Each open instalment's slip carries the QR of its own PIX payment
    // code with its value as due, and the same code as text under it; a
    // paid one carries none. Without a key, or for the renegotiation, no
    // PIX is printed; a key without the company's city is refused before
    // anything prints.
    void bookletPixPorParcela()
    {
        // A missing reader fails the test instead of skipping it, so the codes cannot go unchecked
        // unnoticed.
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QFAIL("zbarimg (Debian package zbar-tools) is needed to read the QR codes back");
        const QString chave = QStringLiteral("11.222.333/0001-81");
        configurar(QStringLiteral("2"), 1, chave);
        // The trade name is empty on purpose: the PIX code must then fall back on the company's
        // legal name.
        SqlDataSet::execute(QStringLiteral("insert into DADOS_EMPRESA (ID, NOME_FANTASIA, RAZAO_SOCIAL, CIDADE) select "
                                           "ID, '', 'Associação Educacional Conceição Ltda', 'Florianópolis' from "
                                           "SP_GEN_DADOS_EMPRESA_ID"));
        SqlDataSet::execute(QStringLiteral(
            "insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, PACOTE) values (7, 3, 'ANA', 'INGLÊS KIDS')"));
        // Open and due long ago: the booklet prints the value as due, not
        // what is owed today with interest and fine.
        const QList<std::tuple<int, const char *, const char *>> parcelas{
            {901, "0.01", "Nao"}, {902, "150.00", "Sim"}, {903, "1234.56", "Nao"}, {904, "150.00", "Nao"}};
        // One cent, a paid instalment, a value above a thousand, and an open twin of the paid one.
        // Number and due date are the same for all four, so the id is what tells the slips apart.
        for (const auto &[id, valorParcela, situacao] : parcelas)
            SqlDataSet::execute(QStringLiteral("insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, "
                                               "QUANTIDADE_PARCELAS, VALOR_PARCELA, NUMERO_PARCELA, DATA_VENCIMENTO, "
                                               "SITUACAO) values (:id, 3, 'ANA SOUZA', 7, 4, :v, 1, '2020-03-10', :s)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("v"), QString::fromLatin1(valorParcela)},
                    {QStringLiteral("s"), QString::fromLatin1(situacao)}});
        SqlDataSet dsParcelas, empresa, matricula;
        dsParcelas.setSQL(QStringLiteral("select * from MENSALIDADES where ID_MATRICULA = 7 order by ID"));
        empresa.setSQL(QStringLiteral("select * from DADOS_EMPRESA order by ID desc"));
        matricula.setSQL(QStringLiteral("select * from MATRICULA where ID = 7"));
        TestProgramDir programa;
        QTemporaryDir pasta;
        // Closing and reopening runs the queries again and starts from the first row, so each
        // booklet sees the tables as they stand at that moment. The emptied city at the end of the
        // test reaches the exporter this way.
        const auto imprimir = [&](const QString &nome, bool comPix) {
            for (SqlDataSet *d : {&dsParcelas, &empresa, &matricula}) {
                d->close();
                d->open();
            }
            const QString pdf = pasta.filePath(nome);
            DadosCarne dados{.parcelas = &dsParcelas, .empresa = &empresa, .matricula = &matricula, .comPix = comPix};
            TCarneMensalidades::New()->exportarPdf(pdf, dados);
            return pdf;
        };

        const QString pdf = imprimir(QStringLiteral("carne.pdf"), true);
        QStringList esperados;
        // Only page one is read, here and by codigosLidos, so all four slips have to fit on it.
        const QString texto = colunaPix(pdf);
        for (const auto &[id, valorParcela, situacao] : parcelas) {
            // The barcode with the id is on every slip, paid or not; only the QR depends on the
            // status.
            esperados << QStringLiteral("CODE-128:%1").arg(id);
            if (qstrcmp(situacao, "Sim") == 0)
                continue;
            // The name loses its accents, goes to capitals and is cut at 25 characters, which ends
            // "Conceição" after "CO". The instalment's id as txid gives each slip a code of its
            // own.
            const QString codigo = Pix::gerar({.chave = chave, .valor = Money::fromString(QString::fromLatin1(valorParcela)),
                .nome = QStringLiteral("ASSOCIACAO EDUCACIONAL CO"), .cidade = QStringLiteral("FLORIANOPOLIS"),
                .txid = QString::number(id)});
            esperados << QStringLiteral("QR-Code:") + codigo;
            QVERIFY2(texto.contains(semEspacos(codigo)), qPrintable(codigo));
        }
        QStringList lidos = codigosLidos(pdf);
        // The reader's order is not relied on, so both lists are sorted. Comparing them whole also
        // catches a surplus code: four barcodes and three QRs make seven entries.
        lidos.sort();
        esperados.sort();
        QCOMPARE(lidos, esperados);
        // "QR-Code:" is 8 characters long, so mid(8) leaves the bare payment code for the parser.
        for (const QString &lido : lidos)
            if (lido.startsWith(QStringLiteral("QR-Code:")))
                QVERIFY(Pix::ler(lido.mid(8)));
        QCOMPARE(TestSupport::textoPdf(pdf).count(QStringLiteral("PIX copia e cola")), 3);

        // The renegotiation's booklet, and any booklet without a key: no QR
        // and no code text, the rest as before.
        configurar(QStringLiteral("2"), 1);
        for (const bool comPix : {true, false}) {
            const QString semPix = imprimir(QStringLiteral("sem-pix-%1.pdf").arg(comPix), comPix);
            QStringList barras = codigosLidos(semPix);
            barras.sort();
            // The whole list is compared, so a single QR would already make it differ; the paid
            // 902 keeps its barcode.
            QCOMPARE(barras, (QStringList{"CODE-128:901", "CODE-128:902", "CODE-128:903", "CODE-128:904"}));
            QVERIFY(!TestSupport::textoPdf(semPix).contains(QStringLiteral("PIX copia e cola")));
            QVERIFY(TestSupport::textoPdf(semPix).contains(QStringLiteral("Parcela 904")));
        }

        // A key with no city to put in the code: refused in Portuguese.
        configurar(QStringLiteral("2"), 1, chave);
        // The legal name stays filled in, so the missing city alone must cause the refusal.
        SqlDataSet::execute(QStringLiteral("update DADOS_EMPRESA set CIDADE = ''"));
        QString erro;
        // If nothing is thrown, erro stays empty and the comparison below fails.
        try {
            imprimir(QStringLiteral("sem-cidade.pdf"), true);
        } catch (const Exception &e) {
            erro = e.message();
        }
        QCOMPARE(erro, QStringLiteral("ERRO! Informe o nome e a cidade nos dados da empresa para gerar o código PIX."));
    }
};

BRV_TEST_MAIN_TELA(TestCarne, 1366, 768)
#include "tst_carne.moc"
