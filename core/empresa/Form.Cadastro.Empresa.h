#pragma once
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

// The company data window: one row, with its logo and address lookup.
class TFormCadastroEmpresa : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroEmpresa(QWidget *parent = nullptr);
    ~TFormCadastroEmpresa() override;

    QLineEdit *edtCodigo, *edtNomeFantasia, *edtRazaoSocial, *edtCNPJ, *edtinscricao, *edtDataAbertura, *edtSocios;
    QLineEdit *edtCEP, *edtEndereco, *edtBairro, *edtComplemento, *edtNumero, *edtCidade;
    QComboBox *edtEstado;
    QLineEdit *edtTelefone, *edtCelular, *edtWhatsApp, *edtEmail, *edtObservacao;
    QLabel *Label4; // "CNPJ" or its verdict
    QLabel *imgLogo;
    QPushButton *btnBuscarCep;
    QPushButton *btnCarregarLogo;

    // Loads a picture file as the pending logo (the button's dialog ends here).
    void carregarLogo(const QString &arquivo);
    void buscarCep();

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;

private:
    void mostrarLogoDaLinha();

    std::shared_ptr<iCadastroEmpresa> FEntityEmpresa;
    ImagemJpeg FImage;
};
