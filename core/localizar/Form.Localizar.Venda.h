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
class iLocalizarVenda;

// "Localizar venda": find one sale and return its number and total. A sale
// already reversed cannot be chosen. The caller shows the window modally and
// reads retornarCodigo and retornarValor afterwards: both 0 when the user
// left without choosing.
class TFormLocalizarVenda : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLocalizarVenda(QWidget *parent = nullptr);
    ~TFormLocalizarVenda() override;

    int retornarCodigo() const { return FCodigoVenda; }
    Money retornarValor() const { return FValorVenda; }

    QFrame *pnlTitulo;
    QLabel *lblCaption;
    QPushButton *sbVoltar;
    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    QLineEdit *edtDataInicial;
    QLineEdit *edtDataFinal;
    QPushButton *sbPesquisarData;
    QTableView *DBGrid1;
    QPushButton *sbConfirmar;
    QPushButton *sbCancelar;
    GridModel *DataSource1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pesquisar();
    void pesquisarPeriodo();
    void selecionar();

    std::shared_ptr<iLocalizarVenda> FEntity;
    int FCodigoVenda = 0;
    Money FValorVenda;
};
