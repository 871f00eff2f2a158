#pragma once
#include "Classe.Entity.Cadastro.h"

class TEditMoeda;

// Goods taken out of stock other than by a sale, with their reason (table
// SAIDA_PRODUTOS). An exit is never edited. Saving one takes its quantity
// off the product's stock (never below zero for a product that may not be
// sold without stock); deleting one gives nothing back.
class iSaidaProdutos : public iEntidadeCadastro<iSaidaProdutos>
{
public:
    virtual iSaidaProdutos &getID(int value) = 0;
    // Column setters: a refused value focuses its control (where there is
    // one), shows its error box and ends the save silently.
    virtual iSaidaProdutos &getID_PRODUTO(int value) = 0;
    virtual iSaidaProdutos &getPRODUTO(QLineEdit *value) = 0;
    // Nothing typed: today, and the current time.
    virtual iSaidaProdutos &getDATA(QLineEdit *value) = 0;
    virtual iSaidaProdutos &getHORA(QLineEdit *value) = 0;
    virtual iSaidaProdutos &getMOTIVO(QLineEdit *value) = 0;
    virtual iSaidaProdutos &getVALOR_UNITARIO(TEditMoeda *value) = 0;
    virtual iSaidaProdutos &getQUANTIDADE(QLineEdit *value) = 0;
    virtual iSaidaProdutos &getVALOR_TOTAL(TEditMoeda *value) = 0;
    virtual iSaidaProdutos &getOBS(QLineEdit *value) = 0;
    // The product's stock lowered by the quantity, in the running operation,
    // without a question, its row locked and read again first: a product
    // that may not be sold below its stock ("Vender sem estoque ?" = "Nao")
    // is refused when fewer units are left than the exit takes (another desk
    // may have taken some since the window read the stock); one that may
    // goes below zero.
    virtual iSaidaProdutos &decrementarEstoque(int idProduto, int quantidade) = 0;
};

class TClasseEntitySaidaProdutos final : public TEntidadeCadastro<iSaidaProdutos>
{
public:
    TClasseEntitySaidaProdutos();
    static std::shared_ptr<iSaidaProdutos> New();
    static const Colunas::Tabela &colunas();

    iSaidaProdutos &getID(int value) override;
    iSaidaProdutos &getID_PRODUTO(int value) override;
    iSaidaProdutos &getPRODUTO(QLineEdit *value) override;
    iSaidaProdutos &getDATA(QLineEdit *value) override;
    iSaidaProdutos &getHORA(QLineEdit *value) override;
    iSaidaProdutos &getMOTIVO(QLineEdit *value) override;
    iSaidaProdutos &getVALOR_UNITARIO(TEditMoeda *value) override;
    iSaidaProdutos &getQUANTIDADE(QLineEdit *value) override;
    iSaidaProdutos &getVALOR_TOTAL(TEditMoeda *value) override;
    iSaidaProdutos &getOBS(QLineEdit *value) override;
    iSaidaProdutos &decrementarEstoque(int idProduto, int quantidade) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_SAIDA_PRODUTOS_ID"); }

private:
    int FID = 0; // kept, never written
};
