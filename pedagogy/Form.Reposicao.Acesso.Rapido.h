#pragma once
#include "Form.Rapido.Matricula.h"

class QComboBox;
class iLancarReposicao;

// "Marcar Resposição de Aula": books a make-up lesson for the enrolment it
// is given, with the same checks as the register window.
class TFormResposicaoAcessoRapido : public TFormRapidoMatricula
{
    Q_OBJECT
public:
    explicit TFormResposicaoAcessoRapido(QWidget *parent = nullptr);
    ~TFormResposicaoAcessoRapido() override;
    void matricula(int matricula) { FMatricula = matricula; }

    QLineEdit *edtTurma, *edtDiaTurma, *edtDataReposicao, *edtHorarioDeReposicao, *edtObservacao;
    QComboBox *edtSituacao;
    QPushButton *sbPesquisarTurma;

protected:
    void salvar() override;

private:
    void pesquisarTurma();

    std::shared_ptr<iLancarReposicao> FEntityReposicao;
    int FCod_Turma = 0;
};
