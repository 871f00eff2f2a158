#pragma once
#include "Classe.Entity.Cadastro.h"

// The payment methods the payment windows offer (table FORMAS_PAGAMENTOS):
// names only, stored in upper case; payments keep the name, not the id.
class iCadastroFormaPagamento : public iEntidadeCadastro<iCadastroFormaPagamento>
{
public:
    virtual iCadastroFormaPagamento &getID(int value) = 0;
    virtual iCadastroFormaPagamento &getID(QLineEdit *value) = 0;
    virtual iCadastroFormaPagamento &getFORMA_PAGAMENTO(QLineEdit *value) = 0;
};

class TClasseEntityCadastroFormaPagamento final : public TEntidadeCadastro<iCadastroFormaPagamento>
{
public:
    TClasseEntityCadastroFormaPagamento();
    static std::shared_ptr<iCadastroFormaPagamento> New();
    static const Colunas::Tabela &colunas();

    iCadastroFormaPagamento &getID(int value) override;
    iCadastroFormaPagamento &getID(QLineEdit *value) override;
    iCadastroFormaPagamento &getFORMA_PAGAMENTO(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_FORMAS_PAGAMENTOS_ID"); }

private:
    int FID = 0; // kept, never written
};
