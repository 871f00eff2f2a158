#pragma once
#include "Form.Relatorio.Quadro.h"

class TLembretesQuadro;

// "Mensalidades atrasadas por responsável": the overdue fees with the
// guardian who answers for each, and the reminders to those guardians.
class TFormRelatorioMensalidadesResponsavel : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioMensalidadesResponsavel(QWidget *parent = nullptr);

    TLembretesQuadro *lembretes = nullptr;
};
