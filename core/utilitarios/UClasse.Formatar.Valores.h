#pragma once
#include <QString>
#include <memory>

class QLineEdit;

// Turns a typed amount into a Brazilian-real display text and strips the
// currency sign from such a text.
class iFormatarValores
{
public:
    virtual ~iFormatarValores() = default;
    // The text without any "R" and any "$", wherever they stand; blanks stay.
    virtual QString limparValorRS(const QString &value) = 0;
    // Removes every "R$" (any letter case) from the edit and trims it.
    virtual iFormatarValores &limparValorRS(QLineEdit *value) = 0;
    // The amount (decimal comma, no thousands separators) under the pattern
    // "R$ #, ##0.00"; raises "ERRO! Informe um valor válido" on any other text.
    virtual QString formatarValorRS(const QString &value) = 0;
    // The same on the edit's text, written back into the edit.
    virtual iFormatarValores &formatarValorRS(QLineEdit *value) = 0;
};

class TClasseFormatarValroesRS final : public iFormatarValores
{
public:
    static std::shared_ptr<iFormatarValores> New();
    QString limparValorRS(const QString &value) override;
    iFormatarValores &limparValorRS(QLineEdit *value) override;
    QString formatarValorRS(const QString &value) override;
    iFormatarValores &formatarValorRS(QLineEdit *value) override;
};
