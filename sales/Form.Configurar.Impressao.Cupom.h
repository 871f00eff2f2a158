#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TClasseConfImpressaoCupom;

// The receipt printer's settings of this machine: model, port, paper and
// code page on the general page, barcodes on the second. The QR-code and
// logo pages are not offered; their values pass through a save unchanged.
class TFormConfigurarImpressaoCupom : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormConfigurarImpressaoCupom(QWidget *parent = nullptr);
    ~TFormConfigurarImpressaoCupom() override;

    // Page selectors and pages.
    QLabel *pnlConfiguracoesGerais;
    QLabel *pnlCodigoBarras;
    QLabel *pnlQRCode;
    QLabel *pnlConfiguracoesLogo;
    QStackedWidget *PageControl1;
    QWidget *tsConfiguracoesGerais;
    QWidget *tsCodigoBarras;
    QWidget *tsQRCode;
    QWidget *tsConfiguracoesLogo;

    // General page.
    QComboBox *cbModelo;
    QComboBox *cbPorta; // editable: a port typed by hand is stored as typed
    QPushButton *btnPesquisarPortas;
    QSpinBox *seColunas;
    QSpinBox *seEspacos;
    QSpinBox *seBuffer;
    QSpinBox *seLinhasPular;
    QCheckBox *chkCortarPapel;
    QCheckBox *chkControlarPorta;
    QLineEdit *edtArqLog;
    QPushButton *btnArqLog;
    QComboBox *cbPaginaCodigo;
    QLabel *lblAjuda; // what the printer is sent: commands, code page, columns

    // Barcode page.
    QSpinBox *seBarrasLargura;
    QSpinBox *seBarrasAltura;
    QCheckBox *chkExibirNumeros;

    // QR-code and logo pages.
    QSpinBox *seQRCodeTipo;
    QSpinBox *seQRCodeLarguraModulo;
    QSpinBox *seQRCodeErrorLevel;
    QSpinBox *seLogoKC1;
    QSpinBox *seLogoKC2;
    QSpinBox *seLogoFatorX;
    QSpinBox *seLogoFatorY;
    QLineEdit *edtLogo;
    QLabel *imgLogo; // "Imagem original"

    QPushButton *btnSalvar;

    // The log file the log button shows: the edit's text, in the program's
    // folder when it names no folder.
    QString arquivoLog() const;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selecionarPagina(QLabel *seletor);
    void pesquisarPortas();
    void mostrarLog();
    void salvar();

    std::unique_ptr<TClasseConfImpressaoCupom> FConf;
};
