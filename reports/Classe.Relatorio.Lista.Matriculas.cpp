/*
 * Searches enrolments by a field's prefix or by a period, each time within one situation, and
 * feeds the detail pages shown beside the chosen enrolment. Both searches build their text in
 * sqlMatriculas and replace the main rows. The pesquisar methods for the details select one page
 * of FPaginas, and the matching retornar method labels it and hands it to a grid model; a page
 * listed before it is selected opens without rows.
 */
#include "Classe.Relatorio.Lista.Matriculas.h"
#include "Classe.Relatorio.Matriculas.h"
#include "Errors.h"

const Colunas::Vista &TEntityRelatorioListaMatricula::tabela()
{
    static const Colunas::Vista v = RelatorioMatricula::vista(QStringLiteral("listaMatriculas"),
        {
            {"ID", "Matricula"},
            {"ID_ALUNO", "Cód. Aluno"},
            {"NOME_ALUNO", "Nome do aluno", 30},
            {"ID_PACOTE", "Cód. Pacote"},
            {"PACOTE", "Pacote", 30},
            {"DATA_MATRICULA", "Data de matricula"},
            {"SITAUCAO_MATRICULA", "Situação"},
            {"CARNE_ENTREGUE", "Carnê entregue?"},
        });
    return v;
}

const Colunas::Vista &TEntityRelatorioListaMatricula::alunos() { return ColunasFicha::alunosDaLista(); }

const Colunas::Vista &TEntityRelatorioListaMatricula::responsaveis() { return ColunasFicha::responsaveisDaLista(); }

TEntityRelatorioListaMatricula::TEntityRelatorioListaMatricula()
    : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}),
      // The details are read when first listed: the enrolments' first screen
      // comes alone.
      FPaginas(alunos(), responsaveis(), false)
{ }

std::shared_ptr<iRelatorioListaMatriculas> TEntityRelatorioListaMatricula::New()
{
    return std::make_shared<TEntityRelatorioListaMatricula>();
}

// Joining an empty string to SITAUCAO_MATRICULA makes it an expression that an index on the plain
// column cannot serve, which leaves the lookup to the condition. A condition with an OR at its top
// level must come in parentheses, because AND binds tighter. Every caller has to bind :S.
QString TEntityRelatorioListaMatricula::sqlMatriculas(const QString &condicao)
{
    return QStringLiteral("SELECT * FROM MATRICULA WHERE ") + condicao
        + QStringLiteral(" AND SITAUCAO_MATRICULA || '' = :S");
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarMatricula(
    const QString &campo, const QString &situacao, const QString &valor)
{
    // The field must match one of these names exactly, case included; anything else, an empty
    // field too, throws before a query runs and the current rows stay.
    static const QStringList colunas{QStringLiteral("ID"), QStringLiteral("ID_ALUNO"), QStringLiteral("NOME_ALUNO"),
        QStringLiteral("ID_PACOTE"), QStringLiteral("PACOTE")};
    if (!colunas.contains(campo))
        throw Exception(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
    QVariantHash params{{QStringLiteral("S"), situacao}};
    // Built in a statement of its own because the call also adds its parameters to params, which
    // must be complete before selecionar receives it. The value is upper-cased first.
    const QString condicao =
        TclasseQuery::condicaoPrefixo(QStringLiteral("MATRICULA"), campo, Colunas::maiusculas(valor), params);
    selecionar(sqlMatriculas(condicao), params);
    return *this;
}

// Both days are included. With data1 later than data2, BETWEEN matches nothing and the list comes
// back empty.
iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisaEntreData(
    const QDate &data1, const QDate &data2, const QString &situacao)
{
    selecionar(sqlMatriculas(QStringLiteral("DATA_MATRICULA BETWEEN :D1 AND :D2")),
        {{QStringLiteral("D1"), data1}, {QStringLiteral("D2"), data2}, {QStringLiteral("S"), situacao}});
    return *this;
}

// Takes the student's code, as pesquisarResponsavel does; the classes, modules and materials take
// the enrolment's number.
iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarAluno(int value)
{
    FPaginas.aluno.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarAluno(GridModel *value)
{
    FPaginas.aluno.listar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarResponsavel(int value)
{
    FPaginas.responsaveis.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarResponsavel(GridModel *value)
{
    FPaginas.responsaveis.listar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarTurmas(int value)
{
    FPaginas.turmas.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarTurmas(GridModel *value)
{
    FPaginas.turmas.listar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarModulos(int value)
{
    FPaginas.modulos.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarModulos(GridModel *value)
{
    FPaginas.modulos.listar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::pesquisarMateriais(int value)
{
    FPaginas.materiais.selecionar(value);
    return *this;
}

iRelatorioListaMatriculas &TEntityRelatorioListaMatricula::retornarMateriais(GridModel *value)
{
    FPaginas.materiais.listar(value);
    return *this;
}

// Extends the base class's list with one example of each search above, both carrying the situation
// test.
QStringList TEntityRelatorioListaMatricula::sentencas() const
{
    return TEntityRelatorio::sentencas() << sqlMatriculas(QStringLiteral("NOME_ALUNO starting with :p"))
                                         << sqlMatriculas(QStringLiteral("DATA_MATRICULA BETWEEN :D1 AND :D2"));
}
