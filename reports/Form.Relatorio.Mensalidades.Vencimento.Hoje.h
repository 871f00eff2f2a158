#pragma once
#include "Form.Relatorio.Mensalidades.Quadro.h"

// "Mensalidades com vencimento para hoje": the unpaid fees due today.
class TFormMensalidadesVencimentoHoje : public TFormRelatorioMensalidadesQuadro
{
    Q_OBJECT
public:
    explicit TFormMensalidadesVencimentoHoje(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();

    // The route's preselection: the fees due today.
    void selecionarMensalidadesAtual() { preselecionar(); }

protected:
    bool selecionarContatos() override;
};
