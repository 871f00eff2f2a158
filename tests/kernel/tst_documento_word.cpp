// The .docx fill: the word processor's find options as rules over small
// documents of our own, the parts a tag may stand in, and what a failure
// leaves on disk.
#include "Aplicacao.h"
#include "Documento.Word.h"
#include "Errors.h"
#include "TestSupport.h"
#include "TextoDocx.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <zip.h>

using namespace Qt::StringLiterals;
using DocumentoWord::Troca;
using Trocas = QList<Troca>;
// Test data columns carry their values through Qt's meta-type system, and regrasDeBusca passes
// whole lists of replacement pairs that way.
Q_DECLARE_METATYPE(Trocas)
using Entradas = QList<QPair<QByteArray, QByteArray>>; // name and contents of zip entries

namespace {

// The root name goes into both the opening and the closing tag, so parte("hdr", x) gives a w:hdr
// element around x. Both the w and r prefixes are declared here because the bodies use w: elements
// and r:id attributes. The contents are inserted as they come and must already be well-formed XML.
QByteArray parte(const QByteArray &raiz, const QByteArray &corpo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:" + raiz
        + " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        + corpo + "</w:" + raiz + ">";
}

// The text is not escaped here, so callers write a tag as &lt;NOME&gt;; a bare < would break the
// XML.
QByteArray paragrafo(const QByteArray &texto) { return "<w:p><w:r><w:t>" + texto + "</w:t></w:r></w:p>"; }

// A document with a body, one header and one footer.
void criarDocx(const QString &caminho, const QByteArray &corpo, const QByteArray &cabecalho = paragrafo("topo"),
    const QByteArray &rodape = paragrafo("pé"))
{
    // This list must stay alive until zip_close, because libzip is handed pointers into its byte
    // arrays. The rId1 and rId2 in the relationships part must match the header and footer
    // references in the body's w:sectPr.
    const QList<QPair<const char *, QByteArray>> partes{
        {"[Content_Types].xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/word/document.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
            "<Override PartName=\"/word/header1.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
            "<Override PartName=\"/word/footer1.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/></Types>"},
        {"_rels/.rels",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"word/document.xml\"/></Relationships>"},
        {"word/_rels/document.xml.rels",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
            "Target=\"header1.xml\"/><Relationship Id=\"rId2\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
            "Target=\"footer1.xml\"/></Relationships>"},
        {"word/document.xml",
            parte("document",
                "<w:body>" + corpo
                    + "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId1\"/>"
                      "<w:footerReference w:type=\"default\" r:id=\"rId2\"/></w:sectPr></w:body>")},
        {"word/header1.xml", parte("hdr", cabecalho)},
        {"word/footer1.xml", parte("ftr", rodape)},
    };
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    // A failed QVERIFY returns from this helper only; the test function that called it goes on,
    // with the failure recorded.
    QVERIFY(z);
    for (const auto &[nome, dados] : partes) {
        // The last argument, 0, tells libzip not to free the buffer. It takes no copy either, and
        // reads the bytes only when the archive is closed.
        zip_source_t *s = zip_source_buffer(z, dados.constData(), zip_uint64_t(dados.size()), 0);
        QVERIFY(zip_file_add(z, nome, s, ZIP_FL_ENC_UTF_8) >= 0);
    }
    // The archive is written to disk here, so an error in the data or the path may only show at
    // this call.
    QCOMPARE(zip_close(z), 0);
}

// Returns the uncompressed bytes of one entry. An archive that does not open and an entry that
// does not exist both give an empty array.
QByteArray lerParte(const QString &docx, const char *nome)
{
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(docx).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return {};
    zip_stat_t st;
    QByteArray dados;
    if (zip_stat(z, nome, 0, &st) == 0) {
        zip_file_t *f = zip_fopen(z, nome, 0);
        dados.resize(qsizetype(st.size));
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
    }
    // Nothing was changed, so the archive is discarded rather than closed; this frees the handle
    // without any attempt to write.
    zip_discard(z);
    return dados;
}

// Adds entries to an existing zip (one of the same name is replaced),
// compressed as libzip does by default.
void acrescentar(const QString &caminho, const Entradas &entradas)
{
    int erro = 0;
    // With no flags libzip opens only an archive that already exists, so the template has to be
    // created before this is called.
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), 0, &erro);
    QVERIFY(z);
    for (const auto &[nome, dados] : entradas) {
        zip_source_t *s = zip_source_buffer(z, dados.constData(), zip_uint64_t(dados.size()), 0);
        // Without ZIP_FL_OVERWRITE a name already in the archive would be an error; the case that
        // swaps in an oversized word/document.xml depends on it.
        QVERIFY2(zip_file_add(z, nome.constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) >= 0, nome.constData());
    }
    QCOMPARE(zip_close(z), 0);
}

