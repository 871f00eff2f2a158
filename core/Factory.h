#pragma once
#include <memory>

class iCriarForm;
class iCriptPasss;

// The service locator: every call creates a new service object, which the
// caller holds for as long as it needs it.
class iFactory
{
public:
    virtual ~iFactory() = default;
    virtual std::shared_ptr<iCriarForm> criarForm() = 0;
    virtual std::shared_ptr<iCriptPasss> cript() = 0;
};

class TFactory final : public iFactory
{
public:
    static std::shared_ptr<iFactory> New();
    std::shared_ptr<iCriarForm> criarForm() override;
    std::shared_ptr<iCriptPasss> cript() override;
};
