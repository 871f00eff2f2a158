#pragma once
#include <QString>
#include <memory>

// Tells whether a text is a valid CPF (11 digits) or CNPJ (14 characters)
// by the tax authority's check digits. A CNPJ may carry letters A to Z in
// its first twelve positions (those issued since July 2026); its two check
// digits are always digits. Shows nothing: the caller decides.
class iValidarDocumento
{
public:
    virtual ~iValidarDocumento() = default;
    // True when the text, without "/", "-", ".", "," and "\", is a valid
    // CPF or CNPJ. Blanks and other signs are kept, so they make it invalid;
    // a CNPJ's letters count in upper case, as its edits give them.
    virtual bool getDocumento(const QString &value) = 0;
};

class TValidarDocumento final : public iValidarDocumento
{
public:
    static std::shared_ptr<iValidarDocumento> New();
    bool getDocumento(const QString &value) override;
};
