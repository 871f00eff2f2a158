#include "Registro.Nucleo.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"

void Nucleo::registrar()
{
    Colunas::registrar(TClasseEntityCadastroFuncinarios::colunas());
    Colunas::registrar(TClasseEntityNivelAcessoFuncionarios::colunas());
    Colunas::registrar(TClasseEntityCadastroEmpresa::colunas());
    Colunas::registrar(TClasseEntityLogEventos::colunas());
}
