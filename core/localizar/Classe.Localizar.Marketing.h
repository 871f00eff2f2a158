/*
 * Ties the marketing interface to the TLocalizar implementation, adding just a definition and a
 * factory that returns the interface.
 */
#pragma once
#include "Classe.Localizar.h"

// Marketing sources.
class iLocalizarMarketing : public iLocalizar<iLocalizarMarketing>
{ };

class TClasseEntityLocalizarMarketing final : public TLocalizar<iLocalizarMarketing>
{
public:
    TClasseEntityLocalizarMarketing();
    static std::shared_ptr<iLocalizarMarketing> New();
    static const Localizar::Definicao &definicao();
};
