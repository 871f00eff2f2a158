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

// A column the grid does not show, with the caption of the field that edits
// it where a refusal names one.
inline Coluna oculta(const char *nome, FieldType tipo, int tamanho = 0, const char *campo = "")
{
    return Coluna{.nome = QString::fromLatin1(nome),
        .tipo = tipo,
        .tamanho = tamanho,
        .visivel = false,
        .campo = QString::fromUtf8(campo)};
}

// The same column, which the grid does not show (its label kept, for the
// lists that show it again by their view).
inline Coluna oculta(Coluna c)
{
    c.visivel = false;
    return c;
}

// The columns of a table that keeps one message (a payment booklet's): its
// code and the message, as their registers list them.
inline QList<Coluna> mensagemUnica(int tamanho)
{
    return {coluna("ID", FieldType::Integer, "Código"), coluna("MENSAGEM", FieldType::String, "Mensagem", tamanho, 50)};
}
} // namespace Colunas
