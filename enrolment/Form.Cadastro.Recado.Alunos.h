/*
 * Declares the window where messages for students are registered, on top of the student boxes and
 * register behaviour it takes from TFormNotaAluno. The overrides hook its own boxes into the
 * base's filling, saving, new, edit and delete steps, with FEntity shared by them.
 */
#pragma once
#include "Form.Nota.Aluno.h"
#include <memory>

class QComboBox;
class QPlainTextEdit;
class iCadastroRecadoAluno;

// Register of the messages left for students ("Recados para o aluno").
class TFormCadastroRecadoAlunos : public TFormNotaAluno
{
    Q_OBJECT
public:
    explicit TFormCadastroRecadoAlunos(QWidget *parent = nullptr);
    ~TFormCadastroRecadoAlunos() override;

    QPlainTextEdit *edtRecado;
    QLineEdit *edtQuemDeixou;
    QLineEdit *edtData;
    QLineEdit *edtHora;
    QLineEdit *edtDataParaOAviso;
    QLineEdit *edtHorarioParaOAviso;
    QComboBox *edtVisto;
    QLineEdit *edtObservacao;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbNovoClick() override;
    void sbEditarClick() override;
    void sbExcluirClick() override;

private:
    std::shared_ptr<iCadastroRecadoAluno> FEntity;
};
