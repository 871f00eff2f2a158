#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <memory>

class GridModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class iComissaoPorAlunoProfessor;

// "Alunos por Professores": a teacher's classes and, for the class clicked,
// its enrolled students, the teacher's amount per student and what the
// class earns the teacher in the month (count × amount, exact). Nothing is
// written.
class TFormAlunosPorProfessores : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormAlunosPorProfessores(QWidget *parent = nullptr);
    ~TFormAlunosPorProfessores() override;

    QComboBox *cbProfessor;
    QPushButton *sbPesquisar;
    QTableView *DBGridTurmas;
    QTableView *DBGridMatriculas;
    QLabel *lblTurma;
    QLabel *lblQtdeAlunos;
    QLabel *lblValorPorAluno;
    QLabel *lblTotal;
    QPushButton *sbImprimir;

    int qtdeAlunos() const { return FQtdeAluno; }
    Money valorPorAluno() const { return FValorPorAluno; }

signals:
    // A click anywhere in the classes grid, an empty one included.
    void turmaClicada();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pesquisar();
    void calcularTurma();
    void imprimir();

    std::shared_ptr<iComissaoPorAlunoProfessor> FEntity;
    GridModel *DataSourceTurmas;
    GridModel *DataSourceMatriculas;
    int FQtdeAluno = 0;
    Money FValorPorAluno;
};
