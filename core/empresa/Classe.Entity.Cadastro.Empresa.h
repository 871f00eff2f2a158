#pragma once
#include "Classe.Entity.Cadastro.h"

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
    virtual iCadastroEmpresa &getID(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getNOME_FANTASIA(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getRAZAO_SOCIAL(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCNPJ(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getINSCRICAO_ESTADUAL(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getDATA_ABERTURA(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getSOCIOS(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getENDERECO(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getBAIRRO(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getNUMERO(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCOMPLEMENTO(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCEP(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCIDADE(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getESTADO(QComboBox *value) = 0;
    virtual iCadastroEmpresa &getTELEFONE(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getCELULAR(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getWHATSAPP(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getEMAIL(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getRESPONSAVEL(QLineEdit *value) = 0;
    virtual iCadastroEmpresa &getLOGO(const ImagemJpeg *value) = 0;
    virtual iCadastroEmpresa &getOBS(QLineEdit *value) = 0;
};

class TClasseEntityCadastroEmpresa final : public TEntidadeCadastro<iCadastroEmpresa>
{
public:
    TClasseEntityCadastroEmpresa();
    static std::shared_ptr<iCadastroEmpresa> New();

    iCadastroEmpresa &getID(QLineEdit *value) override;
    iCadastroEmpresa &getNOME_FANTASIA(QLineEdit *value) override;
    iCadastroEmpresa &getRAZAO_SOCIAL(QLineEdit *value) override { return texto(FRAZAO_SOCIAL, value); }
    iCadastroEmpresa &getCNPJ(QLineEdit *value) override { return texto(FCNPJ, value); }
    iCadastroEmpresa &getINSCRICAO_ESTADUAL(QLineEdit *value) override { return texto(FINSCRICAO_ESTADUAL, value); }
    iCadastroEmpresa &getDATA_ABERTURA(QLineEdit *value) override;
    iCadastroEmpresa &getSOCIOS(QLineEdit *value) override { return texto(FSOCIOS, value); }
    iCadastroEmpresa &getENDERECO(QLineEdit *value) override { return texto(FENDERECO, value); }
    iCadastroEmpresa &getBAIRRO(QLineEdit *value) override { return texto(FBAIRRO, value); }
    iCadastroEmpresa &getNUMERO(QLineEdit *value) override;
    iCadastroEmpresa &getCOMPLEMENTO(QLineEdit *value) override { return texto(FCOMPLEMENTO, value); }
    iCadastroEmpresa &getCEP(QLineEdit *value) override { return texto(FCEP, value); }
    iCadastroEmpresa &getCIDADE(QLineEdit *value) override { return texto(FCIDADE, value); }
    iCadastroEmpresa &getESTADO(QComboBox *value) override;
    iCadastroEmpresa &getTELEFONE(QLineEdit *value) override { return mascara(FTELEFONE, value); }
    iCadastroEmpresa &getCELULAR(QLineEdit *value) override { return mascara(FCELULAR, value); }
    iCadastroEmpresa &getWHATSAPP(QLineEdit *value) override { return mascara(FWHATSAPP, value); }
    iCadastroEmpresa &getEMAIL(QLineEdit *value) override { return texto(FEMAIL, value); }
    iCadastroEmpresa &getRESPONSAVEL(QLineEdit *value) override { return texto(FRESPONSAVEL, value); }
    iCadastroEmpresa &getLOGO(const ImagemJpeg *value) override;
    iCadastroEmpresa &getOBS(QLineEdit *value) override { return texto(FOBS, value); }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_DADOS_EMPRESA_ID"); }
    void escreverCampos(DataSet &ds) override;
    void rotularGrid(DataSet &ds) override;
    void aposGravar() override;

private:
    iCadastroEmpresa &texto(QString &campo, QLineEdit *controle);
    iCadastroEmpresa &mascara(QString &campo, QLineEdit *controle);

    int FID = 0;
    QString FNOME_FANTASIA, FRAZAO_SOCIAL, FCNPJ, FINSCRICAO_ESTADUAL;
    QDate FDATA_ABERTURA;
    QString FSOCIOS, FENDERECO, FBAIRRO;
    int FNUMERO = 0;
    QString FCOMPLEMENTO, FCEP, FCIDADE, FESTADO, FTELEFONE, FCELULAR, FWHATSAPP, FEMAIL, FRESPONSAVEL;
    const ImagemJpeg *FLOGO = nullptr;
    QString FOBS;
};
