#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <memory>

class GridModel;
class QLineEdit;
class QPushButton;
class TEditMoeda;
class iControleCaixa;

// The cash opening offered once at start-up, after the login: shows the
// previous desk and proposes the new desk's amounts.
//
// The main window calls, after creating it and before showing it:
// getControleCaixa (its own long-lived cash control, on which statusCaixa was
// just called), caixa, mensalidades, vendas, contaAPagar, saidas and
// calcularCaixa, as the status requires. verificarCaixaNaInicializacao does
// all of that for a given status.
class TFormAberturaCaixa : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormAberturaCaixa(QWidget *parent = nullptr);
    ~TFormAberturaCaixa() override;

    // The start-up sequence: reads the status on the given cash control and
    // - "iniciar caixa": shows this window proposing the last closing amount;
    // - "nao foi fechado": takes the open desk's day sums, closes that desk
    //   automatically (its notice first), proposes its closing amount and
    //   shows this window;
    // - "nao iniciado": shows this window with nothing proposed;
    // - "fechado", "aberto": shows nothing.
    // The window (owned by `principal`) is shown modally through the window
    // gate and freed. A failed automatic closing shows its error and ends
    // with a silent abort (EAbort) before any window is shown: the caller
    // skips the rest of its start-up. Returns the status read.
    static QString verificarCaixaNaInicializacao(
        QWidget *principal, const std::shared_ptr<iControleCaixa> &controleCaixa);

    // Shows the desk row the given cash control holds in "Caixa anterior" and
    // follows its changes (the automatic closing included).
    void getControleCaixa(const std::shared_ptr<iControleCaixa> &value);
    void caixa(Money valor);
    void mensalidades(Money valor);
    void vendas(Money valor);
    void contaAPagar(Money valor);
    void saidas(Money valor);
    // Proposes fees + sales + base − (outflows + bills), 0 when negative.
    void calcularCaixa();

    // "Caixa anterior"
    QLineEdit *edtCodigoEncerramento;
    QLineEdit *edtDataEncerramento;
    QLineEdit *edtHoraEncerramento;
    QLineEdit *edtFuncionarioEncerramento;
    TEditMoeda *edtValorEncerramento;
    QLineEdit *edtSituacaoEncerramento;
    QLineEdit *edtObservacaoEncerramento;
    // "Nova abertura de caixa"
    QLineEdit *edtCodigo;
    QLineEdit *edtData;
    QLineEdit *edtHora;
    QLineEdit *edtFuncionario;
    TEditMoeda *edtValorEmCaixa;
    TEditMoeda *edtValorInformado;
    QLineEdit *edtOBS;
    QPushButton *sbIniciarCaixa;
    QPushButton *sbCancelar;
    GridModel *DataSource_CaixaFechamento;

protected:
    void FormShow() override;

private:
    void DataSource_CaixaFechamentoDataChange();
    void sbIniciarCaixaClick();

    std::shared_ptr<iControleCaixa> FEntityCaixa;
    std::shared_ptr<iControleCaixa> FControleCaixaAnterior; // keeps the bound desk row alive
    Money FTotalMensalidades;
    Money FTotalVendas;
    Money FTotalSaida;
    Money FTotalContaAPagar;
    Money FTotalCaixa;
};
