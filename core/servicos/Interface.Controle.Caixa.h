#pragma once
// The cash desk as the rest of the program sees it. The implementation lives
// with the fees and cash subsystem; the core only hands it out (the factory)
// and asks it the status (the main window's start-up and money guards).
#include "Money.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <memory>

class GridModel;
class QWidget;

// The five answers of statusCaixa, exactly as stored and compared.
namespace StatusCaixa {
inline QString naoIniciado() { return QStringLiteral("nao iniciado"); } // no desk was ever opened
inline QString iniciarCaixa() { return QStringLiteral("iniciar caixa"); } // last desk closed on an earlier day
inline QString naoFoiFechado() { return QStringLiteral("nao foi fechado"); } // a desk of an earlier day is still open
inline QString fechado() { return QStringLiteral("fechado"); } // today's desk was opened and closed
inline QString aberto() { return QStringLiteral("aberto"); } // today's desk is open: money may move
} // namespace StatusCaixa

class iControleCaixa
{
public:
    virtual ~iControleCaixa() = default;

    // Reads the current desk (the highest ID) again and answers one of the
    // StatusCaixa texts; keeps the desk's row, date and base value for the
    // calls below.
    virtual QString statusCaixa() = 0;

    // Inside the running operation that moves money: takes a place on the
    // desk until the operation ends and answers the status as statusCaixa
    // does, read once the place is held. Operations moving money on several
    // workstations hold places of their own and never wait for each other;
    // a closing takes every place, so it waits for the operations already
    // running and counts them, and an operation that comes after it waits
    // for it to end and finds the desk closed. A wait lasts at most
    // Fb::kEsperaBloqueio seconds, then the operation is refused with the
    // other-workstation message.
    virtual QString travarStatus() = 0;
    // The same, refusing (Recusa::aviso with the text given) unless today's
    // desk is open; a desk already closed is refused before any wait.
    virtual void exigirAberto(const QString &recusa) = 0;

    // Sums of a day's movements (today without an argument), exact to the
    // fourth decimal; 0 when nothing matches.
    virtual Money somarMensalidades() = 0; // paid instalments ("Sim") by payment date
    virtual Money somarMensalidades(const QDate &value) = 0;
    virtual Money somarVendas() = 0; // paid sale instalments ("Pago")
    virtual Money somarVendas(const QDate &value) = 0;
    virtual Money somarSaidas() = 0; // cash outflows
    virtual Money somarSaidas(const QDate &value) = 0;
    virtual Money somarContas() = 0; // bills paid ("SIM")
    virtual Money somarContas(const QDate &value) = 0;

    // What the last statusCaixa kept: the base value ("aberto", "nao foi
    // fechado": VALOR_INFORMADO; "fechado", "iniciar caixa": the closing
    // amount) and the open desk's opening day.
    virtual Money obtemUltimoValorDoCaixa() = 0;
    virtual Money obtemUltimoValorDoCaixa(const QDate &value) = 0; // the same kept value
    virtual QDate dataUltimoCaixa() = 0;

    // Binds a grid model to the desk row the last statusCaixa read.
    virtual iControleCaixa &listarGridControle_Caixa(GridModel *value) = 0;

    // Opens a new desk ("aberto") stamped with the signed-in employee. It
    // checks neither the status nor the values: the windows decide.
    virtual iControleCaixa &iniciarCaixa(
        const QDate &DataAbertura, const QTime &hora, Money valorEmCaixa, Money ValorInformado, const QString &obs) = 0;
    // Closes, after a notice and without asking, the desk left open on an
    // earlier day, with that day's movements.
    virtual iControleCaixa &encerrarUltimoCaixa() = 0;
    // Closes the current desk after a yes/no question.
    virtual iControleCaixa &encerrarCaixa() = 0;
    // Reopens the current desk (today's closed desk).
    virtual iControleCaixa &reaberturaDeCaixa() = 0;
};

// The start-up cash check of the main window: reads the status and offers the
// cash opening window as the status requires; returns the status read. The
// window belongs to the fees and cash subsystem, which registers it.
namespace AberturaCaixaInicio {
using Verificar = QString (*)(QWidget *principal, const std::shared_ptr<iControleCaixa> &controleCaixa);
void registrar(Verificar verificar);
// Raises an error when nothing was registered.
QString verificar(QWidget *principal, const std::shared_ptr<iControleCaixa> &controleCaixa);
} // namespace AberturaCaixaInicio
