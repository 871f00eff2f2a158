#pragma once
#include "Form.Modelo.Localizar.h"
#include "Money.h"
#include <memory>

class iLocalizarProduto;

// "Localizar produto": picks the product of a stock entry or exit and hands
// back its code, name, cost and sale prices and current stock. The caller
// shows it modally and reads the results when retornarCodigo is not 0 (0:
// the user left without choosing).
class TFormLocalizarProdutos : public TFormModeloLocalizar
{
    Q_OBJECT
public:
    explicit TFormLocalizarProdutos(QWidget *parent = nullptr);
    ~TFormLocalizarProdutos() override;

    int retornarCodigo() const { return FCodigoProduto; }
    QString retonarProduto() const { return FProduto; }
    Money retornarValorCusto() const { return FValorCusto; }
    Money retornarValorTotal() const { return FValorVenda; }
    int retornarQuantidadeEstoque() const { return FQuantidadeEstoque; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pesquisar();
    void confirmar();

    std::shared_ptr<iLocalizarProduto> FEntity;
    int FCodigoProduto = 0;
    QString FProduto;
    Money FValorCusto;
    Money FValorVenda;
    int FQuantidadeEstoque = 0;
};
