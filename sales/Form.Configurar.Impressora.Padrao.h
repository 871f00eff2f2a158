#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class iCarregarImpressoraPadrao;

// Chooses this machine's default printer kind for receipts.
class TFormConfigurarImpressoraPadrao : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormConfigurarImpressoraPadrao(QWidget *parent = nullptr);
    ~TFormConfigurarImpressoraPadrao() override;

    QLabel *lblSelecionarImpressora;
    QComboBox *cbImpressora; // editable: a kind typed by hand is stored as typed
    QPushButton *btnSalvar;

protected:
    void FormShow() override;

private:
    std::shared_ptr<iCarregarImpressoraPadrao> FImpressora;
};