// Writes another uncompressed size for an entry into both its local header
// and its central directory record, leaving its data as it was: a zip that
// lies about what it holds.
void declararTamanho(const QString &caminho, const QByteArray &nome, quint32 tamanho)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray zip = f.readAll();
    // Zip numbers are little-endian, so the lowest byte goes first: 1000 is 0x3E8 and is written
    // as E8 03 00 00.
    const auto escrever = [&](qsizetype onde) {
        for (int i = 0; i < 4; ++i)
            zip[onde + i] = char((tamanho >> (8 * i)) & 0xff);
    };
    // The cast to uchar matters where char is signed: a byte of 0x80 or more would otherwise turn
    // negative and spoil the sum.
    const auto u16 = [&](qsizetype onde) { return int(uchar(zip[onde])) | int(uchar(zip[onde + 1])) << 8; };
    int trocados = 0;
    // The two letters can also turn up inside compressed data, so each hit counts only if the full
    // four-byte signature and the entry name match too. Stepping one byte past each hit keeps the
    // search moving.
    for (qsizetype i = 0; (i = zip.indexOf("PK", i)) >= 0; ++i) {
        // In a local header the name length is at offset 26, the name starts at 30 and the
        // uncompressed size is at 22.
        if (zip.mid(i, 4) == QByteArray("PK\x03\x04", 4) && zip.mid(i + 30, u16(i + 26)) == nome) {
            escrever(i + 22);
            ++trocados;
        } else if (zip.mid(i, 4) == QByteArray("PK\x01\x02", 4) && zip.mid(i + 46, u16(i + 28)) == nome) {
            // The central directory record has a different layout: name length at 28, name at 46,
            // uncompressed size at 24.
            escrever(i + 24);
            ++trocados;
        }
    }
    // Exactly one local header and one central record must have been changed; any other count
    // means the name was missing or matched elsewhere.
    QCOMPARE(trocados, 2);
    // Only bytes in place were changed, so the length is the same and writing from the start
    // covers the old contents without truncating.
    QVERIFY(f.seek(0));
    QCOMPARE(f.write(zip), zip.size());
}

// The text of each paragraph, as the word processor shows it, joined by "|".
QString textoDosParagrafos(const QByteArray &xml)
{
    // The character after w:p must be a blank or >, which keeps w:pPr from being taken for a
    // paragraph. The lazy match stops at the first closing tag.
    static const QRegularExpression p(QStringLiteral("<w:p[ >].*?</w:p>"));
    // Matches w:t with or without attributes but not w:tab, w:tabs or w:tbl. Tabs and line breaks
    // therefore add nothing to the text this helper returns.
    static const QRegularExpression t(QStringLiteral("<w:t(?: [^>]*)?>([^<]*)</w:t>"));
    QStringList saida;
    const QString s = QString::fromUtf8(xml);
    for (const auto &mp : p.globalMatch(s)) {
        QString texto;
        for (const auto &mt : t.globalMatch(mp.captured()))
            texto += mt.captured(1);
        texto.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s);
        // The ampersand is decoded last. Done first, an escaped "&amp;lt;" would become "&lt;" and
        // then "<", instead of the literal "&lt;" it stands for.
        texto.replace(u"&apos;"_s, u"'"_s).replace(u"&amp;"_s, u"&"_s);
        saida << texto;
    }
    return saida.join(QLatin1Char('|'));
}

