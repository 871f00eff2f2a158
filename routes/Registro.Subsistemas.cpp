#include "Registro.Subsistemas.h"
#include "Registro.Cursos.h"
#include "Registro.Financeiro.h"
#include "Registro.Matriculas.h"
#include "Registro.Nucleo.h"
#include "Registro.Relatorios.h"
#include "Routes.h"

void Subsistemas::registrar()
{
    Rotas::registrar(&TRoutes::New);
    Nucleo::registrar();
    Cursos::registrar();
    Financeiro::registrar();
    Matriculas::registrar();
    Relatorios::registrar();
}
