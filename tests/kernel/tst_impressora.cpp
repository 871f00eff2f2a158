// The receipt printer: tagged text to ESC/POS bytes in each code page, and
// the bytes through each kind of port (file, device, network printer, CUPS
// queue), with the port held or opened per receipt.
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Clock.h"
#include "Errors.h"
#include "Impressora.Cupom.h"
#include "TestSupport.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Takes int so that codes above 127 can be listed without a narrowing error, and appends byte by
// byte so that zeros inside a command are kept; a conversion from a C string would stop at the
// first one.
QByteArray b(std::initializer_list<int> v)
{
    QByteArray r;
    for (int c : v)
        r.append(char(c));
    return r;
}

constexpr int ESC = 0x1b, GS = 0x1d;
// The eight bytes expected ahead of every receipt on page 850: ESC @ resets the printer, ESC t 2
// selects the code page and ESC 3 30 sets the line spacing that configurar() asks for.
const QByteArray kZera850 = b({ESC, '@', ESC, 't', 2, ESC, '3', 30});

// Turns a thrown message into a value that can be compared; an empty result means nothing was
// thrown. Exceptions of other types pass through and fail the test.
QString erroDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.message();
    }
    return QString();
}

// A file that can't be opened reads as empty, which then fails the comparison with the expected
// bytes.
QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A printer with the usual settings, no feed and no cut.
void configurar(TImpressoraCupom &p, const QString &porta)
{
    // Port control, the column count, the log and the time limit are not touched here, so a second
    // call on the same printer keeps what a test set for them.
    p.Porta(porta);
    p.Modelo(TImpressoraCupom::ppEscPosEpson);
    p.PaginaDeCodigo(TImpressoraCupom::pc850);
    p.EspacoEntreLinhas(30);
    p.LinhasEntreCupons(0);
    p.CortaPapel(false);
    p.TraduzirTags(true);
    p.IgnorarTags(false);
}

// Every byte the peer sends until it closes or goes quiet.
QByteArray receber(QTcpSocket &s)
{
    // Takes what has already arrived, then waits up to a second for each further piece. The last
    // readAll() collects bytes that came in together with the close, when the wait may already
    // report failure.
    QByteArray dados = s.readAll();
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(1000))
        dados += s.readAll();
    return dados + s.readAll();
}

} // namespace

