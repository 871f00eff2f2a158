/*
 * Extends the common lookup with the prospect's CPF, on top of what TLocalizar implements.
 */
#pragma once
#include "Classe.Localizar.h"

// Prospects.
class iLocalizarInteressados : public iLocalizar<iLocalizarInteressados>
{
public:
    virtual QString resultCPF() = 0;
};

class TEntityPesquisarInteressados final : public TLocalizar<iLocalizarInteressados>
{
public:
    TEntityPesquisarInteressados();
    static std::shared_ptr<iLocalizarInteressados> New();
    static const Localizar::Definicao &definicao();

    // Read from the lookup's data set at the moment of the call, so it follows that data set's
    // state.
    QString resultCPF() override { return Localizar::texto(dados(), QStringLiteral("CPF")); }
};
