#pragma once
// What the record entities of an enrolment (modules, classes, materials)
// share: column shapes, the refusal of a setter, removal of an enrolment's
// rows by a key list, and the copy of the listed rows into a window's list.
#include "Colunas.h"
#include "FieldType.h"
#include <QList>
#include <QPair>

class Exception;
class MemDataSet;
class SqlDataSet;

namespace RegistrosMatricula {

inline Colunas::Coluna inteiro(const char *nome, const char *rotulo = "")
{
    return {.nome = QString::fromLatin1(nome), .tipo = FieldType::Integer, .rotulo = QString::fromUtf8(rotulo)};
}
inline Colunas::Coluna texto(const char *nome, int tamanho, const char *rotulo = "")
{
    return {.nome = QString::fromLatin1(nome),
        .tipo = FieldType::String,
        .tamanho = tamanho,
        .rotulo = QString::fromUtf8(rotulo)};
}
inline Colunas::Coluna dinheiro(const char *nome, const char *rotulo = "")
{
    return {.nome = QString::fromLatin1(nome), .tipo = FieldType::Money, .rotulo = QString::fromUtf8(rotulo)};
}

// A failed write told once the operation has ended: the prefix before the
// reason, or the warning of another desk's change in the way.
void relatarFalha(const QString &prefixo, const Exception &erro);

// Deletes every row of the enrolment whose key column holds one of the
// values, as one operation (all of them or none). A failure is told with
// the prefix before the reason, once the operation has ended, then aborts.
void removerPorChave(
    const QString &tabela, const QString &coluna, const QList<int> &valores, int matricula, const QString &prefixo);

// Appends every listed row to the window's list (opened when closed),
// copying each (column, field) pair; the list is emptied first only when
// asked. The listed rows end on their last row.
void copiarLinhas(SqlDataSet &origem, MemDataSet *destino, const QList<QPair<QString, QString>> &campos, bool esvaziar);

} // namespace RegistrosMatricula
