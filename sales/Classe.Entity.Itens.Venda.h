#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Money.h"

class TEditMoeda;

// The product lines of a sale (table ITENS_VENDAS), written when the sale
// is finished, in its operation. A line says nothing when it is stored: the
// sale's operation reports the whole.
class iItensVendas : public iEntidadeCadastro<iItensVendas>
{
public:
    virtual iItensVendas &getID(int value) = 0;
    // Column setters: a refused box is focused, its error shown, and the
    // action ends silently.
    virtual iItensVendas &getID_VENDA(QLineEdit *value) = 0;
    virtual iItensVendas &getID_VENDA(int value) = 0;
    virtual iItensVendas &getID_CLIENTE(QLineEdit *value) = 0;
    virtual iItensVendas &getID_CLIENTE(int value) = 0;
    virtual iItensVendas &getNOME_CLIENTE(QLineEdit *value) = 0;
    virtual iItensVendas &getNOME_CLIENTE(const QString &value) = 0;
    virtual iItensVendas &getID_PRODUTO(QLineEdit *value) = 0;
    virtual iItensVendas &getID_PRODUTO(int value) = 0;
    virtual iItensVendas &getPRODUTO(QLineEdit *value) = 0;
    virtual iItensVendas &getPRODUTO(const QString &value) = 0;
    // A text that is no amount raises the edit's conversion error.
    virtual iItensVendas &getVALOR_UN(TEditMoeda *value) = 0;
    virtual iItensVendas &getVALOR_UN(Money value) = 0;
    virtual iItensVendas &getQUANTIDADE(QLineEdit *value) = 0;
    virtual iItensVendas &getQUANTIDADE(int value) = 0;
    virtual iItensVendas &getVALOR_TOTAL(TEditMoeda *value) = 0;
    virtual iItensVendas &getVALOR_TOTAL(Money value) = 0;
};

class TClasseEntityItensVenda final : public TEntidadeCadastro<iItensVendas>
{
public:
    TClasseEntityItensVenda();
    static std::shared_ptr<iItensVendas> New();
    static const Colunas::Tabela &colunas();

    iItensVendas &getID(int value) override;
    iItensVendas &getID_VENDA(QLineEdit *value) override;
    iItensVendas &getID_VENDA(int value) override;
    iItensVendas &getID_CLIENTE(QLineEdit *value) override;
    iItensVendas &getID_CLIENTE(int value) override;
    iItensVendas &getNOME_CLIENTE(QLineEdit *value) override;
    iItensVendas &getNOME_CLIENTE(const QString &value) override;
    iItensVendas &getID_PRODUTO(QLineEdit *value) override;
    iItensVendas &getID_PRODUTO(int value) override;
    iItensVendas &getPRODUTO(QLineEdit *value) override;
    iItensVendas &getPRODUTO(const QString &value) override;
    iItensVendas &getVALOR_UN(TEditMoeda *value) override;
    iItensVendas &getVALOR_UN(Money value) override;
    iItensVendas &getQUANTIDADE(QLineEdit *value) override;
    iItensVendas &getQUANTIDADE(int value) override;
    iItensVendas &getVALOR_TOTAL(TEditMoeda *value) override;
    iItensVendas &getVALOR_TOTAL(Money value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_ITENS_VENDAS_ID"); }

private:
    iItensVendas &inteiro(const QString &coluna, QLineEdit *controle, const QString &invalido, int minimo);
    iItensVendas &dinheiro(const QString &coluna, Money valor, QWidget *controle, const QString &campo);
};
