/*
 * Declares the locking window: the caller sets the enrolment id, the user fills the boxes, and
 * salvar() sends both on as one change.
 */
#pragma once
#include "Form.Ciclo.Acesso.Rapido.h"

class iTrancarMatricula;

// "Trancar Matrícula Selecionada": locks the enrolment it is given.
class TFormTrancarMatriculaAcessoRapido : public TFormCicloAcessoRapido
{
    Q_OBJECT
public:
    explicit TFormTrancarMatriculaAcessoRapido(QWidget *parent = nullptr);
    ~TFormTrancarMatriculaAcessoRapido() override;
    // mudar refuses a change whose enrolment id is 0.
    void Matricula(int matricula) { FMatricula = matricula; }

    QLineEdit *edtNomeAluno;
    QLineEdit *edtCodigoAluno;
    QLineEdit *edtMatricula;
    QLineEdit *edtData;
    QLineEdit *edtHora;
    // Saved as PERIODO_PARA_RETORNO, which mudar writes for this change only.
    QLineEdit *edtPeriodoParaRetorno;
    QLineEdit *edtObservacao;

protected:
    void salvar() override;

private:
    std::shared_ptr<iTrancarMatricula> FEntityTrancar;
};
