#pragma once
#include "Classe.Entity.Ciclo.h"

class QComboBox;

// Cancelling an enrolment or recording a dropout (table
// MATRICULAS_CANCELADAS): the enrolment takes the chosen status, its classes
// go to the history and its open instalments are cancelled.
class iMatriculaCancelada : public iEntidadeCadastro<iMatriculaCancelada>
{
public:
    using I = iMatriculaCancelada;
    virtual I &getID(int value) = 0;
    virtual I &getID_ALUNO(QLineEdit *value) = 0;
    virtual I &getNOME_ALUNO(QLineEdit *value) = 0;
    virtual I &getID_MATRICULA(QLineEdit *value) = 0;
    virtual I &getDATA_TRANCADO(QLineEdit *value) = 0;
    virtual I &getHORA_TRANCADO(QLineEdit *value) = 0;
    virtual I &getID_MOTIVO(QLineEdit *value) = 0;
    virtual I &getID_MOTIVO(int value) = 0;
    virtual I &getMOTIVO(QLineEdit *value) = 0;
    // The signed-in employee is written; these values are ignored.
    virtual I &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual I &getSTATUS(QComboBox *value) = 0;
    virtual I &getOBS(QLineEdit *value) = 0;
    // The steps after the row, each on the enrolment the edit holds.
    virtual I &cancelarMatricula(QLineEdit *matricula, QComboBox *status) = 0;
    virtual I &removerTurmasMatricula(QLineEdit *matricula) = 0;
    virtual I &cancelarMensalidades(QLineEdit *matricula) = 0;
    virtual I &salvarHistoricoturmas(QLineEdit *matricula) = 0;
};

class TClasseEntityMatriculaCancelar final : public TEntidadeCiclo<iMatriculaCancelada>
{
public:
    TClasseEntityMatriculaCancelar();
    static std::shared_ptr<iMatriculaCancelada> New();
    static const Colunas::Tabela &colunas();

    I &getID(int value) override;
    I &getID_ALUNO(QLineEdit *value) override;
    I &getNOME_ALUNO(QLineEdit *value) override;
    I &getID_MATRICULA(QLineEdit *value) override;
    I &getDATA_TRANCADO(QLineEdit *value) override;
    I &getHORA_TRANCADO(QLineEdit *value) override;
    I &getID_MOTIVO(QLineEdit *value) override;
    I &getID_MOTIVO(int value) override;
    I &getMOTIVO(QLineEdit *value) override;
    I &getID_FUNCIONARIO(QLineEdit *) override { return *this; }
    I &getNOME_FUNCIONARIO(QLineEdit *) override { return *this; }
    I &getSTATUS(QComboBox *value) override;
    I &getOBS(QLineEdit *value) override;
    I &cancelarMatricula(QLineEdit *matricula, QComboBox *status) override;
    I &removerTurmasMatricula(QLineEdit *matricula) override;
    I &cancelarMensalidades(QLineEdit *matricula) override;
    I &salvarHistoricoturmas(QLineEdit *matricula) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MATRICULAS_CANCELADAS_ID"); }
};
