#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QGroupBox;
class QStackedWidget;
class QTableView;
class TEditData;
class TEditMoeda;
class TListaItensPedido;
class iCadastroEmpresa;
class iItensPedidoCompra;
class iPedidoCompra;

// "Pedido de compra": school materials ordered for an enrolled student, the
// order's items, its instalments (added to the enrolment's fees) and its
// delivery. Each step is written to the event log.
class TFormPedidoCompra : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormPedidoCompra(QWidget *parent = nullptr);
    ~TFormPedidoCompra() override;

    // Page switch and pages.
    QPushButton *pnlDadosPedido, *pnlItensPedido;
    QStackedWidget *pcPedido;
    // "Dados do pedido".
    QLineEdit *edtCodigoPedido, *edtNomeAluno, *edtCodigoAluno, *edtMatricula, *edtHoraPedido, *edtHoraEntrega,
        *edtObservacao;
    TEditData *edtDataPedido, *edtDataEntrega;
    QComboBox *cbAprovado, *cbEntregue;
    QPushButton *sbLocalizarAluno;
    // "Itens do pedido".
    TEditMoeda *edtValorOrcamento, *edtValorPraticado, *edtValorParcela;
    QComboBox *cbParcelado;
    QLineEdit *edtQuantidadeParcelas;
    TEditData *edtVencimento;
    QGroupBox *gbItens;
    QPushButton *sbAdicionar, *sbExcluirItem;
    QTableView *DBGrid1;
    GridModel *DataSource2;
    QLineEdit *edtQuant;
    TEditMoeda *edtSubtotal, *edtDesconto, *edtAcrescimo, *edtTotal;
    // The bar's own buttons.
    QPushButton *sbGerarParcelas, *sbEntregarPedido;

    TListaItensPedido &itens() { return *FItens; }

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbSalvarClick() override;
    void sbCancelarClick() override;
    void sbExcluirClick() override;
    void imprimir() override;

private:
    void mostrarPaginaPedido(int pagina);
    bool editando() const;
    void localizarAluno();
    void adicionarItem();
    void excluirItem();
    void mostrarItem();
    void recalcularItem(QWidget *controle);
    void recalcularTotais();
    void recalcularParcela(bool zeroParaUm);
    void parceladoMudou();
    void gerarParcelas();
    void entregarPedido();
    void recarregarItens();
    QString matriculaENome() const;

    std::shared_ptr<iPedidoCompra> FEntity;
    std::shared_ptr<iItensPedidoCompra> FEntityItens;
    std::shared_ptr<iCadastroEmpresa> FEmpresa;
    std::unique_ptr<TListaItensPedido> FItens;
};
