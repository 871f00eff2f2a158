#include "Caixa.Pesquisa.h"
#include "Colunas.h"
#include "FieldType.h"
#include <QIntValidator>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <limits>

void CaixaPesquisa::liberar(QLineEdit *caixa)
{
    const QValidator *anterior = caixa->validator();
    caixa->setValidator(nullptr);
    if (anterior && anterior->parent() == caixa)
        delete anterior; // one this namespace set
    caixa->setMaxLength(32767); // the edit's own limit
}

void CaixaPesquisa::limitar(QLineEdit *caixa, const Colunas::Coluna &coluna)
{
    liberar(caixa);
    switch (coluna.tipo) {
    case FieldType::Integer:
        caixa->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), caixa));
        break;
    case FieldType::LargeInt:
        caixa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,18}")), caixa));
        break;
    default:
        Colunas::limitar(caixa, coluna);
        // A date, an amount or a text without a length: as much as a search
        // of the column can match.
        caixa->setMaxLength(Colunas::caracteresPesquisa(coluna));
    }
}
