/*
 * Creates a dialog's foot buttons under one shared Enter rule and minimum width, and lays them on
 * its bar. Making and placing are separate steps, so a button can exist before it has a spot; par
 * chains both and then connects Cancelar.
 */
#include "Botoes.Dialogo.h"
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

BotoesDialogo::BotoesDialogo(QDialog *dialogo, QWidget *painel, QBoxLayout *barra, Enter enter, int larguraMinima)
    : m_dialogo(dialogo), m_painel(painel), m_barra(barra), m_enter(enter), m_larguraMinima(larguraMinima)
{ }

QPushButton *BotoesDialogo::operator()(const QString &texto, const char *nome) const
{
    auto *b = new QPushButton(texto, m_painel);
    b->setObjectName(QLatin1String(nome));
    // Left alone, a button in a dialog takes Enter when it has the focus.
    if (m_enter == Enter::Nunca)
        b->setAutoDefault(false);
    // Zero, the default, leaves the width to the button's own size hint.
    if (m_larguraMinima > 0)
        b->setMinimumWidth(m_larguraMinima);
    return b;
}

void BotoesDialogo::colocar(Lado lado, std::initializer_list<QPushButton *> botoes) const
{
    // Added first, the stretch pushes the buttons right; each call adds its own, so two groups
    // share the free room.
    if (lado == Lado::Direita)
        m_barra->addStretch();
    for (QPushButton *b : botoes)
        m_barra->addWidget(b);
    if (lado == Lado::Esquerda)
        m_barra->addStretch();
}

std::pair<QPushButton *, QPushButton *> BotoesDialogo::par(
    const QString &texto, const char *nome, Lado lado, Cancelar acao, const char *nomeCancelar) const
{
    QPushButton *principal = (*this)(texto, nome);
    QPushButton *cancelar = (*this)(QStringLiteral("Cancelar"), nomeCancelar);
    colocar(lado, {principal, cancelar});
    this->cancelar(cancelar, acao);
    return {principal, cancelar};
}

void BotoesDialogo::cancelar(QPushButton *botao, Cancelar acao) const
{
    // DoDialogo matches neither branch, so nothing is connected here.
    if (acao == Cancelar::Fecha)
        QObject::connect(botao, &QPushButton::clicked, m_dialogo, &QDialog::close);
    else if (acao == Cancelar::Rejeita)
        QObject::connect(botao, &QPushButton::clicked, m_dialogo, &QDialog::reject);
}
