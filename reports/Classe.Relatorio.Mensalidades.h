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
    // The totals of the whole list or of one of the class's selections read
    // from the fee summaries; none for any other statement (a name, a number,
    // another date column) or column summed.
    static std::optional<std::pair<qint64, Money>> totaisDoResumo(
        const QString &sql, const QVariantHash &parametros, const QString &coluna);
};
