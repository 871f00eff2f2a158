#pragma once
#include <memory>

class iControleCaixa;
class iCriarForm;
class iLogEventos;
class iRWTable;

// The service locator: every call creates a new service object, which the
// caller holds for as long as it needs it.
class iFactory
{
public:
    virtual ~iFactory() = default;
    virtual std::shared_ptr<iCriarForm> criarForm() = 0;
    virtual std::shared_ptr<iRWTable> Table() = 0;
    virtual std::shared_ptr<iControleCaixa> controleCaixa() = 0;
    virtual std::shared_ptr<iLogEventos> logEventos() = 0;
};

class TFactory final : public iFactory
{
public:
    static std::shared_ptr<iFactory> New();
    std::shared_ptr<iCriarForm> criarForm() override;
    std::shared_ptr<iRWTable> Table() override;
    // Raises an error when the program was built without the fees and cash
    // subsystem (which registers its cash control when it is linked in).
    std::shared_ptr<iControleCaixa> controleCaixa() override;
    std::shared_ptr<iLogEventos> logEventos() override;

    // Subsystems above the core hand the factory the constructors of the
    // services it offers but cannot create itself.
    using CriarControleCaixa = std::shared_ptr<iControleCaixa> (*)();
    static void registrarControleCaixa(CriarControleCaixa criar);
};
