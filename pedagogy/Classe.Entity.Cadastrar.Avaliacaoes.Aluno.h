#pragma once
#include "Classe.Entity.Cadastro.h"

class QComboBox;

// The marks (table AVALIACOES): one row per evaluation of a student in one
// module of an enrolment and one period. Every column is written on every
// save, so the employee columns name whoever saved last.
class iAvaliacoesAluno : public iEntidadeCadastro<iAvaliacoesAluno>
{
public:
    virtual iAvaliacoesAluno &getID(int value) = 0; // kept, not written: ids come from the procedure
    virtual iAvaliacoesAluno &getID_ALUNO(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getID_ALUNO(int value) = 0;
    virtual iAvaliacoesAluno &getMATRICULA(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getMATRICULA(int value) = 0;
    virtual iAvaliacoesAluno &getALUNO(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getID_CURSO(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getID_CURSO(int value) = 0;
    virtual iAvaliacoesAluno &getCURSO(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getAVALIACAO(QLineEdit *value) = 0;
    // The mark as typed in the program's number format, kept to four places.
    virtual iAvaliacoesAluno &getNOTA(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getDATA_AVALIACAO(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getHORA_AVALIACAO(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getID_PROFESSOR(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getID_PROFESSOR(int value) = 0; // 0: no teacher
    virtual iAvaliacoesAluno &getPROFESSOR(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getBIMESTRE(QComboBox *value) = 0;
    virtual iAvaliacoesAluno &getID_PACOTE(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getID_PACOTE(int value) = 0;
    virtual iAvaliacoesAluno &getPACOTE(QLineEdit *value) = 0;
    // The employee columns always come from the signed-in employee.
    virtual iAvaliacoesAluno &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getFUNCIONARIO(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getOBSERVACAO(QLineEdit *value) = 0;
    virtual iAvaliacoesAluno &getSITUACAO(QComboBox *value) = 0;
    // The enrolment's package: its name into the edit, its id returned (0
    // and an empty edit when there is no such enrolment).
    virtual int retornarPacote(int matricula, QLineEdit *value) = 0;
};

class TClasseEntityAvaliacoesAluno final : public TEntidadeCadastro<iAvaliacoesAluno>
{
public:
    TClasseEntityAvaliacoesAluno();
    static std::shared_ptr<iAvaliacoesAluno> New();
    static const Colunas::Tabela &colunas();

    iAvaliacoesAluno &getID(int value) override;
    iAvaliacoesAluno &getID_ALUNO(QLineEdit *value) override;
    iAvaliacoesAluno &getID_ALUNO(int value) override;
    iAvaliacoesAluno &getMATRICULA(QLineEdit *value) override;
    iAvaliacoesAluno &getMATRICULA(int value) override;
    iAvaliacoesAluno &getALUNO(QLineEdit *value) override;
    iAvaliacoesAluno &getID_CURSO(QLineEdit *value) override;
    iAvaliacoesAluno &getID_CURSO(int value) override;
    iAvaliacoesAluno &getCURSO(QLineEdit *value) override;
    iAvaliacoesAluno &getAVALIACAO(QLineEdit *value) override;
    iAvaliacoesAluno &getNOTA(QLineEdit *value) override;
    iAvaliacoesAluno &getDATA_AVALIACAO(QLineEdit *value) override;
    iAvaliacoesAluno &getHORA_AVALIACAO(QLineEdit *value) override;
    iAvaliacoesAluno &getID_PROFESSOR(QLineEdit *value) override;
    iAvaliacoesAluno &getID_PROFESSOR(int value) override;
    iAvaliacoesAluno &getPROFESSOR(QLineEdit *value) override;
    iAvaliacoesAluno &getBIMESTRE(QComboBox *value) override;
    iAvaliacoesAluno &getID_PACOTE(QLineEdit *value) override;
    iAvaliacoesAluno &getID_PACOTE(int value) override;
    iAvaliacoesAluno &getPACOTE(QLineEdit *value) override;
    iAvaliacoesAluno &getID_FUNCIONARIO(QLineEdit *value) override;
    iAvaliacoesAluno &getFUNCIONARIO(QLineEdit *value) override;
    iAvaliacoesAluno &getOBSERVACAO(QLineEdit *value) override;
    iAvaliacoesAluno &getSITUACAO(QComboBox *value) override;
    int retornarPacote(int matricula, QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_AVALIACOES_ID"); }

private:
    int FID = 0;
};
