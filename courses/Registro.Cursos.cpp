#include "Registro.Cursos.h"
#include "Classe.Entity.Cadastro.Dias.h"

void Cursos::registrar()
{
    Colunas::registrar(TClasseEntityCadastroDias::colunas());
}
