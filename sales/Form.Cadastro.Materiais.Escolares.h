#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class TEditMoeda;
class iCadastroMaterialEscolas;

// The school materials register ("Materiais escolares"): name, stock, cost
// and sale price of each material. Each step is written to the event log.
class TFormCadastroMateriaisEscolares : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroMateriaisEscolares(QWidget *parent = nullptr);
    ~TFormCadastroMateriaisEscolares() override;

    QLineEdit *edtCodigo, *edtProduto, *edtQuantidade, *edtObservacao;
    TEditMoeda *edtValorDeCusto, *edtValorDeVenda;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;

private:
    QString codigoENome() const;

    std::shared_ptr<iCadastroMaterialEscolas> FEntityMateriais;
};
