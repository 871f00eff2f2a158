#pragma once
#include <QString>

// A conversation in the desktop WhatsApp with a stored number, the one rule
// every window that offers it follows: only the digits of the number reach
// the link, so parentheses, hyphens and blanks never break it, and a number
// with no digits opens nothing. The link goes through the Shell stand-in,
// never through a command line.
namespace MensagemWhatsApp {
QString digitos(const QString &numero);
// True when a conversation was asked of the desktop. A text given is
// written in the conversation's box, ready to be sent; every character of it
// travels percent-encoded, so "&" or "#" in it never ends or cuts the link.
bool abrirConversa(const QString &numero, const QString &texto = {});
} // namespace MensagemWhatsApp
