/*
 * Edits the contract model as rich text, with toolbars of its own around the editor borrowed from
 * TPainelTextoRico. The constructor ties each action to the editor, to a TextoRico helper or to
 * one of the private methods. FormShow loads the stored model into RxRichEdit1, and the document
 * there is the working copy for opening files, formatting, searching, printing and exporting. The
 * stored model is written only by salvarNaBase; the other save and export actions go to files.
 */
#include "Form.Editor.Contrato.h"
#include "Dialogs.h"
#include "Form.Tags.Contrato.h"
#include "Interface.Armazenar.Contrato.h"
#include "Painel.Texto.Rico.h"
#include "Servicos.h"
#include "Sinais.h"
#include <QColorDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

// Shared by the open and save dialogs. Qt separates the choices with two semicolons.
const QString TFormEditorContrato::kFiltro =
    QStringLiteral("Formato Rich Text (*.rtf);;Arquivo de texto (*.txt);;PDF (*.PDF)");

namespace {

// A toolbar button with its caption, or an image-only button whose caption
// is its tool tip (and the name a screen reader says).
QAction *botao(QToolBar *barra, const char *nome, const QString &texto, const QString &dica = QString())
{
    // The toolbar owns the action it returns. The object name gives the action a stable handle
    // that does not depend on its caption.
    QAction *a = barra->addAction(texto);
    a->setObjectName(QLatin1String(nome));
    a->setToolTip(dica.isEmpty() ? texto : dica);
    return a;
}

// The alignment buttons' pictures: four lines of text set as the button
// sets a paragraph.
QIcon alinhamento(Qt::Alignment a)
{
    // A 16 by 16 picture with lines at heights 2, 6, 10 and 14, alternately 14 and 9 pixels wide.
    // Justified text makes them all 14.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setPen(QPen(Qt::black, 2));
    const int larguras[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int w = a == Qt::AlignJustify ? 14 : larguras[i];
        // Where a line starts sets the alignment. The 9 pixel line starts at 1 on the left, at (16
        // - 9) / 2 = 3 in the centre and at 15 - 9 = 6 on the right, where it ends at 14 just as
        // the long line does.
        const int x = a == Qt::AlignRight ? 15 - w : a == Qt::AlignHCenter ? (16 - w) / 2 : 1;
        pintor.drawLine(x, 2 + 4 * i, x + w - 1, 2 + 4 * i);
    }
    return QIcon(p);
}

} // namespace

