#pragma once
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QColor;
class QMenu;
class QPushButton;
class iControleCaixa;
struct Tela;

// The main window's ways to the screens, built from the screen registry
// (Registro.Telas.h): category panels, shortcut tiles, dashboard counters
// and the quick actions of the student search, with the checks that the
// records carry. A screen whose window is not built yet keeps its entry,
// tile or action visible and disabled.
namespace MenuTelas {

using Abrir = std::function<void(const QString &rota)>;

// A panel painted in one colour, with white text (the main window's bars,
// tiles and category panels).
QWidget *fundo(QWidget *pai, const QString &nome, const QColor &cor);

// The shortcut tiles, in order, added to `linha` ("Panel4", "Panel5", ...).
void atalhos(QWidget *pai, QBoxLayout *linha, QObject *contexto, Abrir abrir);

// Marks each dashboard counter label under `pai` that a record names with
// its route (property "rota") and hands the
// clickable ones, which Tab reaches, to `filtro`'s event filter (a click,
// Enter or Space opens the screen).
void contadores(QWidget *pai, QObject *filtro);

// The quick actions, in order, as items of the search's pop-up menu.
void acoesRapidas(QMenu *menu, QObject *contexto, const std::function<void(const QString &item)> &executar);

// The record of a quick action, when the enrolment status allows it; the
// record's refusal and a silent abort otherwise. Null: no such action.
const Tela *acaoPermitida(const QString &item, const QString &situacao);

// A screen that moves money opens only while the cash desk is open: its
// record's box and a silent abort otherwise.
void verificarCaixa(const QString &rota, iControleCaixa &caixa);

} // namespace MenuTelas

// The menu bar spPrincipal: a button per category (named after it) that
// opens the category's panel, the button "Sobre" and, at the bottom, "Sair".
// A panel lists the category's entries by group and order, a separator line
// between two groups; each entry is named "act_" + route and carries its
// caption in the property "legenda". The panels float beside the bar over
// the rest of its parent, as tall as the parent (scrolling, with a bar in
// sight, when their column is taller), so opening one never resizes the
// window; the parent is told the width it covers.
class TMenuPrincipal : public QWidget
{
    Q_OBJECT
public:
    TMenuPrincipal(QWidget *pai, MenuTelas::Abrir abrir);

    QPushButton *Sobre;
    QPushButton *Sair;
    QWidget *splitView = nullptr; // the category panel opened last

    QWidget *painel(const QString &categoria) const;
    QPushButton *entrada(const QString &categoria, const QString &legenda) const;
    // One panel at a time: a click on the open one closes it (silent abort).
    void abrirPainel(QWidget *painel);

signals:
    // The width the open panel takes over the parent's left edge (0: none
    // open), so the parent keeps what it shows out from under it.
    void larguraOcupada(int largura);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *montarPainel(const QString &categoria, const QString &nome, int largura, const MenuTelas::Abrir &abrir);
    void posicionarPaineis();

    QList<QWidget *> m_paineis;
};
