#pragma once
#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

// The buttons of a window's bottom panel (or of any row of buttons), added
// left to right in the order they are made: each named, with its caption
// and, when given, its tooltip. Tab reaches them in the order they are made.
//
//     const BotoesRodape botao(Panel2, layoutBotoes());
//     btnSalvar = botao(u"Salvar"_s, "btnSalvar");
class BotoesRodape
{
public:
    // How the row's buttons take the keyboard, or-ed together.
    enum Teclado {
        ComoNoDialogo = 0, // the dialog's own rule: Enter presses the focused one
        SemEnter = 1, // never pressed by Enter (the windows search on Enter)
        SemFoco = 2, // never focused: the mouse (or a shortcut) only
    };

    BotoesRodape(QWidget *painel, QBoxLayout *barra, int teclado = SemEnter)
        : m_painel(painel), m_barra(barra), m_teclado(teclado)
    { }
    QPushButton *operator()(const QString &texto, const char *nome, const QString &dica = QString()) const;
    QPushButton *operator()(const QString &texto, const QString &nome, const QString &dica = QString()) const;
    // "Exportar Excel" (Controles::exportarPlanilha) for the row's `exportar`,
    // placed right after it whatever was made in between, so a window that
    // makes it after the next button keeps Tab going that way. It takes the
    // export's focus and Enter never presses it, whatever the row's rule.
    QPushButton *planilha(QPushButton *exportar, const char *nome) const;

private:
    QWidget *m_painel;
    QBoxLayout *m_barra;
    int m_teclado;
};