// Fills a template that must be refused: the message is the template's
// own ("not a .docx that can be filled", naming it), whatever stood at the
// destination stays, and nothing half written is left beside it.
void recusado(const QTemporaryDir &pasta, const QString &modelo)
{
    const QString destino = pasta.filePath(u"saida/Documento.docx"_s);
    QVERIFY(QDir().mkpath(pasta.filePath(u"saida"_s)));
    {
        // The inner block closes the file before the fill starts, so its contents are on disk and
        // no handle is open on the destination.
        QFile antigo(destino);
        QVERIFY(antigo.open(QIODevice::WriteOnly));
        antigo.write("documento anterior");
    }
    try {
        DocumentoWord::preencher(modelo, destino, {{u"<NOME>"_s, u"x"_s}});
        QFAIL("filled an invalid template");
    } catch (const Exception &e) {
        // The whole message is compared, with the path in native separators, so any change in its
        // wording has to be made here too.
        QCOMPARE(e.message(),
            u"ERRO! O arquivo %1 não é um documento do Word (.docx) que se possa preencher."_s.arg(
                QDir::toNativeSeparators(modelo)));
    }
    QFile antigo(destino);
    QVERIFY(antigo.open(QIODevice::ReadOnly));
    QCOMPARE(antigo.readAll(), QByteArray("documento anterior"));
    // Hidden files are listed as well, so a temporary file left under a dotted name would also
    // fail the check.
    QCOMPARE(QDir(pasta.filePath(u"saida"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"Documento.docx"_s});
}

} // namespace

