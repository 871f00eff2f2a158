/*
 * Declares the guardian lookup, which adds the CPF of the current row to the code and name the
 * other lookups give.
 */
#pragma once
#include "Classe.Localizar.h"

// Guardians (the table is named in lower case here).
class iLocalizarResponsavel : public iLocalizar<iLocalizarResponsavel>
{
public:
    virtual QString resultCPF() = 0;
};

class TEntityPesquisarResponsavel final : public TLocalizar<iLocalizarResponsavel>
{
public:
    TEntityPesquisarResponsavel();
    static std::shared_ptr<iLocalizarResponsavel> New();
    static const Localizar::Definicao &definicao();

    // Gives empty text while the query is closed, as after fecharQuery.
    QString resultCPF() override { return Localizar::texto(dados(), QStringLiteral("CPF")); }
};
