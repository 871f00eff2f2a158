#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <QDate>
#include <memory>

class GradeSituacao;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TEditData;
class TEditMoeda;
class iParcelaVendas;

// "Parcelas vendas": the instalments of every sale. The state of the row
// the buttons act on decides what may be done to it: once a row is clicked
// they follow the grid's current row (keys, sorting), a new search leaves
// none chosen, and after every action the row is read again from the
// database, so a button never offers what the row no longer allows (a row
// just paid cannot be paid twice).
class TFormParcelaVendas : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormParcelaVendas(QWidget *parent = nullptr);
    ~TFormParcelaVendas() override;

    QPushButton *sbQuitar, *sbEstornar, *sbAdicionar, *sbExcluir, *sbCancelar, *sbImprimirCarne, *sbPesquisarData;
    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    TEditData *edtDataInicial, *edtDataFinal;
    QTableView *DBGrid1;
    GradeSituacao *DataSource1;

protected:
    void FormShow() override;

private:
    void pesquisar();
    void pesquisarData();
    void DBGrid1CellClick(const QModelIndex &indice);
    void botoesPelaLinha();
    // A new list: no row chosen yet, the five buttons off.
    void semLinhaEscolhida();
    // Reads the list again, back on the row of that id when it is still there.
    void recarregar(int id);
    int idAtual();
    // Runs an action on the current row, then reads it again, whatever the
    // action's outcome.
    template <class F> void agir(F acao);
    void sbQuitarClick();
    void sbEstornarClick();
    void sbAdicionarClick();
    void sbExcluirClick();
    void sbCancelarClick();
    void sbImprimirCarneClick();

    std::shared_ptr<iParcelaVendas> FEntity;
    bool FLinhaEscolhida = false;
};

// "Quitar parcela venda": settles the instalment selected in the list with
// the charges typed. The amount paid is always the sum of what is on screen.
class TFormPagamentoParcelaVenda : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormPagamentoParcelaVenda(QWidget *parent = nullptr);

    void Parcela(int id);
    void ValorParcela(Money valor);
    void DataVencimento(const QDate &dia);
    void cliente(const QString &nome);
    // The list's instalments: the current row is the one settled.
    void Entity(std::shared_ptr<iParcelaVendas> entidade);

    QLineEdit *edtParcela;
    TEditMoeda *edtValorParcela, *edtJuros, *edtMulta, *edtDesconto, *edtAcrescimo, *edtValorPagar;
    TEditData *edtVencimento, *edtDataPagamento;
    QComboBox *cbFormaPagamento;
    QLineEdit *edtObs, *edtHorario;
    QLabel *lblCliente;
    QPushButton *sbQuitar, *sbCancelar, *sbVoltar;

protected:
    void FormShow() override;

private:
    Money atualizarTotal();
    void sbQuitarClick();

    std::shared_ptr<iParcelaVendas> FEntity;
    Money FValor;
};

// "Adicionar parcelas": more instalments for one sale, numbered on from the
// ones it has (OperacoesVendas::adicionarParcelas).
class TFormAdicionarParcelaVenda : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormAdicionarParcelaVenda(QWidget *parent = nullptr);

    void IDVenda(int venda) { FVenda = venda; }

    QLineEdit *edtQuantidade, *edtObs;
    TEditMoeda *edtValor;
    TEditData *edtVencimento;
    QLabel *lblCliente;
    QPushButton *sbGerar, *sbCancelar;

protected:
    void FormShow() override;

private:
    void sbGerarClick();
    int FVenda = 0;
};
