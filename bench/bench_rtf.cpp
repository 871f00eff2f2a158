// The contract template as RTF: a 2 MB template of about 40 pages (three
// fonts, four colours, every style, alignments and indents, an embedded
// picture whose data no decoder reads, so the reader keeps it as it came
// and the writer writes it back) read and written, in MB/s, and the template
// editor opened on it from the database. Goal: the editor shows it in
// under 0.5 s.
#include "Bench.Comum.h"
#include "Form.Editor.Contrato.h"
#include "Interface.Armazenar.Contrato.h"
#include "Painel.Texto.Rico.h"
#include "Servicos.h"
#include "Registro.Subsistemas.h"
#include "Texto.Rtf.h"
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr qsizetype kTamanho = 2 * 1024 * 1024;

// Paragraphs of a contract with tags, formatted word by word as a
// word processor leaves a template that was edited for years; then a
// picture that fills the file to its size.
QByteArray modelo(int paragrafos)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0"
                     "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}{\\f2\\fmodern Courier New;}}"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;\\red0\\green96\\blue160;"
                     "\\red0\\green128\\blue0;}\n";
    const char *alinhamentos[] = {"\\ql", "\\qj", "\\qc", "\\qr"};
    const char *palavras[] = {"O", "CONTRATANTE", "<NOME_ALUNO>", "matr\\'edcula", "<MATRICULA>", "pagar\\'e1",
        "<VALOR_PARCELA>", "em", "<QUANTIDADE_PARCELAS>", "parcelas", "cl\\'e1usula", "\\u8364?", "servi\\'e7os",
        "educacionais", "prestados", "pela", "<RAZAO_SOCIAL>", "CNPJ", "<CNPJ>", "conforme"};
    for (int p = 0; p < paragrafos; ++p) {
        rtf += "\\pard";
        rtf += alinhamentos[p % 4];
        rtf += "\\fi283\\li567\\ri283\\sl360\\slmult1 ";
        for (int w = 0; w < 60; ++w) {
            const int i = (p * 7 + w) % 20;
            rtf += "{\\f" + QByteArray::number(w % 3) + "\\fs" + QByteArray::number(20 + 2 * (w % 4)) + "\\cf"
                + QByteArray::number(1 + w % 4) + (w % 5 == 0 ? "\\b" : "") + (w % 7 == 0 ? "\\i" : "")
                + (w % 11 == 0 ? "\\ul" : "") + ' ' + palavras[i] + " }";
        }
        rtf += "\\par\n";
    }
    rtf += "{\\*\\shppict{\\pict\\pngblip\\picw800\\pich600\\picwgoal8000\\pichgoal6000\n";
    const qsizetype falta = kTamanho - rtf.size() - 4;
    for (qsizetype i = 0; i < falta; ++i)
        rtf += (i % 129 == 128) ? '\n' : "0123456789abcdef"[i % 16];
    rtf += "}}}";
    return rtf;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Subsistemas::registrar();
    const int runs = Bench::escala().alunos >= 50000 ? 9 : 3;

    const QByteArray rtf = modelo(110);
    QTextDocument doc;
    Rtf::ler(rtf, doc);
    doc.setPageSize(QSizeF(794 - 2 * 94.5, 1123 - 2 * 94.5)); // A4 at 96 dpi within 25 mm margins
    std::printf("template: %.2f MB, %d characters of text, %d pages of A4\n", rtf.size() / 1048576.0,
        doc.characterCount(), doc.pageCount());

    const double mb = rtf.size() / 1048576.0;
    const double ler = Bench::medianMs(runs, [&] {
        QTextDocument d;
        Rtf::ler(rtf, d);
    });
    QByteArray escrito;
    const double escrever = Bench::medianMs(runs, [&] { escrito = Rtf::escrever(doc); });
    std::printf("%-40s %9.1f ms  %7.2f MB/s\n", "read (picture kept as it came)", ler, mb / (ler / 1000));
    std::printf("%-40s %9.1f ms  %7.2f MB/s  (%.2f MB written)\n", "write", escrever,
        escrito.size() / 1048576.0 / (escrever / 1000), escrito.size() / 1048576.0);

    Bench::executar(QStringLiteral("insert into MODELO_CONTRATO (ID, CONTRATO) values (1, :c)"),
        {{QStringLiteral("c"), QString::fromLatin1(rtf)}});
    // the same read into an editor's document, the editor not shown: what
    // the editor's own layout adds to the read
    const double noEditor = Bench::medianMs(runs, [&] {
        QTextEdit editor;
        Rtf::ler(rtf, *editor.document());
    });
    std::printf("%-40s %9.1f ms\n", "read into a hidden editor", noEditor);
    auto entidade = Servicos::criar<iArmazenarContrato>();
    const double doBanco = Bench::medianMs(runs, [&] {
        QTextEdit editor;
        entidade->retornarModeloContrato(&editor);
    });
    std::printf("%-40s %9.1f ms\n", "read from the database, editor hidden", doBanco);
    const double recuo = Bench::medianMs(runs, [&] {
        QTextEdit editor;
        entidade->retornarModeloContrato(&editor);
        TextoRico::recuarTudo(&editor);
    });
    std::printf("%-40s %9.1f ms\n", "the same with the indents", recuo);
    int caracteres = 0;
    const double abrir = Bench::medianMs(runs, [&] {
        TFormEditorContrato janela;
        janela.show();
        QApplication::processEvents();
        caracteres = janela.RxRichEdit1->document()->characterCount();
    });
    std::printf(
        "%-40s %9.1f ms  (%d characters; goal < 500 ms)\n", "editor opened on it from the database", abrir, caracteres);
    Bench::meta("RTF: read (picture kept as it came)", ler, 0);
    Bench::meta("RTF: write", escrever, 0);
    Bench::meta("RTF: read into a hidden editor", noEditor, 0);
    Bench::meta("RTF: read from the database, editor hidden", doBanco, 0);
    Bench::meta("RTF: the same with the indents", recuo, 0);
    Bench::meta("RTF: editor opened on it from the database", abrir, 500);
    return Bench::concluir(caracteres == doc.characterCount() ? 0 : 1);
}
