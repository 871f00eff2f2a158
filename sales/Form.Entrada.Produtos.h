#pragma once
#include "Form.Movimento.Produtos.h"
#include <memory>

class iEntradaProdutos;

// "Entradas de Produtos": goods received, each raising its product's stock.
// An entry is never edited; deleting one asks whether its quantity leaves
// the stock again.
class TFormEntradaProdutos : public TFormMovimentoProdutos
{
    Q_OBJECT
public:
    explicit TFormEntradaProdutos(QWidget *parent = nullptr);
    ~TFormEntradaProdutos() override;

    QLineEdit *edtCodigoEntrada, *edtHorario, *edtNota;
    TEditMoeda *edtTotal;

    // Quantity × unit value into the total, only while inserting.
    void calcularTotal();

protected:
    void produtoLocalizado(const TFormLocalizarProdutos &localizar) override;
    void quantidadeInformada() override { calcularTotal(); }
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbExcluirClick() override;

private:
    std::shared_ptr<iEntradaProdutos> FEntityEntradas;
};
