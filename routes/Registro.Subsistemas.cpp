#include "Registro.Subsistemas.h"
#include "Registro.Financeiro.h"
#include "Registro.Matriculas.h"
#include "Registro.Relatorios.h"
#include "Routes.h"

void Subsistemas::registrar()
{
    Rotas::registrar(&TRoutes::New);
    Financeiro::registrar();
    Matriculas::registrar();
    Relatorios::registrar();
}