TFormEditorContrato::TFormEditorContrato(QWidget *parent)
    : TFormModeloBase(parent), FEntityModeloContrato(Servicos::criar<iArmazenarContrato>())
{
    setObjectName(QStringLiteral("FormEditorContrato"));
    setWindowTitle(QStringLiteral("Editor de textos simples"));
    resize(976, 738);
    Panel1->show();
    // This window's commands are in its toolbars, so the footer panel of the base class is not
    // needed.
    Panel2->hide();

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar1 = new QToolBar(corpo());
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    actAbrir = botao(ToolBar1, "actAbrir", QStringLiteral("Abir"));
    actNovo = botao(ToolBar1, "actNovo", QStringLiteral("Novo"));
    actSalvarBase = botao(ToolBar1, "actSalvarBase", QStringLiteral("Salvar na base de dados"));
    actCor = botao(ToolBar1, "actCor", QStringLiteral("Cor"));
    actFonte = botao(ToolBar1, "actFonte", QStringLiteral("Fonte"));
    ToolBar1->addSeparator();
    actEsquerda = botao(ToolBar1, "actEsquerda", QStringLiteral("Esquerda"), QStringLiteral("Alinhar à esquerda"));
    actCentro = botao(ToolBar1, "actCentro", QStringLiteral("Centro"), QStringLiteral("Centralizar"));
    actDireita = botao(ToolBar1, "actDireita", QStringLiteral("Direita"), QStringLiteral("Alinhar à direita"));
    actJustificar = botao(ToolBar1, "actJustificar", QStringLiteral("Justificado"), QStringLiteral("Justificar"));
    // The captions set above remain on these actions as their text; the picture is added to them.
    actEsquerda->setIcon(alinhamento(Qt::AlignLeft));
    actCentro->setIcon(alinhamento(Qt::AlignHCenter));
    actDireita->setIcon(alinhamento(Qt::AlignRight));
    actJustificar->setIcon(alinhamento(Qt::AlignJustify));
    ToolBar1->addSeparator();
    actNegrito = botao(ToolBar1, "actNegrito", QStringLiteral("N"), QStringLiteral("Negrito"));
    actItalico = botao(ToolBar1, "actItalico", QStringLiteral("I"), QStringLiteral("Itálico"));
    actSublinhado = botao(ToolBar1, "actSublinhado", QStringLiteral("S"), QStringLiteral("Sublinhado"));
    {
        // One font object serves the three buttons, so each style is switched off before the next
        // is switched on. Otherwise the italic button would be bold too, and the underlined one
        // would carry all three styles.
        QFont f = font();
        f.setBold(true);
        actNegrito->setFont(f);
        f.setBold(false);
        f.setItalic(true);
        actItalico->setFont(f);
        f.setItalic(false);
        f.setUnderline(true);
        actSublinhado->setFont(f);
    }
    ToolBar1->addSeparator();
    actSalvarComo = botao(ToolBar1, "actSalvarComo", QStringLiteral("Salvar Como"));
    actDesfazer = botao(ToolBar1, "actDesfazer", QStringLiteral("↶"), QStringLiteral("Desfazer"));
    actRefazer = botao(ToolBar1, "actRefazer", QStringLiteral("↷"), QStringLiteral("Refazer"));
    // An empty widget that takes all the spare width and so pushes the tag list button to the far
    // end of the toolbar.
    auto *espaco = new QWidget(ToolBar1);
    espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar1->addWidget(espaco);
    actTags = botao(ToolBar1, "actTags", QStringLiteral("Lista de tags do contrato"));

    ToolBar2 = new QToolBar(corpo());
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    edtLocalizar = new QLineEdit(ToolBar2);
    // The object names of the two text boxes differ from their member names, so a search by object
    // name must use "edtPesquisa" and "edtTroca".
    edtLocalizar->setObjectName(QStringLiteral("edtPesquisa"));
    edtLocalizar->setAccessibleName(QStringLiteral("Texto a localizar"));
    edtLocalizar->setFixedWidth(220);
    ToolBar2->addWidget(edtLocalizar);
    actLocalizar = botao(ToolBar2, "actLocalizar", QStringLiteral("Localizar"));
    actSubstituir = botao(ToolBar2, "actSubstituir", QStringLiteral("Substituir"));
    edtSubstituir = new QLineEdit(ToolBar2);
    edtSubstituir->setObjectName(QStringLiteral("edtTroca"));
    edtSubstituir->setAccessibleName(QStringLiteral("Substituir por"));
    edtSubstituir->setFixedWidth(220);
    ToolBar2->addWidget(edtSubstituir);
    actSubstituirTudo = botao(ToolBar2, "actSubstituirTudo", QStringLiteral("Substituir Tudo"));
    ToolBar2->addSeparator();
    actImprimir = botao(ToolBar2, "actImprimir", QStringLiteral("Imprimir"));
    actExportarPdf = botao(ToolBar2, "actExportarPdf", QStringLiteral("Exp. PDF"));

    // The panel brings the editor and our find-and-replace dialog; this
    // window has toolbars of its own.
    m_painel = new TPainelTextoRico(corpo());
    // Only the panel's own toolbar is hidden; its find-and-replace dialog is still used by
    // "Substituir".
    m_painel->barra()->hide();
    // The editor belongs to the panel and is only borrowed here. It has to be fetched before the
    // connections below, since they act on it.
    RxRichEdit1 = m_painel->editor();
    RxRichEdit1->setAccessibleName(QStringLiteral("Contrato"));
    // Applies to text that carries no font of its own; FormShow sets the size for typing
    // separately.
    RxRichEdit1->document()->setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));
    // Replaces the editor's standard menu: a right click now only raises the signal that opens
    // PopupMenu1.
    RxRichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);

    layout->addWidget(ToolBar1);
    layout->addWidget(ToolBar2);
    layout->addWidget(m_painel, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *copiar = PopupMenu1->addAction(QStringLiteral("Copiar"));
    QAction *colar = PopupMenu1->addAction(QStringLiteral("Colar"));
    QAction *recortar = PopupMenu1->addAction(QStringLiteral("Recortar"));
    QAction *corPagina = PopupMenu1->addAction(QStringLiteral("Cor da página"));
    QAction *corFonte = PopupMenu1->addAction(QStringLiteral("Cor da fonte"));
    // For a scrolling widget such as QTextEdit the point is relative to the viewport, so it is
    // mapped from there to the screen. Mapping it from the editor itself would shift the menu by
    // the frame.
    conectar(RxRichEdit1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->popup(RxRichEdit1->viewport()->mapToGlobal(p)); });
    conectar(copiar, &QAction::triggered, this, [this] { RxRichEdit1->copy(); });
    conectar(colar, &QAction::triggered, this, [this] { RxRichEdit1->paste(); });
    conectar(recortar, &QAction::triggered, this, [this] { RxRichEdit1->cut(); });
    conectar(corPagina, &QAction::triggered, this, [this] { corDaPagina(); });
    conectar(corFonte, &QAction::triggered, this, [this] { corDaFonte(); });

    conectar(actAbrir, &QAction::triggered, this, [this] { abrir(); });
    conectar(actNovo, &QAction::triggered, this, [this] { novo(); });
    conectar(actSalvarBase, &QAction::triggered, this, [this] { salvarNaBase(); });
    // The same method serves this button and the "Cor da fonte" entry of the context menu.
    conectar(actCor, &QAction::triggered, this, [this] { corDaFonte(); });
    conectar(actFonte, &QAction::triggered, this, [this] { fonte(); });
    // Alignment works on paragraphs: the one with the cursor, or every paragraph the selection
    // touches.
    conectar(actEsquerda, &QAction::triggered, this, [this] { RxRichEdit1->setAlignment(Qt::AlignLeft); });
    conectar(actCentro, &QAction::triggered, this, [this] { RxRichEdit1->setAlignment(Qt::AlignHCenter); });
    conectar(actDireita, &QAction::triggered, this, [this] { RxRichEdit1->setAlignment(Qt::AlignRight); });
    conectar(actJustificar, &QAction::triggered, this, [this] { RxRichEdit1->setAlignment(Qt::AlignJustify); });
    // The style buttons share one helper that switches a style on or off, and differ only in the
    // style they name.
    conectar(actNegrito, &QAction::triggered, this,
        [this] { TextoRico::alternar(RxRichEdit1, TextoRico::Estilo::Negrito); });
    conectar(actItalico, &QAction::triggered, this,
        [this] { TextoRico::alternar(RxRichEdit1, TextoRico::Estilo::Italico); });
    conectar(actSublinhado, &QAction::triggered, this,
        [this] { TextoRico::alternar(RxRichEdit1, TextoRico::Estilo::Sublinhado); });
    conectar(actSalvarComo, &QAction::triggered, this, [this] { salvarComo(); });
    conectar(actDesfazer, &QAction::triggered, this, [this] { RxRichEdit1->undo(); });
    conectar(actRefazer, &QAction::triggered, this, [this] { RxRichEdit1->redo(); });
    conectar(actTags, &QAction::triggered, this, [this] { abrirTags(); });
    conectar(actLocalizar, &QAction::triggered, this, [this] { localizar(); });
    // Enter in the search box does the same as the "Localizar" button.
    conectar(edtLocalizar, &QLineEdit::returnPressed, this, [this] { localizar(); });
    // The two replace commands take different routes: this one opens the panel's dialog, while
    // "Substituir Tudo" works straight from the two boxes on the toolbar.
    conectar(actSubstituir, &QAction::triggered, this, [this] { m_painel->localizarSubstituir(); });
    conectar(actSubstituirTudo, &QAction::triggered, this,
        [this] { TextoRico::substituirTudo(RxRichEdit1, edtLocalizar->text(), edtSubstituir->text()); });
    conectar(actImprimir, &QAction::triggered, this, [this] { TextoRico::imprimirComMargens(RxRichEdit1); });
    conectar(actExportarPdf, &QAction::triggered, this, [this] { exportarPdf(); });
}

