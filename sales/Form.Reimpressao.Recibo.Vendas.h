#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TEditData;
class iReimpressaoReciboVendas;

// "Reimpressão de recibos (Vendas)": finds a past sale, by a column's start
// or by its date, lists its items when it is clicked, and prints its
// receipt again through the sale receipt window. It changes no sale.
class TFormReimpressaoReciboVendas : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormReimpressaoReciboVendas(QWidget *parent = nullptr);
    ~TFormReimpressaoReciboVendas() override;

    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    QLabel *lblData;
    TEditData *edtDataInicial;
    TEditData *edtDataFinal;
    QPushButton *sbPesquisarData;
    QTableView *DBGrid1; // the sales
    QTableView *DBGrid2; // the clicked sale's items
    QPushButton *sbImprimirRecibo;
    GridModel *DataSource1;
    GridModel *DataSource2;

protected:
    void FormShow() override;

private:
    void pesquisar();
    void pesquisarData();
    void listarItens();
    void imprimirRecibo();
    int vendaAtual() const;

    std::shared_ptr<iReimpressaoReciboVendas> FEntity;
};
