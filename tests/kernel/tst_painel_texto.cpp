// The rich-text editing panel: the page rectangle, replacing every
// occurrence, the style toggles on a mixed selection, opening a file with
// its indents, saving, and printing within the margins.
#include "Aplicacao.h"
#include "Errors.h"
#include "Painel.Texto.Rico.h"
#include "TestSupport.h"
#include "Texto.Rtf.h"
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The page setup and print dialogs answered as scripted.
class ImpressaoRoteirizada : public TextoRico::Impressao
{
public:
    ImpressaoRoteirizada() { instalar(this); }
    ~ImpressaoRoteirizada() override { instalar(nullptr); }
    bool configurarPagina(QPrinter &, TextoRico::Margens &m) override
    {
        ++paginas;
        margens = m;
        return aceitaPagina;
    }
    bool confirmarImpressao(QPrinter &, QWidget *) override
    {
        ++impressoes;
        return aceitaImpressao;
    }
    bool aceitaPagina = true, aceitaImpressao = true;
    int paginas = 0, impressoes = 0;
    TextoRico::Margens margens{0, 0, 0, 0};
};

} // namespace

class TestPainelTexto : public QObject
{
    Q_OBJECT

private slots:
    void retangulo_data()
    {
        QTest::addColumn<int>("margem");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("desloc");
        QTest::addColumn<QRect>("esperado");
        // A4 at 600 dpi: 4961 x 7016 pixels
        QTest::newRow("25 mm, 600 dpi") << 2500 << 600 << 0 << QRect(QPoint(591, 591), QPoint(4961 - 591, 7016 - 591));
        QTest::newRow("com deslocamentos")
            << 2500 << 600 << 100 << QRect(QPoint(491, 491), QPoint(4961 - 691, 7016 - 691));
        // half an inch: 2.5 and 3.5 pixels go to the even neighbour
        QTest::newRow("2,5 vai a 2") << 1270 << 5 << 0 << QRect(QPoint(2, 2), QPoint(4961 - 2, 7016 - 2));
        QTest::newRow("3,5 vai a 4") << 1270 << 7 << 0 << QRect(QPoint(4, 4), QPoint(4961 - 4, 7016 - 4));
    }
    void retangulo()
    {
        QFETCH(int, margem);
        QFETCH(int, dpi);
        QFETCH(int, desloc);
        QFETCH(QRect, esperado);
        const TextoRico::Margens m{margem, margem, margem, margem};
        QCOMPARE(TextoRico::retanguloPagina(m, dpi, dpi, desloc, desloc, 4961, 7016), esperado);
    }

