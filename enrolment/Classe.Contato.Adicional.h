#pragma once
#include "Classe.Entity.Cadastro.h"

// One more person to call about the student (table CONTATO_ADICIONAL), one
// per student, listed under the enrolment with which it was saved.
class iContatoAdicional : public iEntidadeCadastro<iContatoAdicional>
{
public:
    virtual iContatoAdicional &getID(QLineEdit *value) = 0; // does nothing
    // Empty boxes are refused; text that is no whole number is the
    // handler's conversion error.
    virtual iContatoAdicional &getID_ALUNO(QLineEdit *value) = 0;
    virtual iContatoAdicional &getMATRICULA(QLineEdit *value) = 0;
    virtual iContatoAdicional &getNOME(QLineEdit *value) = 0;
    virtual iContatoAdicional &getPARENTESCO(QLineEdit *value) = 0;
    virtual iContatoAdicional &getEMAIL(QLineEdit *value) = 0;
    // Phone boxes keep their literals as shown.
    virtual iContatoAdicional &getTELEFONE(QLineEdit *value) = 0;
    virtual iContatoAdicional &getCELULAR(QLineEdit *value) = 0;
    virtual iContatoAdicional &getWHATSAPP(QLineEdit *value) = 0;
    virtual iContatoAdicional &getOBS(QLineEdit *value) = 0;
    // A student who already has a contact gets no second one: the error
    // box, then the caller's operation ends silently.
    virtual iContatoAdicional &verificarContato(int idAluno) = 0;
    // Whether the last deletar removed the row (the window logs only then).
    virtual bool excluiu() const = 0;
};

class TEntityContatoAdicional final : public TEntidadeCadastro<iContatoAdicional>
{
public:
    TEntityContatoAdicional();
    static std::shared_ptr<iContatoAdicional> New();
    static const Colunas::Tabela &colunas();

    iContatoAdicional &deletar() override;
    iContatoAdicional &getID(QLineEdit *value) override;
    iContatoAdicional &getID_ALUNO(QLineEdit *value) override;
    iContatoAdicional &getMATRICULA(QLineEdit *value) override;
    iContatoAdicional &getNOME(QLineEdit *value) override;
    iContatoAdicional &getPARENTESCO(QLineEdit *value) override;
    iContatoAdicional &getEMAIL(QLineEdit *value) override;
    iContatoAdicional &getTELEFONE(QLineEdit *value) override;
    iContatoAdicional &getCELULAR(QLineEdit *value) override;
    iContatoAdicional &getWHATSAPP(QLineEdit *value) override;
    iContatoAdicional &getOBS(QLineEdit *value) override;
    iContatoAdicional &verificarContato(int idAluno) override;
    bool excluiu() const override { return FExcluiu; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CONTATO_ADICIONAL_ID"); }
};
