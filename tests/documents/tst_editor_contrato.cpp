// The contract template's editor and the tags window, driven as a user
// would on a 1366x768 screen: the right read whoever opens the editor, a
// file opened, formatted, stored and found again, search and "Substituir
// Tudo", "Salvar Como", printing and the PDF within 25 mm margins; the tags
// list, its search, saving and printing.
#include "Aplicacao.h"
#include "DataSet.h"
#include "Errors.h"
#include "Form.Editor.Contrato.h"
#include "Form.Tags.Contrato.h"
#include "Interface.Armazenar.Contrato.h"
#include "Interfaces.Routes.h"
#include "Servicos.h"
#include "Painel.Texto.Rico.h"
#include "Rotas.Documentos.h"
#include "Sessao.h"
#include "Tags.Contrato.h"
#include "TestSupport.h"
#include "Texto.Rtf.h"
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

namespace {

// The page setup and print dialogs answered as scripted; the margins the
// page setup was opened with are kept.
class ImpressaoRoteirizada : public TextoRico::Impressao
{
public:
    // Installs this object as the one that answers page setup and print requests, and the
    // destructor below installs null in its place. A test must therefore keep it alive for as long
    // as it clicks print or export buttons.
    ImpressaoRoteirizada() { instalar(this); }
    ~ImpressaoRoteirizada() override { instalar(nullptr); }
    // The margins are copied before the answer is given, so they are recorded even when the page
    // setup is refused. The answer itself comes from aceitaPagina, which a test can change between
    // two clicks.
    bool configurarPagina(QPrinter &, TextoRico::Margens &m) override
    {
        passos << QStringLiteral("página");
        margens = m;
        return aceitaPagina;
    }
    bool confirmarImpressao(QPrinter &, QWidget *) override
    {
        passos << QStringLiteral("impressão");
        return false; // no printer here: the print dialog is cancelled
    }
    bool aceitaPagina = true;
    // The dialogs in the order they were asked. The list grows with every call, so a test clears
    // it before a click whose steps it wants to compare alone.
    QStringList passos;
    // Starts at zero so that a page setup that never ran cannot pass for one opened at 2500, which
    // is 25 mm in hundredths of a millimetre.
    TextoRico::Margens margens{0, 0, 0, 0};
};

// Shows and activates the window before any simulated input. QVERIFY leaves just this helper when
// it fails: the test is marked as failed, but the caller goes on to its next statement.
void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
}

// Clicks the button the toolbar made for the action instead of triggering the action. An action
// whose button is hidden, for example because it does not fit the width of the bar, fails here
// with its tooltip as the message.
void clicar(QToolBar *barra, QAction *acao)
{
    QWidget *w = barra->widgetForAction(acao);
    QVERIFY2(w && w->isVisible(), qPrintable(acao->toolTip()));
    QTest::mouseClick(w, Qt::LeftButton);
}

// Counts the stored templates straight from the table, so the result does not depend on what an
// editor window believes it has saved.
int linhas() { return SqlDataSet::scalar(QStringLiteral("select count(*) from MODELO_CONTRATO")).toInt(); }

// An employee with only the rights given.
void entrarCom(const QString &editor, const QString &tags)
{
    // Removes whatever rights employee 3 already has, so that the row inserted next is the sole
    // one for that employee.
    SqlDataSet::execute(QStringLiteral("delete from ACESSO_RECURSOS where ID_FUNCIONARIO = 3"));
    // The new row's ID comes from the stored procedure's result set. The two rights are bound as
    // parameters, and the columns not named here are left to the table's defaults.
    SqlDataSet::execute(QStringLiteral("insert into ACESSO_RECURSOS (ID, ID_FUNCIONARIO, NOME_FUNCIONARIO, "
                                       "EXTRA_EDITOR_CONTRATO, EXTRA_TAGS_CONTRATO) "
                                       "select ID, 3, 'ANA', :e, :t from SP_GEN_ACESSO_RECURSOS_ID"),
        {{QStringLiteral("e"), editor}, {QStringLiteral("t"), tags}});
    // The session starts after the rights are in the table, so it cannot begin with the old ones.
    Sessao::entrar(3, QStringLiteral("ANA"));
}

