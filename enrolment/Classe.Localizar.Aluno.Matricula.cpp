#include "Classe.Localizar.Aluno.Matricula.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"

namespace {
const QString ALUNOS = QStringLiteral("VISUALIZAR_ALUNOS_PESQ");
const QString MATRICULAS = QStringLiteral("VISUALIZAR_MATRICULAS_PESQ");
} // namespace

TClasseEntityLocalizarAlunoMatricula::TClasseEntityLocalizarAlunoMatricula()
    : FQueryAlunos(TclasseQuery::New()), FQueryMatriculas(TclasseQuery::New())
{
    FQueryAlunos->openQueryCrud(ALUNOS);
    FQueryMatriculas->openQueryCrud(MATRICULAS);
}

std::shared_ptr<iLocalizarAlunosMatriculas> TClasseEntityLocalizarAlunoMatricula::New()
{
    return std::make_shared<TClasseEntityLocalizarAlunoMatricula>();
}

iLocalizarAlunosMatriculas &TClasseEntityLocalizarAlunoMatricula::getCampo(const QString &value)
{
    if (value.isEmpty()) {
        Msg::error(QStringLiteral("ERRO! Informe por qual campo deseja realizar a pesquisa"));
        Abort();
    }
    FCampo = value;
    return *this;
}

iLocalizarAlunosMatriculas &TClasseEntityLocalizarAlunoMatricula::getValor(const QString &value)
{
    FValor = value.toUpper();
    return *this;
}

iLocalizarAlunosMatriculas &TClasseEntityLocalizarAlunoMatricula::localizarAluno(GridModel *dataSource)
{
    FQueryAlunos->getCampo(FCampo).getValor(FValor).sqlPesquisar(ALUNOS);
    SqlDataSet &ds = alunos();
    ds.fieldByName(QStringLiteral("ID")).setDisplayLabel(QStringLiteral("Código"));
    Field &nome = ds.fieldByName(QStringLiteral("NOME"));
    nome.setDisplayLabel(QStringLiteral("Nome"));
    nome.setDisplayWidth(30);
    ds.fieldByName(QStringLiteral("CPF")).setDisplayLabel(QStringLiteral("CPF"));
    ds.fieldByName(QStringLiteral("ID_RESPONSAVEL")).setVisible(false);
    Field &responsavel = ds.fieldByName(QStringLiteral("NOME_RESPONSAVEL"));
    responsavel.setDisplayLabel(QStringLiteral("Responsável"));
    responsavel.setDisplayWidth(30);
    ds.fieldByName(QStringLiteral("CPF_RESPONSAVEL")).setDisplayLabel(QStringLiteral("CPF do responsável"));
    dataSource->setDataSet(&ds);
    return *this;
}

iLocalizarAlunosMatriculas &TClasseEntityLocalizarAlunoMatricula::localizarMatricula(GridModel *dataSource)
{
    FQueryMatriculas->getCampo(FCampo).getValor(FValor).sqlPesquisaEstatica(MATRICULAS);
    SqlDataSet &ds = matriculas();
    ds.fieldByName(QStringLiteral("ID")).setDisplayLabel(QStringLiteral("Matrícula"));
    ds.fieldByName(QStringLiteral("ID_ALUNO")).setDisplayLabel(QStringLiteral("Cód. Aluno(a)"));
    Field &nome = ds.fieldByName(QStringLiteral("NOME"));
    nome.setDisplayLabel(QStringLiteral("Nome"));
    nome.setDisplayWidth(30);
    ds.fieldByName(QStringLiteral("SITUACAO")).setDisplayLabel(QStringLiteral("Situação"));
    dataSource->setDataSet(&ds);
    return *this;
}

SqlDataSet &TClasseEntityLocalizarAlunoMatricula::alunos() { return FQueryAlunos->TQuery(); }
SqlDataSet &TClasseEntityLocalizarAlunoMatricula::matriculas() { return FQueryMatriculas->TQuery(); }
