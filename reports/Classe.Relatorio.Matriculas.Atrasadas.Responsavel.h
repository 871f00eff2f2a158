#pragma once
#include "Classe.Relatorio.h"

// The query class of "Mensalidades atrasadas por responsável": each unpaid
// fee with the guardian who answers for it (REL_MENSALIDADES_CONTATO).
class iRelMensalidadesAtrasadasPorResponsavel : public iRelatorio<iRelMensalidadesAtrasadasPorResponsavel>
{
public:
    // Overdue fees whose column (set by getCampo) starts with the value
    // (getValor; "%" lists every overdue fee).
    virtual iRelMensalidadesAtrasadasPorResponsavel &sqlPesquisaersonalizada() = 0;
    // Unpaid fees due between the two dates set before, also those not due
    // yet.
    virtual iRelMensalidadesAtrasadasPorResponsavel &sqlPesquisaersonalizadaData() = 0;
};

class TEntityRelMensalidadesAtrasadasResp final : public TEntityRelatorio<iRelMensalidadesAtrasadasPorResponsavel>
{
public:
    TEntityRelMensalidadesAtrasadasResp();
    static std::shared_ptr<iRelMensalidadesAtrasadasPorResponsavel> New();
    static const Colunas::Vista &tabela();

    iRelMensalidadesAtrasadasPorResponsavel &sqlPesquisaersonalizada() override;
    iRelMensalidadesAtrasadasPorResponsavel &sqlPesquisaersonalizadaData() override;
    void opPesquisar(const QString &campo, const QString &valor) override;
    QStringList sentencas() const override;
    // The totals of the window's overdue and period selections read from
    // the fee summaries; none for a search on a column (or another column
    // summed), which is summed on its rows.
    static std::optional<std::pair<qint64, Money>> totaisDoResumo(
        const QString &sql, const QVariantHash &parametros, const QString &coluna);
};
