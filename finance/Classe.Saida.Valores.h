#pragma once
#include "Classe.Entity.Cadastro.h"
#include "Money.h"
#include <QTime>

class TEditMoeda;

// Money taken out of the day's desk (table SAIDA_VALORES): the amount, the
// reason, the day and time, who took it and a remark. The type columns are
// kept by their setters but never written: no window links an outflow to a
// type yet.
class iSaidaValores : public iEntidadeCadastro<iSaidaValores>
{
public:
    virtual iSaidaValores &getID(int value) = 0;
    virtual iSaidaValores &getID_TIPO(QLineEdit *value) = 0;
    virtual iSaidaValores &getID_TIPO(int value) = 0;
    virtual iSaidaValores &getTIPO(QLineEdit *value) = 0;
    virtual iSaidaValores &getVALOR_SAIDA(TEditMoeda *value) = 0;
    virtual iSaidaValores &getMOTIVO(QLineEdit *value) = 0;
    virtual iSaidaValores &getDATA(QLineEdit *value) = 0;
    virtual iSaidaValores &getHORA(QLineEdit *value) = 0;
    virtual iSaidaValores &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iSaidaValores &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iSaidaValores &getOBS(QLineEdit *value) = 0;
};

class TClasseEntitySaidasValores final : public TEntidadeCadastro<iSaidaValores>
{
public:
    TClasseEntitySaidasValores();
    static std::shared_ptr<iSaidaValores> New();
    static const Colunas::Tabela &colunas();

    iSaidaValores &getID(int value) override;
    iSaidaValores &getID_TIPO(QLineEdit *value) override;
    iSaidaValores &getID_TIPO(int value) override;
    iSaidaValores &getTIPO(QLineEdit *value) override;
    // An amount, never below zero (a negative outflow would add money to
    // the desk).
    iSaidaValores &getVALOR_SAIDA(TEditMoeda *value) override;
    iSaidaValores &getMOTIVO(QLineEdit *value) override;
    iSaidaValores &getDATA(QLineEdit *value) override;
    iSaidaValores &getHORA(QLineEdit *value) override;
    iSaidaValores &getID_FUNCIONARIO(QLineEdit *value) override;
    iSaidaValores &getNOME_FUNCIONARIO(QLineEdit *value) override;
    iSaidaValores &getOBS(QLineEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_SAIDA_VALORES_ID"); }

private:
    int FID = 0;
    int FID_TIPO = 0;
    QString FTIPO;
};
