#pragma once
#include "Money.h"
#include <QDialog>
#include <memory>

class GridModel;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class iLocalizarProduto;

// "Localizar produto": picks the product of a stock entry or exit and hands
// back its code, name, cost and sale prices and current stock. The caller
// shows it modally and reads the results when retornarCodigo is not 0 (0:
// the user left without choosing).
class TFormLocalizarProdutos : public QDialog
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

    QFrame *pnlTitulo;
    QLabel *lblCaption;
    QPushButton *sbVoltar;
    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    QTableView *DBGrid1;
    QPushButton *sbConfirmar;
    QPushButton *sbCancelar;
    GridModel *DataSource1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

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
