#pragma once
#include "Interface.Controle.Caixa.h"
#include <memory>

class iQueryFireDac;
namespace Colunas {
class Tabela;
}

// The daily cash desk over CONTROLE_CAIXA. A desk's figures are sums taken
// when needed over the movement tables, by date: paid instalments, paid
// sale instalments, bills paid and cash outflows. Nothing is cached between
// calls: every status call reads the current desk again.
class TClasseEntityContrleCaixa final : public iControleCaixa
{
public:
    TClasseEntityContrleCaixa();
    ~TClasseEntityContrleCaixa() override;
    // A new object on every call.
    static std::shared_ptr<iControleCaixa> New();
    // The desk table's columns.
    static const Colunas::Tabela &colunas();

    QString statusCaixa() override;
    QString travarStatus() override;
    void exigirAberto(const QString &recusa) override;
    Money somarMensalidades() override;
    Money somarMensalidades(const QDate &value) override;
    Money somarVendas() override;
    Money somarVendas(const QDate &value) override;
    Money somarSaidas() override;
    Money somarSaidas(const QDate &value) override;
    Money somarContas() override;
    Money somarContas(const QDate &value) override;
    Money obtemUltimoValorDoCaixa() override;
    Money obtemUltimoValorDoCaixa(const QDate &value) override;
    QDate dataUltimoCaixa() override;
    iControleCaixa &listarGridControle_Caixa(GridModel *value) override;
    iControleCaixa &iniciarCaixa(const QDate &DataAbertura, const QTime &hora, Money valorEmCaixa, Money ValorInformado,
        const QString &obs) override;
    iControleCaixa &encerrarUltimoCaixa() override;
    iControleCaixa &encerrarCaixa() override;
    iControleCaixa &reaberturaDeCaixa() override;

    // Inside the running operation, for the operations that change the desk
    // itself: locks the current desk's row (one such operation at a time)
    // and, for a closing, takes every place on the desk, which waits for
    // each operation moving money that is still running; then answers the
    // status as statusCaixa does.
    QString travarCaixa(bool fechamento);

    // Closes the current desk with its day's figures, summed now: the
    // caller's operation holds the desk (travarCaixa(true)).
    void fecharTravado();

private:
    Money somar(iQueryFireDac &query, const QString &sql, const QDate &dia, const QString &situacao);
    // Base value + receipts − (bills + outflows) of a day, never negative.
    Money valorEncerramento(const QDate &dia);
    // Writes the closing of the desk row held by FQueryCaixa.
    void gravarEncerramento(Money valor);

    std::shared_ptr<iQueryFireDac> FQueryCaixa;
    std::shared_ptr<iQueryFireDac> FQueryMensalidades;
    std::shared_ptr<iQueryFireDac> FQueryVenda;
    std::shared_ptr<iQueryFireDac> FQuerySaida;
    std::shared_ptr<iQueryFireDac> FQueryContas;
    QDate FDataUltimoCaixa;
    Money FValorUltimoCaixa;
    int FCodigoCaixa = 0;
};
