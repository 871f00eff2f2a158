#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QTime>
#include <optional>

class QComboBox;

// A student (table CADASTRO_ALUNO). The student tab hands each of its
// controls to the matching setter, which reads, checks and keeps the value
// for every later save until it is set again; the photo alone belongs to
// the one save it was handed to.
class iCadastroAluno : public iEntidadeCadastro<iCadastroAluno>
{
public:
    // The student list: every column, captions, hidden columns and widths.
    virtual iCadastroAluno &listaQueryCrud(GridModel *dataSource) = 0;

    virtual iCadastroAluno &getID(QLineEdit *value) = 0; // not written
    virtual iCadastroAluno &getNOME(QLineEdit *value) = 0;
    virtual iCadastroAluno &getDATA_NASCIMENTO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getDATA_CADASTRO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getHORA_CADASTRO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getCPF(QLineEdit *value) = 0;
    virtual iCadastroAluno &getRG(QLineEdit *value) = 0;
    virtual iCadastroAluno &getORGAO_EXPEDIDOR(QLineEdit *value) = 0;
    virtual iCadastroAluno &getNACIONALIDADE(QLineEdit *value) = 0;
    virtual iCadastroAluno &getENDERECO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getBAIRRO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getNUMERO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getCOMPLEMENTO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getCEP(QLineEdit *value) = 0;
    virtual iCadastroAluno &getCIDADE(QLineEdit *value) = 0;
    virtual iCadastroAluno &getESTADO(QComboBox *value) = 0;
    // Phone boxes keep their literals: an untouched one is "(  )     -    ".
    virtual iCadastroAluno &getTELEFONE(QLineEdit *value) = 0;
    virtual iCadastroAluno &getCELULAR(QLineEdit *value) = 0;
    virtual iCadastroAluno &getWHATSAPP(QLineEdit *value) = 0;
    virtual iCadastroAluno &getEMAIL(QLineEdit *value) = 0;
    virtual iCadastroAluno &getID_MARKETING(QLineEdit *value) = 0;
    virtual iCadastroAluno &getID_MARKETING(int value) = 0;
    virtual iCadastroAluno &getMARKETING(QComboBox *value) = 0;
    virtual iCadastroAluno &getNOME_MAE(QLineEdit *value) = 0;
    virtual iCadastroAluno &getNOME_PAI(QLineEdit *value) = 0;
    // The photo's JPEG for this save only: none keeps the stored photo,
    // empty data removes it.
    virtual iCadastroAluno &getFOTO(const std::optional<QByteArray> &value) = 0;
    // Kept only: a save stamps the signed-in employee.
    virtual iCadastroAluno &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getOBS(QLineEdit *value) = 0;
    virtual iCadastroAluno &getRG_MAE(QLineEdit *value) = 0;
    virtual iCadastroAluno &getCPF_MAE(QLineEdit *value) = 0;
    virtual iCadastroAluno &getRG_PAI(QLineEdit *value) = 0;
    virtual iCadastroAluno &getCPF_PAI(QLineEdit *value) = 0;
    virtual iCadastroAluno &getPROFISSAO(QLineEdit *value) = 0;
    virtual iCadastroAluno &getESTADO_CIVIL(QComboBox *value) = 0;
    virtual iCadastroAluno &getALERGIAS(QLineEdit *value) = 0;
    virtual iCadastroAluno &getFOBIAS(QLineEdit *value) = 0;
    virtual iCadastroAluno &getOPTANTE_NFE(QComboBox *value) = 0;

    // When a student with exactly this CPF exists, asks whether to go on;
    // "Não" ends the caller's operation silently.
    virtual iCadastroAluno &verificarRegistroExistente(QLineEdit *value) = 0;
};

class TClasseEntityCadastroAluno final : public TEntidadeCadastro<iCadastroAluno>
{
public:
    TClasseEntityCadastroAluno();
    ~TClasseEntityCadastroAluno() override;
    static std::shared_ptr<iCadastroAluno> New();
    static const Colunas::Tabela &colunas();
    // The second list's captions (listarGrid).
    static const Colunas::Vista &colunasLista();

    iCadastroAluno &gravar() override;
    iCadastroAluno &listarGrid(GridModel *dataSource) override;
    iCadastroAluno &listaQueryCrud(GridModel *dataSource) override;

