/*
 * Looks up modules in the MODULOS table and can copy one of them into two in-memory lists.
 * definicao() states the table, captions and grid once, and the constructor gives it to
 * TLocalizar, which opens the table.
 */
#include "Classe.Localizar.Modulos.h"
#include "DataSet.h"

const Localizar::Definicao &TEntityPesquisarModulos::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarModulos"), QStringLiteral("MODULOS"),
        {
            ver("ID", "Código"),
            ver("MODULO", "Modulo"),
        });
    // deModulos keeps a reference to colunas, not a copy, so the view has to be static as well.
    static const Definicao definicao = deModulos(QStringLiteral("MODULOS"), colunas);
    return definicao;
}

TEntityPesquisarModulos::TEntityPesquisarModulos() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarModulos> TEntityPesquisarModulos::New()
{
    return std::make_shared<TEntityPesquisarModulos>();
}

// The one module of the code, in the shape of the package-modules lists.
iLocalizarModulos &TEntityPesquisarModulos::preencherDataSource(MemDataSet *value1, MemDataSet *value2, int codigo)
{
    // The result takes the place of the rows in FQuery, so dados() below reads just the module
    // with this ID; an unknown code gives no rows and leaves both lists untouched.
    FQuery->executeSQL(
        QStringLiteral("SELECT * FROM ") + FTabela + QStringLiteral(" WHERE ID =:I"), {{QStringLiteral("I"), codigo}});
    Localizar::copiarModulos(dados(), QStringLiteral("ID"), value1, value2);
    return *this;
}
