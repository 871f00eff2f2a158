/*
 * Declares the day record as an interface and its implementation, with setters paired for plain
 * values and edit controls.
 */
#pragma once
#include "Classe.Entity.Cadastro.h"

// Class days: the day combinations on which classes meet (table DIAS).
class iCadastroDias : public iEntidadeCadastro<iCadastroDias>
{
public:
    virtual iCadastroDias &getID(int value) = 0;
    virtual iCadastroDias &getDias(const QString &value) = 0;
    virtual iCadastroDias &getID(QLineEdit *value) = 0;
    virtual iCadastroDias &getDias(QLineEdit *value) = 0;
};

// The base template takes the interface as its parameter, so this class implements iCadastroDias
// through TEntidadeCadastro and adds only what is particular to DIAS.
class TClasseEntityCadastroDias final : public TEntidadeCadastro<iCadastroDias>
{
public:
    TClasseEntityCadastroDias();
    static std::shared_ptr<iCadastroDias> New();
    static const Colunas::Tabela &colunas();

    iCadastroDias &getID(int value) override;
    iCadastroDias &getDias(const QString &value) override;
    iCadastroDias &getID(QLineEdit *value) override;
    iCadastroDias &getDias(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_DIAS_ID"); }
};
