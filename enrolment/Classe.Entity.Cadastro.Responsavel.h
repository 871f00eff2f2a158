#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QTime>
#include <optional>

class QComboBox;

// The student's guardian (table RESPONSAVEL_ALUNO), one per student. The
// student window hands each control of its guardian tab to the matching
// setter, which reads, checks and keeps the value for every later save; the
// photo alone belongs to the one save it was handed to.
class iCadastroResponsavel : public iEntidadeCadastro<iCadastroResponsavel>
{
public:
    virtual iCadastroResponsavel &getID(QLineEdit *value) = 0; // not written
    virtual iCadastroResponsavel &getNOME(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getID_ALUNO(int value) = 0;
    virtual iCadastroResponsavel &getNOME_ALUNO(const QString &value) = 0;
    virtual iCadastroResponsavel &getDATA_NASCIMENTO(QLineEdit *value) = 0;
    // Empty boxes: today, now.
    virtual iCadastroResponsavel &getDATA_CADASTRO(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getHORA_CADASTRO(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getCPF(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getRG(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getORGAO_EXPEDIDOR(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getNACIONALIDADE(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getPROFISSAO(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getESTADO_CIVIL(QComboBox *value) = 0;
    virtual iCadastroResponsavel &getENDERECO(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getBAIRRO(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getNUMERO(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getCOMPLEMENTO(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getCEP(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getCIDADE(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getESTATO(QComboBox *value) = 0;
    // Phone boxes keep their literals as shown.
    virtual iCadastroResponsavel &getTELEFONE(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getCELULAR(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getWHATSAPP(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getEMAIL(QLineEdit *value) = 0;
    // The photo's JPEG for this save only: none keeps the stored photo,
    // empty data removes it.
    virtual iCadastroResponsavel &getFOTO(const std::optional<QByteArray> &value) = 0;
    virtual iCadastroResponsavel &getOBS(QLineEdit *value) = 0;
    virtual iCadastroResponsavel &getPARENTESCO(QLineEdit *value) = 0;
    // A student who already has a guardian gets no second one: the error
    // box, then the caller's operation ends silently.
    virtual iCadastroResponsavel &verificarResponsavel(int idAluno) = 0;
    // Whether the last deletar removed the row (the window logs only then).
    virtual bool excluiu() const = 0;
};

class TClasseEntityCadastroResponsavel final : public TEntidadeCadastro<iCadastroResponsavel>
{
public:
    TClasseEntityCadastroResponsavel();
    ~TClasseEntityCadastroResponsavel() override;
    static std::shared_ptr<iCadastroResponsavel> New();
    static const Colunas::Tabela &colunas();

    iCadastroResponsavel &gravar() override;

    iCadastroResponsavel &getID(QLineEdit *value) override;
    iCadastroResponsavel &getNOME(QLineEdit *value) override;
    iCadastroResponsavel &getID_ALUNO(int value) override;
    iCadastroResponsavel &getNOME_ALUNO(const QString &value) override;
    iCadastroResponsavel &getDATA_NASCIMENTO(QLineEdit *value) override;
    iCadastroResponsavel &getDATA_CADASTRO(QLineEdit *value) override;
    iCadastroResponsavel &getHORA_CADASTRO(QLineEdit *value) override;
    iCadastroResponsavel &getCPF(QLineEdit *value) override;
    iCadastroResponsavel &getRG(QLineEdit *value) override;
    iCadastroResponsavel &getORGAO_EXPEDIDOR(QLineEdit *value) override;
    iCadastroResponsavel &getNACIONALIDADE(QLineEdit *value) override;
    iCadastroResponsavel &getPROFISSAO(QLineEdit *value) override;
    iCadastroResponsavel &getESTADO_CIVIL(QComboBox *value) override;
    iCadastroResponsavel &getENDERECO(QLineEdit *value) override;
    iCadastroResponsavel &getBAIRRO(QLineEdit *value) override;
    iCadastroResponsavel &getNUMERO(QLineEdit *value) override;
    iCadastroResponsavel &getCOMPLEMENTO(QLineEdit *value) override;
    iCadastroResponsavel &getCEP(QLineEdit *value) override;
    iCadastroResponsavel &getCIDADE(QLineEdit *value) override;
    iCadastroResponsavel &getESTATO(QComboBox *value) override;
    iCadastroResponsavel &getTELEFONE(QLineEdit *value) override;
    iCadastroResponsavel &getCELULAR(QLineEdit *value) override;
    iCadastroResponsavel &getWHATSAPP(QLineEdit *value) override;
    iCadastroResponsavel &getEMAIL(QLineEdit *value) override;
    iCadastroResponsavel &getFOTO(const std::optional<QByteArray> &value) override;
    iCadastroResponsavel &getOBS(QLineEdit *value) override;
    iCadastroResponsavel &getPARENTESCO(QLineEdit *value) override;
    iCadastroResponsavel &verificarResponsavel(int idAluno) override;
    bool excluiu() const override { return FExcluiu; }

protected:
    bool confirmarExclusao() override;
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_RESPONSAVEL_ALUNO_ID"); }
    // The dates kept by their setters go with the other values.
    void recomecarValores() override
    {
        TEntidadeCadastro::recomecarValores();
        FDATA_NASCIMENTO = ZeroDate::value();
        FDATA_CADASTRO = ZeroDate::value();
        FHORA_CADASTRO = QTime();
    }

private:
    iCadastroResponsavel &texto(const char *coluna, QLineEdit *value);

    std::shared_ptr<iQueryFireDac> FQueryLista; // the one-guardian check's own query
    QDate FDATA_NASCIMENTO = ZeroDate::value();
    QDate FDATA_CADASTRO = ZeroDate::value();
    QTime FHORA_CADASTRO;
    int FID = 0;
};
