/*
 * Looks up a CEP over HTTP and waits for the answer in a local event loop, so the caller sees a
 * plain blocking call. The typed text is reduced to digits, the address is built from the
 * configured base, and the JSON answer becomes a list of addresses. Each stage throws an Exception
 * at its first problem, so a list is returned only when every entry in it was accepted.
 */
#include "ConsultaCep.h"
#include "Errors.h"
#include "InstallationSettings.h"
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
const QString UrlPadrao = QStringLiteral("https://viacep.com.br/ws");
constexpr qint64 RespostaMaxima = 64 * 1024;

QString comHifen(const QString &digitos) { return digitos.left(5) + QLatin1Char('-') + digitos.mid(5); }

QString texto(const QJsonObject &o, const char *chave)
{
    const QJsonValue v = o.value(QLatin1String(chave));
    // A code sent as a JSON number is written out whole: 3550308, where the default number format
    // would give 3.55031e+06. A missing key or a null gives an empty text.
    return v.isDouble() ? QString::number(qint64(v.toDouble())) : v.toString().trimmed();
}
} // namespace

QString ConsultaCep::digitos(const QString &cep)
{
    // "01001-000" gives "01001000". An "x" takes the place of a stray character so that the length
    // alone cannot pass the text: "0100100a" has eight characters but is refused. The ASCII test
    // keeps out the digits of other scripts, which isDigit() accepts.
    QString d;
    for (const QChar c : cep) {
        if (c.isDigit() && c.unicode() < 128)
            d += c;
        else if (c != QLatin1Char('-') && c != QLatin1Char('.') && !c.isSpace())
            d += QLatin1Char('x'); // anything else spoils the CEP
    }
    if (d.size() != 8 || d.contains(QLatin1Char('x')))
        throw Exception(QStringLiteral("ERRO! CEP inválido: \"%1\". Informe os 8 dígitos do CEP.").arg(cep.trimmed()));
    return d;
}

QString ConsultaCep::urlServico()
{
    const QString url = InstallationSettings::postalCodeServiceUrl().trimmed();
    return url.isEmpty() ? UrlPadrao : url;
}

// last() needs a list that is not empty, which buscarEnderecos() ensures by throwing on an empty
// answer.
EnderecoCep ConsultaCep::buscarPorCep(const QString &cep) const { return buscarEnderecos(cep).last(); }

QList<EnderecoCep> ConsultaCep::buscarEnderecos(const QString &cep) const
{
    const QString numero = digitos(cep);
    QString base = urlServico();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + QLatin1Char('/') + numero + QStringLiteral("/json/"), QUrl::StrictMode);
    // A base without a scheme, such as "exemplo/ws", still parses as a relative URL, so scheme and
    // host are tested too.
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw Exception(
            QStringLiteral("ERRO! O endereço do serviço de CEP nas configurações da instalação é inválido: \"%1\".")
                .arg(base));

    QNetworkAccessManager rede;
    QNetworkRequest pedido(url);
    pedido.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Brenvaldor"));
    pedido.setRawHeader("Accept", "application/json");
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The reply is a child of `rede` and is freed with it on every way out, throws included.
    QNetworkReply *resposta = rede.get(pedido);

    QEventLoop espera;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(resposta, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    QObject::connect(&limite, &QTimer::timeout, &espera, &QEventLoop::quit);
    limite.start(m_tempoLimite);
    // A reply that has already finished will not signal again, and the wait would last the whole
    // limit.
    if (!resposta->isFinished())
        espera.exec(QEventLoop::ExcludeUserInputEvents);

    const QString formatado = comHifen(numero);
    if (!resposta->isFinished()) {
        resposta->abort();
        // Rounded up, and at least 1: 1500 ms is told as 2 seconds, 200 ms as 1.
        const int segundos = qMax(1, (m_tempoLimite + 999) / 1000);
        throw Exception(QStringLiteral(
            "ERRO! O serviço de CEP não respondeu em %1 %2. Verifique a conexão com a internet e tente novamente.")
                            .arg(segundos)
                            .arg(segundos == 1 ? QStringLiteral("segundo") : QStringLiteral("segundos")));
    }
    if (resposta->error() != QNetworkReply::NoError) {
        // With no HTTP answer at all the attribute is empty and reads 0, which leads to the
        // general message.
        const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 400 || status == 404)
            throw Exception(QStringLiteral("ERRO! CEP %1 não encontrado.").arg(formatado));
        throw Exception(
            QStringLiteral("ERRO! Não foi possível consultar o CEP %1: o serviço de CEP não pôde ser acessado (%2).")
                .arg(formatado, resposta->errorString()));
    }
    // One byte past the limit is asked for, so that 65537 bytes read shows an answer that is too
    // large.
    const QByteArray corpo = resposta->read(RespostaMaxima + 1);
    const QString invalida =
        QStringLiteral("ERRO! Não foi possível consultar o CEP %1: o serviço de CEP enviou uma resposta inválida.")
            .arg(formatado);
    QJsonParseError falha;
    const QJsonDocument json = QJsonDocument::fromJson(corpo, &falha);
    if (corpo.size() > RespostaMaxima || falha.error != QJsonParseError::NoError
        || (!json.isObject() && !json.isArray()))
        throw Exception(invalida);
    const QJsonArray objetos = json.isArray() ? json.array() : QJsonArray{json.object()};
    if (objetos.isEmpty())
        throw Exception(QStringLiteral("ERRO! CEP %1 não encontrado.").arg(formatado));

    QList<EnderecoCep> enderecos;
    for (const QJsonValue &valor : objetos) {
        if (!valor.isObject())
            throw Exception(invalida);
        const QJsonObject o = valor.toObject();
        // The mark of an unknown CEP is taken as a boolean or as the text "true".
        const QJsonValue erro = o.value(QLatin1String("erro"));
        if (erro.toBool() || erro.toString() == QLatin1String("true"))
            throw Exception(QStringLiteral("ERRO! CEP %1 não encontrado.").arg(formatado));
        EnderecoCep e;
        e.cep = texto(o, "cep").isEmpty() ? formatado : texto(o, "cep");
        e.logradouro = texto(o, "logradouro");
        e.complemento = texto(o, "complemento");
        e.bairro = texto(o, "bairro");
        e.municipio = texto(o, "localidade");
        e.uf = texto(o, "uf");
        e.ibgeMunicipio = texto(o, "ibge");
        // An object with neither city nor state is not taken for an address, and it spoils the
        // whole list.
        if (e.municipio.isEmpty() && e.uf.isEmpty())
            throw Exception(invalida);
        enderecos << e;
    }
    return enderecos;
}
