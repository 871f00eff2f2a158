#pragma once
// Opening, reopening and closing the day's cash desk: one function per user
// action. Each refuses a bad value before anything is written, then does the
// whole action in one operation (the desk row, its stamp, the event-log
// line) and announces it after the commit (Avisos::caixa). The closing takes
// every place on the desk before it sums, so a payment on another
// workstation is either counted or finds the desk closed. Questions ("Deseja encerrar...")
// are the window's, asked before the call.
#include "Money.h"
#include <QDate>
#include <QString>
#include <QTime>

namespace OperacoesCaixa {

struct Abertura
{
    QDate data;
    QTime hora;
    Money valorEmCaixa;
    Money valorInformado;
    QString obs;
    bool registrar = true; // the event-log line (the start-up offer writes none)
};

void abrir(const Abertura &pedido);
// Today's closed desk opens again.
void reabrir();
// The current desk (today's, or one left open on an earlier day) closes with
// its day's figures.
void encerrar();

} // namespace OperacoesCaixa
