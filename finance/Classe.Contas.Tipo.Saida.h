/*
 * Declares the entity for outflow kinds and its interface, whose setters return the interface so
 * that calls can be chained.
 */
#pragma once
#include "Classe.Entity.Cadastro.h"

// The names of the kinds of cash outflow (table CADASTRO_TIPO_SAIDA), in
// upper case.
class iTipoSaida : public iEntidadeCadastro<iTipoSaida>
{
public:
    virtual iTipoSaida &getID(int value) = 0;
    virtual iTipoSaida &getSAIDA(QLineEdit *value) = 0;
};

class TClasseEntityTipoSaida final : public TEntidadeCadastro<iTipoSaida>
{
public:
    TClasseEntityTipoSaida();
    static std::shared_ptr<iTipoSaida> New();
    // Static, because the constructor passes its result to the base class before this object's own
    // members exist.
    static const Colunas::Tabela &colunas();

    iTipoSaida &getID(int value) override;
    iTipoSaida &getSAIDA(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CADASTRO_TIPO_SAIDA_ID"); }

private:
    int FID = 0;
};
