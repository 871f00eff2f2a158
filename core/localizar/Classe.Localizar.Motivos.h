#pragma once
#include "Classe.Localizar.h"

// Reasons for dropping out, cancelling and locking an enrolment.
class iLocalizarMotivos : public iLocalizar<iLocalizarMotivos>
{ };

class TEntityPesquisarMotivos final : public TLocalizar<iLocalizarMotivos>
{
public:
    TEntityPesquisarMotivos();
    static std::shared_ptr<iLocalizarMotivos> New();
    static const Localizar::Definicao &definicao();
};