// Runs an action; each modal window that comes up is handed to `olhar`
// and closed. The windows seen, by object name.
QStringList abrirModal(const std::function<void()> &acao, const std::function<void(QWidget *)> &olhar = {})
{
    QStringList vistas;
    // A modal window blocks the caller in its own event loop, so the code after the action cannot
    // reach it. The timer still fires inside that loop and does the looking and closing from
    // there.
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        // Nothing is done while no modal window is up, or while the one on top has the name
        // recorded last. Without the second test a window still closing would be listed and
        // handled again at the next tick. Two windows of one name in a row count as one.
        if (!w || (!vistas.isEmpty() && vistas.last() == w->objectName()))
            return;
        vistas << w->objectName();
        if (olhar)
            olhar(w);
        // Closing the window ends its event loop, which lets the blocked action carry on and
        // return.
        w->close();
    });
    // Must start before the action: once a modal window is open, nothing after the call runs until
    // it closes.
    espera.start(10);
    // An action that gives up by throwing EAbort counts as finished, and the windows seen up to
    // then are still returned. Other exceptions pass through to the test.
    try {
        acao();
    } catch (const EAbort &) { }
    return vistas;
}

// The smallest left and top of the words a PDF prints, in points.
QPointF cantoDoTexto(const QString &pdf)
{
    QProcess p;
    // With -bbox the tool lists each word with its box, and the final dash sends that listing to
    // standard output, so no second file has to be written or removed.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression palavra(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
    // Starts far beyond any page. If the PDF has no words or the tool gives no output, the corner
    // stays at 1e9 and the caller's upper limit of 80 fails.
    QPointF canto(1e9, 1e9);
    // The smallest left and the smallest top are kept apart, so they may come from two different
    // words. Together they give the corner of the block of text, which is what the margins are
    // measured against.
    for (auto it = palavra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        canto.setX(std::min(canto.x(), m.captured(1).toDouble()));
        canto.setY(std::min(canto.y(), m.captured(2).toDouble()));
    }
    return canto;
}

// A small template with two paragraphs, the first centred. RTF font sizes are in half points, so
// fs28 is 14 pt and fs20 is 10 pt. The escape 'e1 is "á" in code page 1252. After cf0 the first
// space ends the control word and the second belongs to the text, which gives "o aluno e a
// escola".
const QByteArray kArquivo = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green0\\blue0;}"
                            "\\pard\\qc\\f0\\fs28 CONTRATO DE <NOME_ALUNO>\\par"
                            "\\pard\\ql\\fs20 Cl\\'e1usula primeira: \\cf1 o aluno\\cf0  e a escola.\\par}";

} // namespace

