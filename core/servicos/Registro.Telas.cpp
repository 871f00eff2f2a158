/*
 * Holds the screen records in one list, built on first use, and answers route lookups from it by
 * linear search.
 */
#include "Registro.Telas.h"
#include "Errors.h"

namespace {
QList<Tela> &todas()
{
    static QList<Tela> t;
    return t;
}
} // namespace

void RegistroTelas::registrar(const QList<Tela> &telas) { todas() << telas; }

const QList<Tela> &RegistroTelas::telas() { return todas(); }

// The pointer leads into the list itself, so don't keep it across a later registrar().
const Tela *RegistroTelas::tela(const QString &rota)
{
    for (const Tela &t : todas())
        if (t.rota == rota)
            return &t;
    return nullptr;
}

bool iRoutes::construida(const QString &rota) const
{
    // False for an unknown route too, not only an unbuilt or SemRota screen.
    const Tela *t = RegistroTelas::tela(rota);
    return t && t->construida() && t->abertura != Abertura::SemRota;
}

void conferirArgumentos(const QString &rota, const QVariantHash &argumentos, const QStringList &chaves)
{
    for (auto it = argumentos.cbegin(); it != argumentos.cend(); ++it)
        if (!chaves.contains(it.key()))
            throw Exception(QStringLiteral("A rota %1 não recebe o argumento %2.").arg(rota, it.key()));
}
