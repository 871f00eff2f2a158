#pragma once
// What the database upgrade and restore tests share: the account and the
// parameters of a database file opened by the embedded engine.
#include "Database.h"
#include "Firebird.h"
#include <QString>

namespace BancoTeste {

inline Database::Params parametros(const QString &arquivo)
{
    Database::Params p;
    p.database = arquivo;
    p.user = QStringLiteral("SYSDBA");
    p.password = QStringLiteral("masterkey");
    return p;
}

inline Fb::Parametros fb(const QString &arquivo)
{
    return Fb::Parametros{QString(), arquivo, QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), 3050};
}

} // namespace BancoTeste
