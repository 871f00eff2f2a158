#pragma once
#include "Classe.Relatorio.h"

// The query class of "Mensalidades canceladas": the fees of the enrolments
// that are no longer active (MATRICULAS_MENS_NAO_ATIVA); its selections keep
// to the cancelled fees.
class iRelatorioMensalidadesMatriculasCanceladas : public iRelatorio<iRelatorioMensalidadesMatriculasCanceladas>
{
public:
    // Cancelled fees whose column starts with the value (any case).
    virtual iRelatorioMensalidadesMatriculasCanceladas &selecionarParcela(
        const QString &campo, const QString &valor) = 0;
    // Cancelled fees due between the two dates set before, both included.
    virtual iRelatorioMensalidadesMatriculasCanceladas &selecionarParcelasData() = 0;
};

class TEntityRelatorioMensalidadesCanceladas final : public TEntityRelatorio<iRelatorioMensalidadesMatriculasCanceladas>
{
public:
    TEntityRelatorioMensalidadesCanceladas();
    static std::shared_ptr<iRelatorioMensalidadesMatriculasCanceladas> New();
    static const Colunas::Vista &tabela();

    iRelatorioMensalidadesMatriculasCanceladas &selecionarParcela(const QString &campo, const QString &valor) override;
    iRelatorioMensalidadesMatriculasCanceladas &selecionarParcelasData() override;
    void opPesquisar(const QString &campo, const QString &valor) override;
    QStringList sentencas() const override;
};
