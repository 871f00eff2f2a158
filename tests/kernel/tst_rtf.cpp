// Templates in RTF: what we write reads back with the same text and formats
// and writes again byte for byte; what other word processors write reads
// with its text and formats; no input, however broken, crashes or hangs.
#include "Aplicacao.h"
#include "TestSupport.h"
#include "Texto.Rtf.h"
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>
#include <QImage>
#include <QBuffer>
#include <QUrl>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <time.h>

// The time bounds catch work that grows faster than the input; a build with
// the address sanitizer runs every read several times slower, so there they
// stretch by the same factor.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kEscalaTempo = 10;
#else
constexpr int kEscalaTempo = 1;
#endif

namespace {

// The time bounds count this thread's processor time, so a machine busy with
// other work does not fail them; only the reader's own work counts.
qint64 cpuMs()
{
    // The value is cut to whole milliseconds: 1 s and 2 500 000 ns give 1002. Callers take two
    // readings on the thread that does the reading and subtract them, since time spent in another
    // thread would not be counted.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

using Montar = std::function<void(QTextCursor &)>;

// Weight, italic and underline are set even when false, so a run made here states them outright.
// The colours default to an invalid QColor and are then left unset; descrever prints an unset
// colour as an empty string, which differs from black.
QTextCharFormat fmt(const QString &familia, double pontos, bool negrito = false, bool italico = false,
    bool sublinhado = false, QColor cor = QColor(), QColor fundo = QColor())
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{familia});
    f.setFontPointSize(pontos);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italico);
    f.setFontUnderline(sublinhado);
    if (cor.isValid())
        f.setForeground(cor);
    if (fundo.isValid())
        f.setBackground(fundo);
    return f;
}

// The line height is left out when the type is SingleHeight, so altura counts only along with a
// type. Its unit follows the type: 150 is a percentage for ProportionalHeight, 18 a length for
// MinimumHeight.
QTextBlockFormat par(Qt::Alignment a, double fi = 0, double li = 0, double ri = 0, double altura = 0,
    QTextBlockFormat::LineHeightTypes tipo = QTextBlockFormat::SingleHeight)
{
    QTextBlockFormat b;
    b.setAlignment(a);
    b.setTextIndent(fi);
    b.setLeftMargin(li);
    b.setRightMargin(ri);
    if (tipo != QTextBlockFormat::SingleHeight)
        b.setLineHeight(altura, tipo);
    return b;
}

// What a reader sees of a document: per paragraph its alignment, indents and
// spacing, per run its text and every format the codec keeps.
QStringList descrever(const QTextDocument &doc)
{
    // The list has one "P" line per paragraph, followed by one line per run, indented by two
    // spaces. An empty paragraph leaves just its "P" line. Tests that look for a paragraph by its
    // first run count on this order and step back by one line.
    QStringList r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat p = b.blockFormat();
        const int a = int(p.alignment() & Qt::AlignHorizontal_Mask);
        QString onde;
        // A block in a table gets its cell's place and spans added to its line. Cells swallowed by
        // a merge hold no blocks of their own, so a merged header of two columns shows up once, as
        // "cell 0,0 span 1x2".
        if (QTextTable *t = QTextCursor(b).currentTable()) {
            const QTextTableCell c = t->cellAt(b.position());
            // Only the raw numbers of the column widths are printed, so fixed widths of 120 and
            // 240 become "widths 120 240", and a width lost in reading changes this line for the
            // blocks of the whole table.
            QStringList larguras;
            for (const QTextLength &l : t->format().columnWidthConstraints())
                larguras << QString::number(l.rawValue());
            onde = QStringLiteral(" cell %1,%2 span %3x%4 of %5x%6 widths %7")
                       .arg(c.row())
                       .arg(c.column())
                       .arg(c.rowSpan())
                       .arg(c.columnSpan())
                       .arg(t->rows())
                       .arg(t->columns())
                       .arg(larguras.join(u' '));
        }
        // The style is printed as Qt's enum number and the item number counts from 0, so the first
        // bullet at indent 1 reads "list -1/1 item 0". Tests that expect such a line build it from
        // the enum too.
        if (QTextList *l = b.textList())
            onde += QStringLiteral(" list %1/%2 item %3").arg(l->format().style()).arg(l->format().indent()).arg(l->itemNumber(b));
        // With single spacing the height is printed as 0 whatever value the format holds, since
        // that value has no effect on the layout then. The place in the table or list goes last,
        // which lets tests match the end of the line.
        r << QStringLiteral("P a%1 fi%2 li%3 ri%4 h%5/%6 sb%7 sa%8%9")
                 .arg(a == int(Qt::AlignLeading) ? int(Qt::AlignLeft) : a)
                 .arg(p.textIndent())
                 .arg(p.leftMargin())
                 .arg(p.rightMargin())
                 .arg(p.lineHeightType() == QTextBlockFormat::SingleHeight ? 0 : p.lineHeight())
                 .arg(p.lineHeightType())
                 .arg(p.topMargin())
                 .arg(p.bottomMargin())
                 .arg(onde);
        // A fragment is a stretch of characters with one format, so the lines also show where the
        // formats change: a run split in two with different formats gives two lines even if the
        // text is the same.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat im = f.toImageFormat();
                // The picture is looked up by its name among the document's resources. One that is
                // missing, or that Qt cannot turn into an image, gives a null QImage, printed as
                // 0x0 pixels with pixel 0; pixel() must not be asked of a null image.
                const QImage pixels = doc.resource(QTextDocument::ImageResource, QUrl(im.name())).value<QImage>();
                r << QStringLiteral("  [image %1x%2 of %3x%4 pixels, %5]")
                         .arg(im.width())
                         .arg(im.height())
                         .arg(pixels.width())
                         .arg(pixels.height())
                         .arg(pixels.isNull() ? 0 : pixels.pixel(0, 0), 0, 16);
                continue;
            }
            // A run that names no family or size is described with the document's default ones. A
            // run that leaves the default unsaid and one that spells it out therefore compare as
            // equal.
            const QStringList fam = f.fontFamilies().toStringList();
            r << QStringLiteral("  [%1] %2 %3 b%4 i%5 u%6 c%7 h%8")
                     .arg(it.fragment().text(), fam.isEmpty() ? doc.defaultFont().family() : fam.first())
                     .arg(f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF())
                     .arg(f.font().bold())
                     .arg(f.fontItalic())
                     .arg(f.fontUnderline())
                     .arg(f.foreground().style() == Qt::NoBrush ? QString() : f.foreground().color().name())
                     .arg(f.background().style() == Qt::NoBrush ? QString() : f.background().color().name());
        }
    }
    return r;
}

// A picture of 40 by 20 pixels, red in its first one.
QImage logotipo()
{
    // The one red pixel in a blue field lets descrever tell that the right picture came back the
    // right way round. Format_RGB32 reads as opaque, so that pixel prints as ffff0000.
    QImage im(40, 20, QImage::Format_RGB32);
    im.fill(Qt::blue);
    im.setPixel(0, 0, qRgb(255, 0, 0));
    return im;
}

// The picture at the cursor, shown at that size (0: its own).
void inserirImagem(QTextCursor &c, double largura, double altura)
{
    // The resource is added again at each call under the same name. The picture is the same one,
    // so several insertions into a document share it without changing each other. The width alone
    // decides whether a size is set.
    c.document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo.png")), logotipo());
    QTextImageFormat f;
    f.setName(QStringLiteral("logo.png"));
    if (largura > 0) {
        f.setWidth(largura);
        f.setHeight(altura);
    }
    c.insertImage(f);
}

// A contract's table of instalments: a header across both columns, fixed
// widths, a border, a cell two rows high; the cursor after it.
void tabelaDeParcelas(QTextCursor &c, const QString &familia)
{
    QTextTableFormat t;
    t.setBorder(1);
    t.setCellPadding(3);
    t.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 120), QTextLength(QTextLength::FixedLength, 240)});
    QTextTable *tabela = c.insertTable(4, 2, t);
    // The texts run row by row: entry k goes to row k / 2 and column k % 2, so entry 3, the value
    // of the instalment, lands in row 1, column 1. The two empty entries, 1 and 6, are the cells
    // that the merges below absorb.
    const QStringList textos{QStringLiteral("Parcelas"), QString(), QStringLiteral("1ª"),
        QStringLiteral("<VALOR_PARCELA>"), QStringLiteral("2ª"), QStringLiteral("R$ 10,00"), QString(),
        QStringLiteral("vence dia <DIA_VENCIMENTO>")};
    for (int k = 0; k < textos.size(); ++k)
        if (!textos[k].isEmpty())
            tabela->cellAt(k / 2, k % 2).firstCursorPosition().insertText(textos[k], fmt(familia, 11));
    // The merges come after the filling, while each place in the grid still has a cell of its own.
    // The arguments are row, column, rows and columns: first the header over both columns, then
    // column 0 over rows 2 and 3.
    tabela->mergeCells(0, 0, 1, 2);
    tabela->mergeCells(2, 0, 2, 1);
    // The last position is still inside the table, in its last cell; one block further is the
    // paragraph after it. The cursor is the caller's own, so what the caller inserts next goes
    // below the table.
    c = tabela->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
}

