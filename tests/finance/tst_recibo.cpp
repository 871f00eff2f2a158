// The fee payment receipt: the chooser preselects the machine's default
// printer kind, prints the receipt as exact ESC/POS bytes through every kind
// of port, reports bad printer settings only when asked to print, and shows
// the laser layout over the receipt record.
#include "Aplicacao.h"
#include "Clock.h"
#include "DataSet.h"
#include "EscPos.Teste.h"
#include "Form.Selecionar.Tipo.Impressao.Mensalidades.h"
#include "Impressora.Cupom.h"
#include "Relatorio.Visualizar.h"
#include "TestSupport.h"
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Builds byte strings from numbers. Control sequences hold zero bytes, at which a plain string
// literal turned into a QByteArray would end; appending char by char keeps them, and values above
// 127 go in as the single byte meant.
QByteArray b(std::initializer_list<int> v)
{
    QByteArray r;
    for (int c : v)
        r.append(char(c));
    return r;
}

constexpr int ESC = 0x1b, GS = 0x1d;
const QByteArray kZera = b({ESC, '@', ESC, 't', 2, ESC, '3', 30}); // code page 850, spacing 30
// The rule fills the 32 columns of the installed paper setting, so it matches only receipts
// printed with that width.
const QByteArray kIgual = QByteArray(32, '=') + '\n';

// The receipt of the payment below, as the printer of the settings file
// made at installation (ESC/POS, 32 columns, code page 850, 3 lines fed,
// paper cut) gets it.
QByteArray reciboEsperado()
{
    // The literals are in page 850, one byte for each accented letter. The í of "Matrícula" goes
    // through b() because the c after it is a hexadecimal digit, which "\xa1c" would take into the
    // escape; the letters after \xc7, \xa7 and \xc6 are not. The total line, "Total R$: 163,00",
    // has exactly 16 characters and so just fits expanded, while the title is longer and wraps.
    // The total is the VALOR_PAGO that init stores: 1.234,50 less 1.084,50, plus 10,00 and 3,00.
    return kZera // every receipt starts from a reset printer
        + kZera + "\n" //
        + b({GS, '!', 0x10}) + "ESCOLA AURORA" + b({GS, '!', 0}) + "\n" //
        + "11.222.333/0001-81\n" //
        + "RUA DAS FLORES CENTRO\n" //
        + b({ESC, 'E', 1}) + "TEL (11)3333-4444\n" //
        + "CEL (11)98888-7777\n" //
        + "WhatsApp(11)97777-6666" + b({ESC, 'E', 0}) + "\n" //
        + kIgual + "\n" //
        // Expanded, 16 columns of the 32: wrapped at a word.
        + b({GS, '!', 0x10}) + " COMPROVANTE DE\nPAGAMENTO" + b({GS, '!', 0}) + "\n" //
        + kIgual //
        + "Aluno(a): JO\xc7O DA SILVA\n" //
        + "Matr" + b({0xa1}) + "cula: 12\n" // í in 850
        + "N\xa7 da parcela: 41\n" //
        + "Parcela: 3\n" //
        + "Data de Vencimento: 10/02/2025\n" //
        // 33 characters: the amount goes whole to the right of the next line.
        + b({ESC, '-', 1}) + "Valor da mensalidade R$:\n" + QByteArray(24, ' ') + "1.234,50" + b({ESC, '-', 0})
        + "\n" //
        + "Multa por atraso R$: 10,00\n" //
        + "Juros por atraso R$:3,00\n" //
        + b({ESC, '-', 1}) + "Data de pagamento: 05/03/2025" + b({ESC, '-', 0}) + "\n" //
        + "Forma de pagamento: PIX\n" //
        + kIgual //
        + b({GS, '!', 0x10}) + "Total R$: 163,00" + b({GS, '!', 0}) + "\n" //
        + "\n" //
        + "Data de impress\xc6o 05/03/2025\n" //
        + "\n\n\n" //
        + b({ESC, 'd', 3, GS, 'V', 66, 0}); // fed to the cutter and cut
}

// Shows the window and checks that its whole frame, title bar included, lies inside the free area
// of the screen; on failure the message gives the frame's size. A failed check returns from this
// helper only, so the calling test runs on but is still marked as failed.
void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    QVERIFY2(tela.contains(janela.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(janela.frameGeometry().width()).arg(janela.frameGeometry().height())));
}

