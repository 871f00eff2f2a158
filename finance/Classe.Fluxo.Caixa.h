#pragma once
#include "Lista.Periodo.h"

class QLineEdit;

// What came into and went out of the school's cash in a period (both days
// included): fees and sale instalments received, bills paid, outflows, and
// the desks opened, each as a list and a total, and the cash total they
// give. The totals are summed by the database over the same rows the lists
// select.
class iRelatorioFluxoCaixa
{
public:
    virtual ~iRelatorioFluxoCaixa() = default;
    // A blank or wrong date: focus, "ERRO! Informe um data valida", silent abort.
    virtual iRelatorioFluxoCaixa &getDataInicial(QLineEdit *value) = 0;
    virtual iRelatorioFluxoCaixa &getDataFinal(QLineEdit *value) = 0;
    virtual iRelatorioFluxoCaixa &getDataInicial(const QDate &value) = 0;
    virtual iRelatorioFluxoCaixa &getDataFinal(const QDate &value) = 0;
    // Each selects its list for the period, labels it and binds the grid.
    virtual iRelatorioFluxoCaixa &retornarMensalidades(GridModel *value) = 0;
    virtual iRelatorioFluxoCaixa &retornarVendas(GridModel *value) = 0;
    virtual iRelatorioFluxoCaixa &retornarSaidas(GridModel *value) = 0;
    virtual iRelatorioFluxoCaixa &retornarContas(GridModel *value) = 0;
    virtual iRelatorioFluxoCaixa &retornarCaixa(GridModel *value) = 0; // earliest desk first
    // The period's totals as "R$ ###,##0.00", each kept for the cash total.
    virtual QString somarMensalidades() = 0;
    virtual QString somarVendas() = 0;
    virtual QString somarSaidas() = 0;
    virtual QString somarContas() = 0;
    // The opening figure: the first desk's VALOR_INFORMADO (0 without a desk).
    virtual QString valorCaixa() = 0;
    // Each list as CSV, hidden columns included.
    virtual iRelatorioFluxoCaixa &exportarMensalidade() = 0;
    virtual iRelatorioFluxoCaixa &exportarVenda() = 0;
    virtual iRelatorioFluxoCaixa &exportarConta() = 0;
    virtual iRelatorioFluxoCaixa &expportarSaida() = 0;
    virtual iRelatorioFluxoCaixa &exportarCaixa() = 0;
    // Fees + sales + opening figure − (bills + outflows); may be negative.
    virtual QString exibirTotalCaixa() = 0;
};

class TClasseEntityFluxoCaixa final : public iRelatorioFluxoCaixa
{
public:
    TClasseEntityFluxoCaixa();
    ~TClasseEntityFluxoCaixa() override;
    static std::shared_ptr<iRelatorioFluxoCaixa> New();

    // The five lists' columns, as they are labelled here.
    static const Colunas::Vista &colunasMensalidades();
    static const Colunas::Vista &colunasVendas();
    static const Colunas::Vista &colunasContas();
    static const Colunas::Vista &colunasSaidas();
    static const Colunas::Vista &colunasCaixa();

    iRelatorioFluxoCaixa &getDataInicial(QLineEdit *value) override;
    iRelatorioFluxoCaixa &getDataFinal(QLineEdit *value) override;
    iRelatorioFluxoCaixa &getDataInicial(const QDate &value) override;
    iRelatorioFluxoCaixa &getDataFinal(const QDate &value) override;
    iRelatorioFluxoCaixa &retornarMensalidades(GridModel *value) override;
    iRelatorioFluxoCaixa &retornarVendas(GridModel *value) override;
    iRelatorioFluxoCaixa &retornarSaidas(GridModel *value) override;
    iRelatorioFluxoCaixa &retornarContas(GridModel *value) override;
    iRelatorioFluxoCaixa &retornarCaixa(GridModel *value) override;
    QString somarMensalidades() override;
    QString somarVendas() override;
    QString somarSaidas() override;
    QString somarContas() override;
    QString valorCaixa() override;
    iRelatorioFluxoCaixa &exportarMensalidade() override;
    iRelatorioFluxoCaixa &exportarVenda() override;
    iRelatorioFluxoCaixa &exportarConta() override;
    iRelatorioFluxoCaixa &expportarSaida() override;
    iRelatorioFluxoCaixa &exportarCaixa() override;
    QString exibirTotalCaixa() override;

    // A list of the period: its table, the date that places a row in the
    // period, the state its rows must have and the column summed.
    struct Definicao;

private:
    QVariantHash parametros(const Definicao &lista) const;
    void selecionar(ListaPeriodo &query, const Definicao &lista, GridModel *grade);
    Money somar(const Definicao &lista, const char *coluna) const;

    ListaPeriodo FQueryMensalidade;
    ListaPeriodo FQueryVenda;
    ListaPeriodo FQuerySaida;
    ListaPeriodo FQueryContas;
    ListaPeriodo FQueryCaixa;
    Money FTotalMensalidade;
    Money FTotalVenda;
    Money FTotalSaida;
    Money FTotalContas;
    Money FTotalCaixa;
    QDate FDataInicial;
    QDate FDataFinal;
};
