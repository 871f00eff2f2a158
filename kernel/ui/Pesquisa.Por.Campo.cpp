/*
 * Ties a field picker to a search box: the chosen item's data names the column, and that column
 * decides what the box accepts.
 */
#include "Pesquisa.Por.Campo.h"
#include "Caixa.Pesquisa.h"
#include "Colunas.h"
#include <QComboBox>
#include <QLineEdit>

namespace PesquisaPorCampo {

void preencher(QComboBox *campos, const Itens &itens)
{
    for (const auto &[item, coluna] : itens)
        campos->addItem(item, coluna);
}

QString coluna(const QComboBox *campos) { return campos->currentData().toString(); }

void limitar(const QComboBox *campos, QLineEdit *caixa, const Colunas::Tabela &tabela)
{
    const QString c = coluna(campos);
    if (c.isEmpty())
        CaixaPesquisa::liberar(caixa);
    else
        CaixaPesquisa::limitar(caixa, tabela[c]);
}

void ligar(QComboBox *campos, QLineEdit *caixa, const Colunas::Tabela &tabela)
{
    limitar(campos, caixa, tabela);
    // Connecting after the direct call lets the first pass limit the box without taking focus.
    // With `caixa` as context, the connection ends when the box is destroyed.
    QObject::connect(campos, &QComboBox::currentIndexChanged, caixa, [campos, caixa, &tabela] {
        limitar(campos, caixa, tabela);
        if (!campos->currentText().isEmpty())
            caixa->setFocus();
    });
}

} // namespace PesquisaPorCampo
