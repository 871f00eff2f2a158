#pragma once
#include "Classe.Entity.Cadastro.h"
#include <QTime>

class QPlainTextEdit;

// Notes on a student's behaviour, one enrolment each (table
// INFORMACOES_COMPORTAMENTO_ALUNO). Every save stamps the signed-in employee,
// an edit too. Notes keep the student's name they were saved with.
class iComportamentoaluno : public iEntidadeCadastro<iComportamentoaluno>
{
public:
    using I = iComportamentoaluno;
    virtual I &getID(int value) = 0;
    // A refused value shows its error box and ends the save silently (the
    // box forms focus the box first).
    virtual I &getID_ALUNO(QLineEdit *value) = 0;
    virtual I &getID_ALUNO(int value) = 0;
    virtual I &getNOME_ALUNO(QLineEdit *value) = 0;
    virtual I &getNOME_ALUNO(const QString &value) = 0;
    virtual I &getID_MATRICULA(QLineEdit *value) = 0;
    virtual I &getID_MATRICULA(const QString &value) = 0;
    virtual I &getANOTACAO(QPlainTextEdit *value) = 0;
    virtual I &getDATA_ANOTACAO(const QDate &value) = 0;
    virtual I &getHORA_ANOTACAO(QLineEdit *value) = 0;
    virtual I &getHORA_ANOTACAO(const QTime &value) = 0;
    // The employee always comes from the sign-in state: these do nothing.
    virtual I &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getOBS(QLineEdit *value) = 0;
    // Whether the last deletar removed the row.
    virtual bool excluiu() const = 0;
};

class TClasseEntityComportamentoAluno final : public TEntidadeCadastro<iComportamentoaluno>
{
public:
    TClasseEntityComportamentoAluno();
    static std::shared_ptr<iComportamentoaluno> New();
    static const Colunas::Tabela &colunas();

    I &sqlPesquisaData() override;
    I &getID(int value) override;
    I &getID_ALUNO(QLineEdit *value) override;
    I &getID_ALUNO(int value) override;
    I &getNOME_ALUNO(QLineEdit *value) override;
    I &getNOME_ALUNO(const QString &value) override;
    I &getID_MATRICULA(QLineEdit *value) override;
    I &getID_MATRICULA(const QString &value) override;
    I &getANOTACAO(QPlainTextEdit *value) override;
    I &getDATA_ANOTACAO(const QDate &value) override;
    I &getHORA_ANOTACAO(QLineEdit *value) override;
    I &getHORA_ANOTACAO(const QTime &value) override;
    I &getID_FUNCIONARIO(QLineEdit *value) override;
    I &getNOME_FUNCIONARIO(QLineEdit *value) override;
    I &getOBS(QLineEdit *value) override;
    bool excluiu() const override { return FExcluiu; }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_INFORMACOES_COMPORTAMENT"); }

private:
    int FID = 0; // kept, never read
};
