#pragma once
#include "Form.Modelo.Cadastros.h"
#include "Money.h"
#include <memory>

class QLabel;
class TEditMoeda;
class iControleCaixa;
class iSaidaValores;

// Money taken out of today's open desk, never more than the desk holds;
// outflows are entered, deleted, searched, exported and printed, never
// edited.
class TFormSaidaValores : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormSaidaValores(QWidget *parent = nullptr);
    ~TFormSaidaValores() override;

    QLineEdit *edtCodigo;
    QLineEdit *edtMotivo;
    TEditMoeda *edtValor;
    QLineEdit *edtData;
    QLineEdit *edtHora;
    QLineEdit *edtFuncionario;
    QLineEdit *edtObservacao;
    QLabel *lblTotalCaixa; // the money in the desk

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbSalvarClick() override;
    void sbExcluirClick() override;

private:
    // Base value of today's desk + fees + sale instalments − (outflows +
    // bills) of today, not clamped; shown in lblTotalCaixa.
    void calcularValorEmCaixa();
    // The desk's figure as it stands for a save: a place on the desk held
    // for the operation, its status read again and, while it is
    // open, the money computed again from the committed movements.
    void recalcularParaGravar();

    std::shared_ptr<iSaidaValores> FEntitySaida;
    std::shared_ptr<iControleCaixa> FEntityCaixa;
    QString FstatusCaixa;
    Money FTotalCaixa;
    Money FTotalMenalidade;
    Money FTotalVenda;
    Money FTotalSaida;
    Money FTotalContasPagar;
    Money FTotalEmCaixa;
};
