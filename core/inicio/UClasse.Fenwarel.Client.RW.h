#pragma once
#include <QString>
#include <memory>

class GridModel;
class TClasseConexaoConfig;
class iCriptografia;

// The pooler client row (table fenwarel_Client_RW) and the main window's
// layout mode (table mode_form) of the local settings file.
class iConnectionClientRW
{
public:
    virtual ~iConnectionClientRW() = default;
    virtual iConnectionClientRW &getLogin(const QString &value) = 0;
    virtual iConnectionClientRW &getPassword(const QString &value) = 0;
    virtual iConnectionClientRW &getPoolerName(const QString &value) = 0;
    virtual iConnectionClientRW &getPoolerService(const QString &value) = 0;
    virtual iConnectionClientRW &getPoolerPort(const QString &value) = 0;
    virtual QString Login() = 0;
    virtual QString Password() = 0;
    virtual QString PoolerName() = 0;
    virtual QString PoolerService() = 0;
    virtual QString PoolerPort() = 0;
    virtual iConnectionClientRW &gravarAlteracoes() = 0;
    virtual iConnectionClientRW &setAlteracoes() = 0;
    virtual iConnectionClientRW &listarDataSet(GridModel &value) = 0;
    // Stores the layout mode ("Full" or "Normal").
    virtual iConnectionClientRW &configModeForm(const QString &value) = 0;
    virtual iConnectionClientRW &configModeForm(GridModel &value) = 0;
    // The stored layout mode; empty when none is stored.
    virtual QString ModeForm() = 0;
};

class TConectionClientRW final : public iConnectionClientRW
{
public:
    // Reads the pooler row; throws the driver's error when the settings
    // file or the table is missing.
    TConectionClientRW();
    ~TConectionClientRW() override;
    static std::shared_ptr<iConnectionClientRW> New();

    iConnectionClientRW &getLogin(const QString &value) override;
    iConnectionClientRW &getPassword(const QString &value) override;
    iConnectionClientRW &getPoolerName(const QString &value) override;
    iConnectionClientRW &getPoolerService(const QString &value) override;
    iConnectionClientRW &getPoolerPort(const QString &value) override;
    QString Login() override { return Flogin; }
    QString Password() override { return Fpassword; }
    QString PoolerName() override { return Fpoolername; }
    QString PoolerService() override { return Fpoolerservice; }
    QString PoolerPort() override { return Fpoolerport; }
    iConnectionClientRW &gravarAlteracoes() override;
    iConnectionClientRW &setAlteracoes() override;
    iConnectionClientRW &listarDataSet(GridModel &value) override;
    iConnectionClientRW &configModeForm(const QString &value) override;
    iConnectionClientRW &configModeForm(GridModel &value) override;
    QString ModeForm() override;

private:
    std::shared_ptr<iCriptografia> FCriptogragia;
    std::unique_ptr<TClasseConexaoConfig> FConexao; // pooler row
    std::unique_ptr<TClasseConexaoConfig> FConexaoModo; // mode_form
    QString Flogin, Fpassword, Fpoolername, Fpoolerport, Fpoolerservice;
};
