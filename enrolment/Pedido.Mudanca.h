#pragma once
// A change of an enrolment's state (cancelling, locking, finalising,
// reactivating) as the register windows and their quick-access dialogs read
// it from their boxes, before the operation opens.
#include "Operacoes.Matricula.h"

class QLineEdit;

namespace CicloMatricula {
// The boxes a change is read from; the motive and the note only where the
// window has them.
struct CaixasMudanca
{
    QLineEdit *codigoAluno = nullptr;
    QLineEdit *matricula = nullptr;
    QLineEdit *nome = nullptr;
    QLineEdit *data = nullptr;
    QLineEdit *hora = nullptr;
    QLineEdit *motivo = nullptr;
    QLineEdit *obs = nullptr;
};

// The change's plain values: the student, the enrolment, the date and time
// as typed, the motive picked (`idMotivo`) and the texts of the boxes given.
OperacoesMatricula::PedidoMudanca pedido(
    OperacoesMatricula::Mudanca mudanca, const CaixasMudanca &caixas, int idMotivo);
} // namespace CicloMatricula
