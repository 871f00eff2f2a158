#pragma once
#include "Classe.Relatorio.h"
#include <QList>

class QLabel;

// One table a student's record sheet shows: its own query object, opened
// on no row when made and then selected by one column's equality, and the
// sheet's column map of it.
class FonteFicha
{
public:
    // The map must outlive the source (a static of its class). Opened on no
    // row at once, or (abrir false) when first listed.
    FonteFicha(const Colunas::Vista &colunas, const QString &coluna, bool abrir = true);
    // "select * from <table> where <column> = :valor".
    void selecionar(int valor);
    // Labels, widths and hidden columns on its rows; the grid's model
    // pointed at them.
    void listar(GridModel *dataSource);
    SqlDataSet &dados() { return FQuery->TQuery(); }
    const Colunas::Vista &colunas() const { return FColunas; }
    QString sql() const;

private:
    std::shared_ptr<iQueryFireDac> FQuery;
    const Colunas::Vista &FColunas;
    QString FColuna;
};

// The pages both enrolment readers show beside an enrolment, each its own
// source: its student (by CADASTRO_ALUNO.ID), the student's guardians (by
// RESPONSAVEL_ALUNO.ID_ALUNO), and the enrolment's classes, modules and
// materials (by ID_MATRICULA), under the reader's maps of the first two.
struct PaginasMatricula
{
    PaginasMatricula(const Colunas::Vista &alunos, const Colunas::Vista &responsaveis, bool abrir);
    FonteFicha aluno;
    FonteFicha responsaveis;
    FonteFicha turmas;
    FonteFicha modulos;
    FonteFicha materiais;
};

// The column maps of the sheet's pages; the enrolment list shows the
// classes, modules and materials the same way.
namespace ColunasFicha {
const Colunas::Vista &alunos();
const Colunas::Vista &matriculas();
const Colunas::Vista &responsaveis();
const Colunas::Vista &turmas();
const Colunas::Vista &modulos();
const Colunas::Vista &materiais();
// The student's and the guardians' pages as the enrolment list shows them:
// the sheet's columns, some at other widths or spelt otherwise.
const Colunas::Vista &alunosDaLista();
const Colunas::Vista &responsaveisDaLista();
// The student-and-enrolment rows the sheet searches (the view's columns).
const Colunas::Vista &visao();
} // namespace ColunasFicha

// The record sheet's query class: the family's operations over the
// students' enrolments (VISUALIZAR_ALUNOS_MATRIC_001's rows) and one
// selector and one listing per page.
class iRelatorioFichaCadastroAluno : public iRelatorio<iRelatorioFichaCadastroAluno>
{
public:
    virtual iRelatorioFichaCadastroAluno &selecionarAlunos(int codigo) = 0; // CADASTRO_ALUNO.ID
    virtual iRelatorioFichaCadastroAluno &selecionarMatriculas(int matricula) = 0; // MATRICULA.ID_ALUNO
    virtual iRelatorioFichaCadastroAluno &selecionarResponsaveis(int codigo) = 0; // RESPONSAVEL_ALUNO.ID_ALUNO
    virtual iRelatorioFichaCadastroAluno &selecionarTurmas(int matricula) = 0; // MATRICULAS_TURMAS.ID_MATRICULA
    virtual iRelatorioFichaCadastroAluno &selecionarModulos(int matriculas) = 0; // MATRICULA_MODULO.ID_MATRICULA
    virtual iRelatorioFichaCadastroAluno &selecionarMateriais(int matricula) = 0; // MATERIAIS_ESC_ALUNO.ID_MATRICULA
    virtual iRelatorioFichaCadastroAluno &listarAlunos(GridModel *DataSource) = 0;
    virtual iRelatorioFichaCadastroAluno &listarMatriculas(GridModel *DataSource) = 0;
    virtual iRelatorioFichaCadastroAluno &listarResponsaveis(GridModel *DataSource) = 0;
    virtual iRelatorioFichaCadastroAluno &listaTurmas(GridModel *DataSource) = 0;
    virtual iRelatorioFichaCadastroAluno &listarModulos(GridModel *DataSource) = 0;
    virtual iRelatorioFichaCadastroAluno &listarMateriais(GridModel *DataSource) = 0;
    // The sheet shows no photo.
    virtual iRelatorioFichaCadastroAluno &retornarFotoAluno(QLabel *image) = 0;
    virtual iRelatorioFichaCadastroAluno &retornarFotoResponsavel(QLabel *image) = 0;
};

class TEntityRelatorioFichaCadastrAlunos final : public TEntityRelatorio<iRelatorioFichaCadastroAluno>
{
public:
    // Every source opened on no row: nothing is read before a search.
    TEntityRelatorioFichaCadastrAlunos();
    static std::shared_ptr<iRelatorioFichaCadastroAluno> New();

    // The searches on the students' enrolments read them through an inner
    // join (the view's outer join walks every student first).
    iRelatorioFichaCadastroAluno &sqlPesquisa() override;
    iRelatorioFichaCadastroAluno &sqlPesquisaEstatica() override;
    iRelatorioFichaCadastroAluno &listarGrid(GridModel *value) override;
    iRelatorioFichaCadastroAluno &exportar() override { return *this; } // the sheet exports nothing

    iRelatorioFichaCadastroAluno &selecionarAlunos(int codigo) override;
    iRelatorioFichaCadastroAluno &selecionarMatriculas(int matricula) override;
    iRelatorioFichaCadastroAluno &selecionarResponsaveis(int codigo) override;
    iRelatorioFichaCadastroAluno &selecionarTurmas(int matricula) override;
    iRelatorioFichaCadastroAluno &selecionarModulos(int matriculas) override;
    iRelatorioFichaCadastroAluno &selecionarMateriais(int matricula) override;
    iRelatorioFichaCadastroAluno &listarAlunos(GridModel *DataSource) override;
    iRelatorioFichaCadastroAluno &listarMatriculas(GridModel *DataSource) override;
    iRelatorioFichaCadastroAluno &listarResponsaveis(GridModel *DataSource) override;
    iRelatorioFichaCadastroAluno &listaTurmas(GridModel *DataSource) override;
    iRelatorioFichaCadastroAluno &listarModulos(GridModel *DataSource) override;
    iRelatorioFichaCadastroAluno &listarMateriais(GridModel *DataSource) override;
    iRelatorioFichaCadastroAluno &retornarFotoAluno(QLabel *) override { return *this; }
    iRelatorioFichaCadastroAluno &retornarFotoResponsavel(QLabel *) override { return *this; }
    QStringList sentencas() const override;

    // The students' enrolments under a condition on the view's columns,
    // led by the enrolment's table (a condition on MATRICULAS) or the
    // student's.
    static QString sqlVisao(const QString &condicao, bool naMatricula, bool ordenar);

private:
    PaginasMatricula FPaginas;
    FonteFicha FQueryMatricula;
};
