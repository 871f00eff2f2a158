/*
 * Edits, searches, loads, saves and prints the text of a QTextEdit. The TextoRico functions work
 * on whichever editor they are given and share just the installed Impressao; TPainelTextoRico puts
 * a toolbar and dialogs over them. A file goes through Rtf::ler into the document and is then
 * indented, and saving goes back out through Rtf::escrever. Printing and PDF export meet in one
 * helper, which asks for the page setup, turns the margins into a rectangle and prints a scaled
 * copy. A cancelled file, page setup or print dialog gives false, while a file that can't be
 * opened or written throws.
 */
#include "Painel.Texto.Rico.h"
#include "Controles.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Sinais.h"
#include "Texto.Rtf.h"
#include <QColorDialog>
#include <QDialog>
#include <QFile>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QToolBar>
#include <QVBoxLayout>
#include <cfenv>
#include <cmath>
#include <memory>

namespace {

const QString kFiltroRtf = QStringLiteral("Rich Text File (*.rtf)");

// Rounds to the nearest whole pixel, halves to the even neighbour.
int arredondar(double v)
{
    // nearbyint obeys the current rounding mode, so the mode is set for this one call and the
    // earlier one put back. 2.5 gives 2, 3.5 gives 4 and 590.55 gives 591.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(modo);
    return int(r);
}

class ImpressaoReal : public TextoRico::Impressao
{
public:
    bool configurarPagina(QPrinter &impressora, TextoRico::Margens &m) override
    {
        // The margins are held in hundredths of a millimetre and the layout takes millimetres, so
        // 2500 goes in as 25.0. This is what the dialog starts from.
        impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(m.esquerda / 100.0, m.topo / 100.0, m.direita / 100.0, m.base / 100.0), QPageLayout::Millimeter,
            QMarginsF()));
        QPageSetupDialog dlg(&impressora);
        if (dlg.exec() != QDialog::Accepted)
            return false;
        // Asked for in millimetres whatever unit the dialog worked in. Rounding rather than
        // cutting keeps a floating-point error from losing a hundredth. m is written after
        // acceptance only, so a cancel leaves the caller's margins as they were.
        const QMarginsF mm = impressora.pageLayout().margins(QPageLayout::Millimeter);
        m = {int(std::lround(mm.left() * 100)), int(std::lround(mm.top() * 100)), int(std::lround(mm.right() * 100)),
            int(std::lround(mm.bottom() * 100))};
        return true;
    }
    bool confirmarImpressao(QPrinter &impressora, QWidget *pai) override
    {
        QPrintDialog dlg(&impressora, pai);
        return dlg.exec() == QDialog::Accepted;
    }
};

// Borrowed, not owned: whoever installs an object keeps it alive until another, or nullptr, takes
// its place.
TextoRico::Impressao *g_impressao = nullptr;

// Our find-and-replace dialog: ignores case, goes on after each replacement.
class DialogoSubstituir : public QDialog
{
public:
    DialogoSubstituir(QTextEdit *editor, QWidget *pai) : QDialog(pai), m_editor(editor)
    {
        setObjectName(QStringLiteral("dlgLocalizarSubstituir"));
        setWindowTitle(QStringLiteral("Localizar e substituir"));
        auto *grade = new QGridLayout(this);
        m_busca = new QLineEdit(this);
        m_busca->setObjectName(QStringLiteral("edtLocalizar"));
        m_troca = new QLineEdit(this);
        m_troca->setObjectName(QStringLiteral("edtSubstituir"));
        auto *lblBusca = new QLabel(QStringLiteral("Localizar:"), this);
        lblBusca->setBuddy(m_busca);
        auto *lblTroca = new QLabel(QStringLiteral("Substituir por:"), this);
        lblTroca->setBuddy(m_troca);
        auto botao = [this](const QString &nome, const QString &texto) {
            auto *b = new QPushButton(texto, this);
            b->setObjectName(nome);
            // Otherwise Enter in one of the text fields would press a button, since a dialog's
            // push buttons are auto-default.
            b->setAutoDefault(false);
            return b;
        };
        QPushButton *proxima = botao(QStringLiteral("btnLocalizarProxima"), QStringLiteral("Localizar próxima"));
        QPushButton *substituir = botao(QStringLiteral("btnSubstituir"), QStringLiteral("Substituir"));
        QPushButton *tudo = botao(QStringLiteral("btnSubstituirTudo"), QStringLiteral("Substituir tudo"));
        QPushButton *fechar = botao(QStringLiteral("btnFechar"), QStringLiteral("Fechar"));
        grade->addWidget(lblBusca, 0, 0);
        grade->addWidget(m_busca, 0, 1);
        grade->addWidget(proxima, 0, 2);
        grade->addWidget(lblTroca, 1, 0);
        grade->addWidget(m_troca, 1, 1);
        grade->addWidget(substituir, 1, 2);
        grade->addWidget(tudo, 2, 2);
        grade->addWidget(fechar, 3, 2);
        conectar(proxima, &QPushButton::clicked, this, [this] { proximo(); });
        conectar(substituir, &QPushButton::clicked, this, [this] { substituirAtual(); });
        conectar(tudo, &QPushButton::clicked, this,
            [this] { TextoRico::substituirTudo(m_editor, m_busca->text(), m_troca->text()); });
        conectar(fechar, &QPushButton::clicked, this, [this] { close(); });
    }

