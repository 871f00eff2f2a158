#include "Numero.Notas.h"
#include <QLocale>

namespace {
QLocale brasil()
{
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return l;
}
} // namespace

bool NumeroNotas::ler(const QString &texto, double *valor)
{
    bool ok = false;
    const double v = brasil().toDouble(texto.trimmed(), &ok);
    if (ok && valor)
        *valor = v;
    return ok;
}

QString NumeroNotas::texto(double valor) { return brasil().toString(valor, 'g', QLocale::FloatingPointShortest); }
