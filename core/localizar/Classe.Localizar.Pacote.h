/*
 * Declares the package lookup, which adds no operation of its own to those TLocalizar gives it.
 */
#pragma once
#include "Classe.Localizar.h"

// Packages.
class iLocalizarPacote : public iLocalizar<iLocalizarPacote>
{ };

class TClasseEntityLocalizarPacote final : public TLocalizar<iLocalizarPacote>
{
public:
    TClasseEntityLocalizarPacote();
    static std::shared_ptr<iLocalizarPacote> New();
    static const Localizar::Definicao &definicao();
};