QString textoDe(const QByteArray &rtf)
{
    QTextDocument doc;
    Rtf::ler(rtf, doc);
    // raw: the no-break space and the line break stay as they were read
    return doc.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The format of the first character of the first occurrence of a text.
QTextCharFormat formatoEm(QTextDocument &doc, const QString &trecho)
{
    // The search ignores case and takes the first hit, so an excerpt has to be distinctive within
    // its document. A cursor reports the format of the character before it, hence the step to one
    // past the start. A text not found gives an empty format.
    const QTextCursor achado = doc.find(trecho);
    if (achado.isNull())
        return QTextCharFormat();
    QTextCursor c(&doc);
    c.setPosition(achado.selectionStart() + 1);
    return c.charFormat();
}

QTextBlockFormat paragrafoEm(QTextDocument &doc, const QString &trecho)
{
    // A text that is not found gives a null cursor, whose block is invalid and whose format is the
    // default one; expected indents or alignments then fail to match instead of crashing the test.
    return doc.find(trecho).block().blockFormat();
}

// A letter in Word's way: a font table with families and charsets, a colour
// table with its automatic entry, a generator, accents as \'hh in 1252, a
// euro sign and a Greek letter as \u with their replacement, a picture, a
// field whose instruction is not text, a stylesheet, a bookmark.
const QByteArray kWord = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1046"
                         "{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\froman\\fprq2\\fcharset0 Times New Roman"
                         "{\\*\\panose 02020603050405020304}{\\*\\falt Times};}}\r\n"
                         "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}\r\n"
                         "{\\stylesheet{\\s0 Normal;}}{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
                         "\\pard\\qc\\sl360\\slmult1\\f1\\fs32\\b CONTRATO DE PRESTA\\'c7\\'c3O\\b0\\par\r\n"
                         "\\pard\\qj\\fi567\\li284\\ri142\\f0\\fs22 O aluno {\\*\\bkmkstart x}<NOME_ALUNO>, "
                         "\\cf1\\i matr\\'edcula\\cf0\\i0  n\\'ba <MATRICULA>, paga \\u8364?\\~100 "
                         "\\highlight3 \\ul em dia\\ulnone\\highlight0 ; \\u937?mega.\\par\r\n"
                         "{\\pict{\\*\\picprop}\\wmetafile8\\picw100\\pich100 0100090000035000000000002700\r\n"
                         "0000ffff}{\\field{\\*\\fldinst{ HYPERLINK \"http://x\" }}{\\fldrslt{\\cf2 site}}}"
                         "\\tab fim\\line linha\\par\r\n}\r\n";

// The same kind of letter as LibreOffice writes it: \uc1 with \u and
// \'hh fallbacks, \uc0, a \*\ destination, an image given as \bin.
const QByteArray kLibreOffice =
    "{\\rtf1\\ansi\\deff3\\adeflang1025\r\n"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f3\\fswiss\\fprq2\\fcharset0 "
    "Liberation Sans;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green128\\blue0;}\r\n"
    "{\\*\\generator LibreOffice/7.4}{\\info{\\creatim\\yr2024}{\\title T\\'edtulo}}\r\n"
    "\\pard\\plain \\s0\\ql\\f3\\fs24 Cl\\uc1\\u225\\'e1usula {\\uc2\\u8212\\'97\\'97} segunda {\\cf2\\b "
    "verde}\\par\\pard\\plain \\qr\\fs20 {\\*\\shppict{\\pict\\pngblip\\bin6 {}{}{}}}S\\uc0\\u227 o Paulo\\par}";


// LibreOffice (scripts/packages) converts the files in one run, each into
// the folder in the format; a profile of its own, so runs side by side never
// share one.
bool converter(const QString &pasta, const QString &formato, const QStringList &arquivos,
    const QStringList &filtroDeEntrada = {})
{
    // LibreOffice names each result after its source, with the new extension: modelo.html becomes
    // modelo.rtf, and that one modelo.fodt. Files converted together into one folder therefore
    // need different base names.
    QProcess p;
    p.setWorkingDirectory(pasta);
    p.setEnvironment(QProcess::systemEnvironment() << QStringLiteral("HOME=") + pasta);
    QStringList argumentos{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(pasta + QStringLiteral("/perfil")).toString(),
        QStringLiteral("--headless")};
    // The input filter is a list so that leaving it out is simply the empty default; just its
    // first entry is used. Without it LibreOffice chooses the filter itself.
    if (!filtroDeEntrada.isEmpty())
        argumentos << QStringLiteral("--infilter=") + filtroDeEntrada.first();
    argumentos << QStringLiteral("--convert-to") << formato << QStringLiteral("--outdir") << pasta;
    p.start(QStandardPaths::findExecutable(QStringLiteral("soffice")), argumentos + arquivos);
    // True means that the process ended by itself within three minutes. The exit code is not part
    // of the answer, so callers find out whether a conversion worked by opening the file it should
    // have made.
    return p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit;
}

// A length of the flat XML ("0.5in", "1.27cm", "12pt") in points, to the half point.
double pontos(const QString &medida)
{
    // Only a plain number with one of these four units matches. An empty string, as for an
    // attribute that is absent, or a percentage gives 0.
    static const QRegularExpression re(QStringLiteral("^(-?[0-9.]+)(in|cm|mm|pt)$"));
    const QRegularExpressionMatch m = re.match(medida);
    if (!m.hasMatch())
        return 0;
    const double v = m.captured(1).toDouble();
    const QString u = m.captured(2);
    // An inch is 72 points, 2.54 cm or 25.4 mm, so 0.5in, 1.27cm and 12.7mm all come to 36.
    const double pt = u == QLatin1String("in") ? v * 72 : u == QLatin1String("cm") ? v * 72 / 2.54
        : u == QLatin1String("mm")                                                  ? v * 72 / 25.4
                                                                                    : v;
    // Rounding to halves absorbs the short decimals of the XML: 0.0972in is 6.9984 points, doubled
    // 13.9968, rounded 14, and so 7.
    return std::round(pt * 2) / 2;
}

// What LibreOffice made of a document, from its flat XML: each paragraph's
// text and spacing before and after, each table row's cells (their text and
// spans, "~" for a covered one), each picture's size, each list item's
// level, kind and text.
QStringList estrutura(const QString &arquivo)
{
    // A file that is not there gives a list with that one message, so the comparison in the test
    // fails and shows which conversion made nothing.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no file %1)").arg(arquivo)};
    // The file is read in one pass, with the variables below as the state. This works because flat
    // XML has its styles before the body: when a paragraph ends, the margins and list kinds it
    // refers to have been collected.
    QXmlStreamReader x(&f);
    struct Estilo
    {
        QString pai;
        // The lengths stay as text so that an empty one means "not set here, ask the parent",
        // while "0in" is a real zero that ends the search.
        QString antes, depois;
    };
    QHash<QString, Estilo> estilos;
    QHash<QString, QHash<int, QString>> listas; // list style: level -> kind
    // The style whose element is open. It is cleared when the element ends, so paragraph
    // properties outside a style are not credited to the last one read.
    QString estiloAtual, listaAtual;
    QStringList r;
    QString texto, estiloParagrafo, linha;
    QStringList celulas;
    // Depths, counted up at a start tag and down at its end tag, because these elements nest: a
    // list within a list, or a frame with paragraphs of its own within a paragraph.
    int profundidadeLista = 0, emParagrafo = 0, emCelula = 0, emFigura = 0;
    QStringList estilosDeLista;
    // The member pointer chooses which of the two margins to look up. The search climbs from the
    // style through its parents to the first that sets the margin, and falls back to the default
    // paragraph style, then to 0.
    auto margem = [&](QString nome, QString Estilo::*campo) {
        // The limit of 20 steps keeps a chain of parents that leads back to itself from looping
        // for ever.
        for (int k = 0; k < 20 && !nome.isEmpty(); ++k) {
            const Estilo e = estilos.value(nome);
            if (!(e.*campo).isEmpty())
                return pontos(e.*campo);
            nome = e.pai;
        }
        return pontos(estilos.value(QStringLiteral("(padrão)")).*campo);
    };
    // The reader also counts as at its end after an XML error, so a damaged file gives the lines
    // gathered up to that point, and the comparison with the expected list shows where it stopped.
    while (!x.atEnd()) {
        x.readNext();
        // Elements and attributes are compared with their prefixes as written; the namespaces
        // behind the prefixes are not looked at.
        const QString nome = x.qualifiedName().toString();
        const QXmlStreamAttributes a = x.attributes();
        if (x.isStartElement()) {
            if (nome == QLatin1String("style:style")) {
                estiloAtual = a.value(QStringLiteral("style:name")).toString();
                estilos[estiloAtual].pai = a.value(QStringLiteral("style:parent-style-name")).toString();
            } else if (nome == QLatin1String("style:default-style")
                && a.value(QStringLiteral("style:family")) == QLatin1String("paragraph")) {
                // The default style has no name of its own, so it is filed under one in
                // parentheses, the name that margem asks for last. Default styles of other
                // families are passed over.
                estiloAtual = QStringLiteral("(padrão)");
            } else if (nome == QLatin1String("style:paragraph-properties") && !estiloAtual.isEmpty()) {
                // A margin is stored only when the attribute is there; storing an empty value
                // would do no harm to the lookup, but a later element of the same style could then
                // wipe a margin already read.
                if (a.hasAttribute(QStringLiteral("fo:margin-top")))
                    estilos[estiloAtual].antes = a.value(QStringLiteral("fo:margin-top")).toString();
                if (a.hasAttribute(QStringLiteral("fo:margin-bottom")))
                    estilos[estiloAtual].depois = a.value(QStringLiteral("fo:margin-bottom")).toString();
            } else if (nome == QLatin1String("text:list-style")) {
                listaAtual = a.value(QStringLiteral("style:name")).toString();
            } else if (nome == QLatin1String("text:list-level-style-bullet")) {
                listas[listaAtual][a.value(QStringLiteral("text:level")).toInt()] = QStringLiteral("bullet");
            } else if (nome == QLatin1String("text:list-level-style-number")) {
                listas[listaAtual][a.value(QStringLiteral("text:level")).toInt()] =
                    QStringLiteral("number ") + a.value(QStringLiteral("style:num-format")).toString();
            } else if (nome == QLatin1String("text:list")) {
                ++profundidadeLista;
                const QString e = a.value(QStringLiteral("text:style-name")).toString();
                // An inner list often names no style and goes by that of the list around it, so
                // the enclosing name is pushed again. One entry goes on for each list opened and
                // comes off when it closes, which keeps last() the style in force.
                estilosDeLista << (e.isEmpty() && !estilosDeLista.isEmpty() ? estilosDeLista.last() : e);
            } else if (nome == QLatin1String("text:p") || nome == QLatin1String("text:h")) {
                // Only the outermost paragraph clears the text and sets the style. A paragraph
                // inside a frame just raises the count, so the text around the frame is not lost.
                if (emParagrafo++ == 0) {
                    texto.clear();
                    estiloParagrafo = a.value(QStringLiteral("text:style-name")).toString();
                }
            } else if (nome == QLatin1String("text:s")) {
                // Runs of spaces are written as an element with a count. Without the count,
                // toInt() gives 0 and the element stands for one space; a count of 3 adds three.
                texto += QString(qMax(1, a.value(QStringLiteral("text:c")).toInt()), u' ');
            } else if (nome == QLatin1String("text:tab")) {
                texto += u'\t';
            } else if (nome == QLatin1String("draw:frame")) {
                ++emFigura;
                // The line is added when the frame opens, while its paragraph is added when it
                // ends. A picture therefore comes before the paragraph that holds it in the
                // expected lists.
                r << QStringLiteral("picture %1 x %2 pt")
                         .arg(pontos(a.value(QStringLiteral("svg:width")).toString()))
                         .arg(pontos(a.value(QStringLiteral("svg:height")).toString()));
            } else if (nome == QLatin1String("table:table")) {
                r << QStringLiteral("table");
            } else if (nome == QLatin1String("table:table-row")) {
                celulas.clear();
            } else if (nome == QLatin1String("table:table-cell")) {
                ++emCelula;
                linha.clear();
                // An absent span reads as 0. The prefix is written only when one of the two is
                // above 1, with the other raised to 1: a header across two columns gives "(1x2) ",
                // rows first.
                const int colunas = a.value(QStringLiteral("table:number-columns-spanned")).toInt();
                const int linhas = a.value(QStringLiteral("table:number-rows-spanned")).toInt();
                if (colunas > 1 || linhas > 1)
                    linha = QStringLiteral("(%1x%2) ").arg(qMax(1, linhas)).arg(qMax(1, colunas));
            } else if (nome == QLatin1String("table:covered-table-cell")) {
                celulas << QStringLiteral("~");
            }
        } else if (x.isCharacters() && emParagrafo > 0 && emFigura == 0) {
            // Characters count inside a paragraph and outside a frame. Without the second
            // condition the picture's own data, which flat XML carries inside the frame, would end
            // up in the paragraph's text.
            texto += x.text();
        } else if (x.isEndElement()) {
            if (nome == QLatin1String("style:style") || nome == QLatin1String("style:default-style")) {
                estiloAtual.clear();
            } else if (nome == QLatin1String("draw:frame")) {
                --emFigura;
            } else if (nome == QLatin1String("text:list")) {
                --profundidadeLista;
                estilosDeLista.removeLast();
            } else if ((nome == QLatin1String("text:p") || nome == QLatin1String("text:h")) && --emParagrafo == 0) {
                // The cell is asked first, so a list item inside a cell counts as that cell's
                // text. Further paragraphs are joined with "/", as in "a/b"; after a span prefix,
                // which ends in a space, the text follows directly.
                if (emCelula > 0)
                    linha += (linha.isEmpty() || linha.endsWith(u' ') ? QString() : QStringLiteral("/")) + texto;
                else if (profundidadeLista > 0)
                    r << QStringLiteral("item %1 %2: %3")
                             .arg(profundidadeLista)
                             .arg(listas.value(estilosDeLista.last()).value(profundidadeLista))
                             .arg(texto);
                else
                    r << QStringLiteral("paragraph \"%1\" %2 pt before, %3 after")
                             .arg(texto)
                             .arg(margem(estiloParagrafo, &Estilo::antes))
                             .arg(margem(estiloParagrafo, &Estilo::depois));
            } else if (nome == QLatin1String("table:table-cell")) {
                --emCelula;
                celulas << linha;
            } else if (nome == QLatin1String("table:table-row")) {
                r << QStringLiteral("row ") + celulas.join(QStringLiteral(" | "));
            }
        }
    }
    return r;
}

// A PNG of the picture, as a page of HTML holds it.
QByteArray pngDe(const QImage &imagem)
{
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "PNG");
    return dados;
}
} // namespace

