#pragma once
#include <QString>
#include <initializer_list>
#include <utility>

class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

// The buttons at the foot of a small dialog: its main action with "Cancelar"
// beside it, and any others it has. Each is named and captioned; the keyboard
// reaches them in the order they are made, wherever they stand on the bar.
//
// What Enter does on a focused button is each dialog's own and stays so:
// `Enter::PressionaFocado` is Qt's way in a dialog (Enter presses the button
// that has the focus, Space too); `Enter::Nunca` leaves Enter to the dialog
// (only Space presses the button).
//
//     const BotoesDialogo botao(this, Panel2, layoutBotoes(), BotoesDialogo::Enter::PressionaFocado);
//     std::tie(sbSalvar, sbCancelar) = botao.par(u"Salvar"_s, "sbSalvar", BotoesDialogo::Lado::Direita);
class BotoesDialogo
{
public:
    enum class Enter { PressionaFocado, Nunca };
    // Where a group of buttons stands: on the right (the bar's free room
    // before them) or on the left (after them).
    enum class Lado { Direita, Esquerda };
    // What Cancelar does: closes the dialog as its title bar's close does
    // (its own closing checks run), rejects it, or only what the dialog
    // connects to it.
    enum class Cancelar { Fecha, Rejeita, DoDialogo };

    BotoesDialogo(QDialog *dialogo, QWidget *painel, QBoxLayout *barra, Enter enter, int larguraMinima = 0);

    // A button made on the panel, not yet placed on the bar.
    QPushButton *operator()(const QString &texto, const char *nome) const;
    // Places buttons side by side, in the order given, on one side of the bar.
    void colocar(Lado lado, std::initializer_list<QPushButton *> botoes) const;
    // The main button and "Cancelar" (named sbCancelar unless told), made
    // and placed in that order on one side of the bar.
    std::pair<QPushButton *, QPushButton *> par(const QString &texto, const char *nome, Lado lado,
        Cancelar cancelar = Cancelar::Fecha, const char *nomeCancelar = "sbCancelar") const;
    // Connects a Cancelar made apart.
    void cancelar(QPushButton *botao, Cancelar acao) const;

private:
    QDialog *m_dialogo;
    QWidget *m_painel;
    QBoxLayout *m_barra;
    Enter m_enter;
    int m_larguraMinima;
};
