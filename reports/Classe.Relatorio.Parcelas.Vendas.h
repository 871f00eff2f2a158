#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório das parcelas (VENDAS)" (PARCELAS_VENDAS):
// the instalments by state (today from the clock) and by due-date range and
// status, optionally with part of the customer's name anywhere. Its period
// search needs no value; refreshing does nothing.
class iRelatorioParcelasVendas : public iRelatorio<iRelatorioParcelasVendas>
{
public:
    virtual iRelatorioParcelasVendas &parcelasAtrasadas() = 0;
    virtual iRelatorioParcelasVendas &parcelasPagas() = 0;
    virtual iRelatorioParcelasVendas &parcelaAVencer() = 0;
    virtual iRelatorioParcelasVendas &selecionarParcelas(
        const QDate &inicio, const QDate &fim, const QString &situacao) = 0;
    // `cliente` is found anywhere in the customer's name, as typed: its own
    // "%" and "_" are letters.
    virtual iRelatorioParcelasVendas &selecionarParcelas(
        const QDate &inicio, const QDate &fim, const QString &situacao, const QString &cliente) = 0;
};

class TEntityRelatorioParcelasVendas final : public TEntityRelatorio<iRelatorioParcelasVendas>
{
public:
    TEntityRelatorioParcelasVendas();
    static std::shared_ptr<iRelatorioParcelasVendas> New();
    static const Colunas::Vista &tabela();
    iRelatorioParcelasVendas &atualizar() override { return *this; }
    iRelatorioParcelasVendas &parcelasAtrasadas() override;
    iRelatorioParcelasVendas &parcelasPagas() override;
    iRelatorioParcelasVendas &parcelaAVencer() override;
    iRelatorioParcelasVendas &selecionarParcelas(
        const QDate &inicio, const QDate &fim, const QString &situacao) override;
    iRelatorioParcelasVendas &selecionarParcelas(
        const QDate &inicio, const QDate &fim, const QString &situacao, const QString &cliente) override;
    QStringList sentencas() const override;
};
