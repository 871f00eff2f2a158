#pragma once
#include "Classe.Entity.Cadastro.h"

class QComboBox;

// The grade settings (table CONFIG_NOTAS): the pass mark and how a period's
// marks make its average. The school keeps one row; readers take the row
// with the highest ID.
class iConfigNotas : public iEntidadeCadastro<iConfigNotas>
{
public:
    virtual iConfigNotas &getID(int value) = 0;
    virtual iConfigNotas &getMEDIA_APROVACAO(QLineEdit *value) = 0;
    // An empty choice is kept as "Nao".
    virtual iConfigNotas &getSOMAR(QComboBox *value) = 0;
    // Unless the marks are added ("Sim"), the sum is divided by it, so it
    // must be above zero; call it after getSOMAR.
    virtual iConfigNotas &getDIVIDIR_POR(QLineEdit *value) = 0;
    virtual iConfigNotas &getOBS(QLineEdit *value) = 0;
    // The pass mark of the row the list stands on (the newest row as the
    // table was opened); 0 with no settings.
    virtual double RetornarNotaAprovacao() = 0;
};

class TClasseEntityConfigurarNotas final : public TEntidadeCadastro<iConfigNotas>
{
public:
    TClasseEntityConfigurarNotas();
    static std::shared_ptr<iConfigNotas> New();
    static const Colunas::Tabela &colunas();

    iConfigNotas &getID(int value) override;
    iConfigNotas &getMEDIA_APROVACAO(QLineEdit *value) override;
    iConfigNotas &getSOMAR(QComboBox *value) override;
    iConfigNotas &getDIVIDIR_POR(QLineEdit *value) override;
    iConfigNotas &getOBS(QLineEdit *value) override;
    double RetornarNotaAprovacao() override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_CONFIG_NOTAS_ID"); }
    void recomecarValores() override;

private:
    bool m_somar = false; // the choice of the save being prepared
};
