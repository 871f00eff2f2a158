#pragma once
#include "Classe.Entity.Cadastro.h"

// The school's promotions and publicity actions (table DIVULGACAO_PROMOCAO):
// what was run, who was responsible, from when to when. The three dates are
// required and never compared with each other.
class iCadastroPromocaoDivulgacao : public iEntidadeCadastro<iCadastroPromocaoDivulgacao>
{
public:
    virtual iCadastroPromocaoDivulgacao &getID(int value) = 0;
    virtual iCadastroPromocaoDivulgacao &getPROMOCAO_DIVULGACAO(QLineEdit *value) = 0;
    virtual iCadastroPromocaoDivulgacao &getRESPONSAVEL(QLineEdit *value) = 0;
    virtual iCadastroPromocaoDivulgacao &getDATA_CADASTRO(QLineEdit *value) = 0;
    virtual iCadastroPromocaoDivulgacao &getDATA_INICIO(QLineEdit *value) = 0;
    virtual iCadastroPromocaoDivulgacao &getDATA_TERMINO(QLineEdit *value) = 0;
    virtual iCadastroPromocaoDivulgacao &getOBS(QLineEdit *value) = 0;
};

class TClasseEntityCadatroPromocaoDivulgacao final : public TEntidadeCadastro<iCadastroPromocaoDivulgacao>
{
public:
    TClasseEntityCadatroPromocaoDivulgacao();
    static std::shared_ptr<iCadastroPromocaoDivulgacao> New();
    static const Colunas::Tabela &colunas();

    iCadastroPromocaoDivulgacao &getID(int value) override
    {
        FID = value; // kept, never written: ids come from the procedure
        return *this;
    }
    iCadastroPromocaoDivulgacao &getPROMOCAO_DIVULGACAO(QLineEdit *value) override;
    iCadastroPromocaoDivulgacao &getRESPONSAVEL(QLineEdit *value) override;
    iCadastroPromocaoDivulgacao &getDATA_CADASTRO(QLineEdit *value) override;
    iCadastroPromocaoDivulgacao &getDATA_INICIO(QLineEdit *value) override;
    iCadastroPromocaoDivulgacao &getDATA_TERMINO(QLineEdit *value) override;
    iCadastroPromocaoDivulgacao &getOBS(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_DIVULGACAO_PROMOCAO_ID"); }

private:
    iCadastroPromocaoDivulgacao &data(const char *coluna, const QString &recusa, QLineEdit *controle);
    int FID = 0;
};
