/*
 * Declares how a prospect is filled in and the class that does it. Window code obtains the entity
 * from New() as an interface pointer and passes it controls or ready values through chained
 * setters. Simple text and combo columns are settled inline by the helpers texto and escolha;
 * columns with rules of their own have their bodies in the source file. Some setters accept their
 * argument and leave it out of the row, since ids and the employee are supplied by the save
 * itself. Package, marketing source and situation each have a code and a text, set by separate
 * calls.
 */
#pragma once
#include "Classe.Entity.Cadastro.h"

// Both controls are used here as pointers only, so their headers are left to the source file,
// which calls into them.
class QComboBox;
class TEditMoeda;

// Prospects (table INTERESSADOS): people who asked about the courses, the
// package and classes that interest them, the channel that brought them,
// the situation of their follow-up and the quotation given. The amounts,
// the instalment count and the payment method are a quotation only.
//
// Column setters read the window's controls. A refused value focuses its
// control, shows its message and ends the save silently; each value counts
// for the next save only. Every save stamps the signed-in employee.
class iCadastroInteressados : public iEntidadeCadastro<iCadastroInteressados>
{
public:
    virtual iCadastroInteressados &getID(int value) = 0;
    // Takes part in the chain without effect: the box is not read.
    virtual iCadastroInteressados &getID(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getNOME(QLineEdit *value) = 0;
    // Required; a date of 30/12/1899 (no date) is stored as none.
    virtual iCadastroInteressados &getDATA_NASCIMENTO(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getENDERECO(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getBAIRRO(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getCOMPLEMENTO(QLineEdit *value) = 0;
    // Text that is no whole number is stored as 0, without a message.
    virtual iCadastroInteressados &getNUMERO(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getCEP(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getCIDADE(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getESTADO(QComboBox *value) = 0;
    virtual iCadastroInteressados &getCPF(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getRG(QLineEdit *value) = 0;
    // Empty text and text that is no whole number are refused with different messages.
    virtual iCadastroInteressados &getID_PACOTE(QLineEdit *value) = 0;
    // Sets the name alone. The code goes in through getID_PACOTE, and nothing here checks that the
    // two belong together, so a caller has to set both from the same choice.
    virtual iCadastroInteressados &getPACOTE(QLineEdit *value) = 0;
    // Needs a whole number; an empty box is an error, not "no marketing source".
    virtual iCadastroInteressados &getID_MARKETING(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getMARKETING(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getID_SITUACAO(QLineEdit *value) = 0;
    // Stores the visible text of the combo; the matching code is a separate call to
    // getID_SITUACAO.
    virtual iCadastroInteressados &getSITUACAO(QComboBox *value) = 0;
    virtual iCadastroInteressados &getTELEFONE(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getCELULAR(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getWHATSAPP(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getEMAIL(QLineEdit *value) = 0;
    // Nothing typed: today; the time likewise takes the current time.
    virtual iCadastroInteressados &getDATA_CADASTRO(QLineEdit *value) = 0;
    // Text that is no valid time is refused.
    virtual iCadastroInteressados &getHORA_CADASTRO(QLineEdit *value) = 0;
    // The caller passes the text itself, so there is no control to focus and no check is made.
    virtual iCadastroInteressados &getGRAU_INTERESSE(const QString &value) = 0;
    virtual iCadastroInteressados &getTURNO_PREFERENCIAL(QComboBox *value) = 0;
    virtual iCadastroInteressados &getTURMAR_INTERESSE1(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getTURMAR_INTERESSE2(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getTURMAR_INTERESSE3(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getMEIO_PAGAMENTO(QComboBox *value) = 0;
    // The three amounts accept zero and refuse negative or unreadable text.
    virtual iCadastroInteressados &getVALOR_DO_ORCAMENTO(TEditMoeda *value) = 0;
    virtual iCadastroInteressados &getVALOR_DO_ORCAMENTO_DESCONTO(TEditMoeda *value) = 0;
    // Required, unlike getNUMERO: empty text does not turn into 0 but is refused, as is a negative
    // count.
    virtual iCadastroInteressados &getQUANTIDADE_PARCELAS(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getVALOR_PARCELADO(TEditMoeda *value) = 0;
    virtual iCadastroInteressados &getRESPONSAVEL(QLineEdit *value) = 0;
    // The edit is ignored: the save stamps the signed-in employee itself.
    virtual iCadastroInteressados &getID_FUNCIONARIO(QLineEdit *value) = 0;
    // Ignored in the same way as the employee id.
    virtual iCadastroInteressados &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iCadastroInteressados &getOBS(QLineEdit *value) = 0;
    // Overloads of the edit versions above, for callers that hold the code itself. A literal 0
    // selects the int version, nullptr the edit version.
    virtual iCadastroInteressados &getID_PACOTE(int value) = 0;
    virtual iCadastroInteressados &getID_MARKETING(int value) = 0;
    // 0 (no situation chosen) is refused.
    virtual iCadastroInteressados &getID_SITUACAO(int value) = 0;
};

// Implements the interface on top of the shared base. Every setter returns *this or the result of
// a helper, so a chain stays on one object. Being final, it can be varied only through its column
// table and the hook below, not by deriving from it.
class TClasseEntityCadastroInteressados final : public TEntidadeCadastro<iCadastroInteressados>
{
public:
    TClasseEntityCadastroInteressados();
    static std::shared_ptr<iCadastroInteressados> New();
    // Static, so the constructor can hand the table to the base before any object exists.
    static const Colunas::Tabela &colunas();

    iCadastroInteressados &getID(int value) override
    {
        FID = value; // kept, never written: ids come from the procedure
        return *this;
    }
    // The parameter has no name because it is not used; a null pointer is harmless here.
    iCadastroInteressados &getID(QLineEdit *) override { return *this; }
    iCadastroInteressados &getNOME(QLineEdit *value) override;
    iCadastroInteressados &getDATA_NASCIMENTO(QLineEdit *value) override;
    iCadastroInteressados &getENDERECO(QLineEdit *value) override { return texto("ENDERECO", value); }
    iCadastroInteressados &getBAIRRO(QLineEdit *value) override { return texto("BAIRRO", value); }
    iCadastroInteressados &getCOMPLEMENTO(QLineEdit *value) override { return texto("COMPLEMENTO", value); }
    iCadastroInteressados &getNUMERO(QLineEdit *value) override;
    iCadastroInteressados &getCEP(QLineEdit *value) override { return texto("CEP", value); }
    iCadastroInteressados &getCIDADE(QLineEdit *value) override { return texto("CIDADE", value); }
    // Takes the text of the selected entry, so the column holds what the user saw.
    iCadastroInteressados &getESTADO(QComboBox *value) override { return escolha("ESTADO", value); }
    iCadastroInteressados &getCPF(QLineEdit *value) override { return texto("CPF", value); }
    iCadastroInteressados &getRG(QLineEdit *value) override { return texto("RG", value); }
    // This and the edit version of getID_SITUACAO share codigoObrigatorio, which separates "empty"
    // from "not a number".
    iCadastroInteressados &getID_PACOTE(QLineEdit *value) override;
    iCadastroInteressados &getPACOTE(QLineEdit *value) override { return texto("PACOTE", value); }
    iCadastroInteressados &getID_MARKETING(QLineEdit *value) override;
    iCadastroInteressados &getMARKETING(QLineEdit *value) override { return texto("MARKETING", value); }
    iCadastroInteressados &getID_SITUACAO(QLineEdit *value) override;
    iCadastroInteressados &getSITUACAO(QComboBox *value) override { return escolha("SITUACAO", value); }
    // The three phone setters go through telefone, which passes on the control together with a
    // label for the field.
    iCadastroInteressados &getTELEFONE(QLineEdit *value) override;
    iCadastroInteressados &getCELULAR(QLineEdit *value) override;
    iCadastroInteressados &getWHATSAPP(QLineEdit *value) override;
    iCadastroInteressados &getEMAIL(QLineEdit *value) override { return texto("EMAIL", value); }
    iCadastroInteressados &getDATA_CADASTRO(QLineEdit *value) override;
    iCadastroInteressados &getHORA_CADASTRO(QLineEdit *value) override;
    iCadastroInteressados &getGRAU_INTERESSE(const QString &value) override;
    iCadastroInteressados &getTURNO_PREFERENCIAL(QComboBox *value) override
    {
        return escolha("TURNO_PREFERENCIAL", value);
    }
    iCadastroInteressados &getTURMAR_INTERESSE1(QLineEdit *value) override { return texto("TURMAR_INTERESSE1", value); }
    iCadastroInteressados &getTURMAR_INTERESSE2(QLineEdit *value) override { return texto("TURMAR_INTERESSE2", value); }
    iCadastroInteressados &getTURMAR_INTERESSE3(QLineEdit *value) override { return texto("TURMAR_INTERESSE3", value); }
    iCadastroInteressados &getMEIO_PAGAMENTO(QComboBox *value) override { return escolha("MEIO_PAGAMENTO", value); }
    iCadastroInteressados &getVALOR_DO_ORCAMENTO(TEditMoeda *value) override;
    iCadastroInteressados &getVALOR_DO_ORCAMENTO_DESCONTO(TEditMoeda *value) override;
    iCadastroInteressados &getQUANTIDADE_PARCELAS(QLineEdit *value) override;
    iCadastroInteressados &getVALOR_PARCELADO(TEditMoeda *value) override;
    iCadastroInteressados &getRESPONSAVEL(QLineEdit *value) override { return texto("RESPONSAVEL", value); }
    // Returns at once so that window code can list this box like the others without affecting the
    // stored employee.
    iCadastroInteressados &getID_FUNCIONARIO(QLineEdit *) override { return *this; }
    iCadastroInteressados &getNOME_FUNCIONARIO(QLineEdit *) override { return *this; }
    iCadastroInteressados &getOBS(QLineEdit *value) override { return texto("OBS", value); }
    iCadastroInteressados &getID_PACOTE(int value) override;
    iCadastroInteressados &getID_MARKETING(int value) override;
    iCadastroInteressados &getID_SITUACAO(int value) override;

protected:
    // Tells the base which procedure supplies ids for this table; a wrong name would draw them
    // from elsewhere.
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_INTERESSADOS_ID"); }

private:
    // The helpers take the column name as a literal. A misspelt one still compiles, so compare it
    // with the names in colunas().
    iCadastroInteressados &texto(const char *coluna, QLineEdit *controle);
    iCadastroInteressados &escolha(const char *coluna, QComboBox *controle);
    iCadastroInteressados &telefone(const char *coluna, const char *campo, QLineEdit *controle);
    // mensagem is the full text of the refusal, not just the name of the field.
    iCadastroInteressados &dinheiro(const char *coluna, const QString &mensagem, TEditMoeda *controle);
    // vazio and invalido are the messages for an empty box and for text that does not read as an
    // int.
    iCadastroInteressados &codigoObrigatorio(
        const char *coluna, const QString &vazio, const QString &invalido, QLineEdit *controle);

    // Set by getID(int) and 0 until then; being private, it is out of the base's reach.
    int FID = 0;
};
