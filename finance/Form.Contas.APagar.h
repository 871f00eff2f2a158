#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class TEditMoeda;
class iContasAPagar;

// Register of the school's bills: enter, repeat monthly, edit, delete,
// search, export, print and settle them.
class TFormContasAPagar : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormContasAPagar(QWidget *parent = nullptr);
    ~TFormContasAPagar() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtConta;
    QLineEdit *edtVencimento;
    TEditMoeda *edtValor;
    QLineEdit *edtJuros;
    TEditMoeda *edtMulta;
    TEditMoeda *edtDesconto;
    TEditMoeda *edtAcrescimo;
    TEditMoeda *edtValorTotal;
    QLineEdit *edtDataPagamento;
    QComboBox *edtSituacao; // "Pago"
    QLineEdit *edtObservacao;
    QLineEdit *edtDataCadastro;
    QGroupBox *GroupBox1; // the monthly repetition of a new bill
    QDateEdit *DatePicker2; // "Repetir esta conta até:"
    QCheckBox *CheckBox1;
    QPushButton *SpeedButton3; // "Quitar conta"

    // The text colour of a row of the list: green for an open bill due
    // later, red for one overdue, blue for a paid one, black otherwise.
    QColor corDaLinha(int linha) const;

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbSalvarClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    void sbCancelarClick() override;

private:
    void limparRepeticao();
    void quitarConta();
    QString contaAtual() const;

    std::shared_ptr<iContasAPagar> FEntity;
};
