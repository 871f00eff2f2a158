#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class TEditData;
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
    // The reversals made between two days, both included.
    TEditData *edtDataInicial, *edtDataFinal;
    QPushButton *sbPesquisarData;

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;

private:
    void pesquisarData();
    std::shared_ptr<iEstornarVenda> FEntity;
};
