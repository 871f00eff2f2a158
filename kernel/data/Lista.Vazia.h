#pragma once
#include "Classe.Query.h"
#include <QString>

namespace Cadastro {
// An entity that only writes rows needs the table's columns, not a screenful
// of its rows: its list is left empty, and read only when a row is started
// (a lookup by key first replaces it unread).
inline void listaVazia(iQueryFireDac &consulta, const QString &tabela)
{
    consulta.abrirSqlQuandoLido(QStringLiteral("select * from ") + tabela + QStringLiteral(" where ID is null"), tabela, {});
}
} // namespace Cadastro
