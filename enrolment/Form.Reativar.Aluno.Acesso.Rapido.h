/*
 * A quick-access window over the shared cycle form: the caller hands in the enrolment id, and the
 * salvar() override supplies this window's own save step.
 */
#pragma once
#include "Form.Ciclo.Acesso.Rapido.h"

class iReativarAluno;

// "Reativar Aluno Selecionado": reactivates the enrolment it is given.
class TFormReativaralunoAcessoRapido : public TFormCicloAcessoRapido
{
    Q_OBJECT
public:
    explicit TFormReativaralunoAcessoRapido(QWidget *parent = nullptr);
    ~TFormReativaralunoAcessoRapido() override;
    // Only keeps the id; no box is filled here.
    void matricula(int id) { FMatricula = id; }

    QLineEdit *edtNomeAluno;
    QLineEdit *edtCodigoAluno;
    QLineEdit *edtMatricula;
    QLineEdit *edtData;
    QLineEdit *edtHora;
    QLineEdit *edtObservacao;

protected:
    void salvar() override;

private:
    std::shared_ptr<iReativarAluno> FEntityReativar;
};
