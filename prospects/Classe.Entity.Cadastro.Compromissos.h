/*
 * Holds one appointment while it is being filled in and writes or searches its rows. Setters and
 * actions return the object, so calls can be chained, but their order matters: day, month and year
 * come first, then the period, then gravar. The column values and the data set come from the
 * TEntidadeCadastro base; this class adds the date parts and the month count.
 */
#pragma once
#include "Interface.Compromissos.h"
#include "UClasse.DiasMeses.h"

// The staff's appointments, one row per occurrence: a monthly appointment is
// written whole, one row per month of its period, when it is created.
class TClasseEntityCompromissos final : public TEntidadeCadastro<iCompromissos>
{
public:
    TClasseEntityCompromissos();
    static std::shared_ptr<iCompromissos> New();
    static const Colunas::Tabela &colunas();

    iCompromissos &gravar() override;
    iCompromissos &getID(int value) override;
    iCompromissos &getCOMPROMISSOS(QLineEdit *value) override;
    iCompromissos &getDIA(QLineEdit *value) override;
    iCompromissos &getDIA(const QString &value) override;
    iCompromissos &getMES(QLineEdit *value) override;
    iCompromissos &getMES(const QString &value) override;
    iCompromissos &getANO(QLineEdit *value) override;
    iCompromissos &getANO(const QString &value) override;
    iCompromissos &getHORA(QLineEdit *value) override;
    iCompromissos &getHORA(const QTime &value) override;
    iCompromissos &getDEFINIR_LEMBRETE(QComboBox *value) override;
    iCompromissos &getALARME(QComboBox *value) override;
    iCompromissos &getURGENCIA(QComboBox *value) override;
    iCompromissos &getREALIZADO(QComboBox *value) override;
    iCompromissos &getOBS(QLineEdit *value) override;
    iCompromissos &getIntervalorInsercaoCompromissis(const QDate &fim) override;
    iCompromissos &selecionarCompromissoMesAno(const QString &mes, const QString &ano) override;
    iCompromissos &selecionarCompromissoMesAno(const QString &dia, const QString &mes, const QString &ano) override;
    iCompromissos &selecionarCompromissoMesAno(const QString &ano) override;
    iCompromissos &marcarComoRealizado() override;
    int retornarTotalCompromissos() override;
    iCompromissos &editarCompromisso() override;

    QStringList sentencas() const override;

protected:
    // gravar asks this procedure for a new id for each row of the series.
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_AGENDA_COMPROMISSOS_ID"); }

private:
    // The held day, month and year as a date; invalid when they give none.
    QDate dataInformada() const;
    void selecionar(const QString &sql, const QVariantHash &params);
    void conferirPeriodo(const QString &dia, const QString &mes, const QString &ano);

    TCalcularDiaMeses FCalDias;
    int FID = 0;
    // Day, month and year as typed, each checked for its range alone; whether they form a real
    // date is known only through dataInformada.
    QString FDIA;
    QString FMES;
    QString FANO;
    // Rows the next gravar writes, one per month. Zero until getIntervalorInsercaoCompromissis has
    // run, and gravar does nothing while it is zero.
    int FQtde_periodo = 0;
};
