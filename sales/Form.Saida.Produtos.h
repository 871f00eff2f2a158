#pragma once
#include "Form.Movimento.Produtos.h"
#include <memory>

class iSaidaProdutos;

// "Saída de produtos": goods taken out of stock with a reason, each lowering
// its product's stock. An exit is never edited, and deleting one gives
// nothing back.
class TFormSaidaProdutos : public TFormMovimentoProdutos
{
    Q_OBJECT
public:
    explicit TFormSaidaProdutos(QWidget *parent = nullptr);
    ~TFormSaidaProdutos() override;

    QLineEdit *edtCodigoSaida, *edtHora, *edtMotivo;
    TEditMoeda *edtValorTotal;

    // The quantity against the stock read when the product was chosen, then
    // the total; only while inserting.
    void conferirQuantidade();

protected:
    void produtoLocalizado(const TFormLocalizarProdutos &localizar) override;
    void quantidadeInformada() override { conferirQuantidade(); }
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbExcluirClick() override;

private:
    std::shared_ptr<iSaidaProdutos> FEntitySaida;
    // The stock of the product last chosen, as it was then (0 before any
    // choice; a new exit keeps it).
    int FQuantidadeEstoque = 0;
};