    iCadastroAluno &getID(QLineEdit *value) override;
    iCadastroAluno &getNOME(QLineEdit *value) override;
    iCadastroAluno &getDATA_NASCIMENTO(QLineEdit *value) override;
    iCadastroAluno &getDATA_CADASTRO(QLineEdit *value) override;
    iCadastroAluno &getHORA_CADASTRO(QLineEdit *value) override;
    iCadastroAluno &getCPF(QLineEdit *value) override;
    iCadastroAluno &getRG(QLineEdit *value) override;
    iCadastroAluno &getORGAO_EXPEDIDOR(QLineEdit *value) override;
    iCadastroAluno &getNACIONALIDADE(QLineEdit *value) override;
    iCadastroAluno &getENDERECO(QLineEdit *value) override;
    iCadastroAluno &getBAIRRO(QLineEdit *value) override;
    iCadastroAluno &getNUMERO(QLineEdit *value) override;
    iCadastroAluno &getCOMPLEMENTO(QLineEdit *value) override;
    iCadastroAluno &getCEP(QLineEdit *value) override;
    iCadastroAluno &getCIDADE(QLineEdit *value) override;
    iCadastroAluno &getESTADO(QComboBox *value) override;
    iCadastroAluno &getTELEFONE(QLineEdit *value) override;
    iCadastroAluno &getCELULAR(QLineEdit *value) override;
    iCadastroAluno &getWHATSAPP(QLineEdit *value) override;
    iCadastroAluno &getEMAIL(QLineEdit *value) override;
    iCadastroAluno &getID_MARKETING(QLineEdit *value) override;
    iCadastroAluno &getID_MARKETING(int value) override;
    iCadastroAluno &getMARKETING(QComboBox *value) override;
    iCadastroAluno &getNOME_MAE(QLineEdit *value) override;
    iCadastroAluno &getNOME_PAI(QLineEdit *value) override;
    iCadastroAluno &getFOTO(const std::optional<QByteArray> &value) override;
    iCadastroAluno &getID_FUNCIONARIO(QLineEdit *value) override;
    iCadastroAluno &getNOME_FUNCIONARIO(QLineEdit *value) override;
    iCadastroAluno &getOBS(QLineEdit *value) override;
    iCadastroAluno &getRG_MAE(QLineEdit *value) override;
    iCadastroAluno &getCPF_MAE(QLineEdit *value) override;
    iCadastroAluno &getRG_PAI(QLineEdit *value) override;
    iCadastroAluno &getCPF_PAI(QLineEdit *value) override;
    iCadastroAluno &getPROFISSAO(QLineEdit *value) override;
    iCadastroAluno &getESTADO_CIVIL(QComboBox *value) override;
    iCadastroAluno &getALERGIAS(QLineEdit *value) override;
    iCadastroAluno &getFOBIAS(QLineEdit *value) override;
    iCadastroAluno &getOPTANTE_NFE(QComboBox *value) override;
    iCadastroAluno &verificarRegistroExistente(QLineEdit *value) override;

    // Values the student operation checked (the setters above take the
    // window's controls and check as they read): a column's value, and the
    // dates a save writes as gravar() does for the date setters.
    TClasseEntityCadastroAluno &definirValor(const QString &coluna, const QVariant &valor)
    {
        definir(coluna, valor);
        return *this;
    }
    TClasseEntityCadastroAluno &definirDatas(const QDate &nascimento, const QDate &cadastro, const QTime &hora)
    {
        FDATA_NASCIMENTO = nascimento;
        FDATA_CADASTRO = cadastro;
        FHORA_CADASTRO = hora;
        return *this;
    }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CADASTRO_ALUNO_ID"); }
    // A student with enrolments, guardians, instalments or other rows of
    // their own is not deleted.
    void validarExclusao() override;
    // The dates kept by their setters go with the other values.
    void recomecarValores() override
    {
        TEntidadeCadastro::recomecarValores();
        FDATA_NASCIMENTO = ZeroDate::value();
        FDATA_CADASTRO = ZeroDate::value();
        FHORA_CADASTRO = QTime();
    }

private:
    iCadastroAluno &texto(const char *coluna, QLineEdit *value);
    iCadastroAluno &escolha(const char *coluna, QComboBox *value);

    std::shared_ptr<iQueryFireDac> FQueryLista; // the CPF check's own query
    QDate FDATA_NASCIMENTO = ZeroDate::value();
    QDate FDATA_CADASTRO = ZeroDate::value();
    QTime FHORA_CADASTRO;
    int FID = 0;
    int FID_FUNCIONARIO = 0;
    QString FNOME_FUNCIONARIO;
};
