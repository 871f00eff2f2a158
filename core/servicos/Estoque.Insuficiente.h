#pragma once
#include <QString>
#include <QtGlobal>

// The refusal of a stock movement that takes more units than are left, read
// under the row's lock: the same words for the counter's products (a sale,
// a stock exit) and the school materials (an enrolment), with the name as
// stored and what is left (never below zero).
namespace EstoqueInsuficiente {
inline QString texto(const QString &produto, int restam)
{
    return QStringLiteral("ATENÇÃO! Estoque insuficiente para o produto %1: restam %2 unidades.")
        .arg(produto)
        .arg(qMax(restam, 0));
}
} // namespace EstoqueInsuficiente
