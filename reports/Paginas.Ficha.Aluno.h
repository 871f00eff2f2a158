#pragma once
// The pages a student's record sheet and the enrolment list share: a row of
// selector panels over a page control without tabs, each page a grid and
// its "Imprimir", the school's data the whole sheet prints under, and the
// prints through the sheet's templates.
#include <QList>
#include <QWidget>
#include <memory>

class GridModel;
class iCadastroEmpresa;
class QPushButton;
class QTabWidget;
class QTableView;

struct PaginaFicha
{
    const char *painel; // the selector panel's object name
    const char *legenda; // its caption
    const char *grade; // the grid's object name
    const char *botao; // the page's "Imprimir"
    const char *modelo; // the page's template under relatorios/
    const char *conjunto; // the dataset name the templates read its rows by
};

// The sheet's six pages, each window listing them in its own order; the
// modules' caption is each window's own.
namespace PaginasFicha {
inline constexpr PaginaFicha aluno{"pnlDadosAluno", "Dados do aluno", "DBGridAluno", "sbImprimirAluno",
    "relatorio_dados_cadastro_alunos", "frxDB_Alunos"};
inline constexpr PaginaFicha matricula{"pnlMatricula", "Matrícula", "DBGridMatricula", "sbImprimirMatricula",
    "relatorio_dados_matriculas_alunos", "frxDB_Matriculas"};
inline constexpr PaginaFicha responsavel{"pnlResponsavel", "Dados do responsável ", "DBGridResponsavel",
    "sbImprimirResponsavel", "relatorio_dados_responsavel_aluno", "frxDB_Responsaveis"};
inline constexpr PaginaFicha turmas{
    "pnlTurmas", "Turmas", "DBGridTurmas", "sbImprimirTurmas", "relatorio_dados_turmas_aluno", "frxDB_Turmas"};
constexpr PaginaFicha modulos(const char *legenda)
{
    return {
        "pnlModulos", legenda, "DBGridModulos", "sbImprimirModulos", "relatorio_dados_modulos_alunos", "frxDB_Modulos"};
}
inline constexpr PaginaFicha materiais{"pnlMateriais", "Materiais", "DBGridMateriais", "sbImprimirMateriais",
    "relatorio_dados_materiais_alunos", "frxDB_Materiais"};
} // namespace PaginasFicha

class TPaginasFicha : public QWidget
{
    Q_OBJECT
public:
    TPaginasFicha(const QList<PaginaFicha> &paginas, QWidget *pai);
    ~TPaginasFicha() override;

    // Paints the panel selected (the others unselected) and shows its page.
    void selecionar(int pagina);
    int atual() const;
    QTableView *grade(int pagina) const { return m_grades.at(pagina); }
    GridModel *fonte(int pagina) const { return m_fontes.at(pagina); }
    QPushButton *botaoImprimir(int pagina) const { return m_imprimir.at(pagina); }

    // The page's template over its rows (and, for the modules, the
    // student's); a template that is missing is an error naming its file.
    void imprimirPagina(int pagina);
    // Reads the school's data (when the window shows).
    void listarEmpresa();
    // The whole sheet over every page's current row and rows, under the
    // school's data as last read.
    void imprimirFicha();
    // Every page's grid lets go of its rows: for the window's destructor,
    // before the queries that hold them go.
    void soltar();

    // The selected panel's colour, and the others'.
    static QColor corSelecionada();
    static QColor corNormal();

signals:
    // A cell of a page's grid was clicked.
    void celulaClicada(int pagina);

private:
    int pagina(const char *conjunto) const;

    QList<PaginaFicha> m_paginas;
    QList<QPushButton *> m_paineis;
    QList<QTableView *> m_grades;
    QList<GridModel *> m_fontes;
    QList<QPushButton *> m_imprimir;
    QTabWidget *m_paginasControle;
    std::shared_ptr<iCadastroEmpresa> m_empresa;
    GridModel *m_fonteEmpresa;
};
