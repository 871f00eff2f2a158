#include "Mensagem.WhatsApp.h"
#include "Shell.h"
#include <QRegularExpression>
#include <QUrl>

QString MensagemWhatsApp::digitos(const QString &numero)
{
    static const QRegularExpression naoDigito(QStringLiteral("\\D"));
    return QString(numero).remove(naoDigito);
}

bool MensagemWhatsApp::abrirConversa(const QString &numero, const QString &texto)
{
    const QString d = digitos(numero);
    if (d.isEmpty())
        return false;
    QString link = QStringLiteral("whatsapp://send?phone=") + d;
    if (!texto.isEmpty())
        link += QStringLiteral("&text=") + QString::fromLatin1(QUrl::toPercentEncoding(texto));
    Shell::instance().open(QUrl(link).toString(QUrl::FullyEncoded));
    return true;
}
