#pragma once
// A student page's row of buttons (new, save, edit, ...), laid left to right
// in the order they are made.
class QHBoxLayout;
class QPushButton;
class QWidget;

class LinhaBotoes
{
public:
    LinhaBotoes(QWidget *pai, QHBoxLayout *linha) : m_pai(pai), m_linha(linha) { }
    // The button `nome` showing `texto` (UTF-8), its tooltip `dica` (none
    // when empty), added at the row's end.
    QPushButton *operator()(const char *nome, const char *texto, const char *dica = "") const;

private:
    QWidget *m_pai;
    QHBoxLayout *m_linha;
};
