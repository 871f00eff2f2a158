#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include "Operacoes.Vendas.h"
#include <memory>

class GridModel;
class MemDataSet;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TEditMoeda;
class iLocalizarClienteVendas;
class iLocalizarProdutoVenda;

// "Venda": a sale put together at the counter. The customer is found by
// the start of a CPF ("AA": nobody) or through its lookup (F2), products by
// the start of a barcode or through theirs (F2);
// the lines live in memory (one per product) until "Finalizar venda" hands
// them to the sale-type window, which stores the sale. Nothing is written
// here.
class TFormVenda : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormVenda(QWidget *parent = nullptr);
    ~TFormVenda() override;

    // The lines as the finishing takes them.
    QList<OperacoesVendas::Item> itens() const;

    QLabel *lblCliente, *lblStatusVenda, *lblProduto, *lblCodBarras;
    QLabel *lblQuantidadeItens, *lblQuanidadeItens, *lblTotalPedido;
    QLineEdit *SearchBox1, *SearchBox2, *edtQuantidade;
    TEditMoeda *edtValorUnitario, *edtTotal;
    QPushButton *sbAdicionar, *sbExcluir, *sbFinalizar, *sbNovaVenda, *sbCancelarVenda;
    QPushButton *sbPesquisarCliente, *sbLocalizarProduto;
    QLabel *imgFoto;
    QTableView *DBGrid1;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool edicaoPendente() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Eleven digits typed alone, written as the school keeps a CPF.
    static QString cpfDigitado(const QString &texto);
    void pesquisarCliente();
    void pesquisarProduto();
    // The lookup windows, shown modally.
    void localizarCliente();
    void localizarProduto();
    // One product of a line, found by its barcode or in the lookup: its
    // name and code shown, one unit at its price, the quantity to type.
    void mostrarProduto();
    void limparProduto();
    // The line total from the boxes, checked one after the other (the
    // quantity, the price, the stock); the quantity typed.
    int calcularTotal();
    void adicionarItem();
    void excluirItem();
    void finalizarVenda();
    void novaVenda(const QString &status);
    void atualizarContadores();

    std::shared_ptr<iLocalizarClienteVendas> FEntityLocalizarCliente;
    std::shared_ptr<iLocalizarProdutoVenda> FEntityLocalizarProduto;
    MemDataSet *FItens;
    GridModel *FDataSource;
    int FCodigoAluno = 0;
    QString FNome, FCPF;
    int FCodigoProduto = 0;
    QString FProduto, FCodigoBarras;
    int FQuantidadeEstoque = 0;
    Money FValorItem;
    bool FVenderEstoqueBaixo = false;
};
