#pragma once
// The report frame's month and year boxes, showing this month and this
// year when the window shows.
#include "Clock.h"
#include "Datas.h"
#include "Definicao.Relatorio.h"

namespace FiltroMes {

// The twelve months' names ("Mês"), a typed text that is none kept as it is.
inline ControleFiltro mes(const char *nome)
{
    return {.tipo = ControleFiltro::Tipo::Lista,
        .nome = nome,
        .texto = "Mês",
        .itens = Datas::meses(),
        .aoMostrar = [] { return Datas::meses().at(Clock::today().month() - 1); }};
}

// Four characters ("Ano"); `aceita`: the pattern of what may be typed.
inline ControleFiltro ano(const char *nome, const char *aceita = "")
{
    return {.tipo = ControleFiltro::Tipo::Texto,
        .nome = nome,
        .texto = "Ano",
        .caracteres = 4,
        .aceita = aceita,
        .aoMostrar = [] { return QString::number(Clock::today().year()); }};
}

} // namespace FiltroMes
