#pragma once
#include "Classe.Entity.Cadastro.h"

// Rooms and their seats (table SALA): a class's capacity is the VAGAS of its
// room.
class iCadastroSala : public iEntidadeCadastro<iCadastroSala>
{
public:
    virtual iCadastroSala &getID(int value) = 0;
    virtual iCadastroSala &getSala(const QString &value) = 0;
    virtual iCadastroSala &getID(QLineEdit *value) = 0;
    virtual iCadastroSala &getSala(QLineEdit *value) = 0;
    virtual iCadastroSala &getVagas(const QString &value) = 0;
    virtual iCadastroSala &getVagas(QLineEdit *value) = 0;
};

class TClasseEntityCadastroSala final : public TEntidadeCadastro<iCadastroSala>
{
public:
    TClasseEntityCadastroSala();
    static std::shared_ptr<iCadastroSala> New();
    static const Colunas::Tabela &colunas();

    iCadastroSala &getID(int value) override;
    iCadastroSala &getSala(const QString &value) override;
    iCadastroSala &getID(QLineEdit *value) override;
    iCadastroSala &getSala(QLineEdit *value) override;
    iCadastroSala &getVagas(const QString &value) override;
    iCadastroSala &getVagas(QLineEdit *value) override;
    // The seat count, kept as typed, becomes a number only here.
    iCadastroSala &gravar() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_SALA_ID"); }

private:
    QString FVagas;
};
