#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Money.h"
#include <QTime>

class QComboBox;
class TEditMoeda;

// A sale (table VENDAS_PRODUTOS): who bought, when, the amounts, how it was
// paid, in how many instalments and in which state ("Pago", "Não pago",
// "parcelada", "Cancelada"). Its lines are ITENS_VENDAS, its instalments
// PARCELAS_VENDAS. Every write joins the caller's operation when there is
// one, so a whole sale is kept or none of it.
class iVendas : public iEntidadeCadastro<iVendas>
{
public:
    virtual iVendas &getID(int value) = 0;
    // Column setters: a refused value focuses its control, shows its error
    // box and ends the action silently.
    virtual iVendas &getID_CLIENTE_ALUNO(QLineEdit *value) = 0;
    virtual iVendas &getID_CLIENTE_ALUNO(int value) = 0;
    virtual iVendas &getALUNO_CLIENTE(QLineEdit *value) = 0;
    virtual iVendas &getALUNO_CLIENTE(const QString &value) = 0;
    virtual iVendas &getCPF(QLineEdit *value) = 0;
    virtual iVendas &getCPF(const QString &value) = 0;
    // A blank box is today.
    virtual iVendas &getDATA_VENDA(QLineEdit *value) = 0;
    virtual iVendas &getDATA_VENDA(const QDate &value) = 0;
    virtual iVendas &getHORA_VENDA(QLineEdit *value) = 0;
    virtual iVendas &getHORA_VENDA(const QTime &value) = 0;
    virtual iVendas &getVALOR_VENDA(TEditMoeda *value) = 0;
    // A text that is no amount raises the edit's conversion error.
    virtual iVendas &getDESCONTO(TEditMoeda *value) = 0;
    virtual iVendas &getACRESCIMO(TEditMoeda *value) = 0;
    virtual iVendas &getVALOR_TOTAL_VENDA(TEditMoeda *value) = 0;
    virtual iVendas &getQUANTIDADE_PARCELAS(QLineEdit *value) = 0;
    // 0 is held as 1 (a cash sale).
    virtual iVendas &getQUANTIDADE_PARCELAS(int value) = 0;
    virtual iVendas &getFORMA_PAGAMENTO(QComboBox *value) = 0;
    virtual iVendas &getSITUACAO(QComboBox *value) = 0;
    virtual iVendas &getSITUACAO(const QString &value) = 0;
    // The rows are stamped with the signed-in employee: these hold nothing.
    virtual iVendas &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iVendas &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iVendas &getOBS(QLineEdit *value) = 0;

    // Takes the quantity off the product's stock (PRODUTOS.QUANTIDADE_ATUAL)
    // in one relative update, with no lower bound and nothing else touched;
    // an unknown product is an error and nothing is written.
    virtual iVendas &decrementarEstoque(int produto, int quantidade) = 0;
    // The id of the sale just stored (0 before one is).
    virtual int retornarCodigoVenda() = 0;

    // The amounts and the method as plain values (a sale finished from its
    // request): a negative amount and an empty method are refused with the
    // same words as their boxes.
    virtual iVendas &getVALOR_VENDA(Money value) = 0;
    virtual iVendas &getDESCONTO(Money value) = 0;
    virtual iVendas &getACRESCIMO(Money value) = 0;
    virtual iVendas &getVALOR_TOTAL_VENDA(Money value) = 0;
    virtual iVendas &getFORMA_PAGAMENTO(const QString &value) = 0;
};

class TClasseEntityVendas final : public TEntidadeCadastro<iVendas>
{
public:
    TClasseEntityVendas();
    static std::shared_ptr<iVendas> New();
    static const Colunas::Tabela &colunas();

    iVendas &getID(int value) override;
    iVendas &getID_CLIENTE_ALUNO(QLineEdit *value) override;
    iVendas &getID_CLIENTE_ALUNO(int value) override;
    iVendas &getALUNO_CLIENTE(QLineEdit *value) override;
    iVendas &getALUNO_CLIENTE(const QString &value) override;
    iVendas &getCPF(QLineEdit *value) override;
    iVendas &getCPF(const QString &value) override;
    iVendas &getDATA_VENDA(QLineEdit *value) override;
    iVendas &getDATA_VENDA(const QDate &value) override;
    iVendas &getHORA_VENDA(QLineEdit *value) override;
    iVendas &getHORA_VENDA(const QTime &value) override;
    iVendas &getVALOR_VENDA(TEditMoeda *value) override;
    iVendas &getDESCONTO(TEditMoeda *value) override;
    iVendas &getACRESCIMO(TEditMoeda *value) override;
    iVendas &getVALOR_TOTAL_VENDA(TEditMoeda *value) override;
    iVendas &getQUANTIDADE_PARCELAS(QLineEdit *value) override;
    iVendas &getQUANTIDADE_PARCELAS(int value) override;
    iVendas &getFORMA_PAGAMENTO(QComboBox *value) override;
    iVendas &getSITUACAO(QComboBox *value) override;
    iVendas &getSITUACAO(const QString &value) override;
    iVendas &getID_FUNCIONARIO(QLineEdit *value) override;
    iVendas &getNOME_FUNCIONARIO(QLineEdit *value) override;
    iVendas &getOBS(QLineEdit *value) override;
    iVendas &gravar() override;
    iVendas &decrementarEstoque(int produto, int quantidade) override;
    int retornarCodigoVenda() override;
    iVendas &getVALOR_VENDA(Money value) override;
    iVendas &getDESCONTO(Money value) override;
    iVendas &getACRESCIMO(Money value) override;
    iVendas &getVALOR_TOTAL_VENDA(Money value) override;
    iVendas &getFORMA_PAGAMENTO(const QString &value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_VENDAS_PRODUTOS_ID"); }
    void recomecarValores() override;

private:
    iVendas &dinheiro(const QString &coluna, TEditMoeda *controle, const QString &invalido);

    // The day and time go to the row together, and only with a day.
    QDate FDATA_VENDA;
    QTime FHORA_VENDA;
};
