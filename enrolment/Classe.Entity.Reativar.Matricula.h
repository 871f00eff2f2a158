#pragma once
#include "Classe.Entity.Ciclo.h"

// Reactivating an enrolment that ended (table REATIVAR_ALUNO): it becomes
// "ATIVA" again and its cancelled instalments reopen. Its classes are not
// restored: they must be attached again.
class iReativarAluno : public iEntidadeCadastro<iReativarAluno>
{
public:
    using I = iReativarAluno;
    virtual I &getID(int value) = 0;
    virtual I &getID_ALUNO(QLineEdit *value) = 0;
    virtual I &getID_MATRICULA(QLineEdit *value) = 0;
    virtual I &getNOME(QLineEdit *value) = 0;
    virtual I &getDATA(QLineEdit *value) = 0;
    virtual I &getHORA(QLineEdit *value) = 0;
    // The signed-in employee is written; these values are ignored.
    virtual I &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getFUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getOBS(QLineEdit *value) = 0;
    // The steps after the row, each on the enrolment the edit holds.
    virtual I &ReativarMatricula(QLineEdit *matricula) = 0;
    virtual I &reativarParcelas(QLineEdit *matricula) = 0;
};

class TClasseEntityReativarMatricula final : public TEntidadeCiclo<iReativarAluno>
{
public:
    TClasseEntityReativarMatricula();
    static std::shared_ptr<iReativarAluno> New();
    static const Colunas::Tabela &colunas();

    I &getID(int value) override;
    I &getID_ALUNO(QLineEdit *value) override;
    I &getID_MATRICULA(QLineEdit *value) override;
    I &getNOME(QLineEdit *value) override;
    I &getDATA(QLineEdit *value) override;
    I &getHORA(QLineEdit *value) override;
    I &getID_FUNCIONARIO(QLineEdit *) override { return *this; }
    I &getFUNCIONARIO(QLineEdit *) override { return *this; }
    I &getOBS(QLineEdit *value) override;
    I &ReativarMatricula(QLineEdit *matricula) override;
    I &reativarParcelas(QLineEdit *matricula) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_REATIVAR_ALUNO_ID"); }
};
