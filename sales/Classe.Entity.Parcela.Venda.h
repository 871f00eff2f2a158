#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Money.h"
#include <functional>
#include <optional>

// The instalments of a sale (table PARCELAS_VENDAS): "A receber" while
// open, "Pago" once settled, "Cancelada" with a reversed sale. The values
// given to the setters are held for the next write only (a series, a row, a
// settlement or a reversal); after it, whatever its outcome, they start
// again empty. Every write joins the caller's operation when there is one.
class iParcelaVendas : public iEntidadeCadastro<iParcelaVendas>
{
public:
    virtual iParcelaVendas &getID(int value) = 0;
    virtual iParcelaVendas &getID_VENDA(int value) = 0;
    virtual iParcelaVendas &getID_CLIENTE(int value) = 0;
    virtual iParcelaVendas &getNOME_CLIENTE(const QString &value) = 0;
    virtual iParcelaVendas &getQUANTIDADE_PARCELAS(int value) = 0;
    virtual iParcelaVendas &getNUMERO_PARCELAS(int value) = 0;
    // No date (or 30/12/1899): the rows get none.
    virtual iParcelaVendas &getDATA_VENCIMENTO(const QDate &value) = 0;
    // Amounts are refused below zero, naming the field.
    virtual iParcelaVendas &getVALOR_PARCELA(Money value) = 0;
    // The last row of a generated series, when it differs from the others:
    // the cents an equal split leaves over, so the series adds up to its
    // total. Not given: the last row is like the others.
    virtual iParcelaVendas &getVALOR_ULTIMA_PARCELA(Money value) = 0;
    virtual iParcelaVendas &getJUROS(Money value) = 0;
    virtual iParcelaVendas &getMULTA(Money value) = 0;
    virtual iParcelaVendas &getACRESCIMO(Money value) = 0;
    virtual iParcelaVendas &getDESCONTO(Money value) = 0;
    virtual iParcelaVendas &getVALOR_TOTAL_PAGAMENTO(Money value) = 0;
    virtual iParcelaVendas &getDATA_PAGAMENTO(const QDate &value) = 0;
    virtual iParcelaVendas &getID_FORMA_PAGAMENTO(int value) = 0;
    // Empty: "ATENÇÃO! Informe a situação do pagamento".
    virtual iParcelaVendas &getFORMA_PAGAMENTO(const QString &value) = 0;
    virtual iParcelaVendas &getSITUACAO(const QString &value) = 0;
    // The rows are stamped with the signed-in employee: these hold nothing.
    virtual iParcelaVendas &getID_FUNCIONARIO(int value) = 0;
    virtual iParcelaVendas &getNOME_FUNCIONARIO(const QString &value) = 0;
    virtual iParcelaVendas &getOBS(const QString &value) = 0;

    // The held count of rows, numbered 1 to N, each with the count N, due a
    // calendar month after the previous one: all of them or none.
    virtual iParcelaVendas &gerarParcelas() = 0;
    // `novas` rows after `existentes`, numbered on from them, each with the
    // count novas + 1, a month apart: all of them or none.
    virtual iParcelaVendas &adicionarParcelas(int existentes, int novas) = 0;
    // Settles the current row with the held charges, amount, method and
    // payment date; only while it is still "A receber" as stored.
    virtual iParcelaVendas &quitarParcela() = 0;
    // Undoes the current row's payment; only while it is still "Pago".
    virtual iParcelaVendas &estornarParcela() = 0;
};

class TEntityParcelaVenda final : public TEntidadeCadastro<iParcelaVendas>
{
public:
    TEntityParcelaVenda();
    static std::shared_ptr<iParcelaVendas> New();
    static const Colunas::Tabela &colunas();

    iParcelaVendas &getID(int value) override;
    iParcelaVendas &getID_VENDA(int value) override;
    iParcelaVendas &getID_CLIENTE(int value) override;
    iParcelaVendas &getNOME_CLIENTE(const QString &value) override;
    iParcelaVendas &getQUANTIDADE_PARCELAS(int value) override;
    iParcelaVendas &getNUMERO_PARCELAS(int value) override;
    iParcelaVendas &getDATA_VENCIMENTO(const QDate &value) override;
    iParcelaVendas &getVALOR_PARCELA(Money value) override;
    iParcelaVendas &getVALOR_ULTIMA_PARCELA(Money value) override;
    iParcelaVendas &getJUROS(Money value) override;
    iParcelaVendas &getMULTA(Money value) override;
    iParcelaVendas &getACRESCIMO(Money value) override;
    iParcelaVendas &getDESCONTO(Money value) override;
    iParcelaVendas &getVALOR_TOTAL_PAGAMENTO(Money value) override;
    iParcelaVendas &getDATA_PAGAMENTO(const QDate &value) override;
    iParcelaVendas &getID_FORMA_PAGAMENTO(int value) override;
    iParcelaVendas &getFORMA_PAGAMENTO(const QString &value) override;
    iParcelaVendas &getSITUACAO(const QString &value) override;
    iParcelaVendas &getID_FUNCIONARIO(int value) override;
    iParcelaVendas &getNOME_FUNCIONARIO(const QString &value) override;
    iParcelaVendas &getOBS(const QString &value) override;
    iParcelaVendas &gravar() override;
    iParcelaVendas &gerarParcelas() override;
    iParcelaVendas &adicionarParcelas(int existentes, int novas) override;
    iParcelaVendas &quitarParcela() override;
    iParcelaVendas &estornarParcela() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_PARCELAS_VENDAS_ID"); }
    void recomecarValores() override;

private:
    struct Valores
    {
        int idVenda = 0;
        int idCliente = 0;
        QString nomeCliente;
        int quantidade = 0;
        int numero = 0;
        QDate vencimento;
        Money valorParcela;
        std::optional<Money> valorUltima;
        Money juros;
        Money multa;
        Money acrescimo;
        Money desconto;
        Money valorPago;
        QDate pagamento;
        int idForma = 0;
        QString forma;
        QString situacao;
        QString obs;
    };
    Valores F;

    iParcelaVendas &dinheiro(Money &destino, Money valor, const char *coluna);
    // The held values into the row being written, with its count, number
    // and due date.
    void escreverLinha(DataSet &ds, int quantidade, int numero, const QDate &vencimento);
    void escreverSerie(int quantidade, int numeroAntes, int total, const QString &falha);
    // The current row, stored in the state `situacao`, locked until the
    // operation ends; otherwise the parcel-changed refusal is raised.
    void conferirParcela(SqlDataSet &ds, const QString &situacao);
    // Pays or reverses the list's current instalment, found in `situacao`,
    // in one operation: `escrever` sets its columns.
    void operarParcela(const QString &situacao, const std::function<void(SqlDataSet &)> &escrever,
        const QString &sucesso, const QString &falha);
};
