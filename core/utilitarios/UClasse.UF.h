#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QComboBox;

// The 27 Brazilian federative units for the state ("UF") drop-down lists
// of the address fields.
class iRetornarUF
{
public:
    virtual ~iRetornarUF() = default;
    virtual QString retornarUF(const QString &value) = 0; // always empty; kept for the interface
    // Appends the 27 codes to the combo's items; items already there stay.
    virtual iRetornarUF &preencherCombox(QComboBox *value) = 0;
};

class TClasseUF final : public iRetornarUF
{
public:
    TClasseUF();
    static std::shared_ptr<iRetornarUF> New();
    QString retornarUF(const QString &value) override;
    iRetornarUF &preencherCombox(QComboBox *value) override;

private:
    QStringList FUF;
};
