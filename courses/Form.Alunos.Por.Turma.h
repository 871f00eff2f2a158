#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QRadioButton;
class iVisualizarTurmasAlunos;

// "Alunos por turma": the classes, by room and day or active only; for the
// class clicked, its students and its room's seats, seats left (negative
// when over-full) and students. Opens the student window on a student.
class TFormAlunosPorTurma : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormAlunosPorTurma(QWidget *parent = nullptr);
    ~TFormAlunosPorTurma() override;

    QPushButton *sbExportar, *sbImprimir, *SpeedButton1;
    QPushButton *sbExportarExcel; // the same export as an .xlsx spreadsheet
    QLabel *lblTotalVagas, *lblVagasRestantes, *lblTotalAlunos;
    QComboBox *cbSala, *cbDia;
    QRadioButton *RadioButton1, *RadioButton2;
    QTableView *DBGrid1, *DBGrid2;
    GridModel *DataSource_Turma, *DataSource_Aluno;
    QMenu *PopupMenu1;
    QAction *Dadosdoaluno1;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void DBGrid1CellClick();
    void abrirAluno();
    void imprimir();

    std::shared_ptr<iVisualizarTurmasAlunos> FEntityVisualizar;
};
