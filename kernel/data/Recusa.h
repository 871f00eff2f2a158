#pragma once
#include <QString>

class QWidget;

// The one way to refuse a value or an action. The box shows once the
// running operation has ended (at once when none runs), so no message waits
// for the user while the operation holds locks; the control, when there is
// one, takes the focus; the action then ends silently (Abort), and the
// operation's transaction rolls back with nothing written.
namespace Recusa {
[[noreturn]] void erro(const QString &texto, QWidget *controle = nullptr);
[[noreturn]] void aviso(const QString &texto, QWidget *controle = nullptr);
} // namespace Recusa
