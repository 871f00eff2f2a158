/*
 * Declares the quick finalising dialog, which extends the base's FormShow as well as its saving.
 */
#pragma once
#include "Form.Ciclo.Acesso.Rapido.h"

class iFinalizarAluno;

// "Finalizar o aluno selecionado": finalises the enrolment it is given.
class TFormFinalizarAluno : public TFormCicloAcessoRapido
{
    Q_OBJECT
public:
    explicit TFormFinalizarAluno(QWidget *parent = nullptr);
    ~TFormFinalizarAluno() override;
    // Stores the id without searching; the row is loaded in FormShow, so this has to be called
    // before the dialog is shown.
    void selecionarAluno(int matricula) { FMatricula = matricula; }

    QLineEdit *edtCodigoAluno;
    QLineEdit *edtMatricula;
    QLineEdit *edtNome;
    QLineEdit *edtData;
    QLineEdit *edtHorario;
    QLineEdit *edtObservacao;
    QLineEdit *edtSituacao;

protected:
    void FormShow() override;
    void salvar() override;

private:
    std::shared_ptr<iFinalizarAluno> FEntityFinalizar;
};
