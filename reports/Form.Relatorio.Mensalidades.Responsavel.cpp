/*
 * Builds the window from a record kept in RelatoriosFinanceiro and attaches the reminders once the
 * base exists.
 */
#include "Form.Relatorio.Mensalidades.Responsavel.h"
#include "Form.Relatorio.Financeiro.h"
#include "Lembretes.Quadro.h"

TFormRelatorioMensalidadesResponsavel::TFormRelatorioMensalidadesResponsavel(QWidget *parent)
    : TFormRelatorioQuadro(RelatoriosFinanceiro::mensalidadesPorResponsavel(), parent)
{
    lembretes = new TLembretesQuadro(*this);
}
