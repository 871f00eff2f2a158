#pragma once
#include <QString>
#include <memory>

class QPaintDevice;

// EAN-13 bar codes: the check digit, a made-up code for a product without
// one, and the bars with their digits drawn on a paint device (an image,
// a widget, a printer page).
class iGerarCodigoBarras
{
public:
    virtual ~iGerarCodigoBarras() = default;
    // Draws the code's 95 modules from x = 10 and its digits under them.
    virtual void GeraBarrasEAN13(const QString &codigo, QPaintDevice &canvas) = 0;
    // Draws one bar per character of the module string ("0" space, other bar).
    virtual iGerarCodigoBarras &DesenhaBarras(const QString &modulos, QPaintDevice &canvas) = 0;
    // The check digit of the first twelve digits, as one digit.
    virtual QString EAN13(const QString &codigo) = 0;
    // Twelve random digits from 0 to 8 followed by their check digit.
    virtual QString exibirCodigo() = 0;
};

class TClasseGerarCodigoBarras final : public iGerarCodigoBarras
{
public:
    static std::shared_ptr<iGerarCodigoBarras> New();
    void GeraBarrasEAN13(const QString &codigo, QPaintDevice &canvas) override;
    iGerarCodigoBarras &DesenhaBarras(const QString &modulos, QPaintDevice &canvas) override;
    QString EAN13(const QString &codigo) override;
    QString exibirCodigo() override;

    // The 95-module string of a 13-digit code: "101", six left digits,
    // "01010", six right digits, "101".
    static QString modulosEAN13(const QString &codigo);
};
