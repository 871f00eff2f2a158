#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QPushButton;
class TEditMoeda;
class iSaidaProdutos;

// "Saída de produtos": goods taken out of stock with a reason, each lowering
// its product's stock. An exit is never edited, and deleting one gives
// nothing back.
class TFormSaidaProdutos : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormSaidaProdutos(QWidget *parent = nullptr);
    ~TFormSaidaProdutos() override;

    QLineEdit *edtCodigoSaida, *edtProduto, *edtData, *edtHora, *edtMotivo, *edtQuantidade, *edtObservacao;
    TEditMoeda *edtValorUnitario, *edtValorTotal;
    QPushButton *sbPesquisarProduto;

    // The product lookup, only while an exit is being inserted.
    void pesquisarProduto();
    // The quantity against the stock read when the product was chosen, then
    // the total; only while inserting.
    void conferirQuantidade();
    int produtoEscolhido() const { return FCodProduto; }

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbExcluirClick() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::shared_ptr<iSaidaProdutos> FEntitySaida;
    int FCodProduto = 0;
    // The stock of the product last chosen, as it was then (0 before any
    // choice; a new exit keeps it).
    int FQuantidadeEstoque = 0;
};
