/*
 * Makes a row's buttons and puts each on the bar at once, both call forms ending in the QString
 * one.
 */
#include "Botoes.Rodape.h"
#include "Controles.h"
#include <QBoxLayout>
#include <QPushButton>

QPushButton *BotoesRodape::operator()(const QString &texto, const char *nome, const QString &dica) const
{
    return (*this)(texto, QLatin1String(nome), dica);
}

QPushButton *BotoesRodape::operator()(const QString &texto, const QString &nome, const QString &dica) const
{
    auto *b = new QPushButton(texto, m_painel);
    b->setObjectName(nome);
    if (m_teclado & SemEnter)
        b->setAutoDefault(false);
    if (m_teclado & SemFoco)
        b->setFocusPolicy(Qt::NoFocus);
    if (!dica.isEmpty())
        b->setToolTip(dica);
    m_barra->addWidget(b);
    return b;
}

QPushButton *BotoesRodape::planilha(QPushButton *exportar, const char *nome) const
{
    QPushButton *b = Controles::exportarPlanilha(exportar, QLatin1String(nome));
    // With exportar at index 2, the new button goes in at 3; were exportar not directly on the
    // bar, indexOf's -1 would put it first.
    m_barra->insertWidget(m_barra->indexOf(exportar) + 1, b);
    return b;
}
