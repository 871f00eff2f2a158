#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class TEditData;
class QPlainTextEdit;
class iComportamentoaluno;

// Register of the behaviour notes ("Informações do comportamento do aluno").
class TFormInformacoesComportamentoAluno : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormInformacoesComportamentoAluno(QWidget *parent = nullptr);
    ~TFormInformacoesComportamentoAluno() override;

    QLineEdit *edtCodigoDoAluno;
    QLineEdit *edtAluno;
    QLineEdit *edtMatricula;
    QPushButton *sbPesquisarAluno;
    QPlainTextEdit *edtAnotacao;
    TEditData *edtDataDaAnotacao;
    QLineEdit *edtHorarioDaAnotacao;
    QLineEdit *edtCodigoFuncionario; // shown only: the save stamps the signed-in employee
    QLineEdit *edtNomeDoFuncionario;
    QLineEdit *edtObservacao;

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;
    void pesquisar() override;

private:
    void sbPesquisarAlunoClick();
    QString alunoDaAnotacao() const;

    std::shared_ptr<iComportamentoaluno> FEntity;
};
