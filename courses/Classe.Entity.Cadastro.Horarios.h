#pragma once
#include "Classe.Entity.Cadastro.h"

// Time slots: the period of the day in which a class meets, one text made of
// the start time, " - " and the end time (table HORARIOS_AULAS).
class iCadastroHorarios : public iEntidadeCadastro<iCadastroHorarios>
{
public:
    virtual iCadastroHorarios &getID(int value) = 0;
    virtual iCadastroHorarios &getHorario(const QString &value) = 0;
    virtual iCadastroHorarios &getID(QLineEdit *value) = 0;
    virtual iCadastroHorarios &getHorario(QLineEdit *value) = 0;
};

class TClasseEntityCadastroHorarios final : public TEntidadeCadastro<iCadastroHorarios>
{
public:
    TClasseEntityCadastroHorarios();
    static std::shared_ptr<iCadastroHorarios> New();
    static const Colunas::Tabela &colunas();

    iCadastroHorarios &getID(int value) override;
    iCadastroHorarios &getHorario(const QString &value) override;
    iCadastroHorarios &getID(QLineEdit *value) override;
    iCadastroHorarios &getHorario(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_HORARIOS_AULAS_ID"); }
};
