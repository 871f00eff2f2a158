/*
 * Ties the consultant interface to the TLocalizar implementation, adding just a definition and a
 * factory that returns the interface.
 */
#pragma once
#include "Classe.Localizar.h"

// Sales consultants.
class iLocalizarConsultor : public iLocalizar<iLocalizarConsultor>
{ };

class TEntityPesquisarConsultor final : public TLocalizar<iLocalizarConsultor>
{
public:
    TEntityPesquisarConsultor();
    static std::shared_ptr<iLocalizarConsultor> New();
    static const Localizar::Definicao &definicao();
};
