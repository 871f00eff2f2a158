/*
 * Declares a window whose two overrides, one to show a record and one to save it, both work
 * through the single entity that it holds.
 */
#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class iCadastroFormaPagamento;

// Register of the payment methods.
class TFormCadastroFormasPagamento : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroFormasPagamento(QWidget *parent = nullptr);
    ~TFormCadastroFormasPagamento() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtFormaPagamento;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;

private:
    std::shared_ptr<iCadastroFormaPagamento> FEntity;
};
