#pragma once
#include "Classe.Entity.Cadastro.h"

class QComboBox;

// Sales consultants (table CONSULTORES): the people credited with an
// enrolment. The two commission columns are kept and shown only; nothing
// computes a commission from them.
//
// Column setters read the window's controls. A refused value focuses its
// control, shows its message and ends the save silently; each value counts
// for the next save only.
class iCadastroConsultores : public iEntidadeCadastro<iCadastroConsultores>
{
public:
    virtual iCadastroConsultores &getID(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getNOME(QLineEdit *value) = 0;
    // Optional: left empty, the stored date stays as it is (a new row has none).
    virtual iCadastroConsultores &getDATA_NASCIMENTO(QLineEdit *value) = 0;
    // Left empty: today.
    virtual iCadastroConsultores &getDATA_CADASTRO(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getCPF(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getENDERECO(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getBAIRRO(QLineEdit *value) = 0;
    // Empty: 0; anything but a whole number from 0 up is refused.
    virtual iCadastroConsultores &getNUMERO(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getCOMPLEMENTO(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getCEP(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getCIDADE(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getESTADO(QComboBox *value) = 0;
    virtual iCadastroConsultores &getTELEFONE(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getCELULAR(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getWHATSAPP(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getEMAIL(QLineEdit *value) = 0;
    // Nothing chosen: "Nao".
    virtual iCadastroConsultores &getAPLICAR_COMISSAO(QComboBox *value) = 0;
    // A percentage as typed ("5", "2,5"); empty, not a number or below zero
    // is refused.
    virtual iCadastroConsultores &getCOMISSAO_POR_VENDA(QLineEdit *value) = 0;
    virtual iCadastroConsultores &getOBS(QLineEdit *value) = 0;
};

class TClasseEntityCadastroConsultores final : public TEntidadeCadastro<iCadastroConsultores>
{
public:
    TClasseEntityCadastroConsultores();
    static std::shared_ptr<iCadastroConsultores> New();
    static const Colunas::Tabela &colunas();

    iCadastroConsultores &getID(QLineEdit *) override { return *this; }
    iCadastroConsultores &getNOME(QLineEdit *value) override;
    iCadastroConsultores &getDATA_NASCIMENTO(QLineEdit *value) override;
    iCadastroConsultores &getDATA_CADASTRO(QLineEdit *value) override;
    iCadastroConsultores &getCPF(QLineEdit *value) override { return texto("CPF", value); }
    iCadastroConsultores &getENDERECO(QLineEdit *value) override { return texto("ENDERECO", value); }
    iCadastroConsultores &getBAIRRO(QLineEdit *value) override { return texto("BAIRRO", value); }
    iCadastroConsultores &getNUMERO(QLineEdit *value) override;
    iCadastroConsultores &getCOMPLEMENTO(QLineEdit *value) override { return texto("COMPLEMENTO", value); }
    iCadastroConsultores &getCEP(QLineEdit *value) override { return texto("CEP", value); }
    iCadastroConsultores &getCIDADE(QLineEdit *value) override { return texto("CIDADE", value); }
    iCadastroConsultores &getESTADO(QComboBox *value) override;
    iCadastroConsultores &getTELEFONE(QLineEdit *value) override;
    iCadastroConsultores &getCELULAR(QLineEdit *value) override;
    iCadastroConsultores &getWHATSAPP(QLineEdit *value) override;
    iCadastroConsultores &getEMAIL(QLineEdit *value) override { return texto("EMAIL", value); }
    iCadastroConsultores &getAPLICAR_COMISSAO(QComboBox *value) override;
    iCadastroConsultores &getCOMISSAO_POR_VENDA(QLineEdit *value) override;
    iCadastroConsultores &getOBS(QLineEdit *value) override { return texto("OBS", value); }

    // A percentage as the window shows it ("5", "2,5").
    static QString comissaoEmTexto(double valor);

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CONSULTORES_ID"); }

private:
    iCadastroConsultores &texto(const char *coluna, QLineEdit *controle);
};
