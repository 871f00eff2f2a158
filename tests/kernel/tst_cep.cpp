// The postal-code lookup against a small HTTP server on this machine.
#include "Aplicacao.h"
#include "ConsultaCep.h"
#include "Errors.h"
#include "InstallationSettings.h"
#include "TestSupport.h"
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Answers every request with one canned response (or never answers) and
// records the request lines it got.
class ServidorCep : public QObject
{
public:
    // Listening without naming a port lets the system pick a free one, which url() then reads
    // back. A constructor has no result to report a failed listen, so qFatal ends the run there.
    ServidorCep()
    {
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
                // The bytes gather in m_pedido, one buffer for all sockets, so the server expects
                // one request at a time.
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_pedido += s->readAll();
                    // A request may arrive in several pieces. The blank line ends its headers, and
                    // a GET has no body, so nothing is answered before it.
                    if (!m_pedido.contains("\r\n\r\n"))
                        return;
                    // Recorded before the calado check, so a request left unanswered still counts
                    // in pedidos.
                    pedidos << QString::fromLatin1(m_pedido.left(m_pedido.indexOf("\r\n")));
                    m_pedido.clear();
                    if (calado)
                        return;
                    // The length is counted in bytes of the UTF-8 body, not in characters: an
                    // accented letter such as "ã" takes two, and a shorter count would cut the
                    // JSON.
                    s->write("HTTP/1.1 " + status
                        + "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                        + QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n\r\n" + corpo);
                    // Qt sends what is still waiting to be written before it closes. The
                    // disconnected signal then deletes the socket.
                    s->disconnectFromHost();
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        if (!m_servidor.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on localhost");
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ws").arg(m_servidor.serverPort()); }

    // These are read when a request is answered, so a test may set them after building the server
    // but must do it before the lookup.
    QByteArray status = "200 OK";
    QByteArray corpo;
    bool calado = false;
    QStringList pedidos;

private:
    QTcpServer m_servidor;
    QByteArray m_pedido;
};

// Writes the service address into the installation settings under the test's own directory,
// leaving the other values at their defaults. It has to run before the lookup that should use that
// address.
void usarServico(const TestProgramDir &dir, const QString &url)
{
    InstallationSettings::Values v;
    v.postalCodeServiceUrl = url;
    InstallationSettings::write(dir.file(QStringLiteral("Config/instalacao.conf")), v);
}

// Runs f and gives back the text of the Exception it throws. When nothing is thrown the result is
// "(no error)", so a lookup that wrongly succeeds fails the comparison with a readable text.
QString mensagemDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

} // namespace

// Each test makes its own TestProgramDir, so an address written by one test does not serve the
// next.
class TestCep : public QObject
{
    Q_OBJECT

private slots:
    void enderecoEncontrado()
    {
        TestProgramDir dir;
        ServidorCep servidor;
        // The address ends in a slash here and in falhas it does not. The request line checked
        // below must hold a single slash after "ws" all the same.
        usarServico(dir, servidor.url() + QLatin1Char('/'));
        servidor.corpo =
            QStringLiteral(R"({"cep": "01001-000", "logradouro": "Praça da Sé", "complemento": "lado ímpar",
            "bairro": "Sé", "localidade": "São Paulo", "uf": "SP", "ibge": "3550308", "gia": "1004", "ddd": "11"})")
                .toUtf8();
        // Blanks, point and hyphen are dropped: " 01.001-000 " must be asked for as 01001000.
        const EnderecoCep e = ConsultaCep().buscarPorCep(QStringLiteral(" 01.001-000 "));
        QCOMPARE(servidor.pedidos, QStringList{QStringLiteral("GET /ws/01001000/json/ HTTP/1.1")});
        QCOMPARE(e.cep, QStringLiteral("01001-000"));
        QCOMPARE(e.logradouro, QStringLiteral("Praça da Sé"));
        QCOMPARE(e.complemento, QStringLiteral("lado ímpar"));
        QCOMPARE(e.bairro, QStringLiteral("Sé"));
        // The city comes from the "localidade" key, and the code below from "ibge".
        QCOMPARE(e.municipio, QStringLiteral("São Paulo"));
        QCOMPARE(e.uf, QStringLiteral("SP"));
        QCOMPARE(e.ibgeMunicipio, QStringLiteral("3550308"));
    }

