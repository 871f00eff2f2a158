#pragma once
#include <QDialog>
#include <memory>

namespace Colunas {
class Vista;
}
class GridModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class iCadastrarMatriculasModulos;

// "Modulos / Cursos do alunos": lists the modules of one enrolment and hands
// the one the grid stands on back to the window that opened it. The caller
// gives the enrolment (ValorPesquisa), shows it modally and reads
// retornarCodigoCurso (0: the enrolment has no module) and retornarCurso.
class TFormModulosAvaliacoesAluno : public QDialog
{
    Q_OBJECT
public:
    explicit TFormModulosAvaliacoesAluno(QWidget *parent = nullptr);
    ~TFormModulosAvaliacoesAluno() override;

    void ValorPesquisa(int matricula) { FMatricula = matricula; }
    int retornarCodigoCurso() const;
    QString retornarCurso() const;
    // How the list shows an enrolment's modules.
    static const Colunas::Vista &vista();
    // The module picked, in this dialog, for the enrolment typed in
    // `matricula` (a text that is no whole number is refused): its code into
    // `codigo`, its name into `curso`. False, after the warning, when the
    // enrolment has none; `codigo` and `curso` then stay as they were.
    static bool escolherCurso(QWidget *pai, QLineEdit *matricula, int &codigo, QLineEdit *curso);

    QFrame *pnlTitulo;
    QLabel *lblTitulo;
    QPushButton *sbVoltar;
    QTableView *DBGrid1;
    GridModel *DataSource1;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();

    std::shared_ptr<iCadastrarMatriculasModulos> FEntityModulos;
    int FMatricula = 0;
};
