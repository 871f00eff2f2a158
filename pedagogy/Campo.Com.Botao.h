#pragma once
// A line edit with a small "..." button at its right, on a row of its own,
// as the marks and assessment windows show their student, course and
// teacher boxes. The button opens a search; it takes no focus, so the tab
// order runs from box to box.
class QLineEdit;
class QString;
class QToolButton;
class QWidget;

namespace Pedagogia {
// Lays the edit `nome` and the button `nomeBotao` (tooltip and accessible
// name `dica`) on `linha`; the button is returned in `*botao`.
QLineEdit *campoComBotao(
    QWidget *linha, const QString &nome, const QString &nomeBotao, const QString &dica, QToolButton **botao);
} // namespace Pedagogia