// Qt Test runs each private slot as a test of its own; a slot whose name ends in _data supplies
// the rows for the slot named without that ending.
class TestDocumentoWord : public QObject
{
    Q_OBJECT

private slots:
    void regrasDeBusca_data()
    {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<Trocas>("trocas");
        QTest::addColumn<QString>("esperado");
        // Both sides of a pair are plain text, not XML: the tag is written <NOME> here while the
        // document holds &lt;NOME&gt;.
        const Trocas nome{{u"<NOME>"_s, u"MARIA"_s}};
        QTest::newRow("one run") << paragrafo("Aluno: &lt;NOME&gt;, &lt;NOME&gt;") << nome << u"Aluno: MARIA, MARIA"_s;
        // The tag is cut into "<NO", "M" and "E>" in runs of different formatting, so it can only
        // be found by searching the paragraph's joined text.
        QTest::newRow("split over three runs") << QByteArray(
            "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Sr. &lt;NO</w:t></w:r><w:r><w:rPr><w:i/></w:rPr>"
            "<w:t>M</w:t></w:r><w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t>E&gt; fim</w:t></w:r></w:p>")
                                               << nome << u"Sr. MARIA fim"_s;
        // A tag counts only as a whole word. The first one touches the letter s and stays; the
        // second ends the paragraph and is replaced.
        QTest::newRow("letter glued after")
            << paragrafo("&lt;NOME&gt;s e &lt;NOME&gt;") << nome << u"<NOME>s e MARIA"_s;
        QTest::newRow("digit glued before") << paragrafo("1&lt;NOME&gt; x") << nome << u"1<NOME> x"_s;
        QTest::newRow("punctuation beside") << paragrafo("(&lt;NOME&gt;).") << nome << u"(MARIA)."_s;
        QTest::newRow("lower case") << paragrafo("&lt;nome&gt; e &lt;Nome&gt;") << nome << u"MARIA e MARIA"_s;
        // The blank at the end of this search text is part of what must match, and the three rows
        // below show what follows from that.
        const Trocas abertura{{u"<DATA_ABERTURA> "_s, u"01/02/2003"_s}};
        // The matched blank is replaced along with the tag, so the date ends up against the next
        // word: "01/02/2003x".
        QTest::newRow("trailing blank consumed")
            << paragrafo("desde &lt;DATA_ABERTURA&gt; x") << abertura << u"desde 01/02/2003x"_s;
        QTest::newRow("trailing blank: full stop kept")
            << paragrafo("desde &lt;DATA_ABERTURA&gt;.") << abertura << u"desde <DATA_ABERTURA>."_s;
        // The end of a paragraph does not stand in for the blank, so there is no match and the tag
        // stays.
        QTest::newRow("trailing blank: end of paragraph kept")
            << paragrafo("desde &lt;DATA_ABERTURA&gt;") << abertura << u"desde <DATA_ABERTURA>"_s;
        // The value holds all five characters XML reserves. It must be escaped on the way in, and
        // the helper that reads the paragraphs undoes that, so the expected text is the plain
        // value.
        QTest::newRow("escaped") << paragrafo("&lt;NOME&gt;") << Trocas{{u"<NOME>"_s, u"A & B <C> \"d\" 'e'"_s}}
                                 << u"A & B <C> \"d\" 'e'"_s;
        // A value just inserted is not searched again for the same tag; otherwise this replacement
        // would feed itself without end.
        QTest::newRow("value holding its tag") << paragrafo("&lt;NOME&gt; e &lt;NOME&gt;")
                                               << Trocas{{u"<NOME>"_s, u"<NOME> Jr"_s}} << u"<NOME> Jr e <NOME> Jr"_s;
        // Pairs are applied in list order, each over the result of the one before: <A> becomes
        // <B>, which the second pair turns into "fim". Reordering a list can therefore change the
        // result.
        QTest::newRow("later tag sees earlier value")
            << paragrafo("&lt;A&gt;") << Trocas{{u"<A>"_s, u"<B>"_s}, {u"<B>"_s, u"fim"_s}} << u"fim"_s;
        QTest::newRow("across two paragraphs")
            << QByteArray("<w:p><w:r><w:t>&lt;NO</w:t></w:r></w:p><w:p><w:r><w:t>ME&gt;</w:t></w:r></w:p>") << nome
            << u"<NO|ME>"_s;
        // A tab or break inside a run separates words. The first tag is replaced although letters
        // stand on both sides of it in the text elements, while the tag with a tab in its middle
        // is not a match. The w:tab in the paragraph properties is a tab stop, not text. The
        // expected string shows no separators because the helper skips them.
        QTest::newRow("tab and line break between words")
            << QByteArray("<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"2000\"/></w:tabs></w:pPr>"
                          "<w:r><w:t>Aluno</w:t><w:tab/><w:t>&lt;NOME&gt;</w:t><w:br/><w:t>CPF</w:t></w:r>"
                          "<w:r><w:t>&lt;NO</w:t><w:tab/><w:t>ME&gt;</w:t></w:r></w:p>")
            << nome << u"AlunoMARIACPF<NOME>"_s;
        QTest::newRow("table cell") << QByteArray(
            "<w:tbl><w:tr><w:tc>" + paragrafo("&lt;NOME&gt;") + "</w:tc></w:tr></w:tbl>")
                                    << nome << u"MARIA"_s;
        // Two blanks, "a", one blank, the value's single blank and two more make four blanks after
        // the "a"; none may be trimmed or collapsed.
        QTest::newRow("blanks kept") << paragrafo("  a &lt;NOME&gt;  ") << Trocas{{u"<NOME>"_s, u" "_s}}
                                     << u"  a    "_s;
    }
    void regrasDeBusca()
    {
        QFETCH(QByteArray, corpo);
        QFETCH(Trocas, trocas);
        QFETCH(QString, esperado);
        const QByteArray saida = DocumentoWord::substituir(parte("document", "<w:body>" + corpo + "</w:body>"), trocas);
        // The comparison is on text alone, so how the runs are divided or formatted does not
        // matter here; formatacaoDaPrimeiraParte checks that.
        QCOMPARE(textoDosParagrafos(saida), esperado);
        // Still well-formed: every value escaped, no element cut.
        QCOMPARE(saida.count("<w:t>") + saida.count("<w:t "), saida.count("</w:t>"));
        // The raw forms come from the row with the "A & B <C>" value: either one in the output
        // means it was inserted without escaping.
        QVERIFY(!saida.contains("& ") && !saida.contains("<C>"));
    }

    // The value takes the formatting of the run where the tag starts; the
    // runs the rest of the tag stood in keep only what followed it.
    void formatacaoDaPrimeiraParte()
    {
        // A bare paragraph with no root element or namespace declarations is passed here, so
        // substituir has to work on such a fragment too.
        const QByteArray corpo("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>&lt;NO</w:t></w:r><w:r><w:rPr><w:i/></w:rPr>"
                               "<w:t>M</w:t></w:r><w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t>E&gt; fim</w:t></w:r>"
                               "</w:p>");
        const QByteArray saida = DocumentoWord::substituir(corpo, {{u"<NOME>"_s, u"MARIA"_s}});
        QVERIFY2(saida.contains("<w:b/></w:rPr><w:t xml:space=\"preserve\">MARIA</w:t>"), saida.constData());
        // The middle run held only the "M" of the tag. It is emptied but not removed, and its
        // formatting stays in the document.
        QVERIFY2(saida.contains("<w:i/></w:rPr><w:t xml:space=\"preserve\"></w:t>"), saida.constData());
        // The blank before "fim" is at the edge of the element, where a word processor may drop it
        // unless xml:space="preserve" is set.
        QVERIFY2(
            saida.contains("<w:u w:val=\"single\"/></w:rPr><w:t xml:space=\"preserve\"> fim</w:t>"), saida.constData());
    }

