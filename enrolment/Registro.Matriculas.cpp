#include "Registro.Matriculas.h"
#include "Classe.Pesquisar.Aluno.h"
#include "Servicos.h"

void Matriculas::registrar()
{
    Servicos::registrar<iPesquisarAlunos>(&TEntityPesquisarAluno::New);
}
