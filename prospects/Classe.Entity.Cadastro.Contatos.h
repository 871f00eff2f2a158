/*
 * Takes the boxes of a contact window one at a time and gathers them as column values for a row of
 * the address book. The get methods put values in rather than read them out, and they return the
 * interface again so that a caller can chain them. Apart from getID, the inline setters go through
 * two private helpers, texto for plain boxes and telefone for phone numbers, both keyed by column
 * name. To the shared base template the class adds its own column table and the name of its id
 * procedure.
 */
#pragma once
#include "Classe.Entity.Cadastro.h"

// Only pointers to it appear here, so the declaration is enough; code that calls the combo needs
// its full header.
class QComboBox;

// The school's address book (table AGENDA_CONTATOS): people and firms that
// are neither students nor prospects. The list comes in the order the rows
// were stored. Phones keep their form ("(11)3333-4444", "(11)93333-4444");
// an empty phone box keeps the blank of its kind.
class iCadastroContatos : public iEntidadeCadastro<iCadastroContatos>
{
public:
    virtual iCadastroContatos &getID(int value) = 0;
    virtual iCadastroContatos &getNOME(QLineEdit *value) = 0;
    virtual iCadastroContatos &getENDERECO(QLineEdit *value) = 0;
    virtual iCadastroContatos &getBAIRRO(QLineEdit *value) = 0;
    // Required: a whole number from 0 up.
    virtual iCadastroContatos &getNUMERO(QLineEdit *value) = 0;
    virtual iCadastroContatos &getCOMPLEMENTO(QLineEdit *value) = 0;
    virtual iCadastroContatos &getCEP(QLineEdit *value) = 0;
    virtual iCadastroContatos &getCIDADE(QLineEdit *value) = 0;
    virtual iCadastroContatos &getESTATO(QComboBox *value) = 0;
    virtual iCadastroContatos &getTELEFONE1(QLineEdit *value) = 0;
    virtual iCadastroContatos &getTELEFONE2(QLineEdit *value) = 0;
    virtual iCadastroContatos &getTELEFONE3(QLineEdit *value) = 0;
    virtual iCadastroContatos &getCELULAR1(QLineEdit *value) = 0;
    virtual iCadastroContatos &getCELULAR2(QLineEdit *value) = 0;
    virtual iCadastroContatos &getCELULAR3(QLineEdit *value) = 0;
    virtual iCadastroContatos &getWHATSAPP(QLineEdit *value) = 0;
    virtual iCadastroContatos &getEMAIL(QLineEdit *value) = 0;
    virtual iCadastroContatos &getOBS(QLineEdit *value) = 0;
};

// A setter added to the interface needs an override here too, or the class stays abstract and
// cannot be created.
class TClasseEntityCadastroContatos final : public TEntidadeCadastro<iCadastroContatos>
{
public:
    TClasseEntityCadastroContatos();
    static std::shared_ptr<iCadastroContatos> New();
    static const Colunas::Tabela &colunas();

    iCadastroContatos &getID(int value) override
    {
        FID = value; // kept, never written: ids come from the procedure
        return *this;
    }
    iCadastroContatos &getNOME(QLineEdit *value) override;
    iCadastroContatos &getENDERECO(QLineEdit *value) override { return texto("ENDERECO", value); }
    iCadastroContatos &getBAIRRO(QLineEdit *value) override { return texto("BAIRRO", value); }
    iCadastroContatos &getNUMERO(QLineEdit *value) override;
    iCadastroContatos &getCOMPLEMENTO(QLineEdit *value) override { return texto("COMPLEMENTO", value); }
    iCadastroContatos &getCEP(QLineEdit *value) override { return texto("CEP", value); }
    iCadastroContatos &getCIDADE(QLineEdit *value) override { return texto("CIDADE", value); }
    iCadastroContatos &getESTATO(QComboBox *value) override;
    // Two names travel with a phone: the column it is stored under and the label, which has a
    // blank before the digit.
    iCadastroContatos &getTELEFONE1(QLineEdit *value) override { return telefone("TELEFONE1", "Telefone 1", value); }
    iCadastroContatos &getTELEFONE2(QLineEdit *value) override { return telefone("TELEFONE2", "Telefone 2", value); }
    iCadastroContatos &getTELEFONE3(QLineEdit *value) override { return telefone("TELEFONE3", "Telefone 3", value); }
    iCadastroContatos &getCELULAR1(QLineEdit *value) override { return telefone("CELULAR1", "Celular 1", value); }
    iCadastroContatos &getCELULAR2(QLineEdit *value) override { return telefone("CELULAR2", "Celular 2", value); }
    iCadastroContatos &getCELULAR3(QLineEdit *value) override { return telefone("CELULAR3", "Celular 3", value); }
    // Goes through texto, so the phone helper used for the TELEFONE and CELULAR columns does not
    // handle this box.
    iCadastroContatos &getWHATSAPP(QLineEdit *value) override { return texto("WHATSAPP", value); }
    iCadastroContatos &getEMAIL(QLineEdit *value) override { return texto("EMAIL", value); }
    iCadastroContatos &getOBS(QLineEdit *value) override { return texto("OBS", value); }

protected:
    // Gives the base the name of this table's own id procedure; each entity has a different one.
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_AGENDA_CONTATOS_ID"); }

private:
    iCadastroContatos &texto(const char *coluna, QLineEdit *controle);
    // coluna is the stored column, campo the name of the field in words.
    iCadastroContatos &telefone(const char *coluna, const char *campo, QLineEdit *controle);
    int FID = 0;
};
