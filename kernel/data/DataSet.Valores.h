#pragma once
// Values as the database takes and gives them, for the dataset's own files
// (DataSet*.cpp); callers go through DataSet.h.
#include "FieldType.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

class QSqlField;

namespace ValoresBanco {
// The field type of a QtSql column (the local settings files).
FieldType fieldTypeOf(const QSqlField &f);
// Values as the database takes them: money exactly, "no date" as NULL.
QVariant paraBanco(const QVariant &value);
QVariantHash paraBanco(const QVariantHash &params);
// Binds each parameter by name (":NAME"), as the database takes it.
void bindAll(QSqlQuery &q, const QVariantHash &params);
// A QtSql statement prepared with its parameters bound; raises on a refusal.
QSqlQuery prepared(QSqlDatabase db, const QString &sql, const QVariantHash &params);
} // namespace ValoresBanco
