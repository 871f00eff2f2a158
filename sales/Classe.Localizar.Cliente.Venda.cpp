/*
 * Looks up the customer of a sale through one query object that the searches, the results and the
 * grid all share. The constructor opens the view, so there is a dataset to show before any search.
 * The column and the value are only stored when set and reach the query when a search runs, so
 * both must be set before pesquisar or pesquisarEstatica. The return methods and the grid then
 * read that same dataset.
 */
#include "Classe.Localizar.Cliente.Venda.h"
#include "Classe.Localizar.Alunos.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "DataSet.h"
#include "GridModel.h"

namespace V = Tab::VISUALIZAR_ALUNOS_MATRIC_001;

const Colunas::Vista &TEntityLocalizarClienteVenda::vista()
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid for callers.
    static const Colunas::Vista vista = Colunas::Vista::completa(QStringLiteral("localizarClientesVenda"),
        QStringLiteral("VISUALIZAR_ALUNOS_MATRIC_001"),
        {{.coluna = V::ID, .rotulo = QStringLiteral("Código")},
            {.coluna = V::NOME, .rotulo = QStringLiteral("Nome"), .largura = 50},
            {.coluna = V::CPF, .rotulo = QStringLiteral("CPF")},
            {.coluna = V::MATRICULAS, .rotulo = QStringLiteral("Matrícula")}, {.coluna = V::RG, .visivel = false},
            {.coluna = V::SITAUCAO_MATRICULA, .visivel = false}, {.coluna = V::ID_PACOTE, .visivel = false}});
    return vista;
}

TEntityLocalizarClienteVenda::TEntityLocalizarClienteVenda()
    : FTabela(QStringLiteral("VISUALIZAR_ALUNOS_MATRIC_001")), FQuery(TclasseQuery::New())
{
    // Newest first along the students' descending index, one row read: a
    // search by CPF replaces it at once, and a grid reads on as it shows.
    SqlDataSet &ds = FQuery->TQuery();
    const int tela = ds.primeiraLeitura();
    ds.setPrimeiraLeitura(1);
    FQuery->openQuery(FTabela);
    // The previous setting goes back once the view is open; otherwise later searches on this same
    // dataset would inherit the one-row first read.
    ds.setPrimeiraLeitura(tela);
}

std::shared_ptr<iLocalizarClienteVendas> TEntityLocalizarClienteVenda::New()
{
    return std::make_shared<TEntityLocalizarClienteVenda>();
}

iLocalizarClienteVendas &TEntityLocalizarClienteVenda::getCampo(const QString &value)
{
    FCampo = value;
    return *this;
}

iLocalizarClienteVendas &TEntityLocalizarClienteVenda::getValor(const QString &value)
{
    FValor = Colunas::maiusculas(value);
    return *this;
}

iLocalizarClienteVendas &TEntityLocalizarClienteVenda::pesquisar()
{
    // The query class refuses an empty column or value with its own text.
    FQuery->getCampo(FCampo).getValor(FValor);
    if (FCampo != V::MATRICULAS) {
        // The view walks the students, through the index of the column
        // searched (code, name or CPF).
        FQuery->sqlPesquisar(FTabela);
        return *this;
    }
    // The students' lookup is handed this object's own query, not a new one, so dados() and the
    // return methods go on reading from the same place.
    TEntityPesquisarAlunos::abrirPorMatricula(*FQuery, FValor);
    return *this;
}

iLocalizarClienteVendas &TEntityLocalizarClienteVenda::pesquisarEstatica()
{
    FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisaEstatica(FTabela);
    return *this;
}

QString TEntityLocalizarClienteVenda::retornarNome()
{
    // The dataset must be open before it is asked whether it is empty; && stops at a closed one,
    // and the field is read only when both tests pass.
    return dados().active() && !dados().isEmpty() ? dados().fieldByName(V::NOME).asString() : QString();
}

QString TEntityLocalizarClienteVenda::retornarCPF()
{
    return dados().active() && !dados().isEmpty() ? dados().fieldByName(V::CPF).asString() : QString();
}

int TEntityLocalizarClienteVenda::retornarCodigo()
{
    return dados().active() && !dados().isEmpty() ? dados().fieldByName(V::ID).asInteger() : 0;
}

iLocalizarClienteVendas &TEntityLocalizarClienteVenda::listarGrid(GridModel *dataSource)
{
    vista().rotular(dados());
    // The grid receives the address of the dataset held by FQuery, not a copy, so a later search
    // works on the dataset the grid was given.
    dataSource->setDataSet(&dados());
    return *this;
}

SqlDataSet &TEntityLocalizarClienteVenda::dados() { return FQuery->TQuery(); }
