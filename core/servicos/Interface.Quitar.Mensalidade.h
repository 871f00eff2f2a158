#pragma once
#include <QString>

class QWidget;

// The fee settle window, for windows outside the fees subsystem that hand
// it one instalment (the overdue-fee reports): created on that instalment's
// id (as text), shown modally over the caller and freed when it closes,
// whether the user paid or not. No right or cash check: the caller makes
// its own.
class iQuitarMensalidade
{
public:
    virtual ~iQuitarMensalidade() = default;
    virtual void quitar(QWidget *dono, const QString &parcela) = 0;
};
