#pragma once
#include "Classe.Query.h"
#include "Interfaces.h"
#include <QString>
#include <memory>

// The overdue-fee report's query class (see iRelatorioMensalidadeAtrasada).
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