TFormEditorContrato::~TFormEditorContrato() = default;

void TFormEditorContrato::FormShow()
{
    TFormModeloBase::FormShow();
    // Set after the base class has run, so that this heading stands in the caption and not the
    // window title.
    lblCaption->setText(QStringLiteral("Editor de Contratos"));
    RxRichEdit1->setFontPointSize(12);
    // The model must be in the editor before recuarTudo, which works on the text it finds there;
    // abrir keeps the same order after loading a file.
    FEntityModeloContrato->retornarModeloContrato(RxRichEdit1);
    TextoRico::recuarTudo(RxRichEdit1);
    RxRichEdit1->setFocus();
}

void TFormEditorContrato::abrir()
{
    // An empty path means the dialog was cancelled, and the text in the editor is kept.
    const QString caminho = Dialogs::instance().openFileName(QStringLiteral("Abrir"), kFiltro);
    if (caminho.isEmpty())
        return;
    TextoRico::carregarArquivo(RxRichEdit1, caminho);
    TextoRico::recuarTudo(RxRichEdit1);
}

// Empties the editor without a question, and QTextEdit drops the undo history with it. The stored
// model stays as it is until salvarNaBase is called.
void TFormEditorContrato::novo() { RxRichEdit1->clear(); }

// getModeloContrato takes the editor and returns the object on which gravar is called; the name
// reads like a getter, but this is the saving path.
void TFormEditorContrato::salvarNaBase() { FEntityModeloContrato->getModeloContrato(RxRichEdit1).gravar(); }

