#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class QComboBox;
class QPlainTextEdit;
class iCadastroRecadoAluno;

// Register of the messages left for students ("Recados para o aluno").
class TFormCadastroRecadoAlunos : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormCadastroRecadoAlunos(QWidget *parent = nullptr);
    ~TFormCadastroRecadoAlunos() override;

    QLineEdit *edtCodigoDoAluno;
    QLineEdit *edtAluno;
    QLineEdit *edtMatricula;
    QPushButton *sbPesquisarAluno;
    QPlainTextEdit *edtRecado;
    QLineEdit *edtQuemDeixou;
    QLineEdit *edtData;
    QLineEdit *edtHora;
    QLineEdit *edtDataParaOAviso;
    QLineEdit *edtHorarioParaOAviso;
    QComboBox *edtVisto;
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
    QString alunoDoRecado() const;

    std::shared_ptr<iCadastroRecadoAluno> FEntity;
};
