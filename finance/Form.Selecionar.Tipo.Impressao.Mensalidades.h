#pragma once
#include "Form.Selecionar.Tipo.Impressao.h"
#include <memory>

class DataSet;
class GridModel;
class MemDataSet;
class QLabel;
class iCadastroEmpresa;

// Prints the receipt of a fee payment (see TFormSelecionarTipoImpressao);
// its status line says where the thermal receipt went.
//
// The caller makes the receipt record (criarDadosImpressao), fills its one
// row, hands it over with getDadosImpressao and shows the window modally;
// the record must outlive the window.
class TFormSelecionarTipoImpressaoMensalidade : public TFormSelecionarTipoImpressao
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

    QLabel *lblSituacao; // where the last thermal receipt went, or why it did not print
    GridModel *FDataSource_Empresa;
    GridModel *FDataSource_DadosImpressao;

    // The thermal receipt's lines for the bound record and company.
    QStringList linhasCupom() const override;

protected:
    void FormShow() override;
    void imprimirTermica() override;
    void imprimirLaser() override;

private:
    std::shared_ptr<iCadastroEmpresa> FEmpresa;
};