// A file that is missing or cannot be opened reads as empty, so a receipt that was never written
// turns up as a difference in the caller's comparison.
QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test that opens the chooser keeps one order: program folder and settings first, then the
// scripted dialogs, then the window, the record handed to it, the window shown and the button
// clicked. The settings must be stored before the window exists, and the dialogs must be in place
// by then so that a box shown while it opens is recorded too.
class TestRecibo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again for each data row, so a row may
    // change the record or the settings without touching the next one.
    void init()
    {
        m_banco = TestDatabase::fresh();
        // The receipt's "Data de impressão 05/03/2025" and the log's "05/03/2025 14:30:15" come
        // from this moment; changing it means changing both expected texts.
        Clock::pin(QDateTime(QDate(2025, 3, 5), QTime(14, 30, 15)));
        // Each value here is found again in the receipt's heading, where address and district
        // share one line: "RUA DAS FLORES CENTRO".
        SqlDataSet::execute(QStringLiteral(
            "insert into DADOS_EMPRESA (ID, NOME_FANTASIA, CNPJ, ENDERECO, BAIRRO, TELEFONE, CELULAR, WHATSAPP) "
            "values (1, 'ESCOLA AURORA', '11.222.333/0001-81', 'RUA DAS FLORES', 'CENTRO', '(11)3333-4444', "
            "'(11)98888-7777', '(11)97777-6666')"));
        // Paid late: fine 10,00 and interest 3,00 on 1.234,50, with a discount.
        SqlDataSet::execute(QStringLiteral(
            "insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
            "NUMERO_PARCELA, DATA_VENCIMENTO, JUROS, MULTA, DESCONTO, ACRESCIMO, VALOR_PAGO, DATA_PAGAMENTO, "
            "FORMA_PAGAMENTO, PAGAMENTO_FEITO_POR, SITUACAO) values (41, 7, 'JOÃO DA SILVA', 12, 12, 1234.5, 3, "
            "'2025-02-10', 3, 10, 1084.5, 0, 163, '2025-03-05', 'PIX', 'MARIA PAGADORA', 'Sim')"));
        // The record is created empty and then filled from the instalment and the company row. The
        // package name is passed in by hand, since neither row stored above holds it. Both data
        // sets end with this function, while the record stays for the test.
        m_registro = TFormSelecionarTipoImpressaoMensalidade::criarDadosImpressao();
        SqlDataSet parcela, empresa;
        parcela.setSQL(QStringLiteral("select * from MENSALIDADES where ID = 41"));
        parcela.open();
        empresa.setSQL(QStringLiteral("select * from DADOS_EMPRESA"));
        empresa.open();
        TFormSelecionarTipoImpressaoMensalidade::preencherDadosImpressao(
            *m_registro, parcela, QStringLiteral("INGLÊS KIDS"), empresa);
    }
    void cleanup()
    {
        m_registro.reset();
        Clock::pin(QDateTime());
    }

    void registroDoComprovante()
    {
        // The comparison covers the order of the fields as well as their names. The company's
        // address and WhatsApp number are not among them although the thermal receipt prints both,
        // so those lines cannot come from this record.
        QCOMPARE(m_registro->fieldNames(),
            (QStringList{"PARCELA", "CODIGO_ALUNO", "MATRICULA", "NOME", "PACOTE", "QUANTIDADE_PARCELA",
                "VALOR_PARCELA", "NUMERO_PARCELA", "VENCIMENTO", "JUROS", "MULTA", "DESCONTO", "ACRESCIMO",
                "VALOR_PAGO", "DATA_PAGAMENTO", "FORMA_PAGAMENTO", "PAGAMENTO_EFETUADO_POR", "EMPRESA", "CNPJ_EMPRESA",
                "TELEFONE_EMPRESA", "CELULAR_EMPRESA"}));
        QCOMPARE(m_registro->recordCount(), 1);
        // The name is given in lower case on purpose: fields are found whatever the case of their
        // letters.
        QCOMPARE(m_registro->fieldByName(QStringLiteral("pacote")).asString(), QStringLiteral("INGLÊS KIDS"));
        QCOMPARE(
            m_registro->fieldByName(QStringLiteral("celular_empresa")).asString(), QStringLiteral("(11)98888-7777"));
    }

    // Only the exact laser text preselects the laser printer.
    void preSelecao_data()
    {
        // The mark is needed because an empty text is a case of its own: "vazio" stores a row with
        // an empty text, "sem linha" stores no row at all.
        QTest::addColumn<QString>("guardado"); // "-": no row
        QTest::addColumn<bool>("laser");
        QTest::newRow("laser") << "Laser Jato de tinta" << true;
        QTest::newRow("minúsculas") << "laser jato de tinta" << false;
        QTest::newRow("primeira palavra") << "Laser" << false;
        QTest::newRow("térmica") << "Térmica" << false;
        QTest::newRow("vazio") << "" << false;
        QTest::newRow("sem linha") << "-" << false;
    }
    void preSelecao()
    {
        QFETCH(QString, guardado);
        QFETCH(bool, laser);
        TestProgramDir programa(m_banco);
        if (guardado != QLatin1String("-"))
            programa.config({QStringLiteral("insert into impressora_padrao values ('%1')").arg(guardado)});
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoMensalidade janela;
        janela.getDadosImpressao(m_registro.get());
        mostrar(janela);
        // Both buttons are checked, so a window that opens with neither or with both chosen fails.
        QCOMPARE(janela.rbImpressoraLaser->isChecked(), laser);
        QCOMPARE(janela.rbImpressoraTermica->isChecked(), !laser);
        QCOMPARE(janela.lblCaption->text(), QStringLiteral("Imprimir recibo"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The same bytes reach a file, a device, a network printer and a CUPS
    // queue; the window stays open.
    void reciboPorCadaPorta_data()
    {
        QTest::addColumn<QString>("tipo");
        for (const char *tipo : {"arquivo", "dispositivo", "rede", "fila"})
            QTest::newRow(tipo) << tipo;
    }
    // Each row sets up a receiver, points the Porta setting at it, prints once, and then collects
    // what arrived there. The receivers are declared ahead of the window and outlive the click,
    // because the bytes are read only after printing has returned.
    void reciboPorCadaPorta()
    {
        QFETCH(QString, tipo);
        TestProgramDir programa(m_banco);
        int fds[2] = {-1, -1};
        QTcpServer servidor;
        std::unique_ptr<LpGravador> lp;
        QString porta = QStringLiteral("cupom.txt"); // as installed
        if (tipo == QLatin1String("dispositivo")) {
            // The pipe stands in for a device file: the program opens the write end by its /dev/fd
            // path, and the test reads the other end. That end does not block, so if nothing was
            // printed the read fails at once instead of hanging the test.
            QCOMPARE(::pipe(fds), 0);
            ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
            porta = QStringLiteral("/dev/fd/%1").arg(fds[1]);
        } else if (tipo == QLatin1String("rede")) {
            // Listening without a port number lets the system pick a free one, which is why the
            // setting is written only afterwards. The system completes connections to a listening
            // socket by itself, so the program can connect and send before the test takes the
            // connection.
            QVERIFY(servidor.listen(QHostAddress::LocalHost));
            porta = QStringLiteral("TCP:127.0.0.1:%1").arg(servidor.serverPort());
        } else if (tipo == QLatin1String("fila")) {
            lp = std::make_unique<LpGravador>();
            porta = QStringLiteral("RAW:Termica");
        }
        programa.config({QStringLiteral("update conf_impressao set Porta = '%1'").arg(porta)});

        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoMensalidade janela;
        janela.getDadosImpressao(m_registro.get());
        mostrar(janela);
        // With a usable port the printer is already on once the window is shown, before anything
        // is printed.
        QVERIFY(janela.ACBrPosPrinter1->ativo());
        janela.btnImprimir->click();
        QCOMPARE(dialogs.texts(), QStringList());
        QVERIFY(janela.isVisible());
        // The status line says where it went: the printer, or the file's full path.
        QString destino;
        if (tipo == QLatin1String("arquivo"))
            destino = QStringLiteral("o arquivo ") + QFileInfo(programa.file(QStringLiteral("cupom.txt"))).absoluteFilePath();
        else if (tipo == QLatin1String("dispositivo"))
            destino = QStringLiteral("a impressora ") + porta;
        else if (tipo == QLatin1String("rede"))
            destino = QStringLiteral("a impressora de rede 127.0.0.1:%1").arg(servidor.serverPort());
        else
            destino = QStringLiteral("a impressora \"Termica\"");
        QCOMPARE(janela.lblSituacao->text(), QStringLiteral("Cupom enviado para %1.").arg(destino));

        QByteArray recebido;
        if (tipo == QLatin1String("arquivo")) {
            recebido = lerArquivo(programa.file(QStringLiteral("cupom.txt")));
            // The whole log is compared, so one receipt must leave exactly one line. Its byte
            // count is that of the expected receipt, and therefore follows any change made to
            // reciboEsperado.
            QCOMPARE(QString::fromUtf8(lerArquivo(programa.file(QStringLiteral("cupom.log")))),
                QStringLiteral("05/03/2025 14:30:15 cupom.txt %1 bytes\n").arg(reciboEsperado().size()));
        } else if (tipo == QLatin1String("dispositivo")) {
            char dados[4096];
            // One read is enough: the receipt is far shorter than the buffer and was written
            // during the click. A failed read gives -1, which the next line turns into an empty
            // array instead of a negative length.
            const ssize_t n = ::read(fds[0], dados, sizeof dados);
            recebido = QByteArray(dados, int(std::max<ssize_t>(n, 0)));
            ::close(fds[0]);
            ::close(fds[1]);
        } else if (tipo == QLatin1String("rede")) {
            QVERIFY(servidor.waitForNewConnection(2000));
            // The server is the parent of the socket; deleting the socket here, before the server
            // goes, takes it off the server's list of children, so it is not deleted twice.
            std::unique_ptr<QTcpSocket> conexao(servidor.nextPendingConnection());
            // Reads until the program closes its side, or until a second passes without data. The
            // last read after the loop takes what was already buffered when the connection closed,
            // since the loop ends on the state without looking at the buffer.
            recebido = conexao->readAll();
            while (conexao->state() == QAbstractSocket::ConnectedState && conexao->waitForReadyRead(1000))
                recebido += conexao->readAll();
            recebido += conexao->readAll();
        } else {
            // The list must match in full: the queue's name alone, without the RAW: prefix of the
            // setting, and the raw option, so that the print system passes the control bytes on
            // unchanged.
            QCOMPARE(lp->argumentos(), (QStringList{"-d", "Termica", "-o", "raw"}));
            recebido = lp->trabalho();
        }
        QCOMPARE(recebido, reciboEsperado());
        QVERIFY(!recebido.contains("MARIA PAGADORA")); // the payer is not on the thermal receipt
    }

    // The bytes read back as the printer reads them (a decoder of the public
    // command table): one cut, fed to the cutter, below the last line; every
    // line within the paper's columns in the font it prints in; the accents
    // in page 850, selected, whether the setting names it, says UTF-8 or
    // none.
    void cupomComoAImpressoraLe_data()
    {
        // The widths matter to the wrapping: 48 columns hold the payment line of 37 characters
        // whole, while 32 and 24 break it.
        QTest::addColumn<int>("colunas");
        QTest::addColumn<int>("pagina");
        QTest::newRow("58 mm, UTF-8") << 32 << int(TImpressoraCupom::pcUTF8);
        QTest::newRow("80 mm, nenhuma") << 48 << int(TImpressoraCupom::pcNone);
        QTest::newRow("58 mm, 850") << 32 << int(TImpressoraCupom::pc850);
        QTest::newRow("estreita, UTF-8") << 24 << int(TImpressoraCupom::pcUTF8);
    }
    // Porta keeps its installed value, so the receipt lands in cupom.txt and is decoded from
    // there.
    void cupomComoAImpressoraLe()
    {
        QFETCH(int, colunas);
        QFETCH(int, pagina);
        TestProgramDir programa(m_banco);
        programa.config({QStringLiteral("update conf_impressao set Colunas = '%1', PaginaDeCodigo = %2")
                .arg(colunas)
                .arg(pagina)});
        // Changes only the record in memory, before the window gets it. With "Aluno(a): " in
        // front, the name makes 49 characters, one more than the widest paper here, so it has to
        // wrap in every row.
        m_registro->edit();
        m_registro->fieldByName(QStringLiteral("nome"))
            .setAsString(QStringLiteral("MARIA DA CONCEIÇÃO ALBUQUERQUE DE SOUZA"));
        m_registro->fieldByName(QStringLiteral("forma_pagamento")).setAsString(QStringLiteral("Cartão de crédito"));
        m_registro->post();
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoMensalidade janela;
        janela.getDadosImpressao(m_registro.get());
        mostrar(janela);
        janela.btnImprimir->click();
        QCOMPARE(dialogs.texts(), QStringList());

        const EscPos::Cupom cupom = EscPos::ler(lerArquivo(programa.file(QStringLiteral("cupom.txt"))));
        QVERIFY2(cupom.erro.isEmpty(), qPrintable(cupom.erro));
        QCOMPARE(cupom.cortes, 1);
        QVERIFY(cupom.corteComAvanco);
        QVERIFY(cupom.corteNoInicioDaLinha);
        QVERIFY(!cupom.textoAposCorte);
        const QStringList linhas = EscPos::textos(cupom);
        // Without this check a receipt that never selects a code page would pass, as the loop
        // below would have nothing to compare. The 2 there is the number that kZera selects for
        // page 850.
        QVERIFY(!cupom.paginas.isEmpty());
        for (int p : cupom.paginas)
            QCOMPARE(p, 2);
        // Joining the lines with single spaces undoes the wrapping, and simplified() also reduces
        // the padding before the amount, so one list of phrases serves every paper width. An
        // amount broken over two lines would still be missed, because a space would fall inside
        // it.
        const QString texto = linhas.join(QLatin1Char(' ')).simplified();
        for (const char *trecho : {"MARIA DA CONCEIÇÃO ALBUQUERQUE DE SOUZA", "Forma de pagamento: Cartão de crédito",
                 "Matrícula: 12", "Valor da mensalidade R$: 1.234,50", "Data de impressão 05/03/2025",
                 "COMPROVANTE DE PAGAMENTO", "Total R$: 163,00"})
            QVERIFY2(texto.contains(QString::fromUtf8(trecho)), qPrintable(QString::fromUtf8(trecho) + QStringLiteral(" in ") + texto));
        // A column is 12 dots wide, so 32 columns allow 384 dots, 48 allow 576 and 24 allow 288.
        // Measuring dots instead of characters also catches expanded text, whose characters take
        // two columns each.
        for (const EscPos::Linha &l : cupom.linhas)
            QVERIFY2(l.pontos <= colunas * 12, qPrintable(QStringLiteral("%1 pontos: %2").arg(l.pontos).arg(l.texto)));
        // The amount ends its line, whole.
        const auto valor = std::find_if(linhas.begin(), linhas.end(),
            [](const QString &l) { return l.contains(QStringLiteral("1.234,50")); });
        // Must come before the next check, which reads through the iterator; a failure here leaves
        // the test first.
        QVERIFY(valor != linhas.end());
        QVERIFY2(valor->endsWith(QStringLiteral("1.234,50")), qPrintable(*valor));
    }

    // Settings the printer cannot take leave it off without a word when the
    // window opens; "Imprimir" says what is wrong and prints nothing.
    void configuracaoRuim_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mensagem"); // its beginning
        // Whether the printer is on once the window is shown, before "Imprimir" is clicked.
        QTest::addColumn<bool>("ativa");
        QTest::newRow("buffer não numérico")
            << "update conf_impressao set LinhasBuffer = 'abc'"
            << "ERRO! A configuração LinhasBuffer da impressora de cupom não é um número inteiro: \"abc\"." << false;
        // With no row every setting reads as empty, and LinhasBuffer is the one the message names.
        QTest::newRow("tabela vazia")
            << "delete from conf_impressao"
            << "ERRO! A configuração LinhasBuffer da impressora de cupom não é um número inteiro: \"\"." << false;
        QTest::newRow("modelo fora da lista") << "update conf_impressao set Modelo = 14"
                                              << "ERRO! Modelo de impressora inválido: 14." << false;
        QTest::newRow("página fora da lista") << "update conf_impressao set PaginaDeCodigo = -1"
                                              << "ERRO! Página de código inválida: -1." << false;
        // The expected text stops where the reason for the failure would follow, as that part is
        // left to vary.
        QTest::newRow("dispositivo ausente")
            << "update conf_impressao set Porta = '/dev/usb/lp9', ControlePorta = 0"
            << "ERRO! Não foi possível abrir a porta da impressora \"/dev/usb/lp9\": " << false;
        // The one row where the printer counts as on: a missing lp comes to light only when the
        // receipt is sent to the queue.
        QTest::newRow("fila sem lp") << "update conf_impressao set Porta = 'RAW:Termica'"
                                     << "ERRO! Não foi possível executar o programa lp para a fila \"Termica\": "
                                     << true;
    }
    void configuracaoRuim()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mensagem);
        QFETCH(bool, ativa);
        TestProgramDir programa(m_banco);
        programa.config({sql});
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", programa.path().toUtf8()); // no lp to be found
        ScriptedDialogs dialogs;
        TFormSelecionarTipoImpressaoMensalidade janela;
        janela.getDadosImpressao(m_registro.get());
        mostrar(janela);
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(janela.ACBrPosPrinter1->ativo(), ativa);
        janela.btnImprimir->click();
        qputenv("PATH", path);
        // Exactly one box, so a single bad setting is not reported twice; the status line must
        // then repeat the whole text of that box after its own opening words.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(mensagem), qPrintable(dialogs.lastText()));
        QCOMPARE(janela.lblSituacao->text(), QStringLiteral("Cupom não impresso. ") + dialogs.lastText());
        QVERIFY(janela.isVisible());
        // Also shows that the rows with another port do not fall back to the installed file.
        QVERIFY(!QFile::exists(programa.file(QStringLiteral("cupom.txt"))));
    }

    // The laser path previews the record's values in two copies, through
    // the installed layout or, without it, the one built in.
    void laser_data()
    {
        QTest::addColumn<bool>("instalado");
        QTest::newRow("modelo instalado") << true;
        QTest::newRow("modelo embutido") << false;
    }
    void laser()
    {
        QFETCH(bool, instalado);
        TestProgramDir programa(m_banco);
        // QFile::remove does not delete directories, so this relies on "relatorios" being a link
        // or a file in the test's program folder; the check stops the row if the layouts are still
        // there.
        if (!instalado)
            QVERIFY(QFile::remove(programa.file(QStringLiteral("relatorios"))));
        programa.config({QStringLiteral("insert into impressora_padrao values ('Laser Jato de tinta')")});
        ScriptedDialogs dialogs;
        const QString pdf = programa.file(QStringLiteral("comprovante.pdf"));
        // The answer to the file dialog of the PDF export has to be queued before the click,
        // because everything up to the closing of the preview happens inside it.
        dialogs.files.enqueue(pdf);
        TFormSelecionarTipoImpressaoMensalidade janela;
        janela.getDadosImpressao(m_registro.get());
        mostrar(janela);
        QString titulo;
        // The click returns only when the modal preview closes, so the work on the preview is
        // scheduled beforehand and runs in the preview's own event loop. If the active window is
        // not the preview, the title stays empty and the comparison after the click fails.
        QTimer::singleShot(0, [&] {
            auto *v = qobject_cast<RelatorioVisualizacao *>(QApplication::activeModalWidget());
            if (!v)
                return;
            // Taken while the preview is open; the export follows, and closing comes last because
            // it is what lets the click return.
            titulo = v->windowTitle();
            v->findChild<QAction *>(QStringLiteral("acExportarPdf"))->trigger();
            v->findChild<QAction *>(QStringLiteral("acFechar"))->trigger();
        });
        janela.btnImprimir->click();
        QCOMPARE(titulo, QStringLiteral("Visualizar: Comprovante de pagamento"));
        QVERIFY(janela.isVisible());
        QVERIFY(!QFile::exists(programa.file(QStringLiteral("cupom.txt"))));
        const QString texto = TestSupport::textoPdf(pdf);
        for (const QString &esperado : {QStringLiteral("ESCOLA AURORA"), QStringLiteral("Comprovante de pagamento"),
                 QStringLiteral("JOÃO DA SILVA"), QStringLiteral("INGLÊS KIDS"), QStringLiteral("R$ 1.234,50"),
                 QStringLiteral("R$ 10,00"), QStringLiteral("R$ 3,00"), QStringLiteral("R$ 1.084,50"),
                 QStringLiteral("R$ 163,00"), QStringLiteral("10/02/2025"), QStringLiteral("05/03/2025"),
                 QStringLiteral("MARIA PAGADORA"), QStringLiteral("Pagamento efetuado por:"),
                 QStringLiteral("Página 1 de 1")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral(" in\n") + texto));
        // Each copy carries the title once, so two means both copies were drawn, and "Página 1 de
        // 1" above means they share one page.
        QCOMPARE(texto.count(QStringLiteral("Comprovante de pagamento")), 2);
        // The two copies spell this label differently, so each spelling is expected exactly once.
        QCOMPARE(texto.count(QStringLiteral("Pacote / Curso:")), 1);
        QCOMPARE(texto.count(QStringLiteral("Pcote / Curso:")), 1);
        QCOMPARE(texto.count(QStringLiteral("MARIA PAGADORA")), 2);
        // The pattern accepts several spaces, as text taken out of a PDF may be spaced more widely
        // than it was written.
        QCOMPARE(texto.count(QRegularExpression(QStringLiteral("Data de +pagamento:"))), 2);
    }

private:
    QString m_banco;
    // Owned here, while the windows get only a bare pointer. They are local to the tests and so
    // are gone before cleanup releases the record; a window that outlived its test would be left
    // pointing at nothing.
    std::unique_ptr<MemDataSet> m_registro;
};

BRV_TEST_MAIN_TELA(TestRecibo, 1366, 768)
#include "tst_recibo.moc"
