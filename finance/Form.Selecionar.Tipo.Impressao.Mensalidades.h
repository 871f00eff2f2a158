#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class DataSet;
class GridModel;
class MemDataSet;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TClasseConfImpressaoCupom;
class TImpressoraCupom;
class iCadastroEmpresa;
class iCarregarImpressoraPadrao;

// Prints the receipt of a fee payment, on the thermal receipt printer or,
// through a preview, on an ordinary printer; the machine's default printer
// kind comes preselected. The window stays open after printing, and its
// status line says where the thermal receipt went.
//
// The caller makes the receipt record (criarDadosImpressao), fills its one
// row, hands it over with getDadosImpressao and shows the window modally;
// the record must outlive the window.
class TFormSelecionarTipoImpressaoMensalidade : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormSelecionarTipoImpressaoMensalidade(QWidget *parent = nullptr);
    ~TFormSelecionarTipoImpressaoMensalidade() override;

    // The receipt record, open and empty: parcela, codigo_aluno, matricula,
    // nome, pacote, quantidade_parcela, valor_parcela, numero_parcela,
    // vencimento, juros, multa, desconto, acrescimo, valor_pago,
    // data_pagamento, forma_pagamento, pagamento_efetuado_por, empresa,
    // cnpj_empresa, telefone_empresa, celular_empresa.
    static std::unique_ptr<MemDataSet> criarDadosImpressao();
    // Appends the record's row: the paid instalment's row of MENSALIDADES,
    // the enrolment's package and the company row.
    static void preencherDadosImpressao(
        MemDataSet &registro, DataSet &parcela, const QString &pacote, DataSet &empresa);

    void getDadosImpressao(DataSet *value);

    QRadioButton *rbImpressoraTermica;
    QRadioButton *rbImpressoraLaser;
    QPushButton *btnImprimir;
    QPushButton *btnCancelar;
    QPlainTextEdit *Memo1; // the thermal receipt's lines, never shown
    QLabel *lblSituacao; // where the last thermal receipt went, or why it did not print
    GridModel *FDataSource_Empresa;
    GridModel *FDataSource_DadosImpressao;
    std::unique_ptr<TImpressoraCupom> ACBrPosPrinter1;

    // The thermal receipt's lines for the bound record and company.
    QStringList linhasCupom() const;

protected:
    void FormShow() override;

private:
    void imprimir();
    void imprimirTermica();
    void imprimirLaser();

    std::unique_ptr<TClasseConfImpressaoCupom> FConf;
    std::shared_ptr<iCarregarImpressoraPadrao> FImpressoraPadrao;
    std::shared_ptr<iCadastroEmpresa> FEmpresa;
};
