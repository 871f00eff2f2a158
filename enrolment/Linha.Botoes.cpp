/*
 * Hands the parent and the row to a temporary BotoesRodape for each button made.
 */
#include "Linha.Botoes.h"
#include "Botoes.Rodape.h"
#include <QHBoxLayout>
#include <QPushButton>

QPushButton *LinhaBotoes::operator()(const char *nome, const char *texto, const char *dica) const
{
    return BotoesRodape(m_pai, m_linha)(QString::fromUtf8(texto), nome, QString::fromUtf8(dica));
}
