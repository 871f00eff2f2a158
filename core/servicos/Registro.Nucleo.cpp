#include "Registro.Nucleo.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Classe.Entity.Cadastro.Funcionarios.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"

void Nucleo::registrar()
{
    for (const Colunas::Tabela *t : {&TClasseEntityCadastroFuncinarios::colunas(), &TClasseEntityNivelAcessoFuncionarios::colunas(),
                                     &TClasseEntityCadastroEmpresa::colunas(), &TClasseEntityLogEventos::colunas()})
        Colunas::registrar(*t);
}
