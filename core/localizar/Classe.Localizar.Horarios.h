/*
 * Gives the time-slot lookup its own interface type, with TLocalizar supplying the behaviour and
 * New() returning the interface.
 */
#pragma once
#include "Classe.Localizar.h"

// Time slots.
class iLocalizarHorarios : public iLocalizar<iLocalizarHorarios>
{ };

class TEntityPesquisarHorarios final : public TLocalizar<iLocalizarHorarios>
{
public:
    TEntityPesquisarHorarios();
    static std::shared_ptr<iLocalizarHorarios> New();
    static const Localizar::Definicao &definicao();
};
