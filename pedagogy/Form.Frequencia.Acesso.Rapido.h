/*
 * Declares the quick attendance window, which receives an enrolment number and saves one mark for
 * it.
 */
#pragma once
#include "Form.Rapido.Matricula.h"

class QComboBox;
class QPlainTextEdit;
class iLancamentoDeFrequencia;

// "Lançar Frequência do Aluno Selecionado": one attendance mark for the
// enrolment it is given.
class TFormFrequenciaAcessoRapido : public TFormRapidoMatricula
{
    Q_OBJECT
public:
    explicit TFormFrequenciaAcessoRapido(QWidget *parent = nullptr);
    ~TFormFrequenciaAcessoRapido() override;
    void Matricula(int matricula) { FMatricula = matricula; }

    QLineEdit *edtDataFrequencia, *edtHorarioFrequencia, *edtHorarioEntrada, *edtHorarioSaida, *edtJustificativa;
    QComboBox *edtSituacao;
    QPlainTextEdit *edtConteudoAula;

protected:
    void FormShow() override;
    void salvar() override;

private:
    // Made in the constructor and kept for the window's life, so salvar can look at the state an
    // earlier attempt left.
    std::shared_ptr<iLancamentoDeFrequencia> FEntityFrequencia;
};
