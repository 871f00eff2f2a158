#pragma once
// Money over a period: the lists a finance report shows of the rows between
// two days (both included), each on its own query under its own column
// view, and the period's values and fee totals they share.
#include "Money.h"
#include "Resumo.Mensalidades.h"
#include <QDate>
#include <QString>
#include <QVariantHash>
#include <memory>

class GridModel;
class SqlDataSet;
class iQueryFireDac;
namespace Colunas {
class Vista;
}

// One list of the report.
class ListaPeriodo
{
public:
    explicit ListaPeriodo(const Colunas::Vista &(*vista)());
    ~ListaPeriodo();
    // The statement run with its values, then shown (mostrar).
    void selecionar(const QString &sql, const QVariantHash &parametros, GridModel *grade);
    // The rows labelled as the view says and bound to the grid (none: no
    // grid), without reading them again.
    void mostrar(GridModel *grade);
    // CSV of every column, hidden ones included.
    void exportar();
    SqlDataSet &dados();

private:
    std::shared_ptr<iQueryFireDac> FQuery;
    const Colunas::Vista &(*FColunas)();
};

namespace PeriodoFinanceiro {
// The period's two days as :d1 and :d2.
QVariantHash parametros(const QDate &de, const QDate &ate);
// The fee summaries' count and sums of the instalments whose date of that
// kind is in the period, in the state given: the rows a list of the period
// selects, summed without reading them. A bound that is no date yields
// nothing, as the lists' statements select nothing then.
ResumoMensalidades::Total resumo(
    ResumoMensalidades::Data data, const QDate &de, const QDate &ate, const QString &situacao);
} // namespace PeriodoFinanceiro
