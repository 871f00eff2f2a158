#pragma once
#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

// The buttons of a window's bottom panel, added left to right in the order
// they are made: each named, with its caption, never pressed by Enter (the
// windows search on Enter).
//
//     const BotoesRodape botao(Panel2, layoutBotoes());
//     btnSalvar = botao(u"Salvar"_s, "btnSalvar");
class BotoesRodape
{
public:
    BotoesRodape(QWidget *painel, QBoxLayout *barra) : m_painel(painel), m_barra(barra) { }
    QPushButton *operator()(const QString &texto, const char *nome) const;

private:
    QWidget *m_painel;
    QBoxLayout *m_barra;
};
