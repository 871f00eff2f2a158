#pragma once
#include "Classe.Entity.Cadastro.h"

// Reasons for dropping out, cancelling and locking an enrolment (table
// MOTIVOS_CANC_DESIST); a cancellation keeps a copy of the reason's text.
class iCadastroConfigDeistenciaCanceladosAlunos : public iEntidadeCadastro<iCadastroConfigDeistenciaCanceladosAlunos>
{
public:
    virtual iCadastroConfigDeistenciaCanceladosAlunos &getID(QLineEdit *value) = 0;
    virtual iCadastroConfigDeistenciaCanceladosAlunos &getMOTIVO(QLineEdit *value) = 0;
};

class TClasseEntityCadatroConfifDesistencia final : public TEntidadeCadastro<iCadastroConfigDeistenciaCanceladosAlunos>
{
public:
    TClasseEntityCadatroConfifDesistencia();
    static std::shared_ptr<iCadastroConfigDeistenciaCanceladosAlunos> New();
    static const Colunas::Tabela &colunas();

    iCadastroConfigDeistenciaCanceladosAlunos &getID(QLineEdit *value) override;
    iCadastroConfigDeistenciaCanceladosAlunos &getMOTIVO(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MOTIVOS_CANC_DESIST_ID"); }

private:
    int FID = 0;
};
