/*
 * Shows the reference list of contract tags in a rich-text editor that can be searched, copied,
 * printed and saved. The lines are built once from the table of contract values and shared by
 * later windows, while each window gets its own editable copy of the text. Searching starts from
 * the top at every request, and saving goes through a file dialogue to the same rich-text writer
 * as the contract page.
 */
#include "Form.Tags.Contrato.h"
#include "Botoes.Rodape.h"
#include "Dialogs.h"
#include "Form.Editor.Contrato.h"
#include "Painel.Texto.Rico.h"
#include "Sinais.h"
#include "Tags.Contrato.h"
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

const QStringList &TFormTagsDoContrato::linhas()
{
    // A function-local static, so the reference returned stays valid until the program ends.
    static const QStringList l = [] {
        const auto linha = [](const TagsContrato::Tag &t) {
            // The upper case covers only the tag, or the word processor's name when the tag is
            // empty; arrow and description keep their case.
            return (t.tag.isEmpty() ? t.processador : t.tag).toUpper() + t.seta + t.descricao;
        };
        // A value only the word processor writes is listed with the values
        // of the same row it writes right after it.
        const auto vizinhas = [](const TagsContrato::Tag &t) {
            QList<const TagsContrato::Tag *> achadas;
            for (const TagsContrato::Tag &ancora : TagsContrato::valores()) {
                // If seguidasNoProcessador holds A, B, C and t is A, then i is 0 and mid(1) gives
                // B and C; for C it gives nothing. Names without an entry or of another table are
                // dropped, and the first list that holds t ends the search.
                const qsizetype i = ancora.seguidasNoProcessador.indexOf(t.processador);
                if (i < 0)
                    continue;
                for (const QString &seguida : ancora.seguidasNoProcessador.mid(i + 1))
                    if (const TagsContrato::Tag *s = TagsContrato::doProcessador(seguida); s && s->tabela == t.tabela)
                        achadas << s;
                break;
            }
            return achadas;
        };
        QStringList linhas;
        for (const TagsContrato::Tag &t : TagsContrato::valores()) {
            // Tested before the group mark, so an entry without a description adds neither a line
            // nor a blank line.
            if (t.descricao.isEmpty())
                continue;
            if (t.grupo)
                linhas << QString();
            linhas << linha(t);
            if (t.tag.isEmpty())
                for (const TagsContrato::Tag *s : vizinhas(t))
                    linhas << linha(*s);
        }
        return linhas;
    }();
    return l;
}

TFormTagsDoContrato::TFormTagsDoContrato(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormTagsDoContrato"));
    setWindowTitle(QStringLiteral("Tags do contrato"));
    resize(842, 543);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    RichEdit1 = new QTextEdit(corpo());
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAccessibleName(QStringLiteral("Tags do contrato"));
    RichEdit1->setAcceptRichText(true);
    RichEdit1->setTabChangesFocus(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fonte(QStringLiteral("Segoe UI Semibold"), 12);
    fonte.setWeight(QFont::DemiBold);
    RichEdit1->document()->setDefaultFont(fonte);
    RichEdit1->setPlainText(linhas().join(QLatin1Char('\n')));
    // the paragraphs 25 apart, the caret at the start of the list
    QTextCursor c(RichEdit1->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat espaco;
    espaco.setLineHeight(25, QTextBlockFormat::FixedHeight);
    c.mergeBlockFormat(espaco);
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
    // Otherwise the first undo would take back the line spacing set above.
    RichEdit1->document()->clearUndoRedoStacks();
    layout->addWidget(RichEdit1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *copiar = PopupMenu1->addAction(QStringLiteral("Copiar"));
    // The requested point is in the viewport's coordinates, hence mapToGlobal() on the viewport
    // and not on the editor.
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    conectar(RichEdit1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(p)); });
    conectar(copiar, &QAction::triggered, this, [this] { RichEdit1->copy(); });

    const BotoesRodape botao(Panel2, layoutBotoes());
    btnImprimir = botao(QStringLiteral("Imprimir"), "btnImprimir");
    btnSalvar = botao(QStringLiteral("Salvar"), "btnSalvar");
    layoutBotoes()->addStretch();
    edtPesquisar = new QLineEdit(Panel2);
    edtPesquisar->setObjectName(QStringLiteral("edtPesquisar"));
    edtPesquisar->setPlaceholderText(QStringLiteral("<Digite a tag que deseja localizar>"));
    edtPesquisar->setMinimumWidth(300);
    layoutBotoes()->addWidget(edtPesquisar);
    btnPesquisar = botao(QStringLiteral("Localizar"), "btnPesquisar");

    conectar(btnImprimir, &QPushButton::clicked, this, [this] { TextoRico::imprimirComMargens(RichEdit1); });
    conectar(btnSalvar, &QPushButton::clicked, this, [this] { salvar(); });
    conectar(btnPesquisar, &QPushButton::clicked, this, [this] { pesquisar(); });
    conectar(edtPesquisar, &QLineEdit::returnPressed, this, [this] { pesquisar(); });
}

void TFormTagsDoContrato::pesquisar()
{
    // always from the start, so the first occurrence; none found: nothing
    // stays selected
    if (!TextoRico::localizar(RichEdit1, edtPesquisar->text(), 0)) {
        // textCursor() returns a copy, so the change counts only once it is set back.
        QTextCursor c = RichEdit1->textCursor();
        c.clearSelection();
        RichEdit1->setTextCursor(c);
        return;
    }
    RichEdit1->setFocus();
}

void TFormTagsDoContrato::salvar()
{
    QString caminho =
        Dialogs::instance().saveFileName(QStringLiteral("Salvar"), TFormEditorContrato::kFiltro, QString());
    // A cancelled dialogue must leave here: an empty path also has an empty suffix and would
    // become ".rtf" below.
    if (caminho.isEmpty())
        return;
    // rich text whichever filter was chosen; a name without an extension
    // takes ".rtf"
    if (QFileInfo(caminho).suffix().isEmpty())
        caminho += QStringLiteral(".rtf");
    // By now "tags" has become "tags.rtf", while "tags.txt" keeps its name.
    TextoRico::salvarArquivo(RichEdit1, caminho);
}
