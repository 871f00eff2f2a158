/*
 * Keeps a process-wide table from interface type to constructor, guarded by one mutex; criador
 * returns a copy, so the constructor runs after the lock is released.
 */
#include "Servicos.h"
#include <QHash>
#include <QMutex>
#include <unordered_map>

namespace {
QMutex g_mutex;
std::unordered_map<std::type_index, Servicos::detalhe::Criador> &tabela()
{
    static std::unordered_map<std::type_index, Servicos::detalhe::Criador> t;
    return t;
}
} // namespace

void Servicos::detalhe::registrar(std::type_index tipo, Criador criar)
{
    QMutexLocker lock(&g_mutex);
    // Registering a type again replaces its constructor.
    tabela()[tipo] = std::move(criar);
}

Servicos::detalhe::Criador Servicos::detalhe::criador(std::type_index tipo)
{
    QMutexLocker lock(&g_mutex);
    const auto it = tabela().find(tipo);
    return it == tabela().end() ? Criador() : it->second;
}
