#pragma once
#include <QString>

// A new school database made from the schema shipped beside the program
// (db/esquema.sql; db/esquema-demo.sql with the demo rows), for an
// installation that has none yet: the program's version recorded, and,
// without the demo rows, one administrator (user ADMIN, every right) with
// the password given.
namespace CriarBanco {
// Throws Exception when the file exists already or a statement fails.
void criar(const QString &arquivo, const QString &usuario, const QString &senhaConta, const QString &pastaEsquema,
    bool demo, const QString &senhaAdministrador = {});
} // namespace CriarBanco
