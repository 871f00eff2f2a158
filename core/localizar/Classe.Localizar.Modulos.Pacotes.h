/*
 * Declares the lookup of a package's modules: the search, listing and result operations come from
 * TLocalizar, and preencherDataSource adds a way to hand two in-memory lists and a code to the
 * lookup, chaining like the rest.
 */
#pragma once
#include "Classe.Localizar.h"

class MemDataSet;

// The modules of each package.
class iLocalizarModulosPacotes : public iLocalizar<iLocalizarModulosPacotes>
{
public:
    virtual iLocalizarModulosPacotes &preencherDataSource(MemDataSet *value1, MemDataSet *value2, int codigo) = 0;
};

class TEntityPesquisarModulosPacotes final : public TLocalizar<iLocalizarModulosPacotes>
{
public:
    TEntityPesquisarModulosPacotes();
    static std::shared_ptr<iLocalizarModulosPacotes> New();
    static const Localizar::Definicao &definicao();

    iLocalizarModulosPacotes &preencherDataSource(MemDataSet *value1, MemDataSet *value2, int codigo) override;
};
