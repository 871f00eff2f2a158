/*
 * Keeps the student, the enrolment and the student's name that the window's pages share, and
 * signals when the selection changes. Values are stored before a signal goes out, so a slot that
 * asks the context back reads the new ones. definir stores without a signal; selecionar and
 * renomearAluno build on it.
 */
#include "Contexto.Aluno.Matricula.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Classe.Dados.Responsavel.Temporario.h"
#include "Classe.Entity.Cadastro.Aluno.Dados.Interessados.h"
#include "DataSet.h"

TContextoAlunoMatricula::TContextoAlunoMatricula(QObject *parent)
    : ContextoAluno(parent),
      FBotoes(std::make_unique<TClasseControleBotoesFormAlunos>()),
      FInteressados(std::make_unique<TClasseDadosInteressados>()),
      FResponsavel(std::make_unique<TClasseDadosResponsavelTemporario>())
{ }

// Defined here, where the three held classes are complete: unique_ptr cannot delete types that the
// header only forward-declares.
TContextoAlunoMatricula::~TContextoAlunoMatricula() = default;

void TContextoAlunoMatricula::definir(int aluno, int matricula, const QString &nomeAluno)
{
    FAluno = aluno;
    FMatricula = matricula;
    FNomeAluno = nomeAluno;
}

void TContextoAlunoMatricula::selecionar(int aluno, int matricula, const QString &nomeAluno)
{
    definir(aluno, matricula, nomeAluno);
    emit alunoMudou(aluno);
    emit matriculaMudou(matricula);
}

void TContextoAlunoMatricula::renomearAluno(int aluno, const QString &nomeAluno)
{
    definir(aluno, FMatricula, nomeAluno);
    emit alunoRenomeado(nomeAluno);
}

void TContextoAlunoMatricula::trocarMatricula(int matricula)
{
    FMatricula = matricula;
    emit matriculaMudou(matricula);
}

bool TContextoAlunoMatricula::matriculaExiste() const
{
    // False until a dataset has been handed in, and while that dataset is closed or has no row.
    return FMatriculaMostrada && FMatriculaMostrada->active() && !FMatriculaMostrada->isEmpty();
}
