#pragma once
// A column as the entities' descriptions write it, in one call.
#include "Colunas.h"
#include "FieldType.h"

namespace Colunas {
// The name, the type, the label (UTF-8), and the size, grid width and
// visibility where they differ from none, the grid's own and shown.
inline Coluna coluna(
    const char *nome, FieldType tipo, const char *rotulo, int tamanho = 0, int largura = 0, bool visivel = true)
{
    return Coluna{.nome = QString::fromLatin1(nome),
        .tipo = tipo,
        .tamanho = tamanho,
        .rotulo = QString::fromUtf8(rotulo),
        .largura = largura,
        .visivel = visivel};
}
// A column the grid and the export never show (no label).
inline Coluna oculta(const char *nome, FieldType tipo, int tamanho = 0)
{
    return Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho, .visivel = false};
}
} // namespace Colunas
