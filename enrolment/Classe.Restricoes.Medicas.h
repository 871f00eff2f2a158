#pragma once
#include "Classe.Entity.Cadastro.h"

// What the student must not eat or do (table RESTRICOES_MEDICAS), one row
// per student, listed under the enrolment with which it was saved.
class iRestricoesMedicas : public iEntidadeCadastro<iRestricoesMedicas>
{
public:
    virtual iRestricoesMedicas &getID(QLineEdit *value) = 0; // does nothing
    // Empty boxes are refused; text that is no whole number is the
    // handler's conversion error.
    virtual iRestricoesMedicas &getID_ALUNO(QLineEdit *value) = 0;
    virtual iRestricoesMedicas &getID_MATRICULA(QLineEdit *value) = 0;
    virtual iRestricoesMedicas &getALIMENTAR(QLineEdit *value) = 0;
    virtual iRestricoesMedicas &getFISICA(QLineEdit *value) = 0;
    virtual iRestricoesMedicas &getMENTAL(QLineEdit *value) = 0;
    virtual iRestricoesMedicas &getOUTROS(QLineEdit *value) = 0;
    // A student whose restrictions are stored gets no second row: the error
    // box, then the caller's operation ends silently.
    virtual iRestricoesMedicas &verificarRestricoes(int idAluno) = 0;
    // Whether the last deletar removed the row (the window logs only then).
    virtual bool excluiu() const = 0;
};

class TEntityRestricoesMedicas final : public TEntidadeCadastro<iRestricoesMedicas>
{
public:
    TEntityRestricoesMedicas();
    static std::shared_ptr<iRestricoesMedicas> New();
    static const Colunas::Tabela &colunas();

    iRestricoesMedicas &deletar() override;
    iRestricoesMedicas &getID(QLineEdit *value) override;
    iRestricoesMedicas &getID_ALUNO(QLineEdit *value) override;
    iRestricoesMedicas &getID_MATRICULA(QLineEdit *value) override;
    iRestricoesMedicas &getALIMENTAR(QLineEdit *value) override;
    iRestricoesMedicas &getFISICA(QLineEdit *value) override;
    iRestricoesMedicas &getMENTAL(QLineEdit *value) override;
    iRestricoesMedicas &getOUTROS(QLineEdit *value) override;
    iRestricoesMedicas &verificarRestricoes(int idAluno) override;
    bool excluiu() const override { return FExcluiu; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_RESTRICOES_MEDICAS_ID"); }
};
