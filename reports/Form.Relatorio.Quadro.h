#pragma once
#include "Form.Modelo.Relatorio.h"
#include <QList>
#include <QPair>
#include <functional>
#include <memory>

class iOperacoesRelatorio;
class QAction;
class QLabel;
class QMenu;

// The frame every report window shares: the grid over its query class, the
// search box through the window's map of items to columns, the count of
// the rows found, the title-click sort, the export, the print through the
// window's template (the grid's rows, in the grid's order) and, for reports
// of enrolments, the student window on the selected row. A report window
// gives its query class, map, template and what it adds.
class TFormRelatorioQuadro : public TFormModeloRelatorio
{
    Q_OBJECT
public:
    ~TFormRelatorioQuadro() override;

    QLabel *Label1 = nullptr; // "Total de registros:"
    QLabel *lblTotalRegistros = nullptr; // the count ("0" until the first search)
    QMenu *PopupMenu1 = nullptr;
    QAction *Dadosdoaluno1 = nullptr; // "Dados do aluno"

protected:
    explicit TFormRelatorioQuadro(QWidget *parent = nullptr);

    // --- what the report window gives, in its constructor
    // The query class, held for the window's life.
    void definirConsulta(std::shared_ptr<iOperacoesRelatorio> consulta);
    // The search combo's items and the column each searches; the item
    // chosen at start.
    void definirPesquisa(const QList<QPair<QString, QString>> &itens, int escolhido);
    // The template under relatorios/ and the dataset name it prints.
    void definirModelo(const QString &modelo, const QString &conjunto);
    // Counts the rows after each search, in a label of this name.
    void contarRegistros(const QString &nomeRotulo = QStringLiteral("lblTotalRegistros"));
    // A title click sorts and then moves to the first row.
    void irParaPrimeiraLinhaAoOrdenar() { m_primeiraLinha = true; }
    // The grid's rows are enrolments: "Dados do aluno" and a double click
    // open the student window on the row's student and enrolment.
    void abrirMatriculaDoAluno();
    // A widget of the bottom panel, left of Exportar and Imprimir.
    void adicionarRodape(QWidget *widget);
    // A masked date box ("00/00/0000").
    static QLineEdit *caixaData(QWidget *pai, const QString &nome);

    // --- the frame's steps, for the window's handlers
    void FormShow() override;
    // The grid on the query class's rows, its widths as the map gives them.
    void listar();
    // The count label (where the window counts).
    void atualizarTotal();
    // The period search on a column from two date boxes, each checked.
    void pesquisarData(const QString &coluna, QLineEdit *inicio, QLineEdit *fim);
    // Asks (titled "Pergunta do sistema!"); on Yes runs the selection, then
    // lists and counts.
    void listarTudo(const QString &pergunta, const std::function<void()> &selecionar);
    // Today's rows of a date column, before the window is shown; the count
    // stays as it was.
    void preselecionarHoje(const QString &coluna);
    // The column the combo's text maps to; empty for a typed text that is
    // no item.
    QString colunaPesquisa() const;

    iOperacoesRelatorio &consulta() const { return *m_consulta; }

    // Enter in the search box: searches by the chosen column (an empty box
    // searches nothing), lists and counts.
    virtual void SearchBox1InvokeSearch();

private:
    void DBGrid1TitleClick(int coluna);
    void sbexportarClick();
    void sbImprimirClick();
    void Dadosdoaluno1Click();
    void limitarPesquisa();

    std::shared_ptr<iOperacoesRelatorio> m_consulta;
    QList<QPair<QString, QString>> m_pesquisa;
    QString m_modelo;
    QString m_conjunto;
    bool m_primeiraLinha = false;
    int m_rodape = 0;
};
