#pragma once
#include "Bloco.Pessoa.h"
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TEditMoeda;
class TPainelFoto;
class iCadastroProfessores;

// The teachers register: personal data, address (with the postal-code
// lookup), phones, pay rates and a photo from the camera or a file.
class TFormCadastroProfessores : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroProfessores(QWidget *parent = nullptr);
    ~TFormCadastroProfessores() override;

    QLineEdit *edtCodigo, *edtNome, *edtDataNascimento, *edtDataCadastro, *edtCPF, *edtCEP, *edtEndereco;
    QLineEdit *edtBairro, *edtComplemento, *edtNumero, *edtCidade, *edtTelefone, *edtCelular, *edtWhatsApp;
    QLineEdit *edtEmail, *edtObservacao;
    TEditMoeda *edtValorHoraAula, *edtValorPorAluno;
    QComboBox *edtEstado;
    QLabel *Label5; // "CPF", or its verdict
    QPushButton *sbBuscarCep;
    TPainelFoto *pnlFoto;

    // The postal-code lookup (the button beside the CEP).
    void buscarCep();

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbSalvarClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    void sbCancelarClick() override;
    void pesquisar() override;

private:
    void mostrarFotoDaLinha();
    void cpfNeutro();
    EnderecoPessoa endereco() const;
    int idAtual() const;

    std::shared_ptr<iCadastroProfessores> FEntityProfessores;
    int m_idMostrado = -1; // the list row the fields show
    BlocoPessoa::Controles m_pessoa{};
};
