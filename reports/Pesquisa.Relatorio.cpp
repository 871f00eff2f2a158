/*
 * Ties an editable list of captions to the columns they search. An item's position in the list is
 * also its position in campos, so both must keep one order.
 */
#include "Pesquisa.Relatorio.h"
#include "Caixa.Pesquisa.h"
#include "Colunas.h"
#include <QComboBox>

namespace PesquisaRelatorio {

void preencher(QComboBox *lista, const Campos &campos, int escolhido)
{
    lista->setEditable(true);
    lista->setInsertPolicy(QComboBox::NoInsert);
    for (const auto &campo : campos)
        lista->addItem(campo.first);
    lista->setCurrentIndex(campos.isEmpty() ? -1 : escolhido);
}

int item(const QComboBox *lista)
{
    // Looks the text up because currentIndex() can still name the former item while something else
    // is typed. The match minds case: "nome" does not find "Nome".
    return lista->findText(lista->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

QString coluna(const QComboBox *lista, const Campos &campos)
{
    const int i = item(lista);
    return i < 0 || i >= campos.size() ? QString() : campos.at(i).second;
}

void limitar(const QComboBox *lista, QLineEdit *caixa, const Campos &campos, const Colunas::Vista *vista)
{
    const QString c = coluna(lista, campos);
    if (const Colunas::Coluna *descricao = c.isEmpty() || !vista ? nullptr : vista->procurar(c))
        CaixaPesquisa::limitar(caixa, *descricao);
    else
        CaixaPesquisa::liberar(caixa);
}

} // namespace PesquisaRelatorio
