#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TClasseConfImpressaoCupom;
class TImpressoraCupom;
class iCarregarImpressoraPadrao;
class iSelecionarTipoImpressao;

// Prints one sale's receipt, on the thermal receipt printer (58 mm) or,
// through a preview, on an ordinary printer; the machine's default printer
// kind comes preselected. The window stays open after printing: "Imprimir"
// twice prints twice. A sale id that matches no sale prints empty values.
class TFormSelecionarTipoImpressaoVenda : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormSelecionarTipoImpressaoVenda(QWidget *parent = nullptr);
    ~TFormSelecionarTipoImpressaoVenda() override;

    // The sale to print; set before the window is shown.
    void getCodigoVenda(int value);

    // Opens the window modally over the sale.
    static void imprimir(int idVenda, QWidget *pai);

    // The thermal receipt's lines for the loaded sale, tags included.
    QStringList linhasCupom() const;

    QRadioButton *rbImpressoraTermica;
    QRadioButton *rbImpressoraLaser;
    QPushButton *btnImprimir;
    QPushButton *btnCancelar;
    QPlainTextEdit *Memo1; // the thermal receipt's lines, never shown
    GridModel *FDataSource_Empresa;
    GridModel *FDataSource_Venda;
    GridModel *FDataSource_ItensVenda;
    std::unique_ptr<TImpressoraCupom> ACBrPosPrinter1;

protected:
    void FormShow() override;

private:
    void imprimir();
    void imprimirTermica();
    void imprimirLaser();

    int FCodigoVenda = 0;
    std::shared_ptr<iSelecionarTipoImpressao> FEntity;
    std::shared_ptr<iCarregarImpressoraPadrao> FImpressoraPadrao;
    std::unique_ptr<TClasseConfImpressaoCupom> FConf;
};
