/*
 * Builds a row holding an edit that stretches and a button that keeps its own width, both children
 * of the row.
 */
#include "Campo.Com.Botao.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

QLineEdit *Pedagogia::campoComBotao(
    QWidget *linha, const QString &nome, const QString &nomeBotao, const QString &dica, QToolButton **botao)
{
    // The layout installs itself on `linha`, so the row must not have one already.
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit(linha);
    edit->setObjectName(nome);
    auto *b = new QToolButton(linha);
    b->setObjectName(nomeBotao);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    b->setAccessibleName(dica);
    b->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(edit, 1);
    layout->addWidget(b);
    *botao = b;
    return edit;
}
