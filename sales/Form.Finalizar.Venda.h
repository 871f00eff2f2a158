#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include "Operacoes.Vendas.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditData;
class TEditMoeda;

// What the two finishing windows share: the customer and the lines handed
// down, the amounts recomputed as the user leaves a box, "Finalizar venda"
// (F2) storing the sale as one operation and "Cancelar" (F3). Once the sale
// is stored the window only shows it: both buttons are off, the status
// reads "finalizada" and the receipt is offered; "Imprimir comprovante"
// (F4) prints it again. A failure leaves the window as it was.
class TFormFinalizarVendaComum : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormFinalizarVendaComum(QWidget *parent = nullptr);

    TFormFinalizarVendaComum &nomeCliente(const QString &value);
    TFormFinalizarVendaComum &cpfCliente(const QString &value);
    TFormFinalizarVendaComum &codigoAluno(int value);
    TFormFinalizarVendaComum &itens(const QList<OperacoesVendas::Item> &value);
    // The sum of the lines' totals: "Valor da venda" and "Total a pagar".
    virtual TFormFinalizarVendaComum &valorVenda(Money value);

    QString StatusVendas() const { return FStatus; }
    // The stored sale's id (0 before it is stored).
    int codigoVenda() const { return FCodigoVenda; }

    TEditMoeda *edtValorVenda, *edtDesconto, *edtAcrescimo, *edtTotalPagar;
    QLabel *lblCliente;
    QPushButton *sbFinalizar, *sbCancelar, *sbImprimirComprovante;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent *event) override;
    // Whether the sale is stored: the prints act only then.
    bool finalizada() const { return FCodigoVenda > 0; }
    // The request's kind-specific part, read from the boxes (refusing what
    // does not parse, naming its field).
    virtual void completar(OperacoesVendas::Venda &pedido) = 0;
    virtual void recalcular();
    // A box's amount; text that is no amount is refused with the field's
    // words.
    static Money ler(TEditMoeda *edit, const QString &campo);
    TEditMoeda *moeda(const QString &nome);
    QFormLayout *campos() const { return m_campos; }

private:
    void finalizar();
    void imprimirComprovante();

    QFormLayout *m_campos;
    QString FNome, FCpf, FStatus;
    int FCodigoAluno = 0;
    int FCodigoVenda = 0;
    QList<OperacoesVendas::Item> FItens;
};

// "Finalizar venda": a sale paid at once, its method and whether the money
// was received; "Valor recebido" gives the change, neither is stored.
class TFormFinalizarVenda : public TFormFinalizarVendaComum
{
    Q_OBJECT
public:
    explicit TFormFinalizarVenda(QWidget *parent = nullptr);

    TEditMoeda *edtValorRecebido, *edtTroco;
    QComboBox *cbFormaPagamento, *cbSituacao;

protected:
    void FormShow() override;
    void completar(OperacoesVendas::Venda &pedido) override;
    void recalcular() override;
};

// The instalment sale's window (no caption of its own): how many
// instalments, each one's amount (to four decimals) and the first due date.
class TFormFinalizarVendaParcelada : public TFormFinalizarVendaComum
{
    Q_OBJECT
public:
    explicit TFormFinalizarVendaParcelada(QWidget *parent = nullptr);
    TFormFinalizarVendaComum &valorVenda(Money value) override;

    QLineEdit *edtQtdeParcelas;
    TEditMoeda *edtTotalParcelas;
    TEditData *edtVencimento;
    QPushButton *sbImprimirCarne;

protected:
    void FormShow() override;
    void completar(OperacoesVendas::Venda &pedido) override;
    void recalcular() override;

private:
    // "Qtde. Parcelas" as a count of at least 1, else the refusal.
    int quantidade() const;
    // "Total por parcelas" from "Total a pagar" and the count.
    void dividir(int n);
    // The count "Total por parcelas" was last worked out for.
    int FParcelasDivididas = 1;
};
