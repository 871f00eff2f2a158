/*
 * Parses whole numbers, reporting failure as an empty optional or as an exception.
 */
#include "Numero.Inteiro.h"
#include "Errors.h"

namespace Inteiro {

std::optional<int> ler(const QString &texto)
{
    bool ok = false;
    // Fails beyond 32 bits too: "3000000000" gives nullopt, as does blank text.
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return valor;
}

QString naoInteiro(const QString &texto) { return QStringLiteral("'%1' não é um valor inteiro válido").arg(texto); }

int exigir(const QString &texto)
{
    if (const std::optional<int> valor = ler(texto))
        return *valor;
    throw Exception(naoInteiro(texto));
}

} // namespace Inteiro
