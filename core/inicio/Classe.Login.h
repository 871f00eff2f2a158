#pragma once
#include <memory>
#include "Sessao.h"

class QLineEdit;

// Checks a login name and password against the staff table and, on
// success, sets the sign-in state (Sessao::idFuncionario(), Sessao::usuario(),
// Sessao::foto()).
class iLogin
{
public:
    virtual ~iLogin() = default;
    // True on success. A wrong name or password, or an inactive employee,
    // focuses the name, shows the warning and aborts silently.
    virtual bool login(QLineEdit &usuario, QLineEdit &senha) = 0;
};

class TEntityLogin final : public iLogin
{
public:
    TEntityLogin();
    ~TEntityLogin() override;
    static std::shared_ptr<iLogin> New();

    bool login(QLineEdit &usuario, QLineEdit &senha) override;
};
