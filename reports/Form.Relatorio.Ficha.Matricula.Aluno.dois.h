#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class iRelatorioFichaCadastroAluno;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TPaginasFicha;
struct RegistroRelatorio;

// "Ficha de matrícula do aluno": one student and one enrolment on six
// pages (student, enrolments, guardians, classes, modules, materials),
// each printed on its own or all of them as the record sheet under the
// school's name. Searched by the student's code, enrolment, name or CPF,
// or opened on an enrolment (the student window's "Ficha do aluno").
class TFormRelatorioFichaMatriculaAluno2 : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormRelatorioFichaMatriculaAluno2(QWidget *parent = nullptr);
    ~TFormRelatorioFichaMatriculaAluno2() override;
    static const RegistroRelatorio &definicao();

    // The enrolment shown when the window shows (0: none).
    void getMatricula(int value) { Fmatricula = value; }
    // Shows enrolment `value`, its student and their rows; an enrolment
    // that does not exist leaves "Aluno(a):" and the pages as they were.
    void selecionarMatriculaPosCadastro(int value);

    QLabel *lblNome;
    QComboBox *cbPesquisar;
    QLineEdit *SearchBox1;
    TPaginasFicha *paginas;
    QPushButton *sbImprimirFicha;
    GridModel *DataSource1; // the search's rows (no grid shows them)

protected:
    void FormShow() override;

private:
    void SearchBox1InvokeSearch();
    void limitarPesquisa();
    QString colunaPesquisa() const;
    // The pages from the first row of the search's rows.
    void mostrarPrimeiraLinha();
    void escolherMatricula();

    std::shared_ptr<iRelatorioFichaCadastroAluno> FEntityRelatorio;
    int Fmatricula = 0;
};
