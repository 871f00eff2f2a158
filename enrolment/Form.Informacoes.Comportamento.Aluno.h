#pragma once
#include "Form.Nota.Aluno.h"
#include <memory>

class TEditData;
class QPlainTextEdit;
class iComportamentoaluno;

// Register of the behaviour notes ("Informações do comportamento do aluno").
class TFormInformacoesComportamentoAluno : public TFormNotaAluno
{
    Q_OBJECT
public:
    explicit TFormInformacoesComportamentoAluno(QWidget *parent = nullptr);
    ~TFormInformacoesComportamentoAluno() override;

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

private:
    std::shared_ptr<iComportamentoaluno> FEntity;
};
