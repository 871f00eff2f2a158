#pragma once
#include "Classe.Entity.Cadastro.h"

class TEditMoeda;

// School materials (table MATERIAIS_ESCOLARES): what the school supplies
// with an enrolment or orders for a student, with its stock, cost and sale
// price. The enrolment save lowers the stock; the register sets it.
class iCadastroMaterialEscolas : public iEntidadeCadastro<iCadastroMaterialEscolas>
{
public:
    // The code shown; kept, never written (new rows take the procedure's).
    virtual iCadastroMaterialEscolas &getID(QLineEdit *value) = 0;
    // Column setters: a refused value focuses its control, shows its error
    // box and ends the save silently.
    virtual iCadastroMaterialEscolas &getPRODUTO(QLineEdit *value) = 0;
    // Empty: 0.
    virtual iCadastroMaterialEscolas &getQUANTIDADE(QLineEdit *value) = 0;
    virtual iCadastroMaterialEscolas &getVALOR_CUSTO(TEditMoeda *value) = 0;
    virtual iCadastroMaterialEscolas &getVALOR_VENDA(TEditMoeda *value) = 0;
    virtual iCadastroMaterialEscolas &getOBS(QLineEdit *value) = 0;
};

class TClasseEntityCadastroMateriais final : public TEntidadeCadastro<iCadastroMaterialEscolas>
{
public:
    TClasseEntityCadastroMateriais();
    static std::shared_ptr<iCadastroMaterialEscolas> New();
    // How the register shows the table (kept in upper case by the setters).
    static const Colunas::Vista &vista();

    iCadastroMaterialEscolas &getID(QLineEdit *value) override;
    iCadastroMaterialEscolas &getPRODUTO(QLineEdit *value) override;
    iCadastroMaterialEscolas &getQUANTIDADE(QLineEdit *value) override;
    iCadastroMaterialEscolas &getVALOR_CUSTO(TEditMoeda *value) override;
    iCadastroMaterialEscolas &getVALOR_VENDA(TEditMoeda *value) override;
    iCadastroMaterialEscolas &getOBS(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MATERIAIS_ESCOLARES_ID"); }

private:
    iCadastroMaterialEscolas &valor(const QString &coluna, TEditMoeda *controle, const QString &mensagem);

    int FID = 0; // kept, never written
};
