#pragma once
#include "Bloco.Pessoa.h"
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class iCadastroConsultores;

// "Cadastro de Consultores": the sales consultants credited with
// enrolments, their contacts and commission; the list, its search, export
// and print.
class TFormCadastroConsultores : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroConsultores(QWidget *parent = nullptr);
    ~TFormCadastroConsultores() override;

    QLineEdit *edtCodigo, *edtNome, *edtDataNascimento, *edtDataCadastro, *edtCPF, *edtCEP, *edtEndereco;
    QLineEdit *edtBairro, *edtComplemento, *edtNumero, *edtCidade, *edtTelefone, *edtCelular, *edtWhatsApp;
    QLineEdit *edtEmail, *edtComissao, *edtObservacao;
    QComboBox *edtEstado, *edtAplicarComissao;
    QLabel *lblCPF; // "CPF", or "CPF invalido" in red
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
    void pesquisar() override;

private:
    QString codigoENome() const;
    EnderecoPessoa endereco() const;

    std::shared_ptr<iCadastroConsultores> FEntity;
    BlocoPessoa::Controles m_pessoa{};
};