// Qt Test runs each private slot as a test, and one whose name ends in _data fills the table of
// rows for the slot of the same name. The tests share no state: each builds its own documents, so
// they can run alone or in any order.
class TestRtf : public QObject
{
    Q_OBJECT

private slots:
    // Every format written, read and written again: the same RTF, the same
    // text and formats.
    void idaEVolta_data()
    {
        // A row holds a function that builds the document, because a QTextDocument cannot be
        // copied into the table. The lambdas capture by value: they run in idaEVolta, when the
        // local font names here are gone.
        QTest::addColumn<Montar>("montar");
        const QString arial = QStringLiteral("Arial"), times = QStringLiteral("Times New Roman");
        // RTF counts font sizes in half points, so 10.5 is written as 21 and needs no rounding.
        QTest::newRow("fontes e tamanhos") << Montar([=](QTextCursor &c) {
            c.insertText(QStringLiteral("Título "), fmt(arial, 16));
            c.insertText(QStringLiteral("corpo "), fmt(times, 11));
            c.insertText(QStringLiteral("meio ponto"), fmt(times, 10.5));
        });
        // The last run goes back to the first colour and has no background, so the highlight of
        // the run before it must be ended and not carried over.
        QTest::newRow("cores e realce") << Montar([=](QTextCursor &c) {
            c.insertText(QStringLiteral("vermelho "), fmt(arial, 12, false, false, false, Qt::red));
            c.insertText(QStringLiteral("azul no amarelo "), fmt(arial, 12, false, false, false, Qt::blue, Qt::yellow));
            c.insertText(QStringLiteral("vermelho outra vez"), fmt(arial, 12, false, false, false, Qt::red));
        });
        QTest::newRow("estilos") << Montar([=](QTextCursor &c) {
            c.insertText(QStringLiteral("negrito "), fmt(arial, 12, true));
            c.insertText(QStringLiteral("itálico "), fmt(arial, 12, false, true));
            c.insertText(QStringLiteral("sublinhado "), fmt(arial, 12, false, false, true));
            c.insertText(QStringLiteral("os três"), fmt(arial, 12, true, true, true));
        });
        QTest::newRow("alinhamentos") << Montar([=](QTextCursor &c) {
            const Qt::Alignment as[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
            for (int k = 0; k < 4; ++k) {
                if (k)
                    c.insertBlock();
                c.setBlockFormat(par(as[k]));
                c.insertText(QStringLiteral("parágrafo %1").arg(k), fmt(arial, 12));
            }
        });
        // RTF measures in twips, twenty to the point: an indent of 10 is 200 and the hanging -7.5
        // is -150, both exact. Between them the three paragraphs use the three ways to set a
        // height: a percentage, a minimum and an exact one.
        QTest::newRow("recuos e entrelinhas") << Montar([=](QTextCursor &c) {
            c.setBlockFormat(par(Qt::AlignJustify, 10, 25, 25, 150, QTextBlockFormat::ProportionalHeight));
            c.insertText(QStringLiteral("recuado, um e meio"), fmt(arial, 12));
            c.insertBlock();
            c.setBlockFormat(par(Qt::AlignLeft, -7.5, 36, 0, 18, QTextBlockFormat::MinimumHeight));
            c.insertText(QStringLiteral("pendente, ao menos 18"), fmt(arial, 12));
            c.insertBlock();
            c.setBlockFormat(par(Qt::AlignRight, 0, 0, 12, 14, QTextBlockFormat::FixedHeight));
            c.insertText(QStringLiteral("exatamente 14"), fmt(arial, 12));
        });
        // The text mixes characters of code page 1252 with others outside it, an emoji that takes
        // two UTF-16 units, and a backslash and braces, which are RTF's own syntax and must be
        // escaped to come back as text.
        QTest::newRow("acentos e além de 1252") << Montar([=](QTextCursor &c) {
            c.insertText(QStringLiteral("ação € “aspas” — ç Ñ ÿ; Ωμέγα Ł 日本 😀 \\{chaves}"), fmt(arial, 12));
        });
        // U+2028 breaks the line inside one paragraph and must not come back as a new paragraph.
        // The two insertBlock calls in a row leave an empty paragraph between the texts, which has
        // to survive as well.
        QTest::newRow("tabulações, quebras, parágrafos vazios") << Montar([=](QTextCursor &c) {
            c.insertText(QStringLiteral("a\tb\u2028c"), fmt(arial, 12));
            c.insertBlock();
            c.insertBlock();
            c.insertText(QStringLiteral("depois do vazio"), fmt(times, 12, true));
        });
        // The second paragraph is given a format without margins, so spacing that leaks from one
        // paragraph into the next shows as a difference. 6.5 points are 130 twips.
        QTest::newRow("espaço antes e depois") << Montar([=](QTextCursor &c) {
            QTextBlockFormat b = par(Qt::AlignLeft);
            b.setTopMargin(12);
            b.setBottomMargin(6.5);
            c.setBlockFormat(b);
            c.insertText(QStringLiteral("afastado"), fmt(arial, 12));
            c.insertBlock(par(Qt::AlignLeft));
            c.insertText(QStringLiteral("junto"), fmt(arial, 12));
        });
        QTest::newRow("tabela com larguras, bordas e células unidas") << Montar([=](QTextCursor &c) {
            c.insertText(QStringLiteral("antes"), fmt(arial, 12));
            c.insertBlock();
            tabelaDeParcelas(c, arial);
            c.insertText(QStringLiteral("depois"), fmt(arial, 12));
        });
        // No text comes before the first table, and the second is inserted where the first one
        // left the cursor. A reader that takes both for one table, or adds a paragraph around
        // them, changes the description.
        QTest::newRow("tabela no começo e no fim, duas seguidas") << Montar([=](QTextCursor &c) {
            tabelaDeParcelas(c, arial);
            tabelaDeParcelas(c, times);
        });
        // The second picture sets no size, which descrever prints as 0x0. It has to come back
        // unsized too, not with its pixel size filled in.
        QTest::newRow("imagem") << Montar([=](QTextCursor &c) {
            c.insertText(QStringLiteral("logo: "), fmt(arial, 12));
            inserirImagem(c, 150, 75);
            c.insertBlock();
            inserirImagem(c, 0, 0); // its own size
        });
        // insertList starts a new list, insertBlock within it adds an item, and insertBlock with a
        // plain format leaves it. The case thus has a numbered list nested under bullets, then a
        // paragraph outside, then a third list that must not join the first.
        QTest::newRow("listas") << Montar([=](QTextCursor &c) {
            c.insertText(QStringLiteral("itens:"), fmt(arial, 12));
            QTextListFormat pontos;
            pontos.setStyle(QTextListFormat::ListDisc);
            pontos.setIndent(1);
            c.insertList(pontos);
            c.insertText(QStringLiteral("primeiro"), fmt(arial, 12));
            c.insertBlock();
            c.insertText(QStringLiteral("segundo"), fmt(arial, 12));
            QTextListFormat numeros;
            numeros.setStyle(QTextListFormat::ListDecimal);
            numeros.setIndent(2);
            c.insertList(numeros);
            c.insertText(QStringLiteral("um"), fmt(arial, 12));
            c.insertBlock();
            c.insertText(QStringLiteral("dois"), fmt(arial, 12));
            c.insertBlock(par(Qt::AlignLeft));
            c.insertText(QStringLiteral("fora"), fmt(arial, 12));
            QTextListFormat letras;
            letras.setStyle(QTextListFormat::ListUpperAlpha);
            letras.setIndent(1);
            c.insertList(letras);
            c.insertText(QStringLiteral("A e B"), fmt(arial, 12));
        });
    }
    void idaEVolta()
    {
        QFETCH(Montar, montar);
        QTextDocument original;
        QTextCursor c(&original);
        montar(c);

        const QByteArray rtf = Rtf::escrever(original);
        for (char ch : rtf)
            QVERIFY2(uchar(ch) < 0x80, "RTF is written in ASCII");
        QTextDocument lido;
        Rtf::ler(rtf, lido);
        // The description gives a readable difference when text or formats are lost. The second
        // check is stricter: comparing the bytes of both writings also covers what descrever does
        // not print, such as the borders and padding of tables.
        QCOMPARE(descrever(lido), descrever(original));
        QCOMPARE(Rtf::escrever(lido), rtf);
    }

    // Other word processors' files: the right text, the right formats, their
    // pictures in their places (one object character each), and nothing of
    // their fields' instructions, tables of styles or document information.
    void deOutrosProcessadores_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("texto");
        // One space after a control word belongs to the word, so of the two spaces after \i0 one
        // is text. \~ is the no-break space, \line U+2028, and the picture a single U+FFFC. The
        // last \par before the closing brace adds no empty paragraph.
        QTest::newRow("Word") << kWord
                              << QStringLiteral("CONTRATO DE PRESTAÇÃO\nO aluno <NOME_ALUNO>, matrícula nº "
                                                "<MATRICULA>, paga €\u00a0100 em dia; Ωmega.\n\ufffcsite\tfim\u2028linha");
        QTest::newRow("LibreOffice") << kLibreOffice << QStringLiteral("Cláusula — segunda verde\n\ufffcSão Paulo");
        // The page named in the header decides what the bytes mean: in 1251, cc, e8 and f0 are the
        // three Cyrillic letters; in 1252 they would be accented Latin ones.
        QTest::newRow("página 1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cc\\'e8\\'f0}")
                                     << QStringLiteral("Мир");
        // Input that does not begin with the RTF header is taken as plain text, so braces and a
        // "\rtf" further on stay in it as they are.
        QTest::newRow("texto simples UTF-8")
            << QByteArray("Olá\nmundo {sem} \\rtf") << QStringLiteral("Olá\nmundo {sem} \\rtf");
        // These bytes are not valid UTF-8, so they are read as 1252 instead, where e1 is "á" and
        // 80 the euro sign.
        QTest::newRow("texto simples 1252") << QByteArray("Ol\xe1 \x80") << QStringLiteral("Olá €");
        QTest::newRow("brancos antes") << QByteArray("\r\n {\\rtf1 x}") << QStringLiteral("x");
    }
    void deOutrosProcessadores()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, texto);
        QCOMPARE(textoDe(rtf), texto);
    }

    void formatosDoWord()
    {
        QTextDocument doc;
        Rtf::ler(kWord, doc);
        const QTextCharFormat titulo = formatoEm(doc, QStringLiteral("CONTRATO"));
        QCOMPARE(titulo.fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
        // \fs counts half points, so \fs32 is 16 points.
        QCOMPARE(titulo.fontPointSize(), 16.0);
        QVERIFY(titulo.font().bold());
        const QTextBlockFormat p1 = paragrafoEm(doc, QStringLiteral("CONTRATO"));
        QCOMPARE(p1.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(p1.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
        // With \slmult1 the line height is a multiple of single spacing, which is 240: \sl360
        // gives 360 / 240, that is 150 percent.
        QCOMPARE(p1.lineHeight(), 150.0);

        const QTextCharFormat nome = formatoEm(doc, QStringLiteral("<NOME_ALUNO>"));
        QCOMPARE(nome.fontFamilies().toStringList(), QStringList{QStringLiteral("Calibri")});
        QCOMPARE(nome.fontPointSize(), 11.0);
        QVERIFY(!nome.font().bold());
        // This run comes before the first \cf, so it must have no colour at all. Black set
        // outright would look the same but be written differently.
        QCOMPARE(nome.foreground().style(), Qt::NoBrush);
        const QTextBlockFormat p2 = paragrafoEm(doc, QStringLiteral("<NOME_ALUNO>"));
        QCOMPARE(p2.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        // The indents come in twips and are kept in points without rounding: 567 is 28.35, 284 is
        // 14.2 and 142 is 7.1.
        QCOMPARE(p2.textIndent(), 567 / 20.0);
        QCOMPARE(p2.leftMargin(), 284 / 20.0);
        QCOMPARE(p2.rightMargin(), 142 / 20.0);

        const QTextCharFormat matricula = formatoEm(doc, QStringLiteral("matrícula"));
        QVERIFY(matricula.fontItalic());
        // The colour table opens with an empty entry, the automatic colour, which takes index 0.
        // \cf1 is thus the first colour listed, red, and \highlight3 the third, yellow.
        QCOMPARE(matricula.foreground().color(), QColor(Qt::red));
        const QTextCharFormat emDia = formatoEm(doc, QStringLiteral("em dia"));
        QVERIFY(emDia.fontUnderline());
        QCOMPARE(emDia.background().color(), QColor(Qt::yellow));
        QVERIFY(!formatoEm(doc, QStringLiteral("Ωmega")).fontUnderline());
        QCOMPARE(formatoEm(doc, QStringLiteral("site")).foreground().color(), QColor(Qt::blue));

        QTextDocument lo;
        Rtf::ler(kLibreOffice, lo);
        const QTextCharFormat verde = formatoEm(lo, QStringLiteral("verde"));
        QCOMPARE(verde.fontFamilies().toStringList(), QStringList{QStringLiteral("Liberation Sans")});
        QVERIFY(verde.font().bold());
        // The same count applies here: after the automatic entry come black as 1 and this green as
        // 2.
        QCOMPARE(verde.foreground().color(), QColor(0, 128, 0));
        QCOMPARE(formatoEm(lo, QStringLiteral("Paulo")).fontPointSize(), 10.0);
        QCOMPARE(paragrafoEm(lo, QStringLiteral("Paulo")).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // An older word processor's ways: cells merged by \clmgf/\clmrg and
    // \clvmgf/\clvmrg, lists as \pn paragraphs, a JPEG in hex and a PNG as
    // \bin within {\*\shppict} (its {\nonshppict} copy not read), a metafile
    // Qt cannot show, kept as it came and written back the same.
    void tabelasImagensEListasDeOutros()
    {
        QImage pequena(4, 2, QImage::Format_RGB32);
        pequena.fill(Qt::green);
        QByteArray jpeg;
        {
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            QVERIFY(pequena.save(&b, "JPG"));
        }
        const QByteArray png = pngDe(logotipo());
        // A metafile gives its size in hundredths of a millimetre: 2540 is 25.4 mm or 72 points,
        // and 1270 is 36. These are the measures expected further down, next to 0x0 pixels because
        // Qt has no image for it.
        const QByteArray metarquivo = "{\\pict\\emfblip\\picw2540\\pich1270 0100000088}";
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
                               "\\pard\\sb240\\sa120 T\\'edtulo\\par\r\n"
                               "\\trowd\\trgaph108\\trleft-108\\clbrdrt\\brdrs\\brdrw10\\clmgf\\cellx3000\\clmrg\\cellx6000"
                               "\\pard\\intbl Parcelas\\cell\\cell\\row\r\n"
                               "\\trowd\\trgaph108\\trleft-108\\clvmgf\\cellx3000\\clbrdrb\\brdrdb\\cellx6000"
                               "\\pard\\intbl A\\cell <NOME_ALUNO>\\cell\\row\r\n"
                               "\\trowd\\trgaph108\\trleft-108\\clvmrg\\cellx3000\\cellx6000\\pard\\intbl\\cell C\\cell\\row\r\n"
                               "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li720 "
                               "item um\\par{\\pntext\\f1\\'b7\\tab}item dois\\par\r\n"
                               "\\pard{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}\\fi-360\\li720 primeiro\\par\r\n"
                               "\\pard{\\pict\\jpegblip\\picw4\\pich2\\picwgoal600\\pichgoal300\r\n"
            + jpeg.toHex() + "}\\par\r\n\\pard{\\*\\shppict{\\pict\\pngblip\\picscalex50\\picscaley50\\bin"
            + QByteArray::number(png.size()) + " " + png + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}\\par\r\n\\pard "
            + metarquivo + "\\par\r\n}";
        QTextDocument doc;
        Rtf::ler(rtf, doc);
        const QStringList d = descrever(doc);
        // Finds the run whose whole text is the excerpt and returns the line before it, which is
        // the paragraph's when the run is the first in it. A run always has its paragraph's line
        // above, so k - 1 stays in range. An excerpt not found gives an empty string, which fails
        // the checks.
        auto linhaCom = [&](const QString &trecho) {
            for (qsizetype k = 0; k < d.size(); ++k)
                if (d[k].startsWith(QStringLiteral("  [") + trecho + u']'))
                    return d[k - 1];
            return QString();
        };
        QVERIFY2(linhaCom(QStringLiteral("Título")).endsWith(QStringLiteral("sb12 sa6")), qPrintable(d.join(u'\n')));
        // A width is the distance between right edges, the first one measured from \trleft: 3000 +
        // 108 is 3108 twips or 155.4 points, and 6000 - 3000 is 150. The \clmgf and \clmrg cells
        // come out as one cell across two columns.
        QVERIFY2(linhaCom(QStringLiteral("Parcelas")).endsWith(QStringLiteral("cell 0,0 span 1x2 of 3x2 widths 155.4 150")),
            qPrintable(d.join(u'\n')));
        QVERIFY2(linhaCom(QStringLiteral("A")).endsWith(QStringLiteral("cell 1,0 span 2x1 of 3x2 widths 155.4 150")),
            qPrintable(d.join(u'\n')));
        QVERIFY(linhaCom(QStringLiteral("<NOME_ALUNO>")).contains(QStringLiteral("cell 1,1 span 1x1")));
        QVERIFY(linhaCom(QStringLiteral("C")).contains(QStringLiteral("cell 2,1 span 1x1")));
        QVERIFY2(linhaCom(QStringLiteral("item um")).endsWith(QStringLiteral("list %1/1 item 0").arg(QTextListFormat::ListDisc)),
            qPrintable(d.join(u'\n')));
        // The second item repeats only the visible bullet in \pntext; its list settings carry over
        // from the paragraph before, as no \pard comes between. The numbered paragraph after a
        // \pard starts a list of its own, again at item 0.
        QVERIFY(linhaCom(QStringLiteral("item dois")).endsWith(QStringLiteral("list %1/1 item 1").arg(QTextListFormat::ListDisc)));
        QVERIFY(linhaCom(QStringLiteral("primeiro")).endsWith(QStringLiteral("list %1/1 item 0").arg(QTextListFormat::ListDecimal)));
        // The goals are twips: 600 by 300 is 30 by 15 points. The PNG has no goal, so its 40 by 20
        // pixels at 50 percent give 20 by 10. JPEG is lossy, so the expected pixel is taken from
        // decoding the same bytes, not from Qt::green.
        QCOMPARE(d.filter(QStringLiteral("[image ")),
            (QStringList{QStringLiteral("  [image 30x15 of 4x2 pixels, %1]").arg(QImage::fromData(jpeg).pixel(0, 0), 0, 16),
                QStringLiteral("  [image 20x10 of 40x20 pixels, ffff0000]"), QStringLiteral("  [image 72x36 of 0x0 pixels, 0]")}));
        // The bullet written in \pntext is for readers without lists; kept as text it would appear
        // twice, once by itself and once from the list.
        QVERIFY(!doc.toPlainText().contains(QChar(0xb7)));

        // the cell's borders as read: a single top line, a double bottom one
        const QByteArray escrito = Rtf::escrever(doc);
        QVERIFY(escrito.contains("\\clbrdrt\\brdrs\\brdrw10\\cellx"));
        QVERIFY(escrito.contains("\\clvmgf\\cellx"));
        QVERIFY(escrito.contains("\\clvmrg\\cellx"));
        // the pictures' bytes as they came
        QVERIFY(escrito.contains("\\jpegblip\\picw4\\pich2\\picwgoal600\\pichgoal300\n" + jpeg.toHex().left(128)));
        // The scale is not written back but worked into the goal: 20 by 10 points are 400 by 200
        // twips. The first 64 bytes of the picture are compared, as 128 hex digits.
        QVERIFY(escrito.contains("\\pngblip\\picw40\\pich20\\picwgoal400\\pichgoal200\n" + png.toHex().left(128)));
        QCOMPARE(escrito.count(metarquivo), 1);
        QVERIFY(!escrito.contains("wmetafile"));
        // What was written is read and written once more. From here on nothing may change, neither
        // the description nor a byte, even though the first input was in another program's manner.
        QTextDocument outra;
        Rtf::ler(escrito, outra);
        QCOMPARE(descrever(outra), d);
        QCOMPARE(Rtf::escrever(outra), escrito);
    }

    // Broken and hostile input: the text that can be read, within a bound.
    void entradaHostil_data()
    {
        QTest::addColumn<QByteArray>("dados");
        QTest::addColumn<QString>("texto"); // null: any text
        QTest::addColumn<int>("limiteMs");
        // QString("") is empty but not null, so the result is compared with it and must hold no
        // text. QString() is null and switches that comparison off.
        QTest::newRow("vazio") << QByteArray() << QString("") << 1000;
        QTest::newRow("só o cabeçalho") << QByteArray("{\\rtf") << QString("") << 1000;
        // The first closing brace ends the document, so the two further ones and the "b" after
        // them are left out.
        QTest::newRow("chaves a mais") << QByteArray("{\\rtf1 a}}}b{") << QString("a") << 1000;
        QTest::newRow("chaves a menos") << QByteArray("{\\rtf1 {\\b a{\\i b") << QString("ab") << 1000;
        QTest::newRow("cortado no escape") << QByteArray("{\\rtf1 abc\\'e") << QString("abc") << 1000;
        QTest::newRow("cortado na palavra") << QByteArray("{\\rtf1 abc\\") << QString("abc") << 1000;
        // Only the \' is dropped when no hex digits follow; the two characters after it stay as
        // text.
        QTest::newRow("escape inválido") << QByteArray("{\\rtf1 a\\'zzb}") << QString("azzb") << 1000;
        // A number that is no UTF-16 unit gives no character, yet its replacement "?" is still
        // skipped, which leaves "ab".
        QTest::newRow("\\u enorme") << QByteArray("{\\rtf1 a\\u99999999 ?b}") << QString("ab") << 1000;
        QTest::newRow("\\u negativo enorme")
            << QByteArray("{\\rtf1 a\\u-99999999999999999999?b}") << QString("ab") << 1000;
        QTest::newRow("meia surrogate") << QByteArray("{\\rtf1 a\\u-10240?b}") << QString("a\ufffdb") << 1000;
        QTest::newRow("\\uc enorme") << QByteArray("{\\rtf1 \\uc2147483647\\u65?bcdefghijklm}") << QString("Aklm")
                                     << 1000;
        QTest::newRow("tamanho enorme") << QByteArray("{\\rtf1\\fs99999999999\\fi-99999999999 x}") << QString("x")
                                        << 1000;
        // The length goes past the end of the input, so the data is whatever is left, and the "b"
        // belongs to it.
        QTest::newRow("\\bin além do fim") << QByteArray("{\\rtf1 a\\bin999999999 b}") << QString("a") << 1000;
        QTest::newRow("tabela de fontes sem fim")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Ver") << QString("") << 1000;
        // The "x" at the bottom is dropped for its depth, but its braces are still counted, so the
        // "b" after them is back at the outer level and is read. A reader that called itself once
        // per group could run out of stack here.
        QByteArray fundo = "{\\rtf1 a" + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "b}";
        QTest::newRow("100 000 níveis") << fundo << QString("ab") << 2000;
        QTest::newRow("100 000 níveis sem fechar")
            << QByteArray("{\\rtf1 a" + QByteArray(100000, '{')) << QString("a") << 2000;
        QByteArray junk(1 << 20, '\0');
        // The fixed seed gives the same megabyte of bytes in each run, so a failure can be
        // repeated.
        QRandomGenerator gerador(52);
        for (char &ch : junk)
            ch = char(gerador.bounded(256));
        QTest::newRow("lixo binário") << junk << QString() << 5000;
        // With the header in front the same bytes go through the RTF reader instead of being taken
        // as plain text.
        QTest::newRow("lixo binário como RTF") << QByteArray("{\\rtf1" + junk) << QString() << 5000;
        QByteArray grande("{\\rtf1\\ansi ");
        const QByteArray linha = "Cl\\'e1usula {\\b <NOME_ALUNO>} \\u8364? do contrato.\\par\n";
        while (grande.size() < 50 * 1024 * 1024)
            grande.append(linha);
        QTest::newRow("50 MB") << grande << QString() << 60000;
        // Builds a document from an opening, the given number of pieces and the closing brace.
        // Each piece gets its index, so pieces can differ from one another; most cases below guard
        // against work that grows with the square of the count.
        auto repetir = [](const QByteArray &antes, int vezes, const std::function<QByteArray(int)> &peca) {
            QByteArray r = "{\\rtf1\\ansi " + antes;
            for (int k = 0; k < vezes; ++k)
                r += peca(k);
            return r + "}";
        };
        QTest::newRow("20 000 linhas de tabela") << repetir({}, 20000, [](int) {
            return QByteArray("\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row\n");
        }) << QString() << 5000;
        QTest::newRow("100 000 células numa linha")
            << repetir("\\pard\\intbl ", 100000, [](int) { return QByteArray("x\\cell "); }) << QString() << 5000;
        // The right edge of the first cell moves by one twip per row, from 100 to 3099, and the
        // second stays at 50000. A grid with a column for each edge would have 3001 columns by
        // 3000 rows, some nine million cells.
        QTest::newRow("uma coluna nova por linha") << repetir({}, 3000, [](int k) {
            return "\\trowd\\cellx" + QByteArray::number(100 + k) + "\\cellx50000\\pard\\intbl a\\cell b\\cell\\row\n";
        }) << QString() << 5000;
        // Even rows begin a vertical merge in the first column and odd rows continue it, while the
        // other two columns are merged sideways in each row, so both kinds of merge meet 5000
        // times.
        QTest::newRow("células unidas em toda linha") << repetir({}, 5000, [](int k) {
            return QByteArray(k % 2 ? "\\trowd\\clvmrg" : "\\trowd\\clvmgf")
                + "\\cellx1000\\clmgf\\cellx2000\\clmrg\\cellx3000\\pard\\intbl a\\cell b\\cell\\cell\\row\n";
        }) << QString() << 5000;
        // Each paragraph names a list number of its own, and the levels go round from 0 to 8, so
        // looking through all earlier lists for each paragraph would show in the time.
        QTest::newRow("listas sem fim") << repetir({}, 20000, [](int k) {
            return "\\pard\\ls" + QByteArray::number(k) + "\\ilvl" + QByteArray::number(k % 9) + " x\\par\n";
        }) << QString() << 5000;
        QTest::newRow("30 000 imagens") << repetir({}, 30000, [](int) {
            return QByteArray("{\\pict\\pngblip\\picwgoal100\\pichgoal100 89504e47}");
        }) << QString() << 5000;
        // Two hex digits make a byte, so this is 32 bytes over the limit. The picture is left out
        // whole, with no object character in the text, and reading goes on after its group, as the
        // "x" shows.
        QTest::newRow("imagem além do limite")
            << QByteArray("{\\rtf1{\\pict\\pngblip " + QByteArray(2 * Rtf::kImagemMaxima + 64, '0') + "}x}") << QString("x")
            << 20000;
        // The same limit for binary data, passed by a single byte. The data still has to be
        // stepped over by its full length for the "x" to be found.
        QTest::newRow("\\bin de imagem além do limite")
            << QByteArray("{\\rtf1{\\pict\\jpegblip\\bin" + QByteArray::number(Rtf::kImagemMaxima + 1) + " "
                   + QByteArray(Rtf::kImagemMaxima + 1, '\xff') + "}x}")
            << QString("x") << 20000;
        QTest::newRow("\\bin de imagem além do fim")
            << QByteArray("{\\rtf1 a{\\pict\\pngblip\\bin999999999 \x89PNG") << QString("a") << 1000;
    }
    void entradaHostil()
    {
        QFETCH(QByteArray, dados);
        QFETCH(QString, texto);
        QFETCH(int, limiteMs);
        QTextDocument doc;
        // Only this first reading is timed. Building the input, comparing the text and the second
        // round at the end stay outside the bound.
        const qint64 inicio = cpuMs();
        Rtf::ler(dados, doc);
        const qint64 ms = cpuMs() - inicio;
        QVERIFY2(ms < limiteMs * kEscalaTempo, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        if (!texto.isNull())
            QCOMPARE(doc.toPlainText(), texto);
        // The writing is finished before the reading starts, so the document can serve as both
        // source and target. This line has no check of its own; it is there to crash or hang if
        // the document was left in a bad state.
        Rtf::ler(Rtf::escrever(doc), doc); // what was read can be written and read again
    }

    // Fixtures mutated with a fixed seed, for a bounded time (BRV_FUZZ_SEGUNDOS,
    // 5 by default): every input read within a second, and never a crash.
    void fuzz()
    {
        QTextDocument nosso;
        QTextCursor c(&nosso);
        c.setBlockFormat(par(Qt::AlignJustify, 10, 25, 25, 150, QTextBlockFormat::ProportionalHeight));
        c.insertText(QStringLiteral("ação € Ω\t"), fmt(QStringLiteral("Arial"), 14, true, true, true, Qt::red));
        // and one with a table, a picture and lists, for their own words
        QTextDocument estruturado;
        QTextCursor e(&estruturado);
        tabelaDeParcelas(e, QStringLiteral("Arial"));
        inserirImagem(e, 30, 15);
        QTextListFormat lista;
        lista.setStyle(QTextListFormat::ListDecimal);
        e.insertList(lista);
        e.insertText(QStringLiteral("item"));
        lista.setIndent(2);
        e.insertList(lista);
        e.insertText(QStringLiteral("subitem"));
        // The last base is written by hand for the words that the others lack or use little:
        // merges both ways across rows of different shape, an old-style list, a metafile and a
        // \bin picture whose data is just its four bytes.
        const QList<QByteArray> bases{kWord, kLibreOffice, Rtf::escrever(nosso), Rtf::escrever(estruturado),
            "{\\rtf1\\trowd\\clmgf\\cellx100\\clmrg\\cellx200\\clvmgf\\cellx300\\pard\\intbl a\\cell\\cell b\\cell\\row"
            "\\trowd\\cellx200\\clvmrg\\cellx300\\pard\\intbl c\\cell\\cell\\row\\pard{\\*\\pn\\pnlvlblt}x\\par"
            "{\\pict\\wmetafile8\\picw100 0100}{\\*\\shppict{\\pict\\pngblip\\bin4 \x89PNG}}}"};
        // Characters that carry RTF's syntax, which do more to the reader than random bytes. The
        // backslash is there twice and so is drawn twice as often.
        static const char pecas[] = "{}\\\\'*;0123456789-u ";
        QRandomGenerator gerador(5252);
        // A value that is not a number reads as 0; the loop below then never runs, and the check
        // on the count at the end fails the test.
        const qint64 segundos =
            qEnvironmentVariableIsSet("BRV_FUZZ_SEGUNDOS") ? qEnvironmentVariableIntValue("BRV_FUZZ_SEGUNDOS") : 5;
        QElapsedTimer total;
        total.start();
        int entradas = 0;
        // The total goes by the clock on the wall, so the test ends on time on a busy machine,
        // while each input is judged by processor time. The inputs follow the seed, but how many
        // are reached depends on the machine's speed.
        while (total.elapsed() < segundos * 1000) {
            QByteArray d = bases[gerador.bounded(int(bases.size()))];
            const int mudancas = 1 + gerador.bounded(20);
            // A truncation or removal can leave nothing, and then there is no position to choose,
            // so the changes stop. An empty input is still read.
            for (int k = 0; k < mudancas && !d.isEmpty(); ++k) {
                const qsizetype pos = gerador.bounded(int(d.size()));
                switch (gerador.bounded(5)) {
                case 0:
                    d[pos] = char(gerador.bounded(256));
                    break;
                case 1:
                    d.insert(pos, pecas[gerador.bounded(int(sizeof pecas - 1))]);
                    break;
                case 2:
                    // Up to 15 bytes go; a removal that reaches past the end takes what there is.
                    d.remove(pos, gerador.bounded(16));
                    break;
                case 3:
                    d.truncate(pos);
                    break;
                default:
                    // Copies up to 63 bytes from elsewhere in the same input, which repeats whole
                    // words and half groups where they do not belong.
                    d.insert(pos, d.mid(gerador.bounded(int(d.size())), gerador.bounded(64)));
                }
            }
            QTextDocument doc;
            const qint64 inicio = cpuMs();
            Rtf::ler(d, doc);
            Rtf::escrever(doc);
            // Reading and writing share the one second. On failure the input is printed in base64,
            // so it can be decoded and tried again by itself.
            QVERIFY2(cpuMs() - inicio < 1000 * kEscalaTempo, d.toBase64().constData());
            ++entradas;
        }
        qInfo("%d entradas", entradas);
        QVERIFY(entradas > 0);
    }

    // A contract's template as a word processor makes it (a paragraph set
    // apart, a table of instalments with a header across both columns and
    // a cell two rows high, the school's logo, a list of bullets and a
    // numbered one within it), read by us and written back, opens in the
    // word processor as it was; and what we write from the editor opens with
    // the same parts. LibreOffice runs twice: once to make the template,
    // once to read the three files.
    void libreOfficeIdaEVolta()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice (scripts/packages) is not installed");
        QTemporaryDir pasta;
        const QString html = pasta.filePath(QStringLiteral("modelo.html"));
        {
            QFile f(html);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The sizes are chosen to come out even in points: 160 by 80 CSS pixels, at 96 to the
            // inch, are 120 by 60 points, and the margins of 0.5 and 0.25 inch are 36 and 18.
            f.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>\n"
                    "<p style=\"margin-top:0.5in;margin-bottom:0.25in\">Contrato de presta\xc3\xa7\xc3\xa3o</p>\n"
                    "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">"
                    "<tr><td colspan=\"2\">Parcelas</td></tr>"
                    "<tr><td>1\xc2\xaa</td><td>&lt;VALOR_PARCELA&gt;</td></tr>"
                    "<tr><td rowspan=\"2\">2\xc2\xaa e 3\xc2\xaa</td><td>R$ 10,00</td></tr>"
                    "<tr><td>vence dia &lt;DIA_VENCIMENTO&gt;</td></tr></table>\n"
                    "<p>Logo: <img src=\"data:image/png;base64,"
                + pngDe(logotipo()).toBase64()
                + "\" width=\"160\" height=\"80\"></p>\n"
                  "<ul><li>primeiro</li><li>segundo<ol><li>um</li><li>dois</li></ol></li></ul>\n"
                  "<p style=\"margin-bottom:0.5in\">Assinatura</p></body></html>\n");
        }
        QVERIFY(converter(pasta.path(), QStringLiteral("rtf"), {html}, {QStringLiteral("HTML (StarWriter)")}));
        QFile deles(pasta.filePath(QStringLiteral("modelo.rtf")));
        // This is where a failed first conversion shows, since converter does not look at the
        // files it should have made.
        QVERIFY2(deles.open(QIODevice::ReadOnly), "LibreOffice made no RTF");
        QTextDocument lido;
        Rtf::ler(deles.readAll(), lido);

        // what we make of it: the table, the picture, the list and the spacing
        const QStringList nosso = descrever(lido);
        // One line is expected for each merged cell: the cells it covers have no paragraphs, so a
        // second line would mean that the merge was read as separate cells or that an extra
        // paragraph came in.
        QVERIFY2(nosso.filter(QStringLiteral("span 1x2 of 4x2")).size() == 1, qPrintable(nosso.join(u'\n')));
        QVERIFY2(nosso.filter(QStringLiteral("span 2x1 of 4x2")).size() == 1, qPrintable(nosso.join(u'\n')));
        QVERIFY2(nosso.filter(QStringLiteral("[image 120x60 of 40x20 pixels, ffff0000]")).size() == 1,
            qPrintable(nosso.join(u'\n')));
        // The whole line has to match, so the title must be a single run. The line before it is
        // the paragraph's, where the spacing stands at the end.
        const qsizetype titulo = nosso.indexOf(QRegularExpression(QStringLiteral("  \\[Contrato de prestação\\] .*")));
        QVERIFY2(titulo > 0 && nosso[titulo - 1].endsWith(QStringLiteral("sb36 sa18")), qPrintable(nosso.join(u'\n')));
        QCOMPARE(nosso.filter(QStringLiteral("list %1/1").arg(QTextListFormat::ListDisc)).size(), 2);
        QCOMPARE(nosso.filter(QStringLiteral("list %1/2").arg(QTextListFormat::ListDecimal)).size(), 2);
        // U+F0B7 is the bullet's place in a Symbol font. The list draws its own bullet, so the
        // character must not be left in the text.
        QVERIFY(!lido.toPlainText().contains(QChar(0xf0b7)));

        QFile nossoArquivo(pasta.filePath(QStringLiteral("nosso.rtf")));
        QVERIFY(nossoArquivo.open(QIODevice::WriteOnly));
        nossoArquivo.write(Rtf::escrever(lido));
        // Closing writes out what is still buffered; LibreOffice opens the file from another
        // process and would otherwise see it cut short.
        nossoArquivo.close();

        // a document made in the editor
        QTextDocument editor;
        QTextCursor c(&editor);
        QTextBlockFormat afastado;
        afastado.setTopMargin(12);
        afastado.setBottomMargin(6);
        c.setBlockFormat(afastado);
        c.insertText(QStringLiteral("Cláusula primeira"), fmt(QStringLiteral("Arial"), 12));
        // A fresh format drops the spacing set above. Without it the new block would take over the
        // 12 and 6 points, and they would turn up in the parts that follow.
        c.insertBlock(QTextBlockFormat());
        tabelaDeParcelas(c, QStringLiteral("Arial"));
        inserirImagem(c, 150, 75);
        QTextListFormat pontos;
        pontos.setStyle(QTextListFormat::ListDisc);
        c.insertList(pontos);
        c.insertText(QStringLiteral("primeiro"), fmt(QStringLiteral("Arial"), 12));
        QTextListFormat numeros;
        numeros.setStyle(QTextListFormat::ListDecimal);
        // The bullets above keep indent 1, the value a new QTextListFormat starts with, so these
        // numbers at 2 should arrive in LibreOffice as level 2 inside them.
        numeros.setIndent(2);
        c.insertList(numeros);
        c.insertText(QStringLiteral("um"), fmt(QStringLiteral("Arial"), 12));
        c.insertBlock();
        c.insertText(QStringLiteral("dois"), fmt(QStringLiteral("Arial"), 12));
        c.insertBlock(QTextBlockFormat());
        c.insertText(QStringLiteral("depois das listas"), fmt(QStringLiteral("Arial"), 12));
        c.insertList(numeros);
        c.insertText(QStringLiteral("outra lista"), fmt(QStringLiteral("Arial"), 12));
        // (a list item last in the file loses its level in LibreOffice, whoever wrote it)
        c.insertBlock(QTextBlockFormat());
        c.insertText(QStringLiteral("fim"), fmt(QStringLiteral("Arial"), 12));
        QFile doEditor(pasta.filePath(QStringLiteral("editor.rtf")));
        QVERIFY(doEditor.open(QIODevice::WriteOnly));
        doEditor.write(Rtf::escrever(editor));
        doEditor.close();

        QVERIFY(converter(pasta.path(), QStringLiteral("fodt"),
            {deles.fileName(), nossoArquivo.fileName(), doEditor.fileName()}));
        const QStringList original = estrutura(pasta.filePath(QStringLiteral("modelo.fodt")));
        // The template itself is checked against fixed lines first. If LibreOffice converts the
        // HTML differently, it shows here, and the next comparison is left to speak only of what
        // our reading and writing changed.
        QCOMPARE(original,
            (QStringList{QStringLiteral("paragraph \"Contrato de prestação\" 36 pt before, 18 after"),
                QStringLiteral("table"), QStringLiteral("row (1x2) Parcelas | ~"),
                QStringLiteral("row 1ª | <VALOR_PARCELA>"), QStringLiteral("row (2x1) 2ª e 3ª | R$ 10,00"),
                QStringLiteral("row ~ | vence dia <DIA_VENCIMENTO>"), QStringLiteral("picture 120 x 60 pt"),
                QStringLiteral("paragraph \"Logo: \" 0 pt before, 7 after"), QStringLiteral("item 1 bullet: primeiro"),
                QStringLiteral("item 1 bullet: segundo"), QStringLiteral("item 2 number 1: um"),
                QStringLiteral("item 2 number 1: dois"),
                QStringLiteral("paragraph \"Assinatura\" 0 pt before, 36 after")}));
        QCOMPARE(estrutura(pasta.filePath(QStringLiteral("nosso.fodt"))), original);
        // The picture stands in the paragraph after the table, which has no text, hence the empty
        // paragraph after the picture's line. The empty cells swallowed by the merges appear as
        // "~".
        QCOMPARE(estrutura(pasta.filePath(QStringLiteral("editor.fodt"))),
            (QStringList{QStringLiteral("paragraph \"Cláusula primeira\" 12 pt before, 6 after"),
                QStringLiteral("table"), QStringLiteral("row (1x2) Parcelas | ~"),
                QStringLiteral("row 1ª | <VALOR_PARCELA>"), QStringLiteral("row (2x1) 2ª | R$ 10,00"),
                QStringLiteral("row ~ | vence dia <DIA_VENCIMENTO>"), QStringLiteral("picture 150 x 75 pt"),
                QStringLiteral("paragraph \"\" 0 pt before, 0 after"), QStringLiteral("item 1 bullet: primeiro"),
                QStringLiteral("item 2 number 1: um"), QStringLiteral("item 2 number 1: dois"),
                QStringLiteral("paragraph \"depois das listas\" 0 pt before, 0 after"),
                QStringLiteral("item 2 number 1: outra lista"),
                QStringLiteral("paragraph \"fim\" 0 pt before, 0 after")}));
    }

    // Another word processor reads our file with its text.
    void libreOfficeLeNossoArquivo()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice (scripts/packages) is not installed");
        QTemporaryDir pasta;
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("Contrato de prestação "), fmt(QStringLiteral("Arial"), 14, true));
        c.insertText(
            QStringLiteral("€ Ωμέγα"), fmt(QStringLiteral("Times New Roman"), 11, false, true, false, Qt::red));
        c.insertBlock(par(Qt::AlignJustify, 10, 25, 25));
        c.insertText(QStringLiteral("a\tb"), fmt(QStringLiteral("Arial"), 12));
        QFile f(pasta.filePath(QStringLiteral("modelo.rtf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Rtf::escrever(doc));
        f.close();
        QProcess p;
        p.setWorkingDirectory(pasta.path());
        // With HOME in the temporary folder, LibreOffice keeps its settings there, away from the
        // user's own, and they go when the folder is removed.
        p.setEnvironment(QProcess::systemEnvironment() << QStringLiteral("HOME=") + pasta.path());
        p.start(soffice,
            {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                QStringLiteral("--outdir"), pasta.path(), f.fileName()});
        QVERIFY(p.waitForFinished(120000));
        QFile txt(pasta.filePath(QStringLiteral("modelo.txt")));
        // If no text file was made, the message is what LibreOffice wrote to its error output.
        QVERIFY2(txt.open(QIODevice::ReadOnly), p.readAllStandardError().constData());
        QString lido = QString::fromUtf8(txt.readAll());
        // The text export may begin with a byte order mark, which fromUtf8 can leave as a first
        // character; it is not part of the text.
        if (lido.startsWith(QChar(0xfeff)))
            lido.remove(0, 1);
        // Trimming removes the line break after the last paragraph, which would otherwise give a
        // third, empty line. The two runs of the first paragraph must come out joined on one line,
        // and the tab must stay a tab.
        QCOMPARE(lido.trimmed().split(QRegularExpression(QStringLiteral("\r?\n"))),
            (QStringList{QStringLiteral("Contrato de prestação € Ωμέγα"), QStringLiteral("a\tb")}));
    }
};

BRV_TEST_MAIN(TestRtf)
#include "tst_rtf.moc"
