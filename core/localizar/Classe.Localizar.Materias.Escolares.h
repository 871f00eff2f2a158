/*
 * Gives the school materials lookup its own interface type, with TLocalizar supplying the
 * behaviour and New() returning the interface.
 */
#pragma once
#include "Classe.Localizar.h"

// School materials.
class iLocalizarMateriaisEscolares : public iLocalizar<iLocalizarMateriaisEscolares>
{ };

class TEntityPesquisarMateriais final : public TLocalizar<iLocalizarMateriaisEscolares>
{
public:
    TEntityPesquisarMateriais();
    static std::shared_ptr<iLocalizarMateriaisEscolares> New();
    static const Localizar::Definicao &definicao();
};
