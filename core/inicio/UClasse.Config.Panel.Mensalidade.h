#pragma once
#include <QString>
#include <memory>

class QWidget;
class TClasseConexaoConfig;

// Whether the main window shows its fee-status panel (table
// frame_mensalidade of the local settings file: "sim" or "nao").
class iConfigPanelMensalidades
{
public:
    virtual ~iConfigPanelMensalidades() = default;
    virtual void salvar(const QString &value) = 0;
    // "sim" shows the panel, "nao" hides it, anything else leaves it.
    virtual void habilitarDesabilitarPanel(QWidget &value) = 0;
};

class TClasseConfigPanelMensalidade final : public iConfigPanelMensalidades
{
public:
    // Throws the driver's error when the settings file or table is missing.
    TClasseConfigPanelMensalidade();
    ~TClasseConfigPanelMensalidade() override;
    static std::shared_ptr<iConfigPanelMensalidades> New();

    void salvar(const QString &value) override;
    void habilitarDesabilitarPanel(QWidget &value) override;

private:
    std::unique_ptr<TClasseConexaoConfig> FConexao;
};
