/*
 * Declares a student page for keeping notes: a grid with its model, boxes for a note's text, date,
 * time and staff member, and a handler behind each of the five buttons. It is built on
 * TPaginaAluno and handed the shared student and enrolment context.
 */
#pragma once
#include "Pagina.Aluno.h"
#include <memory>

class GridModel;
class TEditData;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimeEdit;
class iComportamentoaluno;

// "Inf. comportamento": dated notes on the student of the shown enrolment,
// listed again whenever the shown enrolment changes.
class TPaginaComportamento : public TPaginaAluno
{
    Q_OBJECT
public:
    TPaginaComportamento(QWidget *pai, TContextoAlunoMatricula &contexto);

private:
    void carregarComportamento();
    void bloquearComportamento(bool somenteLeitura);
    void sbComportamentoNovoClick();
    void sbComportamentoSalvarClick();
    void sbComportamentoEditarClick();
    void sbComportamentoCancelarClick();
    void sbComportamentoExcluirClick();
    void ds_InfComportamentoDataChange();

    QTableView *DBGrid2;
    GridModel *ds_InfComportamento;
    QPlainTextEdit *edtComportamentoAnotacao;
    TEditData *edtComportamentoDataAnotacao;
    QTimeEdit *edtComportamentoHoraAnotacao;
    QLineEdit *edtComportamentoCodigoFuncionario, *edtComportamentoFuncionario, *edtComportamentoObservacao;
    QPushButton *sbComportamentoNovo, *sbComportamentoSalvar, *sbComportamentoEditar, *sbComportamentoCancelar,
        *sbComportamentoExcluir;
    std::shared_ptr<iComportamentoaluno> FEntityComportamentoAluno;
    // Starts at -1, which differs from the 0 that stands for a student without enrolment, so "not
    // listed yet" can be told apart from "listed for no enrolment".
    int FMatriculaComportamento = -1; // the enrolment whose notes the page lists
};
