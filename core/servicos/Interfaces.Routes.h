#pragma once
#include <functional>
#include <memory>

// One operation per screen: each creates its window, checks the signed-in
// employee's right for it (read afresh for every navigation) and shows it
// modally. A screen joins this list when its window is built.
class iRoutes
{
public:
    virtual ~iRoutes() = default;
    virtual void CadastroDias() = 0;
    virtual void CadastroEmpresa() = 0;
    virtual void abeturaCaixa() = 0;
    virtual void logEventos() = 0;
    virtual void encerramentoCaixa() = 0;
    virtual void configurar_conexao() = 0;
    virtual void layoutDoSistema() = 0;
};

// The routes live where every subsystem's windows are visible; the program
// registers how to make them at start-up and the factory hands them out.
namespace Rotas {
void registrar(std::function<std::shared_ptr<iRoutes>()> criar);
std::shared_ptr<iRoutes> criar();
}
