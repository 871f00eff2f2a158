#include "Botoes.Rodape.h"
#include <QBoxLayout>
#include <QPushButton>

QPushButton *BotoesRodape::operator()(const QString &texto, const char *nome) const
{
    auto *b = new QPushButton(texto, m_painel);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    m_barra->addWidget(b);
    return b;
}
