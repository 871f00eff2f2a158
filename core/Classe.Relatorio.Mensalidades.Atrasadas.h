#pragma once
#include "Classe.Query.h"
#include <QString>
#include <memory>

// The overdue-fee report's query class over MENSALIDADES. An unpaid fee has
// SITUACAO "Nao" (exactly so; paid fees hold "Sim", cancelled ones
// "CANCELADA"); it is overdue when due before today and due today when due
// today. The main window's dashboard takes its two fee counters from here.
class iRelatorioMensalidadeAtrasada
{
public:
    virtual ~iRelatorioMensalidadeAtrasada() = default;
    // "Há n mensalidade(s) atrasada(s)"
    virtual QString exibirQtdemensalidades() = 0;
    // "Há n mensalidade(s) com vencimento  para hoje"
    virtual QString exibirQtdeMensalidadesDataAtual() = 0;
};

class TEntityRelatorioMensalidadesAtrasadas final : public iRelatorioMensalidadeAtrasada
{
public:
    TEntityRelatorioMensalidadesAtrasadas();
    static std::shared_ptr<iRelatorioMensalidadeAtrasada> New();
    QString exibirQtdemensalidades() override;
    QString exibirQtdeMensalidadesDataAtual() override;

private:
    QString FTabela = QStringLiteral("MENSALIDADES");
    std::shared_ptr<iQueryFireDac> FQuery;
};
