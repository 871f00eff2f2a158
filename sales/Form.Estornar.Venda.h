#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class TEditMoeda;
class iEstornarVenda;

// "Estornar venda": the reversals made so far, and a new one for a sale
// picked through the sale lookup ("Localizar venda"). A reversal is never
// edited or deleted here. Saving is one operation (OperacoesVendas::estornar).
class TFormEstornarVenda : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormEstornarVenda(QWidget *parent = nullptr);
    ~TFormEstornarVenda() override;

    QLineEdit *edtVenda, *edtMotivo, *edtData, *edtHora, *edtObservacao;
    TEditMoeda *edtValor;

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;

private:
    std::shared_ptr<iEstornarVenda> FEntity;
};
