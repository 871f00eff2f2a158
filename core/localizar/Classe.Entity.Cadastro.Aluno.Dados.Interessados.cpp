/*
 * A file-local pointer, set on construction, lets atual() find the newest holder; destroying an
 * older one leaves it in place.
 */
#include "Classe.Entity.Cadastro.Aluno.Dados.Interessados.h"

namespace {
TClasseDadosInteressados *g_atual = nullptr;
}

TClasseDadosInteressados::TClasseDadosInteressados() { g_atual = this; }

TClasseDadosInteressados::~TClasseDadosInteressados()
{
    if (g_atual == this)
        g_atual = nullptr;
}

TClasseDadosInteressados *TClasseDadosInteressados::atual() { return g_atual; }
