/*
 * Declares the quick cancellation dialog, whose boxes are created by the base's helpers and whose
 * saving is its own.
 */
#pragma once
#include "Form.Ciclo.Acesso.Rapido.h"

class QComboBox;
class iMatriculaCancelada;

// "Cancelar matrícula selecionada": cancels (or records the dropout of) the
// enrolment it is given.
class TFormCancelarMatriculaAcessoRapido : public TFormCicloAcessoRapido
{
    Q_OBJECT
public:
    explicit TFormCancelarMatriculaAcessoRapido(QWidget *parent = nullptr);
    ~TFormCancelarMatriculaAcessoRapido() override;
    // Call this before the dialog is shown: FormShow searches by FMatricula, and left at 0 it
    // looks for enrolment 0.
    void Matricula(int matricula) { FMatricula = matricula; }

    QLineEdit *edtNomeAluno;
    QLineEdit *edtCodigoAluno;
    QLineEdit *edtMatricula;
    QLineEdit *edtData;
    QLineEdit *edtHora;
    QComboBox *edtStatus;
    QLineEdit *edtObservacao;

protected:
    void salvar() override;

private:
    std::shared_ptr<iMatriculaCancelada> FEntityCancelarMatricula;
};
