/*
 * Runs a report's period queries and shows their rows in a grid. Each list keeps its own query, so
 * the rows last selected can be shown again or exported without another read, and the period
 * helpers supply the dates and the fee totals.
 */
#include "Lista.Periodo.h"
#include "Classe.Entity.Cadastro.h"
#include "Classe.Query.h"
#include "Colunas.h"
#include "DataSet.h"
#include "GridModel.h"

ListaPeriodo::ListaPeriodo(const Colunas::Vista &(*vista)()) : FQuery(TclasseQuery::New()), FColunas(vista) { }

ListaPeriodo::~ListaPeriodo() = default;

void ListaPeriodo::selecionar(const QString &sql, const QVariantHash &parametros, GridModel *grade)
{
    FQuery->executeSQL(sql, parametros);
    mostrar(grade);
}

void ListaPeriodo::mostrar(GridModel *grade)
{
    // Labelled before binding, so the grid gets the rows with their column titles already set.
    FColunas().rotular(FQuery->TQuery());
    if (grade)
        grade->setDataSet(&FQuery->TQuery());
}

void ListaPeriodo::exportar() { Cadastro::exportar(FQuery->TQuery()); }

SqlDataSet &ListaPeriodo::dados() { return FQuery->TQuery(); }

QVariantHash PeriodoFinanceiro::parametros(const QDate &de, const QDate &ate)
{
    return {{QStringLiteral("d1"), de}, {QStringLiteral("d2"), ate}};
}

ResumoMensalidades::Total PeriodoFinanceiro::resumo(
    ResumoMensalidades::Data data, const QDate &de, const QDate &ate, const QString &situacao)
{
    // One invalid bound is enough to return an empty total without asking for the sums.
    if (!de.isValid() || !ate.isValid())
        return {};
    return ResumoMensalidades::somar(data, de, ate, situacao);
}
