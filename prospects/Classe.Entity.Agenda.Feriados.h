#pragma once
#include "Classe.Entity.Cadastro.h"

class QComboBox;

// The school's holidays and commemorative dates (table AGENDA_FERIADOS),
// one row per holiday and year; day, month and year are kept as texts
// ("07", "03", "2025"). The calendar window and its dialog share one object.
class iFeriados : public iEntidadeCadastro<iFeriados>
{
public:
    virtual iFeriados &getID(int value) = 0;
    virtual iFeriados &getFERIADO(QLineEdit *value) = 0;
    // 1 to 31; the save refuses a day its month and year do not have.
    virtual iFeriados &getDIA(const QString &value) = 0;
    virtual iFeriados &getMES(const QString &value) = 0;
    // 1900 or later.
    virtual iFeriados &getANO(const QString &value) = 0;
    virtual iFeriados &getTIPO(QLineEdit *value) = 0;
    virtual iFeriados &getTIPO(QComboBox *value) = 0;
    virtual iFeriados &getOBS(QLineEdit *value) = 0;
    // The holidays of one date, in the order they were stored.
    virtual iFeriados &selecionarFeriado(const QString &dia, const QString &mes, const QString &ano) = 0;
    // The holidays of one month.
    virtual iFeriados &selecionarFeriado(const QString &mes, const QString &ano) = 0;
};

class TClasseEntityAgendaFeriados final : public TEntidadeCadastro<iFeriados>
{
public:
    TClasseEntityAgendaFeriados();
    static std::shared_ptr<iFeriados> New();
    static const Colunas::Tabela &colunas();

    iFeriados &gravar() override;
    iFeriados &getID(int value) override
    {
        FID = value; // kept, never written: ids come from the procedure
        return *this;
    }
    iFeriados &getFERIADO(QLineEdit *value) override;
    iFeriados &getDIA(const QString &value) override;
    iFeriados &getMES(const QString &value) override;
    iFeriados &getANO(const QString &value) override;
    iFeriados &getTIPO(QLineEdit *value) override;
    iFeriados &getTIPO(QComboBox *value) override;
    iFeriados &getOBS(QLineEdit *value) override;
    iFeriados &selecionarFeriado(const QString &dia, const QString &mes, const QString &ano) override;
    iFeriados &selecionarFeriado(const QString &mes, const QString &ano) override;

    // The date a stored row is shown under. A row may carry a day its month
    // lacks (31/04, saved before such days were refused): it is shown under
    // that month's last day. Invalid when the row gives no month or year.
    static QDate dataDaLinha(const QString &dia, const QString &mes, const QString &ano);

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_AGENDA_FERIADOS_ID"); }

private:
    iFeriados &tipo(const QString &texto, QWidget *controle);
    int FID = 0;
    QString FDIA;
    QString FMES;
    QString FANO;
};