    // Run at each opening because the dialog is kept between uses: the old search gives way to the
    // current selection and the old replacement is emptied.
    void preparar(const QString &busca)
    {
        m_busca->setText(busca);
        m_troca->clear();
    }

private:
    bool selecaoConfere() const
    {
        // The whole selection must equal the search text, case aside: for "casa", a selected
        // "Casa" matches and "casas" does not. The test for an empty search is needed because an
        // empty selection would equal it.
        const QString sel = m_editor->textCursor().selectedText();
        return !m_busca->text().isEmpty() && sel.compare(m_busca->text(), Qt::CaseInsensitive) == 0;
    }

    void proximo()
    {
        if (m_busca->text().isEmpty())
            return;
        // Starting at the end of the selection moves past the occurrence already selected; from
        // its start the same one would be found again. The search runs to the end of the document
        // and does not wrap.
        const int de = m_editor->textCursor().selectionEnd();
        if (!TextoRico::localizar(m_editor, m_busca->text(), de))
            Msg::info(QStringLiteral("O texto \"%1\" não foi encontrado.").arg(m_busca->text()));
    }

    void substituirAtual()
    {
        if (m_busca->text().isEmpty())
            return;
        // With no occurrence selected yet, the first click only finds one; the next click replaces
        // it and moves on.
        if (selecaoConfere()) {
            // textCursor() gives a copy. insertText puts the new text in place of the selection,
            // and setting the cursor back leaves the editor's caret behind it, which is where
            // proximo() then starts.
            QTextCursor c = m_editor->textCursor();
            c.insertText(m_troca->text());
            m_editor->setTextCursor(c);
        }
        proximo();
    }

    QTextEdit *m_editor;
    QLineEdit *m_busca;
    QLineEdit *m_troca;
};

} // namespace

QRect TextoRico::retanguloPagina(
    const Margens &m, int dpiX, int dpiY, int deslocX, int deslocY, int larguraPagina, int alturaPagina)
{
    // Hundredths of a millimetre over 2540 are inches. A margin of 2500 at 600 dpi is 590.55, so
    // 591 pixels; on a page 4960 pixels wide with no offset, the rectangle runs from 591 to 4960 -
    // 591 = 4369.
    const int esquerda = arredondar(m.esquerda / 2540.0 * dpiX) - deslocX;
    const int topo = arredondar(m.topo / 2540.0 * dpiY) - deslocY;
    const int direita = larguraPagina - arredondar(m.direita / 2540.0 * dpiX) - deslocX;
    const int base = alturaPagina - arredondar(m.base / 2540.0 * dpiY) - deslocY;
    // Built from two corners, so right() and bottom() return direita and base exactly. The print
    // helper relies on this when it subtracts them from the page size to get the margins back.
    return QRect(QPoint(esquerda, topo), QPoint(direita, base));
}

TextoRico::Impressao &TextoRico::Impressao::instancia()
{
    static ImpressaoReal real;
    return g_impressao ? *g_impressao : real;
}

void TextoRico::Impressao::instalar(Impressao *impressao) { g_impressao = impressao; }

