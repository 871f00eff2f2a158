/*
 * Gives the class-day lookup its own interface type, with TLocalizar supplying the behaviour
 * behind it.
 */
#pragma once
#include "Classe.Localizar.h"

// Class days.
class iLocalizarDias : public iLocalizar<iLocalizarDias>
{ };

class TEntityPesquisarDias final : public TLocalizar<iLocalizarDias>
{
public:
    TEntityPesquisarDias();
    static std::shared_ptr<iLocalizarDias> New();
    static const Localizar::Definicao &definicao();
};
