/*
 * Declares the room lookup, made up entirely of the operations TLocalizar provides.
 */
#pragma once
#include "Classe.Localizar.h"

// Rooms.
class iLocalizarSala : public iLocalizar<iLocalizarSala>
{ };

class TEntityPesquisarSala final : public TLocalizar<iLocalizarSala>
{
public:
    TEntityPesquisarSala();
    static std::shared_ptr<iLocalizarSala> New();
    static const Localizar::Definicao &definicao();
};