void TextoRico::recuarTudo(QTextEdit *editor)
{
    // A cursor of its own selects the whole document. Merging changes these three settings and
    // keeps the rest of each paragraph's format, such as its alignment; the selection is dropped
    // before the cursor is given to the editor.
    QTextCursor c(editor->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setTextIndent(10);
    f.setLeftMargin(25);
    f.setRightMargin(25);
    c.mergeBlockFormat(f);
    c.setPosition(0);
    editor->setTextCursor(c);
}

bool TextoRico::localizar(QTextEdit *editor, const QString &texto, int aPartirDe)
{
    if (texto.isEmpty())
        return false;
    // Without find flags the search ignores case and runs forward. When nothing is found the
    // editor's caret and selection stay put.
    const QTextCursor achado = editor->document()->find(texto, aPartirDe);
    if (achado.isNull())
        return false;
    editor->setTextCursor(achado);
    return true;
}

int TextoRico::substituirTudo(QTextEdit *editor, const QString &busca, const QString &troca)
{
    if (busca.isEmpty())
        return 0;
    QTextDocument *doc = editor->document();
    // The edit block joins all the replacements into one undo step. Replacing "a" by "aa" in
    // "aba": the first makes "aaba" and the search resumes at 2, the second makes "aabaa" and it
    // resumes at 5, finds nothing and returns 2.
    QTextCursor edicao(doc);
    edicao.beginEditBlock();
    int n = 0;
    int de = 0;
    // each search starts after the last replacement, so the replacement's own
    // text is never found again
    for (QTextCursor achado = doc->find(busca, de); !achado.isNull(); achado = doc->find(busca, de)) {
        achado.insertText(troca);
        de = achado.position();
        ++n;
    }
    edicao.endEditBlock();
    QTextCursor inicio(doc);
    editor->setTextCursor(inicio);
    return n;
}

namespace {
bool tem(const QTextCharFormat &f, TextoRico::Estilo e)
{
    switch (e) {
    case TextoRico::Estilo::Negrito:
        return f.font().bold();
    case TextoRico::Estilo::Italico:
        return f.fontItalic();
    case TextoRico::Estilo::Sublinhado:
        return f.fontUnderline();
    }
    return false;
}

// The selection "has" a style only when every character of it has it.
bool selecaoTem(const QTextCursor &c, TextoRico::Estilo e)
{
    // With no selection the format at the caret decides.
    if (!c.hasSelection())
        return tem(c.charFormat(), e);
    const int de = c.selectionStart(), ate = c.selectionEnd();
    for (QTextBlock b = c.document()->findBlock(de); b.isValid() && b.position() < ate; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Only fragments overlapping the selection count. For a selection from 3 to 7, one
            // covering 0 to 3 ends where it begins and one starting at 7 begins where it ends, so
            // neither is tested.
            if (f.position() + f.length() > de && f.position() < ate && !tem(f.charFormat(), e))
                return false;
        }
    return true;
}
} // namespace

void TextoRico::alternar(QTextEdit *editor, Estilo estilo)
{
    // The word is selected on a copy of the cursor, so the user sees no selection appear.
    QTextCursor c = editor->textCursor();
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    // Decided once for the whole range: a half-bold selection becomes all bold, and a second call
    // makes it all normal.
    const bool liga = !selecaoTem(c, estilo);
    QTextCharFormat f;
    switch (estilo) {
    case Estilo::Negrito:
        f.setFontWeight(liga ? QFont::Bold : QFont::Normal);
        break;
    case Estilo::Italico:
        f.setFontItalic(liga);
        break;
    case Estilo::Sublinhado:
        f.setFontUnderline(liga);
        break;
    }
    // The first merge formats the selection or the word. The second goes through the editor, so
    // that text typed next at a bare caret takes the style too.
    c.mergeCharFormat(f);
    editor->mergeCurrentCharFormat(f);
}

void TextoRico::carregarArquivo(QTextEdit *editor, const QString &caminho)
{
    // A file that can't be opened throws before the document is touched.
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(
            QStringLiteral("ERRO! Não foi possível abrir o arquivo \"%1\": %2").arg(caminho, f.errorString()));
    const QByteArray dados = f.read(Rtf::kTamanhoMaximo);
    Rtf::ler(dados, *editor->document());
}

void TextoRico::salvarArquivo(QTextEdit *editor, const QString &caminho)
{
    // QSaveFile writes to a temporary file and replaces the target in commit(). If an earlier step
    // fails, commit() is not reached and an existing file keeps its content.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(Rtf::escrever(*editor->document())) < 0 || !f.commit())
        throw Exception(
            QStringLiteral("ERRO! Não foi possível gravar o arquivo \"%1\": %2").arg(caminho, f.errorString()));
}

namespace {
// The page setup, then (for a PDF) the file's name, then the print dialog
// unless semDialogo; the text printed within the margins' rectangle.
bool imprimir(QTextEdit *editor, bool semDialogo, bool pdf, const std::function<QString()> &arquivoPdf,
    const QString &titulo = QStringLiteral("Printing with margins"))
{
    using namespace TextoRico;
    QPrinter impressora(QPrinter::HighResolution);
    if (pdf)
        impressora.setOutputFormat(QPrinter::PdfFormat);
    // Starts at 25 mm on each side; the page setup may change it, and the rectangle below is
    // worked out from the result.
    Margens m;
    if (!Impressao::instancia().configurarPagina(impressora, m))
        return false;
    if (pdf) {
        // The name is asked for after the page setup, so cancelling the setup never brings up a
        // file choice.
        const QString arquivo = arquivoPdf();
        if (arquivo.isEmpty())
            return false;
        impressora.setOutputFileName(arquivo);
    }
    impressora.setPageOrientation(QPageLayout::Portrait);
    // In full-page mode the origin is the corner of the paper, which is why the rectangle is taken
    // with offsets of 0 and measured against the full page.
    impressora.setFullPage(true);
    const QRect pagina = impressora.pageLayout().fullRectPixels(impressora.resolution());
    const QRect r =
        retanguloPagina(m, impressora.logicalDpiX(), impressora.logicalDpiY(), 0, 0, pagina.width(), pagina.height());
    if (!semDialogo && !Impressao::instancia().confirmarImpressao(impressora, editor->window()))
        return false;
    // The margins that follow are converted to points, 72 to the inch: 591 pixels at 600 dpi
    // become 70.92.
    impressora.setDocName(titulo);
    // the rectangle becomes the page's margins, in device pixels
    impressora.setPageMargins(
        QMarginsF(r.left() * 72.0 / impressora.resolution(), r.top() * 72.0 / impressora.resolution(),
            (pagina.width() - r.right()) * 72.0 / impressora.resolution(),
            (pagina.height() - r.bottom()) * 72.0 / impressora.resolution()),
        QPageLayout::Point);
    // Back in normal mode pageRect leaves the margins out, and the copy's page size below is taken
    // from it.
    impressora.setFullPage(false);
    // Laid out as the screen shows it, on a page as wide as the rectangle
    // at the screen's resolution, and scaled onto the printer: indents and
    // pictures are measured in screen pixels, which the printer's own
    // resolution would shrink to a fraction of a millimetre. No margin of
    // the document's own.
    std::unique_ptr<QTextDocument> copia(editor->document()->clone());
    // The clone takes the page size and margin, so the document in the editor is not laid out
    // anew.
    copia->setDocumentMargin(0);
    // A 600 dpi printer and a 96 dpi screen give 6.25, so a printable width of 3778 pixels becomes
    // a page about 604 wide. Having a page size also matters to print(): a document without one
    // would be paginated by Qt with its own margins and page numbers.
    const qreal escala = qreal(impressora.logicalDpiX()) / editor->logicalDpiX();
    copia->setPageSize(QSizeF(impressora.pageRect(QPrinter::DevicePixel).size()) / escala);
    copia->print(&impressora);
    return true;
}
} // namespace

bool TextoRico::imprimirComMargens(QTextEdit *editor, bool semDialogo, const QString &arquivoPdf)
{
    // A file name given in advance selects PDF output and is handed over as the answer to the file
    // question; an empty one means the printer.
    return imprimir(editor, semDialogo, !arquivoPdf.isEmpty(), [arquivoPdf] { return arquivoPdf; });
}

bool TextoRico::exportarPdf(QTextEdit *editor, const std::function<QString()> &escolherArquivo, const QString &titulo)
{
    // The print dialog is skipped because the output goes to a file; the page setup still appears.
    return imprimir(editor, true, true, escolherArquivo, titulo);
}

TPainelTextoRico::TPainelTextoRico(QWidget *parent)
    : QWidget(parent), m_editor(new QTextEdit(this)), m_barra(new QToolBar(this))
{
    setObjectName(QStringLiteral("PainelTextoRico"));
    m_editor->setObjectName(QStringLiteral("RichEditDocumento"));
    m_editor->setAcceptRichText(true);
    m_editor->setTabChangesFocus(false);
    m_barra->setObjectName(QStringLiteral("tbEditor"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_barra);
    layout->addWidget(m_editor, 1);

    // Makes one toolbar action and connects it with the panel as the receiver. The dica serves as
    // both text and tooltip.
    auto acao = [this](const QString &nome, const QString &dica, auto fn, bool comTexto = false) {
        QAction *a = m_barra->addAction(dica);
        a->setObjectName(nome);
        a->setToolTip(dica);
        if (!comTexto)
            a->setIconText(dica);
        conectar(a, &QAction::triggered, this, fn);
        return a;
    };
    acao(
        QStringLiteral("actAbrir"), QStringLiteral("Abrir"), [this] { abrir(); }, true);
    acao(QStringLiteral("actFonte"), QStringLiteral("Fonte"), [this] { escolherFonte(); });
    acao(QStringLiteral("actCor"), QStringLiteral("Cor"), [this] { escolherCor(); });
    acao(QStringLiteral("actEsquerda"), QStringLiteral("Alinhar à esquerda"), [this] { alinhar(Qt::AlignLeft); });
    acao(QStringLiteral("actCentro"), QStringLiteral("Centralizar"), [this] { alinhar(Qt::AlignHCenter); });
    acao(QStringLiteral("actDireita"), QStringLiteral("Alinhar à direita"), [this] { alinhar(Qt::AlignRight); });
    acao(QStringLiteral("actJustificar"), QStringLiteral("Justificar"), [this] { alinhar(Qt::AlignJustify); });
    acao(QStringLiteral("actNegrito"), QStringLiteral("Negrito"),
        [this] { TextoRico::alternar(m_editor, TextoRico::Estilo::Negrito); });
    acao(QStringLiteral("actItalico"), QStringLiteral("Itálico"),
        [this] { TextoRico::alternar(m_editor, TextoRico::Estilo::Italico); });
    acao(QStringLiteral("actSublinhado"), QStringLiteral("Sublinhado"),
        [this] { TextoRico::alternar(m_editor, TextoRico::Estilo::Sublinhado); });
    acao(QStringLiteral("actDesfazer"), QStringLiteral("Desfazer"), [this] { m_editor->undo(); });
    acao(QStringLiteral("actRefazer"), QStringLiteral("Refazer"), [this] { m_editor->redo(); });
    acao(QStringLiteral("actLocalizar"), QStringLiteral("Localizar e substituir"), [this] { localizarSubstituir(); });
    acao(
        QStringLiteral("actTags"), QStringLiteral("Tags documento"),
        [this] {
            // Tested at each click, so the function may be supplied after the panel is built;
            // until then the action does nothing.
            if (m_abrirTags)
                m_abrirTags();
        },
        true);
}

bool TPainelTextoRico::abrir()
{
    const QString caminho = Dialogs::instance().openFileName(QStringLiteral("Abrir"), kFiltroRtf);
    if (caminho.isEmpty())
        return false;
    // A failure here throws to the caller and skips the indents. The indents must follow the load,
    // which replaces the content they apply to.
    TextoRico::carregarArquivo(m_editor, caminho);
    TextoRico::recuarTudo(m_editor);
    return true;
}

void TPainelTextoRico::ajustarMargensImpressao() { TextoRico::imprimirComMargens(m_editor); }

bool TPainelTextoRico::salvar()
{
    const QString caminho = Dialogs::instance().saveFileName(QStringLiteral("Salvar"), kFiltroRtf, QString());
    if (caminho.isEmpty())
        return false;
    TextoRico::salvarArquivo(m_editor, caminho);
    return true;
}

void TPainelTextoRico::localizarSubstituir()
{
    // The dialog is a child of the panel, made at first use and shown again later. It is not
    // modal, so the text can still be edited while it is open.
    auto *dlg = findChild<DialogoSubstituir *>(QString(), Qt::FindDirectChildrenOnly);
    if (!dlg)
        dlg = new DialogoSubstituir(m_editor, this);
    dlg->preparar(m_editor->textCursor().selectedText());
    dlg->show();
    dlg->raise();
}

void TPainelTextoRico::escolherFonte()
{
    // The dialog opens on the font at the caret. With nothing selected the choice goes to the word
    // there, and merging leaves settings outside the font, such as the colour, alone.
    QTextCursor c = m_editor->textCursor();
    bool ok = false;
    const QFont fonte = QFontDialog::getFont(&ok, c.charFormat().font(), this, QStringLiteral("Fonte"));
    if (!ok)
        return;
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    QTextCharFormat f;
    f.setFont(fonte);
    c.mergeCharFormat(f);
}

void TPainelTextoRico::escolherCor()
{
    // A cancelled dialog returns an invalid colour. Unlike the font, the colour is not widened to
    // the word at the caret: with no selection it applies to what is typed next.
    const QColor cor = QColorDialog::getColor(m_editor->textColor(), this, QStringLiteral("Cor"));
    if (!cor.isValid())
        return;
    QTextCharFormat f;
    f.setForeground(cor);
    m_editor->mergeCurrentCharFormat(f);
}

// Alignment belongs to paragraphs, so it changes the caret's paragraph or each one the selection
// touches, even in part.
void TPainelTextoRico::alinhar(Qt::Alignment a) { m_editor->setAlignment(a); }