// Each test builds the window it needs, clicks its real buttons and then checks the widgets, the
// table, the files on disk or the recorded dialogs. ScriptedDialogs supplies file names and keeps
// the messages shown, ImpressaoRoteirizada stands in for the printing dialogs, and abrirModal
// deals with windows that block. Answers have to be queued before the click that asks for them.
class TestEditorContrato : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no stored
    // template or right is carried from one case to the next.
    void init() { TestDatabase::fresh(); }

    // Whoever opens the editor, the route reads its right; the tags
    // window has its own.
    void direitos_data()
    {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("tags");
        // The object name of the window expected to open; empty means the route must refuse.
        QTest::addColumn<QString>("janela");
        // In each row the two rights have opposite values. A route that read the other window's
        // right would open where it should refuse, or refuse where it should open.
        QTest::newRow("editor com o direito") << RotasDocumentos::editor_Contratos << "SIM"
                                              << "NAO"
                                              << "FormEditorContrato";
        QTest::newRow("editor sem o direito") << RotasDocumentos::editor_Contratos << "NAO"
                                              << "SIM"
                                              << "";
        QTest::newRow("tags com o direito") << RotasDocumentos::listaTagsContrato << "NAO"
                                            << "SIM"
                                            << "FormTagsDoContrato";
        QTest::newRow("tags sem o direito") << RotasDocumentos::listaTagsContrato << "SIM"
                                            << "NAO"
                                            << "";
    }
    void direitos()
    {
        QFETCH(QString, rota);
        QFETCH(QString, editor);
        QFETCH(QString, tags);
        QFETCH(QString, janela);
        entrarCom(editor, tags);
        ScriptedDialogs dialogs;
        auto rotas = Rotas::criar();
        // The route blocks while its window is open, so it runs inside abrirModal, which closes
        // the window and returns its name. A refusal leaves that list empty.
        const QStringList vistas = abrirModal([&] {
            if (rota == RotasDocumentos::editor_Contratos)
                rotas->editor_Contratos();
            else
                rotas->listaTagsContrato();
        });
        if (janela.isEmpty()) {
            QVERIFY(vistas.isEmpty());
            // Comparing the whole list also proves that the refusal is shown once and that no
            // other message comes with it.
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("ATENÇÃO! Você não possui acesso a este recurso!")});
        } else {
            QCOMPARE(vistas, QStringList{janela});
            QVERIFY(dialogs.shown.isEmpty());
        }
    }

    // The tags list opens from the editor without a right of its own.
    void tagsDoEditorSemDireito()
    {
        entrarCom(QStringLiteral("SIM"), QStringLiteral("NAO"));
        ScriptedDialogs dialogs;
        // The window is built directly and not through the route, so what is tested is the tags
        // button inside an editor that is already open.
        TFormEditorContrato j;
        mostrar(j);
        const QStringList vistas = abrirModal([&] { clicar(j.ToolBar1, j.actTags); });
        QCOMPARE(vistas, QStringList{QStringLiteral("FormTagsDoContrato")});
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A file opened, formatted and stored; a new editor finds it as stored,
    // and a second save keeps the one row.
    void abrirFormatarGuardar()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("modelo.rtf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kArquivo);
        f.close();
        ScriptedDialogs dialogs;
        // Held by pointer so that it can be destroyed halfway through the test, before the second
        // editor is built.
        auto j = std::make_unique<TFormEditorContrato>();
        mostrar(*j);
        QCOMPARE(j->lblCaption->text(), QStringLiteral("Editor de Contratos"));
        QCOMPARE(j->windowTitle(), QStringLiteral("Editor de textos simples"));
        QCOMPARE(j->RxRichEdit1->toPlainText(), QString()); // no row: an empty editor

        dialogs.files << QString(); // cancelled: nothing changes
        // The empty name queued above plays a cancelled dialog. It comes first so that the editor
        // is still empty when the real file is opened.
        clicar(j->ToolBar1, j->actAbrir);
        QCOMPARE(j->RxRichEdit1->toPlainText(), QString());
        dialogs.files << f.fileName();
        clicar(j->ToolBar1, j->actAbrir);
        QTextEdit *ed = j->RxRichEdit1;
        QCOMPARE(ed->toPlainText(), QStringLiteral("CONTRATO DE <NOME_ALUNO>\nCláusula primeira: o aluno e a escola."));
        QCOMPARE(ed->textCursor().position(), 0);
        // The file sets no indents, so 10 and 25 are values the opening itself gives to each
        // paragraph. The loop goes over all blocks because a cursor left on one paragraph would
        // format that one alone.
        for (QTextBlock b = ed->document()->begin(); b.isValid(); b = b.next()) {
            QCOMPARE(b.blockFormat().textIndent(), 10.0);
            QCOMPARE(b.blockFormat().leftMargin(), 25.0);
            QCOMPARE(b.blockFormat().rightMargin(), 25.0);
        }
        // The centring written in the file must survive the indents applied above. The mask drops
        // the vertical bits, so the horizontal alignment is compared by itself.
        QCOMPARE(ed->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        // "Cláusula" in bold, the second paragraph justified
        QTextCursor c = ed->document()->find(QStringLiteral("cláusula"));
        // The search ignores case by default, so the lower case text finds "Cláusula". The found
        // word becomes the selection: bold goes to the word, while justifying goes to the
        // paragraph that holds it.
        ed->setTextCursor(c);
        clicar(j->ToolBar1, j->actNegrito);
        clicar(j->ToolBar1, j->actJustificar);
        clicar(j->ToolBar1, j->actSalvarBase);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Operação realizada com sucesso!!!")});
        QCOMPARE(linhas(), 1);
        // The formatted document as RTF, kept to compare with what the second editor loads. Text
        // alone would not show a lost colour, size or alignment.
        const QByteArray guardado = Rtf::escrever(*ed->document());
        j.reset(); // closing saves nothing and asks nothing

        // Forgets the first save's message, so the count at the end of the test belongs to the
        // second editor.
        dialogs.clear();
        TFormEditorContrato outra;
        mostrar(outra);
        QCOMPARE(outra.RxRichEdit1->toPlainText(),
            QStringLiteral("CONTRATO DE <NOME_ALUNO>\nCláusula primeira: o aluno e a escola."));
        QCOMPARE(Rtf::escrever(*outra.RxRichEdit1->document()), guardado);
        const QTextCursor negrito = outra.RxRichEdit1->document()->find(QStringLiteral("Cláusula"));
        QVERIFY(negrito.charFormat().font().bold());
        QCOMPARE(negrito.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        // The file's fs20 read back as 10 pt, so the size came through reading, storing and
        // loading.
        QCOMPARE(negrito.charFormat().fontPointSize(), 10.0);

        clicar(outra.ToolBar1, outra.actNovo);
        QCOMPARE(outra.RxRichEdit1->toPlainText(), QString());
        QTest::keyClicks(outra.RxRichEdit1, QStringLiteral("Outro texto"));
        clicar(outra.ToolBar1, outra.actSalvarBase);
        // Still one row after new text was saved: the stored template was replaced, not joined by
        // another.
        QCOMPARE(linhas(), 1);
        // Read through the storage service into a bare text widget, so the check does not go
        // through the editor window that did the saving.
        QTextEdit lido;
        Servicos::criar<iArmazenarContrato>()->retornarModeloContrato(&lido);
        QCOMPARE(lido.toPlainText(), QStringLiteral("Outro texto"));
        // One message in all, from the save. Clearing the editor with unsaved content on screen
        // asked nothing.
        QVERIFY(dialogs.shown.size() == 1);
    }

    // "Localizar" always selects the first occurrence, ignoring case;
    // "Substituir Tudo" replaces each occurrence present before it once.
    void localizarESubstituir_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QString>("troca");
        QTest::addColumn<QString>("esperado");
        // The replacement contains the searched letter, so a search that restarted from the top
        // would never end. "Banana" has three matches and gives "Baanaanaa"; "Ana" has two, its
        // capital included, and gives "aanaa".
        QTest::newRow("letra dobrada") << "a"
                                       << "aa"
                                       << "Baanaanaa e aanaa";
        // In "Banana" the match at position 1 uses up "ana", and what remains, "na", is no match,
        // which gives "Bxna". The second "ana", at position 3, overlaps the first and is not
        // counted. The separate "Ana" becomes "x".
        QTest::newRow("sem ligar a caixa") << "ANA"
                                           << "x"
                                           << "Bxna e x";
        QTest::newRow("busca vazia") << ""
                                     << "x"
                                     << "Banana e Ana";
    }
    void localizarESubstituir()
    {
        QFETCH(QString, busca);
        QFETCH(QString, troca);
        QFETCH(QString, esperado);
        ScriptedDialogs dialogs;
        TFormEditorContrato j;
        mostrar(j);
        j.RxRichEdit1->setPlainText(QStringLiteral("Banana e Ana"));
        QTest::keyClicks(j.edtLocalizar, busca);
        QTest::keyClicks(j.edtSubstituir, troca);
        // The steps for "Localizar" are left out for an empty search, which has no occurrence to
        // select. Replacing is still tried, and must leave the text alone.
        if (!busca.isEmpty()) {
            for (int vez = 0; vez < 2; ++vez) { // again from the start: the same one
                clicar(j.ToolBar2, j.actLocalizar);
                // Position 1 holds for both searches: "a" and "ANA" are each first found right
                // after the "B" of "Banana".
                QCOMPARE(j.RxRichEdit1->textCursor().selectionStart(), 1);
                QCOMPARE(j.RxRichEdit1->textCursor().selectedText().compare(busca, Qt::CaseInsensitive), 0);
            }
            QTest::keyClick(j.edtLocalizar, Qt::Key_Return); // Enter searches too
            QCOMPARE(j.RxRichEdit1->textCursor().selectionStart(), 1);
        }
        clicar(j.ToolBar2, j.actSubstituirTudo);
        QCOMPARE(j.RxRichEdit1->toPlainText(), esperado);
        // The cursor is back at the start after replacing, not at the last place changed.
        QCOMPARE(j.RxRichEdit1->textCursor().position(), 0);
        // No message box comes up, not even for the empty search.
        QVERIFY(dialogs.shown.isEmpty());
    }

    // "Substituir" opens our find-and-replace dialog on the selection.
    void dialogoSubstituir()
    {
        TFormEditorContrato j;
        mostrar(j);
        j.RxRichEdit1->setPlainText(QStringLiteral("Ana e ANA"));
        QTextCursor c = j.RxRichEdit1->textCursor();
        // Anchor at 0 and cursor at 3 select the first "Ana", the text the dialog is expected to
        // pick up.
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        j.RxRichEdit1->setTextCursor(c);
        // The click returns while the dialog is still open, so the dialog must not block. If it
        // did, the test would hang here, since no timer is running to close it.
        clicar(j.ToolBar2, j.actSubstituir);
        // Looked up by object name among the editor's children, so both the name and the parent
        // have to stay as they are.
        auto *dlg = TestSupport::filho<QDialog>(&j, "dlgLocalizarSubstituir");
        QVERIFY(dlg->isVisible());
        QCOMPARE(TestSupport::filho<QLineEdit>(dlg, "edtLocalizar")->text(), QStringLiteral("Ana"));
        QCOMPARE(TestSupport::filho<QLineEdit>(dlg, "edtSubstituir")->text(), QString());
    }

    // "Salvar Como" writes RTF whichever filter is chosen; a cancelled
    // dialog writes nothing.
    void salvarComo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("rtf") << "a.rtf"
                             << "a.rtf";
        // The extension is kept as typed, yet the content is RTF all the same, as the check on the
        // first bytes shows for every row that writes a file.
        QTest::newRow("filtro PDF") << "b.PDF"
                                    << "b.PDF";
        QTest::newRow("texto") << "c.txt"
                               << "c.txt";
        // An extension is added when the name has none, so "d" is stored as "d.rtf".
        QTest::newRow("sem extensão") << "d"
                                      << "d.rtf";
        QTest::newRow("cancelado") << ""
                                   << "";
    }
    void salvarComo()
    {
        QFETCH(QString, nome);
        QFETCH(QString, gravado);
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        TFormEditorContrato j;
        mostrar(j);
        // The dash and the accented letters lie outside ASCII, and RTF has to escape them. Plain
        // letters alone would not test that.
        j.RxRichEdit1->setPlainText(QStringLiteral("Contrato de <NOME_ALUNO> — ação"));
        dialogs.files << (nome.isEmpty() ? QString() : dir.filePath(nome));
        clicar(j.ToolBar1, j.actSalvarComo);
        QCOMPARE(dialogs.fileFilters, QStringList{TFormEditorContrato::kFiltro});
        QDir pasta(dir.path());
        // Lists the whole folder, so a second file, or one written under another name, fails as
        // well. The folder starts empty.
        QCOMPARE(pasta.entryList(QDir::Files), gravado.isEmpty() ? QStringList() : QStringList{gravado});
        if (gravado.isEmpty())
            return;
        QFile f(dir.filePath(gravado));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray rtf = f.readAll();
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QTextDocument lido;
        // Reads the file back with the program's own reader and compares the characters, so the
        // writer and the reader have to agree on the escapes.
        Rtf::ler(rtf, lido);
        QCOMPARE(lido.toPlainText(), QStringLiteral("Contrato de <NOME_ALUNO> — ação"));
    }

    // A file that cannot be read or written: the error box, the editor as
    // it was, the window still open.
    void arquivoComErro()
    {
        ScriptedDialogs dialogs;
        TFormEditorContrato j;
        mostrar(j);
        j.RxRichEdit1->setPlainText(QStringLiteral("Texto"));
        // The parent folder does not exist, so the same path fails for reading here and for
        // writing further down.
        dialogs.files << QStringLiteral("/nao/existe/modelo.rtf");
        clicar(j.ToolBar1, j.actAbrir);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível abrir o arquivo")),
            qPrintable(dialogs.lastText()));
        QCOMPARE(j.RxRichEdit1->toPlainText(), QStringLiteral("Texto"));
        // Starts the count of messages again, so the next check sees just the one from saving.
        dialogs.clear();
        dialogs.files << QStringLiteral("/nao/existe/modelo.rtf");
        clicar(j.ToolBar1, j.actSalvarComo);
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(QStringLiteral("ERRO! Não foi possível gravar o arquivo")),
            qPrintable(dialogs.lastText()));
        // After both errors the window is still on screen with its text, so the user can try
        // another name.
        QVERIFY(j.isVisible());
    }

    // "Exp. PDF": the page setup (25 mm), then the file's name, no print
    // dialog, the text within the margins; "Imprimir" asks the page setup
    // then the print dialog. A cancelled dialog writes nothing.
    void imprimirEExportar()
    {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        ImpressaoRoteirizada impressao;
        TFormEditorContrato j;
        mostrar(j);
        j.RxRichEdit1->setPlainText(QStringLiteral("Contrato de prestação de serviços\nSegunda linha"));

        // First case: the page setup is refused, and the export must stop there.
        impressao.aceitaPagina = false;
        clicar(j.ToolBar2, j.actExportarPdf);
        QCOMPARE(impressao.passos, QStringList{QStringLiteral("página")});
        QVERIFY(dialogs.fileFilters.isEmpty()); // no file asked after a cancelled page setup

        impressao.aceitaPagina = true;
        impressao.passos.clear();
        // Second case: the page setup is accepted and the file name is cancelled. The filter count
        // of 1 shows that this is the first time a name was asked.
        dialogs.files << QString();
        clicar(j.ToolBar2, j.actExportarPdf);
        QCOMPARE(dialogs.fileFilters.size(), 1);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

        impressao.passos.clear();
        // Given without an extension on purpose: the file is looked for below with ".pdf" added.
        const QString pdf = dir.filePath(QStringLiteral("contrato"));
        dialogs.files << pdf;
        clicar(j.ToolBar2, j.actExportarPdf);
        // Exporting stops at the page setup. The print dialog would have left a second entry here.
        QCOMPARE(impressao.passos, QStringList{QStringLiteral("página")});
        QCOMPARE(impressao.margens.esquerda, 2500);
        QCOMPARE(impressao.margens.base, 2500);
        const QString texto = TestSupport::textoPdf(pdf + QStringLiteral(".pdf"));
        QVERIFY2(texto.contains(QStringLiteral("Contrato de prestação de serviços")), qPrintable(texto));
        // 25 mm are 70.9 points; the words start there, not before
        const QPointF canto = cantoDoTexto(pdf + QStringLiteral(".pdf"));
        // The lower limit leaves 0.4 points for rounding. The upper one catches text that starts
        // well inside the margin, for example if the margin were applied twice, which would put it
        // near 142.
        QVERIFY2(canto.x() >= 70.5 && canto.x() < 80, qPrintable(QString::number(canto.x())));
        QVERIFY2(canto.y() >= 70.5 && canto.y() < 80, qPrintable(QString::number(canto.y())));

        impressao.passos.clear();
        clicar(j.ToolBar2, j.actImprimir);
        // The inner parentheses are needed: without them the preprocessor would take the comma
        // between the braces as the start of another macro argument.
        QCOMPARE(impressao.passos, (QStringList{QStringLiteral("página"), QStringLiteral("impressão")}));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The pop-up menu's entries as the user reads them.
    void menu()
    {
        TFormEditorContrato j;
        mostrar(j);
        QStringList itens;
        // A separator would show up as an empty text, so the comparison also fixes that the menu
        // has none.
        for (QAction *a : j.PopupMenu1->actions())
            itens << a->text();
        QCOMPARE(itens,
            (QStringList{QStringLiteral("Copiar"), QStringLiteral("Colar"), QStringLiteral("Recortar"),
                QStringLiteral("Cor da página"), QStringLiteral("Cor da fonte")}));
        j.RxRichEdit1->setPlainText(QStringLiteral("Ana e Bia"));
        QTextCursor c = j.RxRichEdit1->textCursor();
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        j.RxRichEdit1->setTextCursor(c);
        // The entries are used by position, which holds because the order was compared just above.
        // If it changes, the two indexes have to change with it.
        j.PopupMenu1->actions().at(2)->trigger(); // Recortar
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ana"));
        QCOMPARE(j.RxRichEdit1->toPlainText(), QStringLiteral(" e Bia"));
        // Cutting left the cursor where the word had been, so pasting puts "Ana" back in its place
        // and restores the whole text.
        j.PopupMenu1->actions().at(1)->trigger(); // Colar
        QCOMPARE(j.RxRichEdit1->toPlainText(), QStringLiteral("Ana e Bia"));
    }

    // The reference list: a line for every tag but "<NACIONALIDADE>", in
    // upper case, "<PROFISSAO>" in, the repeated lines kept, the quoted
    // lines as written.
    void listaDeTags()
    {
        TFormTagsDoContrato j;
        mostrar(j);
        const QStringList texto = j.RichEdit1->toPlainText().split(QLatin1Char('\n'));
        QStringList tags;
        // Keeps what stands before the first space of each line that is not empty. "<CPF> -> CPF
        // do aluno" gives "<CPF>", whatever separator follows the tag.
        for (const QString &l : texto)
            if (!l.isEmpty())
                tags << l.section(QLatin1Char(' '), 0, 0);
        for (const TagsContrato::Tag &t : TagsContrato::todas()) {
            // Tags are compared in upper case because the list shows them so, whatever case the
            // program's own table uses.
            const int n = tags.count(t.tag.toUpper());
            if (t.tag == QLatin1String("<NACIONALIDADE>"))
                QCOMPARE(n, 0);
            else
                QVERIFY2(n >= 1, qPrintable(t.tag));
        }
        for (const QString &l : tags)
            QCOMPARE(l, l.toUpper());
        QCOMPARE(tags.count(TagsContrato::kProfissao), 1);
        for (const char *duas : {"<ESTADO_CIVIL>", "<ALERGIAS>", "<FOBIAS>"})
            QCOMPARE(tags.count(QLatin1String(duas)), 2);
        // The total catches a line lost, added or repeated, which the checks by tag would let
        // through. A change to the list needs this number changed too.
        QCOMPARE(tags.size(), 158);
        // Whole lines are compared, with their uneven separators: an arrow, a hyphen, and two
        // spaces after "<MATERIAIS>". Tidying the list would fail here.
        for (const char *citada : {"<NUMERO_CONTRATO> -> Número de série do contrato do aluno",
                 "<NOME_MAE> - Nome da mãe do aluno", "<DATA_CONTRATO> -> Data de geração do contrato",
                 "<MATERIAIS>  -> Inclui os materias escolares no contrato"})
            QVERIFY2(texto.contains(QString::fromUtf8(citada)), citada);
        QCOMPARE(j.RichEdit1->textCursor().position(), 0);
        QCOMPARE(j.windowTitle(), QStringLiteral("Tags do contrato"));
    }

    // The search: the first occurrence, ignoring case, every time; not
    // found: nothing selected. "Copiar" copies the selection.
    void pesquisarTags_data()
    {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QString>("linha"); // the line the selection is on; empty: none
        QTest::newRow("cpf") << "<cpf"
                             << "<CPF> -> CPF do aluno";
        // Matches inside a line, and shows that the case of accented letters is ignored too.
        QTest::newRow("meio da linha") << "MÃE"
                                       << "<NOME_MAE> - Nome da mãe do aluno";
        QTest::newRow("financeiro") << "resp_financeiro>"
                                    << "<NOME_RESP_FINANCEIRO> -> Nome do responsável financeiro";
        QTest::newRow("ausente") << "<NADA>"
                                 << "";
        QTest::newRow("vazia") << ""
                               << "";
    }
    void pesquisarTags()
    {
        QFETCH(QString, busca);
        QFETCH(QString, linha);
        TFormTagsDoContrato j;
        mostrar(j);
        // Leaves a selection in place before searching. In the rows that find nothing, it must be
        // gone afterwards, which an untouched cursor would not show.
        QTextCursor antes = j.RichEdit1->textCursor();
        antes.setPosition(40);
        antes.setPosition(45, QTextCursor::KeepAnchor);
        j.RichEdit1->setTextCursor(antes);
        QTest::keyClicks(j.edtPesquisar, busca);
        // The first pass uses the button, the second the Enter key. The second starts with the
        // match already selected and must land on the same one, not on the next.
        for (int vez = 0; vez < 2; ++vez) {
            if (vez == 0)
                QTest::mouseClick(j.btnPesquisar, Qt::LeftButton);
            else
                QTest::keyClick(j.edtPesquisar, Qt::Key_Return);
            const QTextCursor c = j.RichEdit1->textCursor();
            if (linha.isEmpty()) {
                QVERIFY(!c.hasSelection());
                continue;
            }
            QCOMPARE(c.selectedText().toUpper(), busca.toUpper());
            // The selected text alone could come from another line, so the line it stands on is
            // compared as well.
            QCOMPARE(c.block().text(), linha);
        }
        if (linha.isEmpty())
            return;
        QMenu *menu = j.PopupMenu1;
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Copiar"));
        // Empties the clipboard first, so text left by an earlier test cannot pass for the copied
        // selection.
        QApplication::clipboard()->clear();
        menu->actions().first()->trigger();
        QCOMPARE(QApplication::clipboard()->text().toUpper(), busca.toUpper());
    }

    // "Salvar" writes the list (edits included) as RTF whichever filter
    // is chosen; "Imprimir" asks the page setup at 25 mm, then the print
    // dialog, and a cancelled page setup asks nothing more.
    void salvarEImprimirTags()
    {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        ImpressaoRoteirizada impressao;
        TFormTagsDoContrato j;
        mostrar(j);
        // A new cursor on a document starts at position 0, so the note goes in before the first
        // tag.
        QTextCursor c(j.RichEdit1->document());
        c.insertText(QStringLiteral("Minha nota\n"));
        // A .txt name is used on purpose: the content must be RTF all the same.
        dialogs.files << dir.filePath(QStringLiteral("tags.txt"));
        QTest::mouseClick(j.btnSalvar, Qt::LeftButton);
        QCOMPARE(dialogs.fileFilters.first(),
            QStringLiteral("Formato Rich Text (*.rtf);;Arquivo de texto (*.txt);;PDF (*.PDF)"));
        QFile f(dir.filePath(QStringLiteral("tags.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray rtf = f.readAll();
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QTextDocument lido;
        Rtf::ler(rtf, lido);
        // The note is followed directly by the list's first line, so both the edit and the
        // original text were written.
        QVERIFY(lido.toPlainText().startsWith(QStringLiteral("Minha nota\n<NUMERO_CONTRATO> -> Número de série")));

        // Refused first: the single step shows that the print dialog is not reached.
        impressao.aceitaPagina = false;
        QTest::mouseClick(j.btnImprimir, Qt::LeftButton);
        QCOMPARE(impressao.passos, QStringList{QStringLiteral("página")});
        impressao.aceitaPagina = true;
        impressao.passos.clear();
        QTest::mouseClick(j.btnImprimir, Qt::LeftButton);
        QCOMPARE(impressao.passos, (QStringList{QStringLiteral("página"), QStringLiteral("impressão")}));
        QCOMPARE(impressao.margens.esquerda, 2500);
        QCOMPARE(impressao.margens.topo, 2500);
        QVERIFY(dialogs.shown.isEmpty());
    }
};

// The two numbers are the size of the screen the tests run on. Buttons that no longer fit a window
// of that width make clicar fail.
BRV_TEST_MAIN_TELA(TestEditorContrato, 1366, 768)
#include "tst_editor_contrato.moc"