    void falhas_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<QString>("mensagem");
        // Whether the lookup must have reached the server; a malformed code is refused without any
        // request.
        QTest::addColumn<bool>("consultou");
        QTest::newRow("curto") << QStringLiteral("0100100") << QByteArray("200 OK") << QByteArray()
                               << QStringLiteral("ERRO! CEP inválido: \"0100100\". Informe os 8 dígitos do CEP.")
                               << false;
        QTest::newRow("letras") << QStringLiteral("01001-00A") << QByteArray("200 OK") << QByteArray()
                                << QStringLiteral("ERRO! CEP inválido: \"01001-00A\". Informe os 8 dígitos do CEP.")
                                << false;
        // This text holds exactly eight digits, so counting digits alone would let it through.
        QTest::newRow("caminho") << QStringLiteral("../../01001000") << QByteArray("200 OK") << QByteArray()
                                 << QStringLiteral(
                                        "ERRO! CEP inválido: \"../../01001000\". Informe os 8 dígitos do CEP.")
                                 << false;
        // The service reports an unknown code with status 200 and an "erro" flag, here a boolean
        // and in the next row a string. Both must read as not found.
        QTest::newRow("desconhecido") << QStringLiteral("99999-999") << QByteArray("200 OK")
                                      << QByteArray(R"({"erro": true})")
                                      << QStringLiteral("ERRO! CEP 99999-999 não encontrado.") << true;
        QTest::newRow("desconhecido texto")
            << QStringLiteral("99999999") << QByteArray("200 OK") << QByteArray(R"({"erro": "true"})")
            << QStringLiteral("ERRO! CEP 99999-999 não encontrado.") << true;
        // A 400 means not found, while the 500 below means the service could not be reached.
        QTest::newRow("recusado") << QStringLiteral("99999999") << QByteArray("400 Bad Request")
                                  << QByteArray("<html></html>")
                                  << QStringLiteral("ERRO! CEP 99999-999 não encontrado.") << true;
        QTest::newRow("erro do servidor")
            << QStringLiteral("01001000") << QByteArray("500 Internal Server Error") << QByteArray("{}")
            << QStringLiteral(
                   "ERRO! Não foi possível consultar o CEP 01001-000: o serviço de CEP não pôde ser acessado")
            << true;
        QTest::newRow("json quebrado")
            << QStringLiteral("01001000") << QByteArray("200 OK") << QByteArray("<html>manutenção</html>")
            << QStringLiteral(
                   "ERRO! Não foi possível consultar o CEP 01001-000: o serviço de CEP enviou uma resposta inválida.")
            << true;
        // Well-formed JSON is not enough: an answer with nothing but the code is refused as
        // invalid.
        QTest::newRow("sem cidade")
            << QStringLiteral("01001000") << QByteArray("200 OK") << QByteArray(R"({"cep": "01001-000"})")
            << QStringLiteral(
                   "ERRO! Não foi possível consultar o CEP 01001-000: o serviço de CEP enviou uma resposta inválida.")
            << true;
    }

    void falhas()
    {
        QFETCH(QString, cep);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, corpo);
        QFETCH(QString, mensagem);
        QFETCH(bool, consultou);
        TestProgramDir dir;
        ServidorCep servidor;
        usarServico(dir, servidor.url());
        servidor.status = status;
        servidor.corpo = corpo;
        const QString m = mensagemDe([&] { ConsultaCep().buscarPorCep(cep); });
        // Only the start is compared, because the row for status 500 leaves out the detail that
        // follows its message.
        QVERIFY2(m.startsWith(mensagem), qPrintable(m));
        QCOMPARE(servidor.pedidos.size(), consultou ? 1 : 0);
    }

    void servicoQueNaoResponde()
    {
        TestProgramDir dir;
        ServidorCep servidor;
        servidor.calado = true;
        usarServico(dir, servidor.url());
        QElapsedTimer t;
        t.start();
        // A limit of 300 must read as 1 second in the message, not as 0.
        const QString m = mensagemDe([] { ConsultaCep(300).buscarPorCep(QStringLiteral("01001000")); });
        QCOMPARE(m,
            QStringLiteral("ERRO! O serviço de CEP não respondeu em 1 segundo. Verifique a conexão com a internet e "
                           "tente novamente."));
        // The bound is far above the limit of 300 to allow for a slow machine, yet still shows
        // that the limit was applied.
        QVERIFY(t.elapsed() < 5000);
        // The request did arrive, so the time ran out waiting for the answer and not while
        // connecting.
        QCOMPARE(servidor.pedidos.size(), 1);
    }

    void servicoForaDoAr()
    {
        TestProgramDir dir;
        QTcpServer fechado;
        QVERIFY(fechado.listen(QHostAddress::LocalHost));
        // The port is read while the server still listens, since serverPort() gives 0 once it is
        // closed. After the close, a connection to it is refused.
        const quint16 porta = fechado.serverPort();
        fechado.close();
        usarServico(dir, QStringLiteral("http://127.0.0.1:%1/ws").arg(porta));
        const QString m = mensagemDe([] { ConsultaCep().buscarPorCep(QStringLiteral("01001000")); });
        // The text is compared up to the opening parenthesis; the detail after it is left
        // unchecked.
        QVERIFY2(m.startsWith(QStringLiteral(
                     "ERRO! Não foi possível consultar o CEP 01001-000: o serviço de CEP não pôde ser acessado (")),
            qPrintable(m));
    }

    void enderecoDoServico()
    {
        TestProgramDir dir;
        // Nothing has been written to the settings yet, so this is the default address. The check
        // must stay ahead of usarServico.
        QCOMPARE(ConsultaCep::urlServico(), QStringLiteral("https://viacep.com.br/ws"));
        usarServico(dir, QStringLiteral("file:///etc"));
        // A file address is a well-formed URL but no web service, so it is refused with the
        // address quoted in the message.
        QCOMPARE(mensagemDe([] { ConsultaCep().buscarPorCep(QStringLiteral("01001000")); }),
            QStringLiteral(
                "ERRO! O endereço do serviço de CEP nas configurações da instalação é inválido: \"file:///etc\"."));
    }
};

BRV_TEST_MAIN(TestCep)
#include "tst_cep.moc"
