/*
 * Reads and writes marks through one fixed Brazilian locale, so that a number shown to the user
 * can be read back.
 */
#include "Numero.Notas.h"
#include "Limites.h"
#include <QLocale>

namespace {
QLocale brasil()
{
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    // Reject acts on reading and Omit on writing: "1.234" is refused, and 1234 is written without
    // a separator.
    l.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return l;
}
} // namespace

// On failure `valor` keeps its old content.
bool NumeroNotas::ler(const QString &texto, double *valor)
{
    bool ok = false;
    const double v = brasil().toDouble(texto.trimmed(), &ok);
    if (ok && valor)
        *valor = v;
    return ok;
}

QString NumeroNotas::texto(double valor) { return brasil().toString(valor, 'g', QLocale::FloatingPointShortest); }

// NaN fails both comparisons, so it is no mark either.
bool NumeroNotas::notaValida(double valor) { return valor >= 0.0 && valor <= Limites::kNotaMaxima; }

QString NumeroNotas::foraDaFaixa(const QString &campo)
{
    return QStringLiteral("ERRO! O campo %1 aceita notas de 0 a %2.").arg(campo, texto(Limites::kNotaMaxima));
}
