#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QPushButton;
class TEditMoeda;
class iEntradaProdutos;

// "Entradas de Produtos": goods received, each raising its product's stock.
// An entry is never edited; deleting one asks whether its quantity leaves
// the stock again.
class TFormEntradaProdutos : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormEntradaProdutos(QWidget *parent = nullptr);
    ~TFormEntradaProdutos() override;

    QLineEdit *edtCodigoEntrada, *edtProduto, *edtData, *edtHorario, *edtNota, *edtQuantidade, *edtObservacao;
    TEditMoeda *edtValorUnitario, *edtTotal;
    QPushButton *sbPesquisarProduto;

    // The product lookup, only while an entry is being inserted.
    void pesquisarProduto();
    // Quantity × unit value into the total, only while inserting.
    void calcularTotal();
    int produtoEscolhido() const { return FCodProduto; }

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbExcluirClick() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::shared_ptr<iEntradaProdutos> FEntityEntradas;
    int FCodProduto = 0;
};
