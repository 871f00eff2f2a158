#pragma once
// A report window as one record: the frame (TFormRelatorioQuadro) builds,
// fills and serves any window from its record. A new report is its record,
// its query class, its template under relatorios/ and its test.
#include <QColor>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class DataSet;
class TFormRelatorioQuadro;
class iOperacoesRelatorio;

// A control of a filter, by its object name.
struct ControleFiltro
{
    enum class Tipo {
        Data, // a masked date box ("00/00/0000")
        Lista, // an editable combo (a typed text that is no item is kept)
        Texto, // a line edit
        Botao, // a push button
    };
    Tipo tipo;
    const char *nome;
    const char *texto = ""; // the button's caption, the control's tool tip (and name)
    QStringList itens = {}; // a list's items
    int escolhido = -1; // the list's item chosen at start (-1: none)
    // A list filled from a table's column ("TABELA.COLUNA"), newest first.
    const char *itensDe = "";
    bool maiusculas = false; // what is typed is kept in upper case
    int caracteres = 0; // a list's width, a text's length (0: its own)
    const char *aceita = ""; // a text's pattern of what may be typed
    // The value shown when the window shows (empty: as built).
    std::function<QString()> aoMostrar = {};
    QColor cor = {}; // a button's caption colour (invalid: the style's)
};

// A filter: its controls, in a group box of the top panel or in the bottom
// panel, and the selection it makes.
struct FiltroRelatorio
{
    const char *grupo = ""; // the group box's title; empty: the bottom panel ...
    bool naPesquisa = false; // ... unless it stands beside the search box, uncaptioned
    // Whether it stands in the top panel, in a group box of its own.
    bool noTopo() const { return *grupo || naPesquisa; }
    QList<ControleFiltro> controles;
    // The control that runs it: a button's click, a list's text change or
    // Enter in a text.
    const char *gatilho = "";
    // The selection: a statement of the report's source with its
    // parameters, each read from a control (a date box as a date) ...
    QString sql = {};
    QList<QPair<QString, QString>> parametros = {};
    // ... or the query class's own selector, through the window; false when
    // nothing was selected (the rows stay).
    std::function<bool(TFormRelatorioQuadro &)> selecionar = {};
    // Asked first (titled "Pergunta do sistema!"); No selects nothing.
    const char *pergunta = "";
    // What the window remembers as its last selection (see selecao()).
    const char *marca = "";
};

// The row colouring rule: the text colour of a listed row (invalid: the
// grid's own).
using CorDaLinha = std::function<QColor(const DataSet &ds, int linha)>;

struct RegistroRelatorio
{
    const char *nome; // the window's object name
    const char *titulo;
    // The query class: its source, its selectors and its column view.
    std::function<std::shared_ptr<iOperacoesRelatorio>()> consulta;
    // The search combo's items and the column each searches (none: no
    // search box), the item chosen at start and the mark of its selection.
    QList<QPair<QString, QString>> pesquisa = {};
    int escolhido = 0;
    const char *marcaPesquisa = "";
    // The template under relatorios/ and the dataset name it prints.
    const char *modelo;
    const char *conjunto;
    // The grid's key columns, by field name: what the report is read for
    // (identity, then its figures and dates), shown first and whole; the
    // other columns follow in the view's order, which the export keeps.
    QStringList chaves = {};
    QList<FiltroRelatorio> filtros = {};
    // Totals in the bottom panel: the count of the rows found (the label's
    // object name; empty: no count), the sum of a money column ("Total: "),
    // and whether they show from the first screen (else "0" until the
    // first selection).
    const char *contagem = "";
    const char *soma = "";
    bool totaisAoMostrar = false;
    CorDaLinha cor = {};
    // The route's preselection, before the window shows (the count stays).
    std::function<void(TFormRelatorioQuadro &)> preselecao = {};
    bool ordenar = true; // a title click sorts
    bool primeiraLinhaAoOrdenar = false; // ... and moves to the first row
    // The rows are enrolments: "Dados do aluno" and a double click open
    // the student window on the row.
    bool abrirAluno = false;
    QSize tamanho = {1200, 640};
    // The captions of the count and of the sum in the bottom panel.
    const char *rotuloContagem = "Total de registros:";
    const char *rotuloSoma = "Total: ";
    // An empty search box searches too, so the family's error names it
    // (else it searches nothing).
    bool pesquisaVaziaRecusada = false;
};

namespace Relatorios {
// Every report window's record, for the frame's routes and the check of
// each record against the database.
QList<const RegistroRelatorio *> registros();
// What in a record disagrees with the database: each statement it may show
// (its query class's, its filters') prepared and its result's columns
// compared with the record's column view, both ways; and the statement it
// opens on read without a sort of the whole source. Empty when they agree;
// each line names the record.
QStringList conferir(const RegistroRelatorio &registro);
} // namespace Relatorios
