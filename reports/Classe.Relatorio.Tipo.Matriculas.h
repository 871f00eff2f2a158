#pragma once
#include "Classe.Relatorio.h"

// The query class of the enrolments by type (MATRICULA).
class iRelatorioTipoMatriculas : public iRelatorio<iRelatorioTipoMatriculas>
{
public:
    // Enrolments of the type dated between the two days (both included) in
    // the status given; a day that does not read is told and nothing is
    // searched.
    virtual iRelatorioTipoMatriculas &selecionarRegistrosData(
        const QString &data1, const QString &data2, const QString &situacao, const QString &tipo) = 0;
    // The active enrolments ("ATIVA").
    virtual iRelatorioTipoMatriculas &selecionarRegistrosativos() = 0;
    // The enrolments of one type, by its exact name.
    virtual iRelatorioTipoMatriculas &selecionarTipoMatriculas(const QString &tipo) = 0;
};

class TEntityRelatorioTipoMatriculas final : public TEntityRelatorio<iRelatorioTipoMatriculas>
{
public:
    TEntityRelatorioTipoMatriculas();
    static std::shared_ptr<iRelatorioTipoMatriculas> New();
    static const Colunas::Vista &tabela();

    iRelatorioTipoMatriculas &selecionarRegistrosData(
        const QString &data1, const QString &data2, const QString &situacao, const QString &tipo) override;
    iRelatorioTipoMatriculas &selecionarRegistrosativos() override;
    iRelatorioTipoMatriculas &selecionarTipoMatriculas(const QString &tipo) override;
    QStringList sentencas() const override;
};
