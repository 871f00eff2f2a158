#pragma once
#include "Errors.h"
#include <QString>

// Whole numbers where the program itself puts them (a code copied into a
// box by a search, a count it filled in).
namespace Inteiro {
// The whole number in `texto`, blanks around it taken. Any other text is a
// conversion error ("'<texto>' não é um valor inteiro válido"), which the
// handler logs and shows: no user typed it.
inline int ler(const QString &texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
    return valor;
}
} // namespace Inteiro
