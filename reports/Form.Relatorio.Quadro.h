#pragma once
#include "Definicao.Relatorio.h"
#include "Money.h"
#include "Form.Modelo.Relatorio.h"
#include "Registro.Telas.h"
#include <QList>
#include <QPair>
#include <memory>

class iOperacoesRelatorio;
class QAction;
class QLabel;
class QMenu;

// The frame every report window shares, built from the window's record:
// the grid over its query class, the search box through the record's map
// of items to columns, its filters, the count of the rows found and the
// totals, the row colours, the title-click sort, the export, the print
// through the record's template (the grid's rows, in the grid's order)
// and, for reports of enrolments, the student window on the selected row.
class TFormRelatorioQuadro : public TFormModeloRelatorio
{
    Q_OBJECT
public:
    explicit TFormRelatorioQuadro(const RegistroRelatorio &registro, QWidget *parent = nullptr);
    ~TFormRelatorioQuadro() override;

    QLabel *Label1 = nullptr; // "Total de registros:"
    QLabel *lblTotalRegistros = nullptr; // the count of the rows the grid shows
    QLabel *Label2 = nullptr; // "Total: "
    QLabel *lblTotal = nullptr; // the sum ("R$ 0,00" when nothing was found)
    QMenu *PopupMenu1 = nullptr;
    QAction *Dadosdoaluno1 = nullptr; // "Dados do aluno"

    const RegistroRelatorio &registro() const { return m_registro; }
    iOperacoesRelatorio &consulta() const { return *m_consulta; }
    // The query class through its own interface (the record's selectors).
    template <class I> I &consultaComo() const { return dynamic_cast<I &>(*m_consulta); }
    // A control of the record's filters, by its object name.
    template <class T> T *controle(const char *nome) const { return findChild<T *>(QString::fromLatin1(nome)); }
    // The text of a filter's box or list.
    QString valor(const char *nome) const;

    // The record's route preselection.
    void preselecionar();
    // The text colour of a listed row by the record's rule; invalid: none.
    QColor corDaLinha(int linha) const;
    // The mark of the last selection that ran (empty: the first rows or the
    // preselection) and the column the search box searched last.
    const QString &selecao() const { return m_selecao; }
    const QString &campoPesquisado() const { return m_campoPesquisado; }
    // The column the combo's text maps to; empty for a typed text that is
    // no item.
    QString colunaPesquisa() const;

protected:
    void FormShow() override;
    // The grid on the query class's rows, its labels and widths as the
    // record's column view gives them.
    virtual void listar();
    // The count and the sum (where the record shows them), of the
    // statement the grid shows.
    void atualizarTotal();
    // The same, worked out by the background worker while the first screen
    // already shows: a count over years of rows must not hold the window
    // up. The labels read "..." meanwhile; a later count (a search, a
    // filter) wins over one still on its way. Totals the fee summaries
    // answer skip the worker: they are read on the window's thread right
    // after the first screen.
    void atualizarTotalAoFundo();
    // A widget of the bottom panel, left of Exportar and Imprimir.
    void adicionarRodape(QWidget *widget);

    // Enter in the search box: searches by the chosen column (an empty box
    // searches nothing), lists and counts.
    void SearchBox1InvokeSearch();
    // Prints the grid's rows through the record's template.
    virtual void sbImprimirClick();

private:
    void montarFiltro(const FiltroRelatorio &filtro);
    QWidget *criarControle(const ControleFiltro &c, QWidget *pai);
    void executar(const FiltroRelatorio &filtro);
    void abrirMatriculaDoAluno();
    void DBGrid1TitleClick(int coluna);
    void sbexportarClick();
    void Dadosdoaluno1Click();
    void limitarPesquisa();
    void mostrarTotais(qint64 linhas, const Money &soma);

    const RegistroRelatorio &m_registro;
    std::shared_ptr<iOperacoesRelatorio> m_consulta;
    QString m_selecao;
    QString m_campoPesquisado;
    int m_rodape = 0;
    // Bumped by every count asked for: the one answer shown is the last.
    int m_contagem = 0;
};

// The route's window of a record: the frame alone.
CriarJanela quadro(const RegistroRelatorio &registro);
