#include "Registro.Telas.h"

namespace {
QList<Tela> &todas()
{
    static QList<Tela> t;
    return t;
}
} // namespace

void RegistroTelas::registrar(const QList<Tela> &telas) { todas() << telas; }

const QList<Tela> &RegistroTelas::telas() { return todas(); }

const Tela *RegistroTelas::tela(const QString &rota)
{
    for (const Tela &t : todas())
        if (t.rota == rota)
            return &t;
    return nullptr;
}

bool iRoutes::construida(const QString &rota) const
{
    const Tela *t = RegistroTelas::tela(rota);
    return t && t->construida() && t->abertura != Abertura::SemRota;
}
