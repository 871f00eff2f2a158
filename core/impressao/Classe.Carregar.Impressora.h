#pragma once
#include <QString>
#include <memory>

class TClasseConexaoConfig;

// This machine's default printer kind for receipts: the first row of the
// table impressora_padrao of the local settings file.
class iCarregarImpressoraPadrao
{
public:
    virtual ~iCarregarImpressoraPadrao() = default;
    // The stored kind; empty when nothing is stored.
    virtual QString impressoraPadrao() = 0;
    // Stores the kind as given and says so; a failure is shown in an error
    // box and goes no further.
    virtual iCarregarImpressoraPadrao &salvar(const QString &imp) = 0;
};

class TCarregarImpressora final : public iCarregarImpressoraPadrao
{
public:
    // Throws the driver's error when the settings file or its table is missing.
    TCarregarImpressora();
    ~TCarregarImpressora() override;
    static std::shared_ptr<iCarregarImpressoraPadrao> New();

    QString impressoraPadrao() override;
    iCarregarImpressoraPadrao &salvar(const QString &imp) override;

    // The two kinds offered; only the exact laser text means the ordinary
    // printer, anything else (the empty text included) the thermal one.
    static QString termica() { return QStringLiteral("Térmica"); }
    static QString laser() { return QStringLiteral("Laser Jato de tinta"); }
    static bool ehLaser(const QString &tipo) { return tipo == laser(); }

private:
    std::unique_ptr<TClasseConexaoConfig> FConexao;
};
