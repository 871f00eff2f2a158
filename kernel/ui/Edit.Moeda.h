#pragma once
#include "Money.h"
#include <QLineEdit>

// A currency edit: shows an amount as "1.234,56" and reads back what the
// user typed ("1234,56", "1.234,56", "R$ 10", "10.5"), always as Money.
class TEditMoeda : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEditMoeda(QWidget *parent = nullptr);

    // The amount typed; raises an error when the text is not an amount.
    Money valor() const;
    void setValor(Money valor);

    // Parses a typed amount; false when the text is not one. Brazilian form:
    // "," is the decimal separator and "." groups thousands; without a comma
    // a single "." followed by other than three digits is a decimal point.
    static bool lerValor(const QString &texto, Money *valor);

    // Whether an amount below zero is one a register takes.
    enum class Negativo { Recusado, Aceito };
    // The amount a register keeps from `controle`, as the box holds it:
    // refused with `mensagem` (the box takes the focus, the action ends)
    // when there is no box, its text is no amount (an empty one included)
    // or, unless `negativo` is Aceito, the amount is below zero.
    static Money exigir(TEditMoeda *controle, const QString &mensagem, Negativo negativo = Negativo::Recusado);

private:
    // The amount last set and the text shown for it: an amount the user
    // did not retype keeps its four decimals, though only cents are shown.
    Money m_valor;
    QString m_textoDoValor;
};
