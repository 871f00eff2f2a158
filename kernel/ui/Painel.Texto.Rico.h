#pragma once
// The rich-text editing area the document windows and the student's contract
// page place: the editor and its toolbar (open a file, font, colour,
// alignment, bold/italic/underline, undo/redo, find and replace, the tags
// list), printing within page-setup margins and saving as RTF.
#include <QRect>
#include <QWidget>
#include <functional>

class QTextEdit;
class QToolBar;
class QAction;
class QPrinter;

namespace TextoRico {

// Page-setup margins in hundredths of a millimetre.
struct Margens
{
    int esquerda = 2500, topo = 2500, direita = 2500, base = 2500;
};

// The printed text's rectangle in printer pixels: each margin in inches
// (/2540) times the resolution on its axis, rounded half to even, less the
// printer's unprintable strip; right and bottom measured from the page's
// width and height.
QRect retanguloPagina(
    const Margens &m, int dpiX, int dpiY, int deslocX, int deslocY, int larguraPagina, int alturaPagina);

// The page setup and print dialogs, replaceable in tests.
class Impressao
{
public:
    virtual ~Impressao() = default;
    // The page setup; false when cancelled. Margins in, margins chosen out.
    virtual bool configurarPagina(QPrinter &impressora, Margens &margens) = 0;
    // The print dialog; false when cancelled.
    virtual bool confirmarImpressao(QPrinter &impressora, QWidget *pai) = 0;

    static Impressao &instancia();
    static void instalar(Impressao *impressao); // nullptr: the real dialogs
};

// Every paragraph of the editor with the indents an opened file gets
// (first line 10, left 25, right 25 points), the caret at the start.
void recuarTudo(QTextEdit *editor);

// Finds a text ignoring case, from the given position; false when absent or
// when the text is empty. The occurrence found is selected.
bool localizar(QTextEdit *editor, const QString &texto, int aPartirDe = 0);

// Replaces every occurrence present before the call, ignoring case, each
// once, keeping its character format; the caret goes to the start. An empty
// search does nothing. Returns how many were replaced.
int substituirTudo(QTextEdit *editor, const QString &busca, const QString &troca);

// The bold, italic or underline toggle: removed from the whole selection
// when its format has it, added otherwise.
enum class Estilo { Negrito, Italico, Sublinhado };
void alternar(QTextEdit *editor, Estilo estilo);

// Loads a file (RTF or plain text) into the editor, replacing it; errors
// reading it throw.
void carregarArquivo(QTextEdit *editor, const QString &caminho);
// Writes the editor as RTF; errors writing throw.
void salvarArquivo(QTextEdit *editor, const QString &caminho);

// Page setup (25 mm, A4), portrait, the rectangle, then the print dialog:
// the text printed within the rectangle as "Printing with margins". With
// semDialogo the text goes at once to the printer chosen in the page setup
// (a PDF file name there gives a PDF). False when a dialog was cancelled.
bool imprimirComMargens(QTextEdit *editor, bool semDialogo = false, const QString &arquivoPdf = QString());
// The same without the print dialog, as a PDF file: the page setup, then the
// file's name (empty: cancelled), the PDF written within the rectangle under
// the job title given. False when either was cancelled.
bool exportarPdf(QTextEdit *editor, const std::function<QString()> &escolherArquivo,
    const QString &titulo = QStringLiteral("Printing with margins"));

} // namespace TextoRico

class TPainelTextoRico : public QWidget
{
    Q_OBJECT

public:
    explicit TPainelTextoRico(QWidget *parent = nullptr);

    QTextEdit *editor() const { return m_editor; }
    QToolBar *barra() const { return m_barra; }

    // "Abrir": the open dialog, the file, the indents. False when cancelled.
    bool abrir();
    // Printing with margins (see TextoRico::imprimirComMargens).
    void ajustarMargensImpressao();
    // The save dialog, then the content as RTF. False when cancelled.
    bool salvar();
    // Our find-and-replace dialog with the selection as the text to find.
    void localizarSubstituir();

    // What "Tags documento" opens; the panel knows no window of a subsystem.
    void aoPedirTags(std::function<void()> abrirTags) { m_abrirTags = std::move(abrirTags); }

private:
    void escolherFonte();
    void escolherCor();
    void alinhar(Qt::Alignment a);

    QTextEdit *m_editor;
    QToolBar *m_barra;
    std::function<void()> m_abrirTags;
};