class TestImpressora : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every test and every data row. File names without a folder then resolve
        // inside the temporary folder, and the fixed time makes the log lines predictable.
        AppPaths::setProgramDir(m_pasta.path());
        Clock::pin(QDateTime(QDate(2025, 3, 5), QTime(14, 30, 15)));
    }
    void cleanup()
    {
        // Runs even when a check has failed and left the test early, which code at the end of a
        // test body would not.
        Clock::pin(QDateTime());
        AppPaths::setProgramDir(QString());
    }

    // Every byte a receipt's text becomes: the reset it starts with (code
    // page and line spacing), then the text, no feed and no cut.
    void tagsECodigos_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("traduzir");
        QTest::addColumn<bool>("ignorar");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("esperado");
        const int epson = TImpressoraCupom::ppEscPosEpson;
        // Most rows vary only page, text and result, so model and tag handling come last with
        // defaults. The values are streamed in the order of the columns above, which is not the
        // order of these parameters.
        auto linha = [&](const char *nome, int pagina, const QString &texto, const QByteArray &esperado,
                         int modelo = TImpressoraCupom::ppEscPosEpson, bool traduzir = true, bool ignorar = false) {
            QTest::newRow(nome) << modelo << pagina << traduzir << ignorar << texto << esperado;
        };
        // The selector is the number sent after ESC t, not the printer's own page constant: the
        // rows expect 0 for page 437, 2 for 850, 3 for 860, 16 for 1252 and 18 for 852.
        auto zera = [](int seletor) {
            return seletor < 0 ? b({ESC, '@', ESC, '3', 30}) : b({ESC, '@', ESC, 't', seletor, ESC, '3', 30});
        };
        const int p850 = TImpressoraCupom::pc850;
        const QByteArray z = kZera850;
        // The tag adds a reset of its own to the one that starts every receipt, hence two in a
        // row.
        linha("zera", p850, "</zera>", z + z);
        linha("zera 437", TImpressoraCupom::pc437, "x</zera>", zera(0) + "x" + zera(0));
        linha("zera 852", TImpressoraCupom::pc852, "", zera(18));
        linha("zera 860", TImpressoraCupom::pc860, "", zera(3));
        linha("zera 1252", TImpressoraCupom::pc1252, "", zera(16));
        // "None" and UTF-8 go through page 850: the printer is told so.
        linha("zera UTF-8", TImpressoraCupom::pcUTF8, "</zera>", zera(2) + zera(2));
        linha("zera sem página", TImpressoraCupom::pcNone, "", zera(2));
        // In GS ! the high four bits hold the width and the low four the height, so 0x10 doubles
        // the width alone and 0 returns to normal size.
        linha("expandido", p850, "<e>A</e>", z + b({GS, '!', 0x10, 'A', GS, '!', 0}));
        linha("negrito", p850, "<n>A</n>", z + b({ESC, 'E', 1, 'A', ESC, 'E', 0}));
        linha("sublinhado", p850, "<s>A</s>", z + b({ESC, '-', 1, 'A', ESC, '-', 0}));
        linha("condensado", p850, "<c>A</c>", z + b({ESC, 'M', 1, 'A', ESC, 'M', 0}));
        linha("invertido", p850, "<in>A</in>", z + b({GS, 'B', 1, 'A', GS, 'B', 0}));
        linha("corte", p850, "A\n</corte_total>", z + b({'A', '\n', GS, 'V', 66, 0}));
        // Tag names are case sensitive, so </N> does not end bold. Whatever is not a known tag is
        // printed as it stands, including a lone < or >.
        linha("desconhecidas", p850, "<b>x</N> 1 < 2 >", z + "<b>x</N> 1 < 2 >");
        linha("í 850", p850, "Matrícula", z + "Matr" + b({0xa1}) + "cula");
        // Page 437 has no ã, and a character missing from the page becomes a question mark.
        linha("ã 437", TImpressoraCupom::pc437, "ã", zera(0) + "?");
        linha("ã 850", p850, "ã", z + "\xc6");
        linha("ç 860", TImpressoraCupom::pc860, "ç", zera(3) + "\x87");
        linha("ł 852", TImpressoraCupom::pc852, "ł", zera(18) + "\x88");
        linha("€ 1252", TImpressoraCupom::pc1252, "€", zera(16) + "\x80");
        linha("Çãé UTF-8", TImpressoraCupom::pcUTF8, "Çãé", zera(2) + "\x80\xc6\x82");
        linha("Çãé sem página", TImpressoraCupom::pcNone, "Çãé", zera(2) + "\x80\xc6\x82");
        // Only the plain-text model writes real UTF-8, here two bytes for ã; the Epson rows above
        // turn the same page setting into page 850.
        linha("ã UTF-8 em texto simples", TImpressoraCupom::pcUTF8, "ã", "\xc3\xa3", TImpressoraCupom::ppTexto);
        // Plain text has no reset and no commands: known tags vanish, but the text is still
        // encoded in the chosen page, where á is 0xa0.
        linha("texto simples", p850, "</zera><n>Olá</n>\n", "Ol\xa0\n", TImpressoraCupom::ppTexto);
        // With translation off and ignoring on, known tags are removed without sending a command,
        // while the unknown <x> stays. With both off, the next row prints even <n> literally.
        linha("tags ignoradas", p850, "<n>A</n><x>", z + "A<x>", epson, false, true);
        linha("tags como texto", p850, "<n>A", z + "<n>A", epson, false, false);
    }
    void tagsECodigos()
    {
        QFETCH(int, modelo);
        QFETCH(int, pagina);
        QFETCH(bool, traduzir);
        QFETCH(bool, ignorar);
        QFETCH(QString, texto);
        QFETCH(QByteArray, esperado);
        TImpressoraCupom p;
        // The port is named but never opened: traduzir() works without activating the printer.
        configurar(p, QStringLiteral("cupom.txt"));
        p.Modelo(modelo);
        p.PaginaDeCodigo(pagina);
        p.TraduzirTags(traduzir);
        p.IgnorarTags(ignorar);
        // Compared as hex text so that a failure shows the control bytes readably.
        QCOMPARE(p.traduzir(texto).toHex(' '), esperado.toHex(' '));
    }

    // After the text: the lines between receipts, then the cut.
    void fimDoCupom()
    {
        TImpressoraCupom p;
        configurar(p, QStringLiteral("cupom.txt"));
        p.LinhasEntreCupons(3);
        p.CortaPapel(true);
        // The feed has to come before the cut, or the blank lines would end up on the next
        // receipt. The plain-text model writes the three lines as newlines and leaves the cut out.
        QCOMPARE(p.traduzir(QStringLiteral("A\n")), kZera850 + "A\n" + b({ESC, 'd', 3, GS, 'V', 66, 0}));
        p.Modelo(TImpressoraCupom::ppTexto);
        QCOMPARE(p.traduzir(QStringLiteral("A\n")), QByteArray("A\n\n\n\n"));
    }

    // Lines wider than the paper wrap at their words in the font each
    // character prints in (condensed holds a third more, expanded half);
    // an amount that ends a wrapped line stays whole at the right edge.
    void quebraDeLinhas_data()
    {
        QTest::addColumn<int>("colunas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("esperado"); // after the reset
        const QByteArray e = b({GS, '!', 0x10}), fe = b({GS, '!', 0});
        const QByteArray c = b({ESC, 'M', 1}), fc = b({ESC, 'M', 0});
        QTest::newRow("cabe") << 10 << "0123456789" << QByteArray("0123456789");
        // "uma linha" takes 9 of the 10 columns and " de" would make 12, so the line breaks there;
        // "de texto" takes 8 and the last word no longer fits.
        QTest::newRow("palavras") << 10 << "uma linha de texto comprida"
                                  << QByteArray("uma linha\nde texto\ncomprida");
        QTest::newRow("palavra maior que a linha") << 4 << "abcdefghij" << QByteArray("abcd\nefgh\nij");
        // The blanks at the break are dropped, so they neither trail the first line nor indent the
        // second.
        QTest::newRow("brancos na quebra") << 5 << "ab    cd" << QByteArray("ab\ncd");
        // Zero columns turns wrapping off.
        QTest::newRow("sem colunas") << 0 << "uma linha de texto comprida"
                                     << QByteArray("uma linha de texto comprida");
        // "mensalidade R$:" takes 15 of the 16 columns, so the amount moves to a line of its own,
        // where 8 blanks and its 8 characters reach the right edge.
        QTest::newRow("valor na linha seguinte")
            << 16 << "Valor da mensalidade R$: 1.234,50" << QByteArray("Valor da\nmensalidade R$:\n        1.234,50");
        // The amount fits on the last wrapped line and is still pushed to the edge: 6 characters,
        // 14 blanks and 4 characters make 24.
        QTest::newRow("valor ao fim da última linha") << 24 << "Valor da mensalidade do curso: 9,00"
                                                     << QByteArray("Valor da mensalidade do\ncurso:              9,00");
        // Double width leaves 16 of the 32 columns. This text needs 18 and wraps; the one in the
        // next row needs exactly 16 and stays on one line.
        QTest::newRow("expandido") << 32 << "<e>Total R$: 1.234,50</e>"
                                   << e + "Total R$:\n        1.234,50" + fe;
        QTest::newRow("expandido que cabe") << 32 << "<e>Total R$: 163,00</e>" << e + "Total R$: 163,00" + fe;
        // 32 normal columns are 42 condensed.
        QTest::newRow("condensado") << 32 << "<c>" + QString(44, QLatin1Char('x')) + "</c>"
                                    << c + QByteArray(42, 'x') + "\nxx" + fc;
        // The line is 40 wide: too long for 32 normal columns but within the 42 condensed ones. A
        // line that fits keeps its blanks, so its columns stay aligned.
        QTest::newRow("condensado que cabe")
            << 32 << "<c>  1.234,50 x        3,000 =     3.703,50</c>"
            << c + "  1.234,50 x        3,000 =     3.703,50" + fc;
        // A newline in the text is kept: "de" is not joined with "texto", though both would fit in
        // 10 columns. Bold is switched on and off once, across all the breaks.
        QTest::newRow("tag entre linhas") << 10 << "<n>uma linha de\ntexto</n>"
                                          << b({ESC, 'E', 1}) + "uma linha\nde\ntexto" + b({ESC, 'E', 0});
    }
    void quebraDeLinhas()
    {
        QFETCH(int, colunas);
        QFETCH(QString, texto);
        QFETCH(QByteArray, esperado);
        TImpressoraCupom p;
        configurar(p, QStringLiteral("cupom.txt"));
        p.ColunasFonteNormal(colunas);
        QCOMPARE(p.traduzir(texto), kZera850 + esperado);
        // A plain-text printer wraps the same way, its tags dropped.
        if (!texto.contains(QLatin1Char('<'))) {
            // Rows with tags are left out because their expected bytes contain printer commands,
            // which this model doesn't write.
            p.Modelo(TImpressoraCupom::ppTexto);
            QCOMPARE(p.traduzir(texto), esperado);
        }
    }

    // A receipt is cut once, below its last line: a full cut with only
    // blank lines after it is the receipt's end (the feed comes before it,
    // and the settings add no second cut); a cut with text after it cuts
    // there, at the start of a line.
    void corteUnico_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("pular");
        QTest::addColumn<bool>("cortar");
        QTest::addColumn<QByteArray>("esperado"); // after the reset
        const QByteArray corte = b({GS, 'V', 66, 0});
        // The three newlines after the tag are moved ahead of the cut and the feed of 3 is added
        // to them. The tag and the setting both ask for a cut, yet only one is sent.
        QTest::newRow("corte e linhas em branco") << "A\n</corte_total>\n\n\n" << 3 << true
                                                  << "A\n\n\n\n" + b({ESC, 'd', 3}) + corte;
        // The tag cuts even when the setting is off.
        QTest::newRow("corte sem configuração") << "A\n</corte_total>\n" << 0 << false << "A\n\n" + corte;
        QTest::newRow("só a configuração") << "A\n" << 2 << true << "A\n" + b({ESC, 'd', 2}) + corte;
        QTest::newRow("sem corte") << "A\n" << 0 << false << QByteArray("A\n");
        // A last line without a newline gets one before the cut.
        QTest::newRow("texto sem fim de linha") << "A" << 0 << true << "A\n" + corte;
        QTest::newRow("corte no meio") << "A\n</corte_total>B\n" << 0 << false << "A\n" + corte + "B\n";
        // The text after the tag makes this a cut between two parts, so the line is ended first
        // and the cut stays in place. The setting then adds its own cut after the last line.
        QTest::newRow("corte no meio da linha") << "A</corte_total>B\n" << 0 << true
                                                << "A\n" + corte + "B\n" + corte;
    }
    void corteUnico()
    {
        QFETCH(QString, texto);
        QFETCH(int, pular);
        QFETCH(bool, cortar);
        QFETCH(QByteArray, esperado);
        TImpressoraCupom p;
        configurar(p, QStringLiteral("cupom.txt"));
        p.LinhasEntreCupons(pular);
        p.CortaPapel(cortar);
        QCOMPARE(p.traduzir(texto).toHex(' '), (kZera850 + esperado).toHex(' '));
    }

    void valoresRecusados()
    {
        TImpressoraCupom p;
        // The calls run later, one by one, on the same printer. The last case relies on that
        // printer never having been activated.
        const QList<std::pair<std::function<void()>, QString>> casos{
            {[&] { p.Modelo(14); }, "ERRO! Modelo de impressora inválido: 14."},
            {[&] { p.Modelo(-1); }, "ERRO! Modelo de impressora inválido: -1."},
            {[&] { p.PaginaDeCodigo(7); }, "ERRO! Página de código inválida: 7."},
            {[&] { p.LinhasBuffer(-2); }, "ERRO! LinhasBuffer não aceita o valor negativo -2."},
            {[&] { p.imprimir(); }, "ERRO! A impressora de cupom não está ativa."},
        };
        for (const auto &[chamar, mensagem] : casos)
            QCOMPARE(erroDe(chamar), mensagem);

        // Setting a port accepts any of these texts; they are refused on activation. 70000 is a
        // number but lies above 65535, the highest port.
        const QList<std::pair<QString, QString>> portas{
            {"", "ERRO! Informe a porta da impressora de cupom."},
            {"TCP:10.0.0.1:abc",
                "ERRO! Endereço de impressora de rede inválido: \"TCP:10.0.0.1:abc\". Use TCP:endereço:porta."},
            {"TCP:10.0.0.1:70000",
                "ERRO! Endereço de impressora de rede inválido: \"TCP:10.0.0.1:70000\". Use TCP:endereço:porta."},
            {"TCP:", "ERRO! Endereço de impressora de rede inválido: \"TCP:\". Use TCP:endereço:porta."},
            {"RAW:", "ERRO! Informe a fila de impressão depois de \"RAW:\"."},
        };
        for (const auto &[porta, mensagem] : portas) {
            p.Porta(porta);
            QCOMPARE(erroDe([&] { p.ativar(); }), mensagem);
            // A refused port leaves the printer inactive, and the next pass sets another port on
            // the same object.
            QVERIFY(!p.ativo());
        }
    }

    // A name without a folder lies beside the program; each receipt is
    // appended, and the log gets one line per receipt.
    void arquivoELog()
    {
        TImpressoraCupom p;
        configurar(p, QStringLiteral("cupom.txt"));
        p.ArqLog(QStringLiteral("impressora.log"));
        p.ativar();
        for (const char *texto : {"<n>um</n>", "dois"}) {
            p.buffer() = QStringList{QString::fromUtf8(texto)};
            p.imprimir();
            // Printing empties the buffer, so the second receipt does not repeat the first.
            QVERIFY(p.buffer().isEmpty());
        }
        // Each buffer line is sent with a newline after it.
        const QByteArray um = kZera850 + b({ESC, 'E', 1}) + "um" + b({ESC, 'E', 0}) + "\n";
        const QByteArray dois = kZera850 + "dois\n";
        QCOMPARE(lerArquivo(m_pasta.filePath(QStringLiteral("cupom.txt"))), um + dois);
        // The log names the port as it was set, without the folder, and counts the bytes sent with
        // the commands included: 8 + 3 + 2 + 3 + 1 = 17 for the first receipt and 8 + 4 + 1 = 13
        // for the second.
        QCOMPARE(QString::fromUtf8(lerArquivo(m_pasta.filePath(QStringLiteral("impressora.log")))),
            QStringLiteral("05/03/2025 14:30:15 cupom.txt %1 bytes\n05/03/2025 14:30:15 cupom.txt %2 bytes\n")
                .arg(um.size())
                .arg(dois.size()));

        // A folder that is not there: without port control activation fails,
        // with it the receipt does.
        TImpressoraCupom semPasta;
        configurar(semPasta, m_pasta.filePath(QStringLiteral("nao/existe/cupom.txt")));
        QVERIFY(erroDe([&] { semPasta.ativar(); })
                    .startsWith(QStringLiteral("ERRO! Não foi possível abrir a porta da impressora \"%1\": ")
                                    .arg(m_pasta.filePath(QStringLiteral("nao/existe/cupom.txt")))));
        QVERIFY(!semPasta.ativo());
        // With port control, activation opens nothing and so succeeds on the same path that has
        // just failed; the error moves to the receipt.
        semPasta.ControlePorta(true);
        semPasta.ativar();
        semPasta.buffer() << QStringLiteral("x");
        QVERIFY(
            erroDe([&] { semPasta.imprimir(); }).startsWith(QStringLiteral("ERRO! Não foi possível abrir a porta")));
        // A failed receipt does not deactivate the printer.
        QVERIFY(semPasta.ativo());
    }

    // A device is written as it is (here a pipe, through /dev/fd); one that
    // is not there is an error, and never becomes a file.
    void dispositivo()
    {
        int fds[2];
        // The pipe is written and read in the same thread, which works because the short receipt
        // fits in the pipe's buffer. Its read end is made non-blocking so that a receipt that
        // never came fails the test instead of hanging it.
        QCOMPARE(::pipe(fds), 0);
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        TImpressoraCupom p;
        configurar(p, QStringLiteral("/dev/fd/%1").arg(fds[1]));
        p.ControlePorta(true);
        p.ativar();
        p.buffer() << QStringLiteral("<e>Olá</e>");
        p.imprimir();
        char lidos[256];
        const ssize_t n = ::read(fds[0], lidos, sizeof lidos);
        ::close(fds[0]);
        ::close(fds[1]);
        // A failed read returns -1, and QByteArray would take a negative length as a request to
        // look for a terminating zero in the unset buffer. Clamped to 0, it is an empty array that
        // fails the comparison.
        QCOMPARE(QByteArray(lidos, int(std::max<ssize_t>(n, 0))),
            kZera850 + b({GS, '!', 0x10}) + "Ol\xa0" + b({GS, '!', 0}) + "\n");

        TImpressoraCupom ausente;
        configurar(ausente, QStringLiteral("/dev/usb/lp9"));
        QVERIFY(erroDe([&] {
            ausente.ativar();
        }).startsWith(QStringLiteral("ERRO! Não foi possível abrir a porta da impressora \"/dev/usb/lp9\": ")));
        QVERIFY(!ausente.ativo());
        // Opening a missing path for writing could create an ordinary file there, so its absence
        // is checked as well as the error.
        QVERIFY(!QFile::exists(QStringLiteral("/dev/usb/lp9")));
    }

    // Without port control the printer connects when activated and stays
    // connected; with it, it connects for each receipt only.
    void redeComEsemControleDePorta()
    {
        QTcpServer servidor;
        // Listening without naming a port lets the system pick a free one, so the test needs no
        // fixed number.
        QVERIFY(servidor.listen(QHostAddress::LocalHost));
        const QString porta = QStringLiteral("TCP:127.0.0.1:%1").arg(servidor.serverPort());

        TImpressoraCupom aberta;
        configurar(aberta, porta);
        // The system completes the connection while it waits in the listening queue, so activation
        // can finish before the server accepts it in this same thread.
        aberta.ativar();
        QVERIFY(servidor.waitForNewConnection(2000));
        // Declared after the server, which is the socket's parent, so the socket is deleted first
        // and not twice.
        std::unique_ptr<QTcpSocket> conexao(servidor.nextPendingConnection());
        for (const char *texto : {"um", "dois"}) {
            aberta.buffer() << QString::fromUtf8(texto);
            aberta.imprimir();
            QVERIFY(conexao->waitForReadyRead(2000));
            QByteArray chegou = conexao->readAll();
            // TCP may deliver a receipt in pieces, so reading goes on until the reset, the text
            // and the newline are all in: 8 + 2 + 1 = 11 bytes for the first.
            while (chegou.size() < kZera850.size() + qsizetype(strlen(texto)) + 1 && conexao->waitForReadyRead(1000))
                chegou += conexao->readAll();
            QCOMPARE(chegou, kZera850 + texto + "\n");
        }
        QCOMPARE(conexao->state(), QAbstractSocket::ConnectedState);
        aberta.desativar();
        // The close may already have been noticed, and waitForDisconnected() returns false on a
        // socket that is no longer connected, so the state is checked first.
        QVERIFY(conexao->state() == QAbstractSocket::UnconnectedState || conexao->waitForDisconnected(2000));

        TImpressoraCupom controlada;
        configurar(controlada, porta);
        controlada.ControlePorta(true);
        controlada.ativar();
        // Activation alone must not connect, so here the wait has to run out.
        QVERIFY(!servidor.waitForNewConnection(300));
        controlada.buffer() << QStringLiteral("tres");
        controlada.imprimir();
        // The receipt has already been sent by now; the connection and its bytes wait in the
        // system until the server accepts them.
        QVERIFY(servidor.waitForNewConnection(2000));
        conexao.reset(servidor.nextPendingConnection());
        QCOMPARE(receber(*conexao), kZera850 + "tres\n");
        QCOMPARE(conexao->state(), QAbstractSocket::UnconnectedState);
    }

    // A printer that does not answer is a clear error once the time is up;
    // one that refuses says so; the port defaults to 9100.
    void redeInalcancavel()
    {
        TImpressoraCupom p;
        // The address is from a range reserved for documentation, so no printer should answer
        // there. No port is given, which makes the message below show the default.
        configurar(p, QStringLiteral("TCP:192.0.2.1"));
        p.tempoLimite(500);
        QElapsedTimer relogio;
        relogio.start();
        const QString erro = erroDe([&] { p.ativar(); });
        // Only the start is compared, because the reason after it depends on the machine's
        // network.
        QVERIFY2(erro.startsWith(QStringLiteral("ERRO! Não foi possível conectar à impressora em 192.0.2.1:9100: ")),
            qPrintable(erro));
        // Ten times the limit of 500 ms: loose enough for a slow machine, yet it still shows that
        // the limit is obeyed.
        QVERIFY(relogio.elapsed() < 5000);
        QVERIFY(!p.ativo());

        // Listening and closing again yields a port number on this machine that nothing is
        // listening on, so the connection is refused at once.
        QTcpServer fechado;
        QVERIFY(fechado.listen(QHostAddress::LocalHost));
        const quint16 numero = fechado.serverPort();
        fechado.close();
        configurar(p, QStringLiteral("TCP:127.0.0.1:%1").arg(numero));
        QCOMPARE(erroDe([&] { p.ativar(); }),
            QStringLiteral("ERRO! Não foi possível conectar à impressora em 127.0.0.1:%1: a conexão foi recusada.")
                .arg(numero));
    }

    // A CUPS queue gets the receipt through lp, its name one argument that
    // no shell reads; lp's own refusal is reported.
    void filaCups()
    {
        LpGravador lp;
        const QString marca = lp.pasta() + QStringLiteral("/executou");
        // arg() replaces all three places, so the name holds a touch command behind a semicolon,
        // in $( ) and in backticks. A shell reading it would create the marker file, whose absence
        // is checked below.
        const QString fila = QStringLiteral("Termica 1; touch %1 $(touch %1) `touch %1`").arg(marca);
        TImpressoraCupom p;
        configurar(p, QStringLiteral("RAW:") + fila);
        p.ativar();
        p.buffer() << QStringLiteral("<n>um</n>");
        p.imprimir();
        // The queue name arrives unchanged as a single argument, and raw asks CUPS to pass the
        // bytes on without filtering them.
        QCOMPARE(lp.argumentos(), (QStringList{"-d", fila, "-o", "raw"}));
        QCOMPARE(lp.trabalho(), kZera850 + b({ESC, 'E', 1}) + "um" + b({ESC, 'E', 0}) + "\n");
        QVERIFY(!QFile::exists(marca));

        // From here on lp refuses the job. The printer is still active, so only the receipt fails,
        // and the message ends with what lp itself said.
        LpGravador recusa(true);
        p.buffer() << QStringLiteral("dois");
        QCOMPARE(erroDe([&] { p.imprimir(); }),
            QStringLiteral("ERRO! A fila de impressão \"%1\" recusou o cupom: "
                           "lp: The printer or class does not exist.")
                .arg(fila));
    }

private:
    // One folder serves the whole run and is removed with the object. Receipts are appended, so a
    // second test printing to cupom.txt would find the earlier bytes there; at present only
    // arquivoELog() prints to it.
    QTemporaryDir m_pasta;
};

BRV_TEST_MAIN(TestImpressora)
#include "tst_impressora.moc"
