/*
 * Runs two searches, one over students and one over enrolments, and shows each result in a grid.
 * getCampo and getValor store one column and one value that both searches read at the moment they
 * run. The pair must therefore be set again between them, for example NOME with "MAR" to find the
 * student, then ID_ALUNO with "15" for that student's enrolments. Each search has its own query,
 * so the second leaves the first result in place.
 */
#include "Classe.Localizar.Aluno.Matricula.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Recusa.h"

namespace {
// The size comes before the label here, unlike in the Colunas::coluna calls of the other tables.
// Labels are read as UTF-8 because they hold accents: read as Latin-1, the two bytes of "ó" would
// show as two characters. Names are plain ASCII, so Latin-1 is enough.
Colunas::Coluna coluna(const char *nome, FieldType tipo, int tamanho, const char *rotulo, int largura = 0)
{
    return {.nome = QString::fromLatin1(nome),
        .tipo = tipo,
        .tamanho = tamanho,
        .rotulo = QString::fromUtf8(rotulo),
        .largura = largura};
}
} // namespace

const Colunas::Tabela &TClasseEntityLocalizarAlunoMatricula::alunosTabela()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_ALUNOS_PESQ"),
        {
            coluna("ID", I, 0, "Código"),
            coluna("NOME", T, 100, "Nome", 30),
            coluna("CPF", T, 20, "CPF"),
            {.nome = QStringLiteral("ID_RESPONSAVEL"), .tipo = I, .visivel = false},
            coluna("NOME_RESPONSAVEL", T, 100, "Responsável", 30),
            coluna("CPF_RESPONSAVEL", T, 20, "CPF do responsável"),
        });
    return t;
}

const Colunas::Tabela &TClasseEntityLocalizarAlunoMatricula::matriculasTabela()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_MATRICULAS_PESQ"),
        {
            coluna("ID", I, 0, "Matrícula"),
            coluna("ID_ALUNO", I, 0, "Cód. Aluno(a)"),
            coluna("NOME", T, 100, "Nome", 30),
            coluna("SITUACAO", T, 20, "Situação"),
        });
    return t;
}

TClasseEntityLocalizarAlunoMatricula::TClasseEntityLocalizarAlunoMatricula()
    : FQueryAlunos(TclasseQuery::New()), FQueryMatriculas(TclasseQuery::New())
{
    FQueryAlunos->openQueryCrud(alunosTabela().nome());
    FQueryMatriculas->openQueryCrud(matriculasTabela().nome());
}

std::shared_ptr<iLocalizarAlunosMatriculas> TClasseEntityLocalizarAlunoMatricula::New()
{
    return std::make_shared<TClasseEntityLocalizarAlunoMatricula>();
}

iLocalizarAlunosMatriculas &TClasseEntityLocalizarAlunoMatricula::getCampo(const QString &value)
{
    if (value.isEmpty()) {
        Recusa::erro(QStringLiteral("ERRO! Informe por qual campo deseja realizar a pesquisa"));
    }
    FCampo = value;
    return *this;
}

iLocalizarAlunosMatriculas &TClasseEntityLocalizarAlunoMatricula::getValor(const QString &value)
{
    // An empty value is accepted here, whereas getCampo objects to an empty column name.
    FValor = Colunas::maiusculas(value);
    return *this;
}

iLocalizarAlunosMatriculas &TClasseEntityLocalizarAlunoMatricula::localizarAluno(GridModel *dataSource)
{
    // Matches by the start of the column: "MAR" finds "MARIA". The columns are labelled before the
    // grid receives the data set.
    FQueryAlunos->getCampo(FCampo).getValor(FValor).sqlPesquisar(alunosTabela().nome());
    SqlDataSet &ds = alunos();
    alunosTabela().rotular(ds);
    dataSource->setDataSet(&ds);
    return *this;
}

iLocalizarAlunosMatriculas &TClasseEntityLocalizarAlunoMatricula::localizarMatricula(GridModel *dataSource)
{
    // Matches by equality, so an ID_ALUNO of "15" does not bring the enrolments of student 150.
    FQueryMatriculas->getCampo(FCampo).getValor(FValor).sqlPesquisaEstatica(matriculasTabela().nome());
    SqlDataSet &ds = matriculas();
    matriculasTabela().rotular(ds);
    dataSource->setDataSet(&ds);
    return *this;
}

SqlDataSet &TClasseEntityLocalizarAlunoMatricula::alunos() { return FQueryAlunos->TQuery(); }
SqlDataSet &TClasseEntityLocalizarAlunoMatricula::matriculas() { return FQueryMatriculas->TQuery(); }
