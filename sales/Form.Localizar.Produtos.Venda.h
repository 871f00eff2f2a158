#pragma once
#include "Form.Modelo.Localizar.h"
#include "Money.h"
#include <QByteArray>
#include <memory>

class QLabel;
class iLocalizarProdutoVenda;

// "Localizar Produtos": the product of a sale line. A product without stock
// cannot be chosen; one at or below its minimum stock is chosen after a
// warning. After it closes, retornarCodigo 0 means nothing was chosen.
class TFormLocalizarProdutosVenda : public TFormModeloLocalizar
{
    Q_OBJECT
public:
    explicit TFormLocalizarProdutosVenda(QWidget *parent = nullptr);
    ~TFormLocalizarProdutosVenda() override;

    int retornarCodigo() const { return FCodigo; }
    QString retornarProduto() const { return FProduto; }
    QString retornarCodigoBarras() const { return FCodigoBarras; }
    int retornarQuatidadeEstoque() const { return FQuantidadeEstoque; }
    Money retornarValorUnitario() const { return FValorUnitario; }
    // True unless the product's setting reads exactly "Nao".
    bool venderComEstoqueBaixo() const;
    // Shows the chosen product's photo in the box (none: the box is emptied).
    void retornarImagem(QLabel *imagem) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pesquisar();
    void escolher();

    std::shared_ptr<iLocalizarProdutoVenda> FEntity;
    int FCodigo = 0;
    QString FProduto, FCodigoBarras, FVenderComEstoqueBaixo;
    int FQuantidadeEstoque = 0;
    Money FValorUnitario;
    QByteArray FFoto; // the chosen product's photo (JPEG)
};
