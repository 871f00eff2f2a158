#pragma once
#include "Classe.Entity.Ciclo.h"

// Finalising an enrolment (table MATRICULAS_FINALIZADOS): who finalised it
// and when; the enrolment becomes "Finalizada" and its classes go to the
// history. Its instalments are left as they are.
class iFinalizarAluno : public iEntidadeCadastro<iFinalizarAluno>
{
public:
    using I = iFinalizarAluno;
    virtual I &getID(int value) = 0;
    virtual I &getID_ALUNO(QLineEdit *value) = 0;
    virtual I &getNOME_ALUNO(QLineEdit *value) = 0;
    virtual I &getID_MATRICULA(QLineEdit *value) = 0;
    virtual I &getDATA_FINALIZACA(QLineEdit *value) = 0;
    virtual I &getHORA_FINALIZACAO(QLineEdit *value) = 0;
    // The signed-in employee is written; these values are ignored.
    virtual I &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getOBS(QLineEdit *value) = 0;
    // The steps after the row, each on the enrolment the edit holds.
    virtual I &FinalizarMatricula(QLineEdit *matricula) = 0;
    virtual I &removerTurmasMatricula(QLineEdit *matricula) = 0;
    virtual I &salvarHistoricoturmas(QLineEdit *matricula) = 0;
};

class TClasseEntityFinalizarMatricula final : public TEntidadeCiclo<iFinalizarAluno>
{
public:
    TClasseEntityFinalizarMatricula();
    static std::shared_ptr<iFinalizarAluno> New();
    static const Colunas::Tabela &colunas();

    I &getID(int value) override;
    I &getID_ALUNO(QLineEdit *value) override;
    I &getNOME_ALUNO(QLineEdit *value) override;
    I &getID_MATRICULA(QLineEdit *value) override;
    I &getDATA_FINALIZACA(QLineEdit *value) override;
    I &getHORA_FINALIZACAO(QLineEdit *value) override;
    I &getID_FUNCIONARIO(QLineEdit *) override { return *this; }
    I &getNOME_FUNCIONARIO(QLineEdit *) override { return *this; }
    I &getOBS(QLineEdit *value) override;
    I &FinalizarMatricula(QLineEdit *matricula) override;
    I &removerTurmasMatricula(QLineEdit *matricula) override;
    I &salvarHistoricoturmas(QLineEdit *matricula) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MATRICULAS_FINALIZADOS_I"); }
    void relatarFalhaExclusao(const Exception &erro) override
    {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível deletar as informações. "), erro);
    }
};
