#pragma once
#include "Dialogs.h"
#include "Interfaces.Routes.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

// The screen registry: one record per screen says everything the program
// needs to reach it (its route and right, where the main window offers it,
// the checks before it opens, what happens after it closes, how its window
// is made). Each subsystem registers its own records at start-up; the
// routes and the main window read them, and hold no list of screens.
//
// Building a screen: its window in its subsystem's folder, then `criar` in
// its record (Registro.<Subsistema>.cpp); its menu entry, tile or quick
// action is enabled from then on. Callers that need the route by name get
// an operation of iRoutes forwarding to TRoutes::abrir.

// The shape of a route: how it checks the right before the window shows.
enum class Forma {
    Portao, // create the window, read the right, the gate shows or refuses it
    PortaoHoje, // as Portao, with the window's preselection of today run before
                // the right is read (so it runs even when the right is refused)
    Livre, // the gate shows the window without reading a right
    Direta, // shown at once: no right, no gate
    Rapida, // the right is read first; the window is made, with the
            // route's arguments, only when it is granted
    Silenciosa // as Rapida, but a refusal shows nothing and aborts nothing
};

// Who opens a menu entry.
enum class Abertura {
    Rota, // the entry calls the route
    DireitosDoLogin, // the main window opens the window itself, checked against
                     // the rights loaded at sign-in (the route reads them afresh)
    SemRota // the main window opens the window itself; there is no route
};

// What the main window does once the route has returned.
enum class AposRota { Nada, AtualizarMensalidades /* the two fee counters */ };

// A line of a category panel. Entries are shown by group, then order; a
// separator line stands between two groups. No category: no menu entry.
struct EntradaMenu
{
    QString categoria;
    QString legenda;
    int grupo = 0;
    int ordem = 0;
};

// A shortcut tile under the logo, by order. No caption: no tile.
struct Atalho
{
    QString legenda;
    int ordem = 0;
};

// An item of the student search's pop-up menu: allowed only for the
// enrolment statuses listed (compared exactly, case included), refused with
// a warning otherwise; the list may be refreshed once the route returns.
// No item: no quick action.
struct AcaoRapida
{
    QString item;
    QStringList situacoes;
    QString recusa;
    bool atualizarLista = false;
    int ordem = 0;
};

// The screen moves money: it opens only while the cash desk is open,
// otherwise this box is shown. No text: no guard.
struct GuardaCaixa
{
    Dialogs::Kind caixa = Dialogs::Kind::Error;
    QString texto;
};

// A new window for the screen, on the route's arguments where it takes any.
using CriarJanela = std::function<QDialog *(const QVariantHash &)>;

// Checks the values a route was given against the keys it takes: a key it
// does not take is a fault of the caller, raised at once with both names.
void conferirArgumentos(const QString &rota, const QVariantHash &argumentos, const QStringList &chaves);

struct Tela
{
    QString rota; // the route's name, unique
    QString coluna; // the ACESSO_RECURSOS column that gates it; empty: none
    Forma forma = Forma::Portao;
    EntradaMenu menu;
    Atalho atalho;
    QString contador; // the dashboard tile: its counter label's object name
    AcaoRapida acao;
    GuardaCaixa caixa;
    AposRota apos = AposRota::Nada;
    Abertura abertura = Abertura::Rota;
    CriarJanela criar; // empty: the window is not built yet
    std::function<void(QDialog &)> preSelecao; // PortaoHoje: filters the report to today

    // A screen not built yet has no route; its entries stay visible, disabled.
    bool construida() const { return static_cast<bool>(criar); }
};

// The window of a screen that takes no arguments.
template <class Janela> CriarJanela janela()
{
    return [](const QVariantHash &) -> QDialog * { return new Janela; };
}

// A quick-access dialog on the enrolment the route is given (the one key
// those routes share), handed to the window through its operation.
template <class Janela, void (Janela::*Definir)(int)> CriarJanela rapida(const QString &rota)
{
    return [rota](const QVariantHash &a) -> QDialog * {
        conferirArgumentos(rota, a, {ArgumentoMatricula});
        auto *janela = new Janela;
        (janela->*Definir)(a.value(ArgumentoMatricula).toInt());
        return janela;
    };
}

namespace RegistroTelas {
// Adds a subsystem's records (called from its registrar() at start-up).
void registrar(const QList<Tela> &telas);
// Every record, in the order registered.
const QList<Tela> &telas();
// The record of a route; null when there is none.
const Tela *tela(const QString &rota);
} // namespace RegistroTelas
