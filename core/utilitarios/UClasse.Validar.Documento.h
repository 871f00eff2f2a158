#pragma once
#include <QString>
#include <memory>

// Tells whether a text is a valid CPF (11 digits) or CNPJ (14 digits) by
// the tax authority's check digits. Shows nothing: the caller decides.
class iValidarDocumento
{
public:
    virtual ~iValidarDocumento() = default;
    // True when the text, without "/", "-", ".", "," and "\", is a valid
    // CPF or CNPJ. Blanks and other signs are kept, so they make it invalid.
    virtual bool getDocumento(const QString &value) = 0;
};

class TValidarDocumento final : public iValidarDocumento
{
public:
    static std::shared_ptr<iValidarDocumento> New();
    bool getDocumento(const QString &value) override;
};
