/*
 * Looks up the modules belonging to packages, with a definition built by deModulos from the table
 * name and view, and can also load one package's modules into two in-memory data sets.
 */
#include "Classe.Localizar.Modulos.Pacotes.h"
#include "DataSet.h"

const Localizar::Definicao &TEntityPesquisarModulosPacotes::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarModulosPacotes"), QStringLiteral("MODULOS_PACOTES"),
        {
            ver("ID", "Código"),
            ver("ID_MODULO", "Cód. Módulo"),
            ver("MODULO", "Módulo", 30),
        });
    static const Definicao definicao = deModulos(QStringLiteral("MODULOS_PACOTES"), colunas);
    return definicao;
}

TEntityPesquisarModulosPacotes::TEntityPesquisarModulosPacotes() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarModulosPacotes> TEntityPesquisarModulosPacotes::New()
{
    return std::make_shared<TEntityPesquisarModulosPacotes>();
}

iLocalizarModulosPacotes &TEntityPesquisarModulosPacotes::preencherDataSource(
    MemDataSet *value1, MemDataSet *value2, int codigo)
{
    // The code is bound as a parameter: with codigo 5, the rows whose ID_PACOTE is 5 come back,
    // highest ID_MODULO first. This must run before the copy below, which reads the lookup's rows.
    FQuery->executeSQL(
        QStringLiteral("SELECT * FROM ") + FTabela + QStringLiteral(" WHERE ID_PACOTE =:I\nOrder by id_modulo desc"),
        {{QStringLiteral("I"), codigo}});
    Localizar::copiarModulos(dados(), QStringLiteral("ID_MODULO"), value1, value2);
    return *this;
}
