#pragma once
#include "Classe.Relatorio.h"
#include "Interfaces.h"
#include "Money.h"
#include <optional>
#include <utility>

// The overdue-fee report's query class: the dashboard's two counters (the
// core's iRelatorioMensalidadeAtrasada) and the report family's operations
// with the selections of the unpaid fees, overdue or due today. Today is
// read from the clock and bound afresh by every selection and count.
class iRelatorioMensalidadesAtrasadas : public iRelatorio<iRelatorioMensalidadesAtrasadas>,
                                        public iRelatorioMensalidadeAtrasada
{
public:
    // Unpaid fees due before today.
    virtual iRelatorioMensalidadesAtrasadas &selecionarMensalidadesAtrasadas() = 0;
    // Unpaid fees due today.
    virtual iRelatorioMensalidadesAtrasadas &selecionarMenalidadesAtrasadaHoje() = 0;
    // Overdue fees whose column (set before) starts with the value.
    virtual iRelatorioMensalidadesAtrasadas &sqlPesquisarMensalidadesAtrasadas() = 0;
    // The rows and the sum of VALOR_PARCELA the current statement yields,
    // in one statement; 0 and 0 when nothing is open.
    virtual std::pair<qint64, Money> totais() = 0;
};

class TEntityRelatorioMensalidadesAtrasadas final : public TEntityRelatorio<iRelatorioMensalidadesAtrasadas>
{
public:
    TEntityRelatorioMensalidadesAtrasadas();
    static std::shared_ptr<iRelatorioMensalidadesAtrasadas> New();
    // The dashboard's: opens nothing until a count replaces it.
    static std::shared_ptr<iRelatorioMensalidadeAtrasada> NewContador();
    struct Contador
    { };
    explicit TEntityRelatorioMensalidadesAtrasadas(Contador);
    static const Colunas::Vista &tabela();

    QString exibirQtdemensalidades() override;
    QString exibirQtdeMensalidadesDataAtual() override;
    iRelatorioMensalidadesAtrasadas &selecionarMensalidadesAtrasadas() override;
    iRelatorioMensalidadesAtrasadas &selecionarMenalidadesAtrasadaHoje() override;
    iRelatorioMensalidadesAtrasadas &sqlPesquisarMensalidadesAtrasadas() override;
    // Every unpaid fee due between the two dates, also one not yet due.
    iRelatorioMensalidadesAtrasadas &sqlPesquisaData() override;
    void opPesquisar(const QString &campo, const QString &valor) override;
    std::pair<qint64, Money> totais() override;
    QStringList sentencas() const override;
    // The totals of one of the class's own overdue selections read from the
    // fee summaries; none for any other statement (or column summed).
    static std::optional<std::pair<qint64, Money>> totaisDoResumo(
        const QString &sql, const QVariantHash &parametros, const QString &coluna);
};
