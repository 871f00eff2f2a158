#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <memory>

class GridModel;
class QPushButton;
class TEditMoeda;
class iControleCaixa;

// Closing the open desk from the menu, with today's figures shown.
class TFormEncerramentoDoCaixa : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormEncerramentoDoCaixa(QWidget *parent = nullptr);
    ~TFormEncerramentoDoCaixa() override;

    TEditMoeda *edtMensalidades;
    TEditMoeda *edtVendas;
    TEditMoeda *edtSaidas;
    TEditMoeda *edtContas;
    // The desk's opening figure, its own line: the total adds up on screen.
    TEditMoeda *edtAbertura;
    TEditMoeda *edtTotalCaixa;
    QPushButton *sbOperacaoCaixa; // "Encerrar Caixa" when a desk can be closed
    QPushButton *sbCancelar;
    GridModel *DataSource1; // the desk row; shown nowhere

protected:
    void FormShow() override;

private:
    void calcularValores();
    void sbOperacaoCaixaClick();

    std::shared_ptr<iControleCaixa> FEntityCaixa;
    QString FstatusCaixa;
    Money FTotalCaixa;
    Money FTotalMenalidade;
    Money FTotalVenda;
    Money FTotalSaida;
    Money FTotalContasPagar;
};
