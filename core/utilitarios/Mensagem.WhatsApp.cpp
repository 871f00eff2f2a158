#include "Mensagem.WhatsApp.h"
#include "Shell.h"
#include <QRegularExpression>
#include <QUrl>

QString MensagemWhatsApp::digitos(const QString &numero)
{
    static const QRegularExpression naoDigito(QStringLiteral("\\D"));
    return QString(numero).remove(naoDigito);
}

bool MensagemWhatsApp::abrirConversa(const QString &numero)
{
    const QString d = digitos(numero);
    if (d.isEmpty())
        return false;
    Shell::instance().open(QUrl(QStringLiteral("whatsapp://send?phone=") + d).toString());
    return true;
}
