#pragma once
#include "Classe.Entity.Cadastro.h"

class TEditMoeda;

// Goods received for a product (table ENTRADAS_PRODUTOS). An entry is never
// edited: a wrong one is deleted and entered again. Saving one adds its
// quantity to the product's stock; deleting one may take it off again.
class iEntradaProdutos : public iEntidadeCadastro<iEntradaProdutos>
{
public:
    virtual iEntradaProdutos &getID(int value) = 0;
    // Column setters: a refused value focuses its control (where there is
    // one), shows its error box and ends the save silently.
    virtual iEntradaProdutos &getID_PRODUTO(int value) = 0;
    virtual iEntradaProdutos &getPRODUTO(QLineEdit *value) = 0;
    // Nothing typed: today.
    virtual iEntradaProdutos &getDATA(QLineEdit *value) = 0;
    virtual iEntradaProdutos &getHORA(QLineEdit *value) = 0;
    virtual iEntradaProdutos &getNOTA(QLineEdit *value) = 0;
    virtual iEntradaProdutos &getVALOR_TOTAL(TEditMoeda *value) = 0;
    virtual iEntradaProdutos &getVALOR_UN(TEditMoeda *value) = 0;
    virtual iEntradaProdutos &getQUANTIDADE(QLineEdit *value) = 0;
    virtual iEntradaProdutos &getOBS(QLineEdit *value) = 0;
    // The product's stock raised by the quantity, in the running operation.
    virtual iEntradaProdutos &incrementarEstoque(int idProduto, int quantidade) = 0;
    // Asks whether a deleted entry takes its quantity off the stock (before
    // any operation opens).
    virtual bool perguntarAtualizacaoEstoque() = 0;
    // The product's stock lowered by the quantity, in the running operation.
    virtual iEntradaProdutos &decrementarEstoque(int idProduto, int quantidade) = 0;
};

class TClasseEntityEntradaProdutos final : public TEntidadeCadastro<iEntradaProdutos>
{
public:
    TClasseEntityEntradaProdutos();
    static std::shared_ptr<iEntradaProdutos> New();
    static const Colunas::Tabela &colunas();

    iEntradaProdutos &getID(int value) override;
    iEntradaProdutos &getID_PRODUTO(int value) override;
    iEntradaProdutos &getPRODUTO(QLineEdit *value) override;
    iEntradaProdutos &getDATA(QLineEdit *value) override;
    iEntradaProdutos &getHORA(QLineEdit *value) override;
    iEntradaProdutos &getNOTA(QLineEdit *value) override;
    iEntradaProdutos &getVALOR_TOTAL(TEditMoeda *value) override;
    iEntradaProdutos &getVALOR_UN(TEditMoeda *value) override;
    iEntradaProdutos &getQUANTIDADE(QLineEdit *value) override;
    iEntradaProdutos &getOBS(QLineEdit *value) override;
    iEntradaProdutos &incrementarEstoque(int idProduto, int quantidade) override;
    bool perguntarAtualizacaoEstoque() override;
    iEntradaProdutos &decrementarEstoque(int idProduto, int quantidade) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_ENTRADAS_PRODUTOS_ID"); }

private:
    int FID = 0; // kept, never written
};
