/*
 * Declares the record of the company's own data, as an interface and the class that implements it.
 * Despite their names, the get methods are setters: each takes a control of the window, stores its
 * value under the column named in the method, and returns the interface for chaining. Plain text
 * columns go through texto() and phone columns through telefone(), both inline here; the columns
 * with rules of their own are handled in the source file.
 */
#pragma once
#include "Classe.Entity.Cadastro.h"

// A forward declaration is enough, as only pointers to the combo box appear here.
class QComboBox;

// A JPEG picture waiting to be saved (the company logo chosen in a window).
struct ImagemJpeg
{
    QByteArray bytes; // empty: nothing loaded since the window opened or saved
    bool vazia() const { return bytes.isEmpty(); }
};

// The school's own company data: one row of DADOS_EMPRESA.
class iCadastroEmpresa : public iEntidadeCadastro<iCadastroEmpresa>
{
public:
    // A box without a valid number stores 0.
    virtual iCadastroEmpresa &getID(QLineEdit *value) = 0;
    // Must not be empty; an empty box is refused.
    virtual iCadastroEmpresa &getNOME_FANTASIA(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getRAZAO_SOCIAL(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCNPJ(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getINSCRICAO_ESTADUAL(QLineEdit *value) = 0;
    // An empty box leaves the date out of the save, while text that is not a valid date is
    // refused.
    virtual iCadastroEmpresa &getDATA_ABERTURA(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getSOCIOS(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getENDERECO(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getBAIRRO(QLineEdit *value) = 0;
    // Must hold a whole number, so a blank box is refused here, unlike in the text fields around
    // it.
    virtual iCadastroEmpresa &getNUMERO(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCOMPLEMENTO(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCEP(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCIDADE(QLineEdit *value) = 0;
    // Takes the text shown in the combo box, not its index; null gives an empty state.
    virtual iCadastroEmpresa &getESTADO(QComboBox *value) = 0;
    virtual iCadastroEmpresa &getTELEFONE(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCELULAR(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getWHATSAPP(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getEMAIL(QLineEdit *value) = 0;
    // The constructor already sets this column to empty, so a save without this call writes it
    // empty.
    virtual iCadastroEmpresa &getRESPONSAVEL(QLineEdit *value) = 0;
    // Null or an empty picture leaves the logo out of the save, so an empty ImagemJpeg cannot be
    // used to erase the stored one.
    virtual iCadastroEmpresa &getLOGO(const ImagemJpeg *value) = 0;
    virtual iCadastroEmpresa &getOBS(QLineEdit *value) = 0;
};

// Adds only the columns, their rules and the texts for the user to TEntidadeCadastro. A new column
// needs an entry in colunas() and a setter, both under the same name.
class TClasseEntityCadastroEmpresa final : public TEntidadeCadastro<iCadastroEmpresa>
{
public:
    TClasseEntityCadastroEmpresa();
    // Creates the object behind its interface, in a shared_ptr.
    static std::shared_ptr<iCadastroEmpresa> New();
    // Static because the constructor needs the table for its base class, before the object itself
    // exists.
    static const Colunas::Tabela &colunas();

    iCadastroEmpresa &getID(QLineEdit *value) override;
    iCadastroEmpresa &getNOME_FANTASIA(QLineEdit *value) override;
    iCadastroEmpresa &getRAZAO_SOCIAL(QLineEdit *value) override
    {
        return texto(QStringLiteral("RAZAO_SOCIAL"), value);
    }
    iCadastroEmpresa &getCNPJ(QLineEdit *value) override { return texto(QStringLiteral("CNPJ"), value); }
    iCadastroEmpresa &getINSCRICAO_ESTADUAL(QLineEdit *value) override
    {
        return texto(QStringLiteral("INSCRICAO_ESTADUAL"), value);
    }
    iCadastroEmpresa &getDATA_ABERTURA(QLineEdit *value) override;
    iCadastroEmpresa &getSOCIOS(QLineEdit *value) override { return texto(QStringLiteral("SOCIOS"), value); }
    iCadastroEmpresa &getENDERECO(QLineEdit *value) override { return texto(QStringLiteral("ENDERECO"), value); }
    iCadastroEmpresa &getBAIRRO(QLineEdit *value) override { return texto(QStringLiteral("BAIRRO"), value); }
    iCadastroEmpresa &getNUMERO(QLineEdit *value) override;
    iCadastroEmpresa &getCOMPLEMENTO(QLineEdit *value) override { return texto(QStringLiteral("COMPLEMENTO"), value); }
    iCadastroEmpresa &getCEP(QLineEdit *value) override { return texto(QStringLiteral("CEP"), value); }
    iCadastroEmpresa &getCIDADE(QLineEdit *value) override { return texto(QStringLiteral("CIDADE"), value); }
    iCadastroEmpresa &getESTADO(QComboBox *value) override;
    iCadastroEmpresa &getTELEFONE(QLineEdit *value) override
    {
        // The first text is the column, the second the field's label.
        return telefone(QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), value);
    }
    iCadastroEmpresa &getCELULAR(QLineEdit *value) override
    {
        return telefone(QStringLiteral("CELULAR"), QStringLiteral("Celular"), value);
    }
    iCadastroEmpresa &getWHATSAPP(QLineEdit *value) override
    {
        return telefone(QStringLiteral("WHATSAPP"), QStringLiteral("WhatsApp"), value);
    }
    iCadastroEmpresa &getEMAIL(QLineEdit *value) override { return texto(QStringLiteral("EMAIL"), value); }
    iCadastroEmpresa &getRESPONSAVEL(QLineEdit *value) override { return texto(QStringLiteral("RESPONSAVEL"), value); }
    iCadastroEmpresa &getLOGO(const ImagemJpeg *value) override;
    iCadastroEmpresa &getOBS(QLineEdit *value) override { return texto(QStringLiteral("OBS"), value); }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_DADOS_EMPRESA_ID"); }
    // Drops the opening date, so that a later save writes one only if it is given again.
    void aposGravar() override;

private:
    // Common path of the plain text setters: no check, and an empty box is stored as it is.
    iCadastroEmpresa &texto(const QString &coluna, QLineEdit *controle);
    // Common path of the three phone setters; TEditTelefone decides what is stored.
    iCadastroEmpresa &telefone(const QString &coluna, const QString &campo, QLineEdit *controle);
};
