#pragma once
#include "Errors.h"
#include <functional>
#include <memory>
#include <typeindex>

// Services that the core uses but a subsystem above it provides (the core
// cannot link them): each subsystem registers its constructors at start-up,
// by interface type, and the core asks for a new object by interface.
namespace Servicos {
namespace detalhe {
    using Criador = std::function<std::shared_ptr<void>()>;
    void registrar(std::type_index tipo, Criador criar);
    Criador criador(std::type_index tipo);
} // namespace detalhe

template <class I> void registrar(std::function<std::shared_ptr<I>()> criar)
{
    detalhe::registrar(typeid(I), [criar = std::move(criar)]() -> std::shared_ptr<void> { return criar(); });
}

template <class I> bool disponivel() { return static_cast<bool>(detalhe::criador(typeid(I))); }

// A new object of the interface; an error when no subsystem provides it.
template <class I> std::shared_ptr<I> criar()
{
    const detalhe::Criador c = detalhe::criador(typeid(I));
    if (!c)
        throw Exception(QStringLiteral("ERRO! Este recurso não faz parte deste programa."));
    return std::static_pointer_cast<I>(c());
}
} // namespace Servicos
