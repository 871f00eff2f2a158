#pragma once
#include "Bloco.Pessoa.h"
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TPainelFoto;
class iCadastroFuncionarios;

// The staff register: personal data, address (with the postal-code
// lookup), phones, login name, password and photo; "Permissões" opens the
// access levels of the selected employee for whoever holds that right.
class TFormCadastroFuncionarios : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroFuncionarios(QWidget *parent = nullptr);
    ~TFormCadastroFuncionarios() override;

    QLineEdit *edtCodigo, *edtNome, *edtDataNascimento, *edtDataCadastro, *edtCPF, *edtCEP, *edtEndereco;
    QLineEdit *edtBairro, *edtComplemento, *edtNumero, *edtCidade, *edtTelefone, *edtCelular, *edtWhatsApp;
    QLineEdit *edtEmail, *edtUsuario, *edtSenha, *edtConfirmarSenha, *edtObservacao;
    QComboBox *edtEstado, *edtAtivo;
    QLabel *lblCPF; // "CPF", or its verdict
    QPushButton *SpeedButton3; // postal-code search
    QPushButton *SpeedButton6; // show or hide the password
    QPushButton *SpeedButton8; // show or hide the confirmation
    QPushButton *sbPermissoes;
    TPainelFoto *pnlFoto;

    // The employee the list's current row shows (0: none).
    int funcionarioSelecionado() const { return FuncrionarioSelecionado; }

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Operacoes;

    void DBGrid2CellClick();
    void edtCPFExit();
    void SpeedButton3Click();
    void sbPermissoesClick();
    void limparSenhas();
    void alternarSenha(QLineEdit *campo);
    EnderecoPessoa endereco() const;

    std::shared_ptr<iCadastroFuncionarios> FEntityFuncionarios;
    std::unique_ptr<Operacoes> m_operacoes;
    BlocoPessoa::Controles m_pessoa{};
    int FuncrionarioSelecionado = 0;
};