    // A whole document: body, table, header and footer filled, and another
    // word processor reads the copy with the values and without the tags.
    void documentoCompleto()
    {
        QTemporaryDir pasta;
        const QString modelo = pasta.filePath(u"modelo.docx"_s);
        const QString copia = pasta.filePath(u"copia_completa.docx"_s);
        // Tags are spread over the body, a table cell, the header and the footer. The last
        // paragraph has a letter glued to its tag, so that tag must survive the fill.
        criarDocx(modelo,
            paragrafo("Certificamos que &lt;NOME&gt;, CPF &lt;CPF&gt;, concluiu.")
                + "<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr><w:tc>"
                + paragrafo("Curso: &lt;PACOTE&gt;") + "</w:tc></w:tr></w:tbl>" + paragrafo("Mantido: &lt;NOME&gt;s"),
            paragrafo("Escola &lt;NOME_FANTASIA&gt;"), paragrafo("CNPJ &lt;CNPJ&gt;"));
        DocumentoWord::preencher(modelo, copia,
            {{u"<NOME>"_s, u"JOÃO & FILHOS"_s}, {u"<CPF>"_s, u"123.456.789-00"_s},
                {u"<PACOTE>"_s, u"Inglês <básico>"_s}, {u"<NOME_FANTASIA>"_s, u"Colégio Alfa"_s},
                {u"<CNPJ>"_s, u"11.222.333/0001-44"_s}});
        QCOMPARE(textoDosParagrafos(lerParte(copia, "word/header1.xml")), u"Escola Colégio Alfa"_s);
        QCOMPARE(textoDosParagrafos(lerParte(copia, "word/footer1.xml")), u"CNPJ 11.222.333/0001-44"_s);
        // The parts without tags are copied as they were.
        QCOMPARE(lerParte(copia, "[Content_Types].xml"), lerParte(modelo, "[Content_Types].xml"));
        // The template is left as it was.
        QVERIFY(textoDosParagrafos(lerParte(modelo, "word/document.xml")).contains(u"<NOME>"_s));

        // The skip comes after the checks made directly on the zip entries, so those still run on
        // a machine without LibreOffice.
        if (!TextoDocx::disponivel())
            QSKIP("LibreOffice (scripts/packages) is not installed");
        // An empty result list gives an empty string here, which then fails the checks below with
        // a message. Runs of white space are collapsed so that line breaks in the extracted text
        // do not matter.
        const QString texto = TextoDocx::ler({copia}).value(0).simplified();
        for (const QString &v :
            {u"Certificamos que JOÃO & FILHOS, CPF 123.456.789-00, concluiu."_s, u"Curso: Inglês <básico>"_s,
                u"Escola Colégio Alfa"_s, u"CNPJ 11.222.333/0001-44"_s, u"Mantido: <NOME>s"_s})
            QVERIFY2(texto.contains(v), qPrintable(v + u" in: "_s + texto));
        QCOMPARE(texto.count(QLatin1Char('<')), 2); // "<básico>" and the kept "<NOME>s"
    }

