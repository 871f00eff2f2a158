#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

struct EnderecoPessoa;
class QComboBox;
class QPushButton;
class iCadastroContatos;

// "Cadastro de contatos": the school's address book, with the address
// filled from the postal code; the list, its search, export and print.
class TFormCadastroContatos : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroContatos(QWidget *parent = nullptr);
    ~TFormCadastroContatos() override;

    QLineEdit *edtCodigo, *edtNome, *edtCEP, *edtEndereco, *edtBairro, *edtNumero, *edtComplemento, *edtCidade;
    QLineEdit *edtTelefone1, *edtTelefone2, *edtTelefone3, *edtCelular1, *edtCelular2, *edtCelular3;
    QLineEdit *edtWhatsApp, *edtEmail, *edtObservacao;
    QComboBox *edtEstado;
    QPushButton *sbPesquisarCEP;

    // Fills the address from the postal code, only while inserting or editing.
    void buscarCep();

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;

private:
    EnderecoPessoa endereco() const;
    std::shared_ptr<iCadastroContatos> FEntity;
};
