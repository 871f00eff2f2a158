#pragma once
#include "Lista.Periodo.h"

class QLineEdit;

// What the school expects to receive from fees in a period, what is
// overdue and what was received, each list on its own query.
class iPrevisaoRecebimento
{
public:
    virtual ~iPrevisaoRecebimento() = default;
    // A blank or wrong date: focus, "ERRO! Informe um data valida", silent abort.
    virtual iPrevisaoRecebimento &getDataInicio(QLineEdit *value) = 0;
    virtual iPrevisaoRecebimento &getDataFim(QLineEdit *value) = 0;
    virtual iPrevisaoRecebimento &getDataInicio(const QDate &value) = 0;
    virtual iPrevisaoRecebimento &getDataFim(const QDate &value) = 0;
    // Labels the to-receive list again and binds it, without reading it again.
    virtual iPrevisaoRecebimento &retornarDataSource_Areceber(GridModel *value) = 0;
    // Open fees due in the period.
    virtual iPrevisaoRecebimento &selecionarAReceber(GridModel *value) = 0;
    // Open fees due before today, whatever the period.
    virtual iPrevisaoRecebimento &selecionarAtrasadas(GridModel *value) = 0;
    // Fees paid in the period.
    virtual iPrevisaoRecebimento &selecionarPagas(GridModel *value) = 0;
    virtual iPrevisaoRecebimento &exportarAReceber() = 0;
    virtual iPrevisaoRecebimento &exportarAtrasadas() = 0;
    virtual iPrevisaoRecebimento &exportarPagas() = 0;
    // The totals of the lists as last selected, summed by the database:
    // VALOR_PARCELA, and VALOR_PAGO for the paid fees.
    virtual Money totalAReceber() = 0;
    virtual Money totalAtrasadas() = 0;
    virtual Money totalPagas() = 0;
    // The lists' rows (the window's grids and its enlarged view).
    virtual SqlDataSet &dadosAReceber() = 0;
    virtual SqlDataSet &dadosAtrasadas() = 0;
    virtual SqlDataSet &dadosPagas() = 0;
};

class TClasseEntityPrevisaoRecebimento final : public iPrevisaoRecebimento
{
public:
    TClasseEntityPrevisaoRecebimento();
    ~TClasseEntityPrevisaoRecebimento() override;
    static std::shared_ptr<iPrevisaoRecebimento> New();

    // Captions and widths of the open lists (to receive, overdue) and of
    // the paid list.
    static const Colunas::Vista &colunasAbertas();
    static const Colunas::Vista &colunasPagas();
    // Whole reais with thousands separators, halves away from zero: "R$ 1.235".
    static QString reaisInteiros(Money valor);

    iPrevisaoRecebimento &getDataInicio(QLineEdit *value) override;
    iPrevisaoRecebimento &getDataFim(QLineEdit *value) override;
    iPrevisaoRecebimento &getDataInicio(const QDate &value) override;
    iPrevisaoRecebimento &getDataFim(const QDate &value) override;
    iPrevisaoRecebimento &retornarDataSource_Areceber(GridModel *value) override;
    iPrevisaoRecebimento &selecionarAReceber(GridModel *value) override;
    iPrevisaoRecebimento &selecionarAtrasadas(GridModel *value) override;
    iPrevisaoRecebimento &selecionarPagas(GridModel *value) override;
    iPrevisaoRecebimento &exportarAReceber() override;
    iPrevisaoRecebimento &exportarAtrasadas() override;
    iPrevisaoRecebimento &exportarPagas() override;
    Money totalAReceber() override;
    Money totalAtrasadas() override;
    Money totalPagas() override;
    SqlDataSet &dadosAReceber() override;
    SqlDataSet &dadosAtrasadas() override;
    SqlDataSet &dadosPagas() override;

private:
    ListaPeriodo FQueryAReceber;
    ListaPeriodo FQueryAtrasadas;
    ListaPeriodo FQueryPagas;
    QDate FDataInicio;
    QDate FDataFim;
    QString FTabela;
    QDate FHojeAtrasadas; // the day the overdue list was selected on
};