    // A template that cannot be filled: a message naming it; whatever stood
    // at the destination stays, and nothing half written is left beside it.
    void modeloInvalido_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("not a zip") << QByteArray("{\\rtf1 texto}");
        QTest::newRow("empty file") << QByteArray();
        // These bytes are a marker, not file contents: the test sees them and builds a real zip
        // that has no word/document.xml.
        QTest::newRow("zip without a body") << QByteArray("sem corpo");
    }
    void modeloInvalido()
    {
        QFETCH(QByteArray, conteudo);
        QTemporaryDir pasta;
        const QString modelo = pasta.filePath(u"Modelo ruim.docx"_s);
        if (conteudo == "sem corpo") {
            int erro = 0;
            zip_t *z = zip_open(QFile::encodeName(modelo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
            // Static storage keeps the buffer valid until zip_close reads it.
            static const char texto[] = "x";
            zip_file_add(z, "word/outro.xml", zip_source_buffer(z, texto, 1, 0), 0);
            QCOMPARE(zip_close(z), 0);
        } else {
            QFile f(modelo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        recusado(pasta, modelo);
    }

    // A template that holds more than any real one, says other sizes than it
    // holds, has too many entries or names an entry outside the document is
    // no template either: refused like any other, before the machine's
    // memory or minutes of work go into it, and nothing is written.
    void modeloHostil_data()
    {
        QTest::addColumn<Entradas>("extras"); // entries added to a sound template
        // An empty name means that no size is altered, and the number in the next column is then
        // ignored.
        QTest::addColumn<QByteArray>("mentida"); // an entry whose declared size is changed
        QTest::addColumn<quint32>("tamanho"); // to this
        // One byte over 20 MiB, 20,971,521 in all. A single repeated letter compresses to very
        // little, so the template stays small on disk while its contents are large.
        const QByteArray acimaDoTeto(20 * 1024 * 1024 + 1, 'A');
        QTest::newRow("one entry over its ceiling")
            << Entradas{{"word/media/image1.png", acimaDoTeto}} << QByteArray() << 0u;
        // The text alone is exactly 20 MiB, so the markup around it takes the part over the limit.
        // This entry replaces the body of the sound template.
        QTest::newRow("the body over its ceiling") << Entradas{{"word/document.xml",
            parte("document", "<w:body>" + paragrafo(QByteArray(20 * 1024 * 1024, 'x')) + "</w:body>")}}
                                                   << QByteArray() << 0u;
        // Each picture is under the 20 MiB limit for one entry, but three make 54 MiB. As
        // modeloGrandeSePreenche has 38 MiB accepted, the limit for the whole document must lie
        // between the two.
        const QByteArray grande(18 * 1024 * 1024, 'B');
        QTest::newRow("the entries together over the document's ceiling") << Entradas{{"word/media/image1.png", grande},
            {"word/media/image2.png", grande}, {"word/media/image3.png", grande}}
                                                                          << QByteArray() << 0u;
        // The headers say 1000 bytes and the data expands to over 20 MiB, so a check of the
        // declared size alone would let it pass.
        QTest::newRow("an entry holding more than it declares")
            << Entradas{{"word/media/image1.png", acimaDoTeto}} << QByteArray("word/media/image1.png") << 1000u;
        // The declared size is 4,294,967,280 bytes for an entry of 100. It stays below 0xffffffff,
        // the value that in a zip points to a ZIP64 size field.
        QTest::newRow("an entry declaring more than it holds")
            << Entradas{{"word/media/image1.png", QByteArray(100, 'C')}} << QByteArray("word/media/image1.png")
            << 0xfffffff0u;
        Entradas muitas;
        // The template already has six parts, so these 10,000 empty entries bring the count to
        // 10,006.
        for (int i = 0; i < 10000; ++i)
            muitas.append({QByteArray("word/media/n") + QByteArray::number(i), QByteArray()});
        QTest::newRow("more than 10 000 entries") << muitas << QByteArray() << 0u;
        // The names climb with .., start at a root or carry a drive letter, with either kind of
        // slash. A name that climbs after a normal folder, such as word/../../x, is refused as
        // well.
        for (const char *nome :
            {"../../x", "word/../../x", "word\\..\\..\\x", "..", "/etc/x", "\\x", "C:/x", "c:x", "Z:\\x"})
            QTest::addRow("named %s", nome) << Entradas{{nome, "fora"}} << QByteArray() << 0u;
    }
    void modeloHostil()
    {
        QFETCH(Entradas, extras);
        QFETCH(QByteArray, mentida);
        QFETCH(quint32, tamanho);
        QTemporaryDir pasta;
        const QString modelo = pasta.filePath(u"Modelo hostil.docx"_s);
        criarDocx(modelo, paragrafo("&lt;NOME&gt;"));
        acrescentar(modelo, extras);
        // The size is patched last because it edits the raw bytes of the finished archive; adding
        // entries afterwards would make libzip write the directory again.
        if (!mentida.isEmpty())
            declararTamanho(modelo, mentida, tamanho);
        recusado(pasta, modelo);
    }

    // Below the ceilings a template is filled whole: pictures of 19 MB, 38 MB
    // in all, are copied byte for byte, and a name with dots that climb
    // nowhere is kept.
    void modeloGrandeSePreenche()
    {
        QTemporaryDir pasta;
        const QString modelo = pasta.filePath(u"modelo.docx"_s);
        criarDocx(modelo, paragrafo("&lt;NOME&gt;"));
        QByteArray foto(19 * 1024 * 1024, 'F');
        // One byte unlike the others lets the comparison notice data that was shifted or put
        // together in the wrong order.
        foto[12345] = 'x';
        // In "word/..a/b.." the dots are only part of longer names, so no segment is exactly ".."
        // and the entry must be accepted.
        acrescentar(modelo, {{"word/media/image1.png", foto}, {"word/media/image2.png", foto}, {"word/..a/b..", "c"}});
        const QString copia = pasta.filePath(u"copia.docx"_s);
        DocumentoWord::preencher(modelo, copia, {{u"<NOME>"_s, u"MARIA"_s}});
        QCOMPARE(textoDosParagrafos(lerParte(copia, "word/document.xml")), u"MARIA"_s);
        QVERIFY(lerParte(copia, "word/media/image1.png") == foto);
        QVERIFY(lerParte(copia, "word/media/image2.png") == foto);
        QCOMPARE(lerParte(copia, "word/..a/b.."), QByteArray("c"));
    }

    // A paragraph full of tags, whole in a run or split over runs, is filled
    // in one pass: 60 000 of them take a moment, not minutes.
    void paragrafoCheioDeTags()
    {
        QByteArray runs;
        QString esperado;
        // Each round adds one tag whole in a run and one split over two, so 30,000 rounds give
        // 60,000 tags in 90,000 runs. The blanks and commas keep neighbouring tags from touching a
        // letter.
        for (int i = 0; i < 30000; ++i) {
            runs += "<w:r><w:t xml:space=\"preserve\">&lt;NOME&gt; </w:t></w:r>"
                    "<w:r><w:t>&lt;NO</w:t></w:r><w:r><w:t xml:space=\"preserve\">ME&gt;, </w:t></w:r>";
            esperado += u"Maria Maria, "_s;
        }
        QElapsedTimer relogio;
        relogio.start();
        const QByteArray saida = DocumentoWord::substituir(
            parte("document", "<w:body><w:p>" + runs + "</w:p></w:body>"), {{u"<NOME>"_s, u"Maria"_s}});
        // The time is taken before the paragraphs are read back, so the cost of the regular
        // expressions is not counted.
        const qint64 ms = relogio.elapsed();
        QCOMPARE(textoDosParagrafos(saida), esperado);
        // The limit is wide enough for a slow machine, yet work that grows with the square of the
        // number of tags should go past it.
        QVERIFY2(ms < 10000, qPrintable(QString::number(ms) + u" ms"_s));
    }

    // A destination that cannot be written: the message names it and
    // nothing is left.
    void destinoSemGravacao()
    {
        QTemporaryDir pasta;
        const QString modelo = pasta.filePath(u"modelo.docx"_s);
        criarDocx(modelo, paragrafo("&lt;NOME&gt;"));
        // The folder is never created, and preencher is expected to fail rather than create it.
        const QString destino = pasta.filePath(u"nao existe/Documento.docx"_s);
        try {
            DocumentoWord::preencher(modelo, destino, {{u"<NOME>"_s, u"x"_s}});
            QFAIL("wrote into a missing folder");
        } catch (const Exception &e) {
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(destino)), qPrintable(e.message()));
        }
        QVERIFY(!QFileInfo::exists(destino));
    }

    // A second fill replaces the first copy whole.
    void substituiCopiaAnterior()
    {
        QTemporaryDir pasta;
        const QString modelo = pasta.filePath(u"modelo.docx"_s);
        criarDocx(modelo, paragrafo("&lt;NOME&gt;"));
        const QString destino = pasta.filePath(u"Documento.docx"_s);
        DocumentoWord::preencher(modelo, destino, {{u"<NOME>"_s, u"PRIMEIRO"_s}});
        DocumentoWord::preencher(modelo, destino, {{u"<NOME>"_s, u"SEGUNDO"_s}});
        QCOMPARE(textoDosParagrafos(lerParte(destino, "word/document.xml")), u"SEGUNDO"_s);
        // Just the template and the one copy may remain; hidden files count too, so a leftover
        // temporary file would make it three.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
BRV_TEST_MAIN(TestDocumentoWord)
#include "tst_documento_word.moc"
