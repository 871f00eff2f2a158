#pragma once
#include <QDialog>
#include <memory>

class GridModel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class iLocalizarAlunosMatriculas;

// "Localizar aluno": find a student, see the student's enrolments and pick
// the student alone or one enrolment. The caller creates the window, shows
// it modally (exec) and reads retornarCodigo, retornarMatricula and
// retornarNome before freeing it: 0, 0 and "" when nothing was chosen, and
// a retornarMatricula of 0 when a student was chosen without an enrolment.
class TFormLocalizarAlunoMatricula : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLocalizarAlunoMatricula(QWidget *parent = nullptr);
    ~TFormLocalizarAlunoMatricula() override;

    int retornarCodigo() const { return FCodigo; }
    int retornarMatricula() const { return FMatricula; }
    QString retornarNome() const { return FNome; }

    QLabel *lblTitulo;
    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    QTableView *DBGrid1; // students (or, searching by enrolment, that enrolment)
    QGroupBox *GroupBox1; // "Matrícula"
    QTableView *DBGrid2; // the student's enrolments
    QPushButton *sbSelecionar;
    QPushButton *sbCancelar;
    QPushButton *sbVoltar;
    GridModel *DataSource1;
    GridModel *DataSource2;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void pesquisar();
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void selecionar();

    std::shared_ptr<iLocalizarAlunosMatriculas> FEntity;
    int FCodigo = 0;
    int FMatricula = 0;
    QString FNome;
    // The field item of the search the student grid shows.
    QString FItemPesquisado;
};
