#pragma once
#include "Classe.Entity.Cadastro.h"

// The school's enrolment types (table TIPO_CADASTRO); an enrolment keeps the
// chosen text itself, so a type changed or deleted later leaves it as it was.
class iCadastroTipoMatricula : public iEntidadeCadastro<iCadastroTipoMatricula>
{
public:
    virtual iCadastroTipoMatricula &getID(QLineEdit *value) = 0;
    virtual iCadastroTipoMatricula &getTIPO(QLineEdit *value) = 0;
};

class TClasseEntityCadastroTipo final : public TEntidadeCadastro<iCadastroTipoMatricula>
{
public:
    TClasseEntityCadastroTipo();
    static std::shared_ptr<iCadastroTipoMatricula> New();
    static const Colunas::Tabela &colunas();

    iCadastroTipoMatricula &getID(QLineEdit *value) override;
    iCadastroTipoMatricula &getTIPO(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_TIPO_CADASTRO_ID"); }
};