    void substituirTudo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QString>("troca");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<int>("trocas");
        QTest::newRow("letra dobrada") << "banana"
                                       << "a"
                                       << "aa"
                                       << "baanaanaa" << 3;
        QTest::newRow("sem ligar a caixa") << "Banana BANANA"
                                           << "ana"
                                           << "x"
                                           << "Bxna BxNA" << 2;
        QTest::newRow("troca contém a busca") << "na na"
                                              << "na"
                                              << "nana"
                                              << "nana nana" << 2;
        QTest::newRow("busca vazia") << "banana"
                                     << ""
                                     << "x"
                                     << "banana" << 0;
        QTest::newRow("ausente") << "banana"
                                 << "z"
                                 << "x"
                                 << "banana" << 0;
        QTest::newRow("apagar") << "<NOME> e <NOME>"
                                << "<nome>"
                                << ""
                                << " e " << 2;
    }
    void substituirTudo()
    {
        QFETCH(QString, texto);
        QFETCH(QString, busca);
        QFETCH(QString, troca);
        QFETCH(QString, esperado);
        QFETCH(int, trocas);
        QTextEdit editor;
        editor.setPlainText(texto);
        QCOMPARE(TextoRico::substituirTudo(&editor, busca, troca), trocas);
        QCOMPARE(editor.toPlainText(), esperado);
        QCOMPARE(editor.textCursor().position(), 0);
    }

    // The panel's own dialog: each replacement goes on to the next
    // occurrence; the replacement keeps the replaced text's format.
    void dialogoSubstituir()
    {
        TPainelTextoRico painel;
        painel.show();
        QTextCursor c(painel.editor()->document());
        QTextCharFormat negrito;
        negrito.setFontWeight(QFont::Bold);
        c.insertText(QStringLiteral("Ana, "), negrito);
        c.insertText(QStringLiteral("ANA e ana"), QTextCharFormat());
        c.setPosition(0);
        c.setPosition(3, QTextCursor::KeepAnchor);
        painel.editor()->setTextCursor(c);
        painel.localizarSubstituir();
        auto *busca = TestSupport::filho<QLineEdit>(&painel, "edtLocalizar");
        QCOMPARE(busca->text(), QStringLiteral("Ana"));
        TestSupport::filho<QLineEdit>(&painel, "edtSubstituir")->setText(QStringLiteral("Bia"));
        auto *substituir = TestSupport::filho<QPushButton>(&painel, "btnSubstituir");
        substituir->click();
        QCOMPARE(painel.editor()->toPlainText(), QStringLiteral("Bia, ANA e ana"));
        QCOMPARE(painel.editor()->textCursor().selectedText(), QStringLiteral("ANA")); // went on
        QTextCursor primeira(painel.editor()->document());
        primeira.setPosition(1);
        QVERIFY(primeira.charFormat().font().bold());
        substituir->click();
        QCOMPARE(painel.editor()->toPlainText(), QStringLiteral("Bia, Bia e ana"));
        busca->clear();
        substituir->click(); // an empty search does nothing
        TestSupport::filho<QPushButton>(&painel, "btnSubstituirTudo")->click();
        QCOMPARE(painel.editor()->toPlainText(), QStringLiteral("Bia, Bia e ana"));
    }

    // A selection partly bold: bold for all of it; all bold: bold removed.
    void estiloNaSelecaoMista_data()
    {
        QTest::addColumn<int>("estilo");
        QTest::newRow("negrito") << int(TextoRico::Estilo::Negrito);
        QTest::newRow("itálico") << int(TextoRico::Estilo::Italico);
        QTest::newRow("sublinhado") << int(TextoRico::Estilo::Sublinhado);
    }
    void estiloNaSelecaoMista()
    {
        QFETCH(int, estilo);
        const auto e = TextoRico::Estilo(estilo);
        auto tem = [e](const QTextCharFormat &f) {
            return e == TextoRico::Estilo::Negrito ? f.font().bold()
                : e == TextoRico::Estilo::Italico  ? f.fontItalic()
                                                   : f.fontUnderline();
        };
        for (bool paraTras : {false, true}) { // "bcde" selected either way
            QTextEdit editor;
            editor.setPlainText(QStringLiteral("abcdef"));
            QTextCursor c(editor.document());
            c.setPosition(0);
            c.setPosition(3, QTextCursor::KeepAnchor); // "abc" gets the style
            editor.setTextCursor(c);
            TextoRico::alternar(&editor, e);
            c.setPosition(paraTras ? 5 : 1);
            c.setPosition(paraTras ? 1 : 5, QTextCursor::KeepAnchor);
            editor.setTextCursor(c);
            auto todos = [&](bool com) {
                for (int p = 2; p <= 5; ++p) {
                    QTextCursor k(editor.document());
                    k.setPosition(p);
                    if (tem(k.charFormat()) != com)
                        return false;
                }
                return true;
            };
            TextoRico::alternar(&editor, e); // mixed: added to all
            QVERIFY(todos(true));
            TextoRico::alternar(&editor, e); // all of it has it: removed from all
            QVERIFY(todos(false));
            QTextCursor k(editor.document());
            k.setPosition(1);
            QVERIFY(tem(k.charFormat())); // outside the selection: untouched
        }
    }

    // "Abrir": the file replaces the text, every paragraph takes 10, 25 and
    // 25 whatever its own indents; a cancelled dialog changes nothing; a
    // file that cannot be read is an error in Portuguese.
    void abrirESalvar()
    {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("modelo.rtf"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 \\pard\\fi-300\\li1000\\ri0\\qc {\\b Primeiro}\\par\\pard\\li50 Segundo\\par}");
        f.close();

        ScriptedDialogs dialogos;
        TPainelTextoRico painel;
        painel.editor()->setPlainText(QStringLiteral("antes"));
        dialogos.files.enqueue(QString());
        QVERIFY(!painel.abrir());
        QCOMPARE(painel.editor()->toPlainText(), QStringLiteral("antes"));

        dialogos.files.enqueue(arquivo);
        QVERIFY(painel.abrir());
        QCOMPARE(dialogos.fileFilters.last(), QStringLiteral("Rich Text File (*.rtf)"));
        QCOMPARE(painel.editor()->toPlainText(), QStringLiteral("Primeiro\nSegundo"));
        for (QTextBlock b = painel.editor()->document()->begin(); b.isValid(); b = b.next()) {
            QCOMPARE(b.blockFormat().textIndent(), 10.0);
            QCOMPARE(b.blockFormat().leftMargin(), 25.0);
            QCOMPARE(b.blockFormat().rightMargin(), 25.0);
        }
        QCOMPARE(painel.editor()->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
        QCOMPARE(painel.editor()->textCursor().position(), 0);

        const QString copia = pasta.filePath(QStringLiteral("copia.rtf"));
        dialogos.files.enqueue(copia);
        QVERIFY(painel.salvar());
        QFile salvo(copia);
        QVERIFY(salvo.open(QIODevice::ReadOnly));
        QCOMPARE(salvo.readAll(), Rtf::escrever(*painel.editor()->document()));
        dialogos.files.enqueue(QString());
        QVERIFY(!painel.salvar());

        QVERIFY_THROWS_EXCEPTION(Exception, TextoRico::carregarArquivo(painel.editor(), pasta.filePath("nada.rtf")));
        QVERIFY_THROWS_EXCEPTION(Exception, TextoRico::salvarArquivo(painel.editor(), pasta.filePath("x/y.rtf")));
    }

    // Printing: a cancelled page setup shows no print dialog; the PDF holds
    // the text within 25 mm margins.
    void imprimir()
    {
        ImpressaoRoteirizada impressao;
        TPainelTextoRico painel;
        painel.editor()->setPlainText(QStringLiteral("Cláusula primeira do contrato\nParágrafo recuado"));
        // the second paragraph indented by 96 screen pixels: an inch on paper
        QTextCursor recuado(painel.editor()->document()->lastBlock());
        QTextBlockFormat recuo;
        recuo.setLeftMargin(painel.editor()->logicalDpiX());
        recuado.setBlockFormat(recuo);
        impressao.aceitaPagina = false;
        painel.ajustarMargensImpressao();
        QCOMPARE(impressao.paginas, 1);
        QCOMPARE(impressao.impressoes, 0);
        impressao.aceitaPagina = true;
        impressao.aceitaImpressao = false;
        painel.ajustarMargensImpressao();
        QCOMPARE(impressao.impressoes, 1);
        QCOMPARE(impressao.margens.esquerda, 2500);

        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("contrato.pdf"));
        QVERIFY(TextoRico::imprimirComMargens(painel.editor(), true, pdf));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(html.contains(QStringLiteral("Cláusula")), qPrintable(html));
        // the first word starts 25 mm (70.9 points) from the page's left and top
        const QRegularExpression caixa(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Cláusula"));
        const QRegularExpressionMatch m = caixa.match(html);
        QVERIFY(m.hasMatch());
        QVERIFY2(qAbs(m.captured(1).toDouble() - 70.9) < 2, qPrintable(m.captured(1)));
        QVERIFY2(m.captured(2).toDouble() > 70 && m.captured(2).toDouble() < 90, qPrintable(m.captured(2)));
        // an indent keeps on paper the size it has on screen (72 points past the margin)
        const QRegularExpression recuada(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>Parágrafo"));
        const QRegularExpressionMatch r = recuada.match(html);
        QVERIFY(r.hasMatch());
        QVERIFY2(qAbs(r.captured(1).toDouble() - (70.9 + 72)) < 2, qPrintable(r.captured(1)));
    }
};

BRV_TEST_MAIN(TestPainelTexto)
#include "tst_painel_texto.moc"
