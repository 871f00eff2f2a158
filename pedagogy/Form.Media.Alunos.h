#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class GridModel;
class QComboBox;
class QLineEdit;
class QPushButton;
class iCadastroEmpresa;
class iMediaAlunos;

// "Médias do aluno": an enrolment's marks of one module and bimester turned
// into its stored average and result. Select the student, click a module,
// choose the bimester and list its marks, "Calcular média" (the stored
// average of that enrolment, module and bimester is edited, else a new one
// begins), type the make-up and second-chance marks, "Gravar".
class TFormMediaAluno : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormMediaAluno(QWidget *parent = nullptr);
    ~TFormMediaAluno() override;

    QPushButton *SpeedButton1; // Exportar
    QPushButton *SpeedButton2; // Imprimir
    QLineEdit *edtMatricula;
    QLineEdit *edtAluno;
    QPushButton *sbSelecionarAluno;
    QLabel *lblMedias;
    QTableView *DBGrid1; // the enrolment's modules
    GridModel *dsModulos;
    QTableView *DBGrid2; // the averages
    GridModel *DataSource1;
    QLineEdit *edtMedia;
    QLineEdit *edtRecuperacao;
    QLineEdit *edtSegundaChance;
    QLineEdit *edtMediaFinal;
    QLineEdit *edtBimestre;
    QLineEdit *edtProfessor;
    QComboBox *edtSituacao;
    QPushButton *sbCalcular;
    QPushButton *sbGravar;
    QPushButton *sbEditar;
    QPushButton *sbExcluir;
    QPushButton *sbCancelar;
    QComboBox *cbBimestre;
    QPushButton *sbPesquisarAvaliacoes;
    QTableView *DBGrid3; // the marks averaged
    GridModel *dsAvaliacoes;

    // The buttons' states: "novo", "salvar", "editar", "excluir", "cancelar".
    void estado(const QString &chave);

protected:
    void FormShow() override;
    bool edicaoPendente() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void preencherCampos();
    void selecionarAluno();
    // The enrolment number typed in "Matrícula" and Enter: its student.
    void pesquisarMatricula();
    // The student and enrolment chosen: their modules and averages.
    void mostrarMatricula(int aluno, int matricula, const QString &nome);
    void clicarModulo();
    void pesquisarAvaliacoes();
    void calcularMedia();
    void gravar();
    void editar();
    void excluir();
    void cancelar();
    void imprimir();
    // The module of the average: that of the marks listed, else the one clicked.
    int cursoDaMedia() const;
    QString nomeCursoDaMedia() const;
    QString avaliacao(const QString &coluna) const;
    QString alunoDaMedia() const;

    std::shared_ptr<iMediaAlunos> FEntityMedia;
    std::shared_ptr<iCadastroEmpresa> FEntityEmpresa;
    GridModel *dsEmpresa;
    int FCodAluno = 0;
    int FMatricula = 0;
    QString Faluno;
    int FCurso = 0;
    QString FNomeCurso;
};
