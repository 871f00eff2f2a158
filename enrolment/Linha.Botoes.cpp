#include "Linha.Botoes.h"
#include "Controles.h"
#include <QHBoxLayout>
#include <QPushButton>

QPushButton *LinhaBotoes::operator()(const char *nome, const char *texto, const char *dica) const
{
    QPushButton *b = Controles::botao(m_pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    b->setToolTip(QString::fromUtf8(dica));
    m_linha->addWidget(b);
    return b;
}
