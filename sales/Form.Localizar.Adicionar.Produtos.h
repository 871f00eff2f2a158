#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <memory>

class GridModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TEditMoeda;
class iCadastroMaterialEscolas;

// "Localizar / Adicionar produtos": picks a registered school material, or
// takes one typed at the desk (code 0), for an order's items. The choice
// belongs to this opening only: "Voltar" or closing the window chooses
// nothing.
class TFormLocalizarAdiconarProdutos : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormLocalizarAdiconarProdutos(QWidget *parent = nullptr);
    ~TFormLocalizarAdiconarProdutos() override;

    bool escolheu() const { return FEscolheu; }
    int retornarCod_Produto() const { return FCodigo; }
    QString retornarProduto() const { return FProduto; }
    Money retornarValor() const { return FValor; }

    QPushButton *pnlLocalizar, *pnlAdicionar;
    QStackedWidget *PageControl1;
    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    QTableView *DBGrid1;
    GridModel *DataSource1;
    QLineEdit *edtProduto;
    TEditMoeda *edtValor;
    QPushButton *sbAdicionarProduto, *sbVoltar;

protected:
    void FormShow() override;

private:
    void mostrarPagina(int pagina);
    void pesquisar();
    void listar();
    void escolherMaterial();
    void adicionarDigitado();
    void escolher(int codigo, const QString &produto, Money valor);

    std::shared_ptr<iCadastroMaterialEscolas> FEntity;
    bool FEscolheu = false;
    int FCodigo = 0;
    QString FProduto;
    Money FValor;
};
