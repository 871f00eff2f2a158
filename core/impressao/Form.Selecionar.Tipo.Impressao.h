#pragma once
#include "Form.Modelo.Base.h"
#include <QStringList>
#include <memory>

class DataSet;
class Field;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TClasseConfImpressaoCupom;
class TImpressoraCupom;
class iCarregarImpressoraPadrao;

// The choice of printer for a receipt (a fee payment's, a sale's): the
// thermal receipt printer (58 mm) or, through a preview, an ordinary
// printer, the machine's default printer kind preselected. "Imprimir"
// prints on the kind chosen and the window stays open: twice prints twice.
// A window says what its receipt holds: the thermal lines and the preview.
class TFormSelecionarTipoImpressao : public TFormModeloBase
{
    Q_OBJECT
public:
    ~TFormSelecionarTipoImpressao() override;

    // The thermal receipt's lines, tags included.
    virtual QStringList linhasCupom() const = 0;

    QRadioButton *rbImpressoraTermica;
    QRadioButton *rbImpressoraLaser;
    QPushButton *btnImprimir;
    QPushButton *btnCancelar;
    QPlainTextEdit *Memo1; // the thermal receipt's lines, never shown
    std::unique_ptr<TImpressoraCupom> ACBrPosPrinter1;

protected:
    TFormSelecionarTipoImpressao(const QString &nome, const QSize &tamanho, QWidget *parent);

    // The body, the two kinds at its top: a window adds its own lines below.
    QVBoxLayout *layoutEscolha() const { return FLayout; }

    // Preselects the default kind and prepares the thermal printer; a window
    // calls it first, then reads what it prints.
    void FormShow() override;
    // Sends linhasCupom() to the thermal printer, prepared afresh from its
    // settings: a setting that failed when the window opened is reported
    // here rather than printed around.
    virtual void imprimirTermica();
    virtual void imprimirLaser() = 0;

private:
    void imprimir();

    QVBoxLayout *FLayout;
    std::unique_ptr<TClasseConfImpressaoCupom> FConf;
    std::shared_ptr<iCarregarImpressoraPadrao> FImpressoraPadrao;
};

// The values a receipt prints, read from the current row of a dataset.
namespace Cupom {
// A field of the current row; null when the dataset is missing, empty or
// lacks it.
const Field *campo(DataSet *ds, const char *nome);
// The field's text; empty without it.
QString texto(DataSet *ds, const char *nome);
// "#,###,##0.00" with a decimal comma and a thousands full stop, whatever
// the machine's settings; 0,00 without it.
QString dinheiro(DataSet *ds, const char *nome);
// The receipt's head, from the company's first row: the name, CNPJ, address
// and phones.
QStringList cabecalho(DataSet *empresa);
} // namespace Cupom
