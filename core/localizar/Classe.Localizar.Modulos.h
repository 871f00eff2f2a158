/*
 * Declares the lookup of modules: TLocalizar supplies the chained search operations, and
 * preencherDataSource adds the copying of one module, chosen by its code, into two lists.
 */
#pragma once
#include "Classe.Localizar.h"

class MemDataSet;

// Modules.
class iLocalizarModulos : public iLocalizar<iLocalizarModulos>
{
public:
    virtual iLocalizarModulos &preencherDataSource(MemDataSet *value1, MemDataSet *value2, int codigo) = 0;
};

class TEntityPesquisarModulos final : public TLocalizar<iLocalizarModulos>
{
public:
    TEntityPesquisarModulos();
    static std::shared_ptr<iLocalizarModulos> New();
    static const Localizar::Definicao &definicao();

    iLocalizarModulos &preencherDataSource(MemDataSet *value1, MemDataSet *value2, int codigo) override;
};
