#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class iRelatorioAlunosPorPacote;

// "Alunos por pacote": the packages and, for the package clicked, the
// students of its active enrolments; a student's enrolment opens in the
// student window. A window without a frame, dragged by its title panel.
class TFormRelatorioAlunosPorPacote : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormRelatorioAlunosPorPacote(QWidget *parent = nullptr);
    ~TFormRelatorioAlunosPorPacote() override;

    QLineEdit *SearchBox1; // the package search
    QTableView *DBGridPacotes;
    QTableView *DBGrid1; // the students
    QMenu *PopupMenu1 = nullptr;
    QAction *Dadosdoaluno1 = nullptr; // "Dados do aluno"
    QPushButton *sbexportar;
    QPushButton *sbexportarExcel; // the same export as an .xlsx spreadsheet

protected:
    void FormShow() override;

private:
    void pesquisarPacotes();
    void listarAlunosDoPacote();
    void abrirAluno();

    std::shared_ptr<iRelatorioAlunosPorPacote> FEntity;
    GridModel *DataSourcePacotes;
    GridModel *DataSource1;
};
