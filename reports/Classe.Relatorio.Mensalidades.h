#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório Mensalidades": every fee, whatever its
// status, narrowed by a date column, by a date column and a status, or by
// the status alone.
class iRelatorioMensalidade : public iRelatorio<iRelatorioMensalidade>
{
public:
    // Fees whose column (set by getCampo) lies between the two dates set
    // before and whose status equals `situacao`.
    virtual iRelatorioMensalidade &selecionarMensalidadeSituacaoData(const QString &situacao) = 0;
    // Fees whose status equals `situacao`.
    virtual iRelatorioMensalidade &selecionarMatriculas(const QString &situacao) = 0;
};

class TEntityRelatorioMensalidades final : public TEntityRelatorio<iRelatorioMensalidade>
{
public:
    TEntityRelatorioMensalidades();
    static std::shared_ptr<iRelatorioMensalidade> New();
    static const Colunas::Vista &tabela();

    iRelatorioMensalidade &selecionarMensalidadeSituacaoData(const QString &situacao) override;
    iRelatorioMensalidade &selecionarMatriculas(const QString &situacao) override;
    QStringList sentencas() const override;
};