void TFormEditorContrato::salvarComo()
{
    // Not constant, because the extension may be added below: "contrato" becomes "contrato.rtf",
    // while "contrato.v2" already has a suffix and is kept.
    QString caminho = Dialogs::instance().saveFileName(QStringLiteral("Salvar Como"), kFiltro, QString());
    if (caminho.isEmpty())
        return;
    // rich text whichever filter was chosen; a name without an extension
    // takes ".rtf"
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".rtf");
    TextoRico::salvarArquivo(RxRichEdit1, caminho);
}

void TFormEditorContrato::corDaFonte()
{
    // The dialog opens on the colour at the cursor. Cancelling it gives an invalid colour, and
    // nothing is changed.
    const QColor cor = QColorDialog::getColor(RxRichEdit1->textColor(), this, QStringLiteral("Cor"));
    if (!cor.isValid())
        return;
    // The format carries the colour alone, so merging it leaves the font, size and styles as they
    // are. It applies to the selection, or to what is typed next when there is none.
    QTextCharFormat f;
    f.setForeground(cor);
    RxRichEdit1->mergeCurrentCharFormat(f);
}

void TFormEditorContrato::corDaPagina()
{
    const QColor cor =
        QColorDialog::getColor(RxRichEdit1->palette().color(QPalette::Base), this, QStringLiteral("Cor da página"));
    if (!cor.isValid())
        return;
    // Changes the background of the editor widget through its palette; the character and paragraph
    // formats of the text are not touched.
    QPalette p = RxRichEdit1->palette();
    p.setColor(QPalette::Base, cor);
    RxRichEdit1->setPalette(p);
}

void TFormEditorContrato::fonte()
{
    // A copy of the editor's cursor: the word selected further down is used for the change but
    // does not appear selected on screen.
    QTextCursor c = RxRichEdit1->textCursor();
    QFont inicial = c.charFormat().font();
    // Text with no family of its own would open the dialog on no particular font, so it starts
    // from the editor's default family.
    if (inicial.family().isEmpty())
        inicial.setFamily(QStringLiteral("Tahoma"));
    bool ok = false;
    const QFont escolhida = QFontDialog::getFont(&ok, inicial, this, QStringLiteral("Fonte"));
    if (!ok)
        return;
    // Without a selection the font goes to the whole word at the cursor, unlike the colour, which
    // would then apply to the next typing.
    if (!c.hasSelection())
        c.select(QTextCursor::WordUnderCursor);
    // Only font properties are in this format, so colours already given to the text survive the
    // merge.
    QTextCharFormat f;
    f.setFont(escolhida);
    c.mergeCharFormat(f);
    RxRichEdit1->setFocus();
}

// The focus moves to the text only when something is found; otherwise it stays where it was and
// the search word can be corrected at once.
void TFormEditorContrato::localizar()
{
    // always the first occurrence: each search starts at the beginning
    if (TextoRico::localizar(RxRichEdit1, edtLocalizar->text(), 0))
        RxRichEdit1->setFocus();
}

void TFormEditorContrato::exportarPdf()
{
    // The helper receives a function that asks for the path, so the choice of when to ask is left
    // to it.
    TextoRico::exportarPdf(RxRichEdit1, [] {
        QString caminho =
            Dialogs::instance().saveFileName(QStringLiteral("Exp. PDF"), QStringLiteral("PDF (*.pdf)"), QString());
        // The empty path of a cancelled dialog must be returned empty: adding the extension to it
        // would turn the cancel into a file called ".pdf".
        if (!caminho.isEmpty() && QFileInfo(caminho).suffix().isEmpty())
            caminho += QStringLiteral(".pdf");
        return caminho;
    });
}

void TFormEditorContrato::abrirTags()
{
    // a read-only list: opened without a right, as the other editors do
    TFormTagsDoContrato tags(this);
    // Runs as a modal window, so the editor waits until it is closed, and the local object is
    // destroyed on return.
    tags.exec();
}
