#pragma once
#include "Form.Relatorio.Mensalidades.Quadro.h"

// "Mensalidades com vencimento para hoje": the unpaid fees due today.
class TFormMensalidadesVencimentoHoje : public TFormRelatorioMensalidadesQuadro
{
    Q_OBJECT
public:
    explicit TFormMensalidadesVencimentoHoje(QWidget *parent = nullptr);

    // The route's preselection: the fees due today.
    void selecionarMensalidadesAtual();

protected:
    bool selecionarContatos() override;
};
