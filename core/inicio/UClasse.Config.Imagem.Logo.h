#pragma once
#include <memory>

class QImage;
class QLabel;
class TClasseConexaoConfig;

// The company logo kept in the local settings file (table config_img), with
// the file "logo.png" beside the program as the fallback.
class iConfigImagemLogo
{
public:
    virtual ~iConfigImagemLogo() = default;
    // Shows the stored logo in the label, or "logo.png" when none can be read.
    virtual iConfigImagemLogo &getImagemBD(QLabel &value) = 0;
    // Stores the picture (as JPEG) as the logo.
    virtual iConfigImagemLogo &salvarImagemBd(const QImage &value) = 0;
};

class TConfigImagemLogo final : public iConfigImagemLogo
{
public:
    // Throws the driver's error when the settings file or table is missing.
    TConfigImagemLogo();
    ~TConfigImagemLogo() override;
    static std::shared_ptr<iConfigImagemLogo> New();

    iConfigImagemLogo &getImagemBD(QLabel &value) override;
    iConfigImagemLogo &salvarImagemBd(const QImage &value) override;

private:
    std::unique_ptr<TClasseConexaoConfig> FConexao;
};
