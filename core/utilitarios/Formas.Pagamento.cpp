/*
 * Fills a combo box from a table, then sets its index explicitly, because Qt selects the first
 * item added to an empty one.
 */
#include "Formas.Pagamento.h"
#include "Classe.FDTable.h"
#include "Factory.h"
#include <QComboBox>

void FormasPagamento::preencher(QComboBox *lista, Escolha escolha)
{
    lista->clear();
    TFactory::New()
        ->Table()
        ->getTabela(QStringLiteral("FORMAS_PAGAMENTOS"))
        .getCampo(QStringLiteral("FORMA_PAGAMENTO"))
        .getComponenteParaPopular(lista);
    lista->setCurrentIndex(escolha == Escolha::Primeira && lista->count() > 0 ? 0 : -1);
}
