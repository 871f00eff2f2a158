#pragma once
#include <QLineEdit>

// A phone box that takes a landline of 10 digits, kept as "(11)3333-4444",
// or a mobile of 11, kept as "(11)93333-4444": the box takes the form of
// the digits it holds as they are typed or erased. Only digits can be
// typed, never more than 11. An empty box shows, and keeps, the blank of
// its kind: "(  )    -    " for a landline box, "(  )     -    " for a
// mobile one.
class TEditTelefone : public QLineEdit
{
    Q_OBJECT
public:
    enum class Tipo { Fixo, Celular };
    explicit TEditTelefone(Tipo tipo, QWidget *pai = nullptr);

    Tipo tipo() const { return m_tipo; }

    // The text a phone column keeps for what the control holds: the number
    // in its form, or the box's blank when it holds none. A number of other
    // than 10 or 11 digits is refused (Recusa) naming the field `campo`.
    static QString paraGravar(QLineEdit *controle, const QString &campo);
    // The same for a phone's text read from its box before.
    static QString paraGravar(const QString &texto, const QString &campo, QWidget *controle = nullptr);
    // The number in its form: 10 digits as a landline, 11 as a mobile; any
    // other count fills the blank of the kind from the left.
    static QString formatar(const QString &digitos, Tipo tipo);
    static QString vazio(Tipo tipo);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void arrumar();

    Tipo m_tipo;
    bool m_arrumando = false;
};
