#pragma once
#include "Form.Modelo.Cadastros.h"
#include "GridModel.h"
#include <QColor>
#include <memory>

class QComboBox;
class QPushButton;
class TEditMoeda;
class TPainelFoto;
class iCadastroProdutos;

// Product rows with their text coloured by stock: red below the minimum,
// purple (87, 0, 174) exactly at it; others as the grid draws them.
class TGradeProdutos : public GridModel
{
    Q_OBJECT
public:
    explicit TGradeProdutos(QObject *parent = nullptr) : GridModel(nullptr, parent) { }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The colour of a row with that stock and minimum; invalid: none.
    static QColor corDoEstoque(int atual, int minima);
};

// "Cadastro de produtos": what the counter sells, its prices, its stock and
// its minimum, a barcode (typed, read or generated) and a photo.
class TFormCadastroProdutos : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroProdutos(QWidget *parent = nullptr);
    ~TFormCadastroProdutos() override;

    QLineEdit *edtCodigo, *edtProduto, *edtDescricao, *edtCodigoDeBarras, *edtDataCadastro, *edtMargemLucro;
    QLineEdit *edtQuantidadeMinima, *edtQuantidadeMaxima, *edtMarca, *edtFornecedor, *edtFabricante;
    QLineEdit *edtDataValidade, *edtDataAlteracao, *edtUnidadeDeMedida, *edtObervacao;
    TEditMoeda *edtValorDeCusto, *edtValorDeVenda;
    QComboBox *edtVenderEstoqueBaixo;
    QPushButton *sbGerarCodigoBarras;
    TPainelFoto *pnlFoto;

    // The sale price proposed from the cost and the margin (nothing when the
    // margin is empty; a margin that is no number is an error).
    void proporPreco();
    // A new barcode, only while a product is being inserted or edited.
    void gerarCodigoBarras();

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbSalvarClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    void sbCancelarClick() override;
    void pesquisar() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString codigoENome() const;

    std::shared_ptr<iCadastroProdutos> FEntityProdutos;
    int m_idMostrado = -1; // the row whose photo the panel shows
};
