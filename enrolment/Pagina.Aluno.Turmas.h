#pragma once
#include "Pagina.Aluno.h"
#include <memory>

class GridModel;
class MemDataSet;
class QLineEdit;
class QPushButton;
class QTableView;
class iCadastroMatriculasTurmas;
class iLocalizarTurmas;
class iVerificarDisponibilidadeTurma;

// "Turmas, dias e horários": the classes the shown enrolment attends, listed
// again whenever the shown enrolment changes, and the classes to add.
class TPaginaTurmas : public TPaginaAluno
{
    Q_OBJECT
public:
    TPaginaTurmas(QWidget *pai, TContextoAlunoMatricula &contexto);

private:
    // The enrolment's classes as stored now.
    void listarTurmasDoAluno();
    void SearchBox_TurmasDisponiveisInvokeSearch();
    void SpeedButton49Click();
    void SpeedButton50Click();

    QTableView *DBGridTurmasDoAluno, *DBGrid_TurmasDisponiveis;
    MemDataSet *FClientDataSetTurmaAluno;
    GridModel *F_DataSourceTurmaAluno, *F_DataSourceListaDeTurmas;
    QLineEdit *SearchBox_TurmasDisponiveis;
    QPushButton *SpeedButton49, *SpeedButton50;
    std::shared_ptr<iLocalizarTurmas> FEntityLocalizarturmas;
    std::shared_ptr<iVerificarDisponibilidadeTurma> FEntityVerificarTurmas;
    std::shared_ptr<iCadastroMatriculasTurmas> FEntitySalvarTurmasMatriculas;
};
