/*
 * Works out how many places a class has left by running two searches, one for its places and one
 * for the rows that take them. The same object is also a general search over MATRICULAS_TURMAS:
 * the setters keep column, value and dates, a search method passes them to the query, and
 * listarGrid shows the result. Both uses share FValor and FQuery, so asking for the places also
 * runs a new search on the query behind the grid.
 */
#include "Classe.Entity.Verificar.Disponibilidade.Turma.h"
#include "Colunas.h"
#include "Classe.Entity.Cadastro.h"
#include "Classe.Query.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include <QLineEdit>

namespace {
const QString kVazio = QStringLiteral("Digite a informação que deseja pesquisar");

// A date that is not one is told and the search goes on without it.
void lerData(const QString &texto, QDate &destino, const QString &mensagem, QLineEdit *controle = nullptr)
{
    // A rejected text leaves destino as it was: a date accepted earlier stays in force, and one
    // never set stays a null QDate.
    const QDate d = Datas::deTexto(texto);
    if (!d.isValid()) {
        // The QString overloads pass no control, as they have no edit to send the user back to.
        if (controle)
            controle->setFocus();
        Msg::error(mensagem);
        return;
    }
    destino = d;
}
} // namespace

TEntityVerificarDisponibilidadeTurma::TEntityVerificarDisponibilidadeTurma()
    : FQuery(TclasseQuery::New()), FQueryTurma(TclasseQuery::New()), FTabela(QStringLiteral("MATRICULAS_TURMAS"))
{
    // The class view has a query of its own, so looking up the places does not touch the data set
    // that listarGrid hands out.
    FQuery->openQuery(FTabela);
    FQueryTurma->openQuery(QStringLiteral("VISUALIZAR_TURMA_SALA"));
}

TEntityVerificarDisponibilidadeTurma::~TEntityVerificarDisponibilidadeTurma() = default;

std::shared_ptr<iVerificarDisponibilidadeTurma> TEntityVerificarDisponibilidadeTurma::New()
{
    return std::make_shared<TEntityVerificarDisponibilidadeTurma>();
}

// Stores the column name as given, even empty; the overload that takes an edit tests for an empty
// one first.
iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::getCampo(const QString &value)
{
    FCampo = value;
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::getValor(const QString &value)
{
    // An empty value throws before FValor is touched, so the previous value survives. This differs
    // from the dates, where a bad text is only reported and the call chain continues.
    if (value.isEmpty())
        throw Exception(kVazio);
    FValor = Colunas::maiusculas(value);
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::getCampo(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Cadastro::falharNoControle(value, QStringLiteral("Informe por qual campo deseja pesquisar"));
    FCampo = Cadastro::texto(value);
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::getValor(QLineEdit *value)
{
    if (Cadastro::vazio(value))
        Cadastro::falharNoControle(value, kVazio);
    FValor = Colunas::maiusculas(Cadastro::texto(value));
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::getDataInicial(const QString &value)
{
    lerData(value, FDataInicial, QStringLiteral("Informe uma data inicial válida"));
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::getDataFinal(const QString &value)
{
    lerData(value, FDataFinal, QStringLiteral("Informe uma data fianl válida"));
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::getDataInicial(QLineEdit *value)
{
    lerData(Cadastro::texto(value), FDataInicial, QStringLiteral("Informe uma data inicial válida"), value);
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::getDataFinal(QLineEdit *value)
{
    lerData(Cadastro::texto(value), FDataFinal, QStringLiteral("Informe uma data fianl válida"), value);
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::executeSQL()
{
    FQuery->executeSQL(FTabela);
    return *this;
}

// Matches by the start of the column, while sqlPesquisaEstatica matches by equality. Column and
// value are passed again on each search because contar puts its own pair on the same query.
iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::sqlPesquisa()
{
    FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
    return *this;
}

// FValor plays no part here. The dates go as they stand, without a check that the first comes
// before the last.
iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::sqlPesquisaData()
{
    FQuery->getCampo(FCampo).getDataInicial(FDataInicial).getDataFinal(FDataFinal);
    FQuery->sqlPesquisarData(FTabela);
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::sqlPesquisaEstatica()
{
    FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisaEstatica(FTabela);
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::abrir()
{
    FQuery->openQuery(FTabela);
    return *this;
}

// Closes the enrolment rows only; the query on the class view is left as it is.
iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::fecharQuery()
{
    FQuery->TQuery().close();
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::listarGrid(GridModel *dataSource)
{
    // The grid gets a pointer to the data set of FQuery, not a copy of the rows, so this object
    // should be kept for as long as the grid shows them.
    dataSource->setDataSet(&FQuery->TQuery());
    return *this;
}

iVerificarDisponibilidadeTurma &TEntityVerificarDisponibilidadeTurma::ordenarGrid(const QString &campo)
{
    Cadastro::ordenar(FQuery->TQuery(), campo);
    return *this;
}

void TEntityVerificarDisponibilidadeTurma::contar(int &vagas, int &ocupadas)
{
    // An id that is no whole number names no class.
    bool numero = false;
    // Only the flag matters, the number itself is dropped. "12" is searched as it is; "12A",
    // "3000000000" (too large for an int) and a value never set are all searched as "0".
    FValor.toInt(&numero);
    const QString valor = numero ? FValor : QStringLiteral("0");
    // The column is named here, so callers need not call getCampo first and an FCampo they did set
    // is left alone.
    FQueryTurma->getCampo(QStringLiteral("ID"))
        .getValor(valor)
        .sqlPesquisaEstatica(QStringLiteral("VISUALIZAR_TURMA_SALA"));
    SqlDataSet &turma = FQueryTurma->TQuery();
    // A class missing from the view counts as having 0 places, so disponiveParaMatricula compares
    // 0 < 0 and answers false.
    vagas = turma.isEmpty() ? 0 : turma.fieldByName(Tab::VISUALIZAR_TURMA_SALA::VAGAS).asInteger();
    FQuery->getCampo(QStringLiteral("id_turma")).getValor(valor).sqlPesquisaEstatica(FTabela);
    ocupadas = FQuery->TQuery().recordCount();
}

// Runs both searches anew on each call. With 20 places and 18 rows it gives 2, with 21 rows it
// gives -1.
int TEntityVerificarDisponibilidadeTurma::totalVagasDisponiveis()
{
    int vagas = 0, ocupadas = 0;
    contar(vagas, ocupadas);
    return vagas - ocupadas;
}

bool TEntityVerificarDisponibilidadeTurma::disponiveParaMatricula()
{
    int vagas = 0, ocupadas = 0;
    contar(vagas, ocupadas);
    // Strictly less: with 20 places, 19 rows still leave room for one more student and 20 do not.
    return ocupadas < vagas;
}
