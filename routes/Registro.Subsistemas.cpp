/*
 * Runs each subsystem's registration in turn, once the route layer has been given its factory.
 */
#include "Registro.Subsistemas.h"
#include "Registro.Cursos.h"
#include "Registro.Documentos.h"
#include "Registro.Financeiro.h"
#include "Registro.Interessados.h"
#include "Registro.Matriculas.h"
#include "Registro.Nucleo.h"
#include "Registro.Pedagogico.h"
#include "Registro.Relatorios.h"
#include "Registro.Vendas.h"
#include "Routes.h"

void Subsistemas::registrar()
{
    // Passes the function uncalled: making a TRoutes reads the signed-in employee's rights, which
    // is too early here.
    Rotas::registrar(&TRoutes::New);
    Nucleo::registrar();
    Cursos::registrar();
    Matriculas::registrar();
    Financeiro::registrar();
    Pedagogico::registrar();
    Documentos::registrar();
    Vendas::registrar();
    Interessados::registrar();
    Relatorios::registrar();
}
