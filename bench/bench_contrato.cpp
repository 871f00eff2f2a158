// A student's contract generated from a 30-page template that holds every
// tag three times, formatted word by word: the values written in place of
// every tag. Goal: under 1 s.
#include "Bench.Comum.h"
#include "Interface.Cadastro.Gerar.Contrato.h"
#include "Registro.Subsistemas.h"
#include "Servicos.h"
#include "Sessao.h"
#include "Tags.Contrato.h"
#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdio>
#include <memory>

namespace {

// Clauses of plain words with the tags spread over them, each third word in
// a format of its own, until the text fills 30 A4 pages.
void modelo(QTextDocument &doc)
{
    QTextCursor c(&doc);
    QTextCharFormat normal, negrito, vermelho;
    negrito.setFontWeight(QFont::Bold);
    vermelho.setForeground(Qt::red);
    const QList<TagsContrato::Tag> &tags = TagsContrato::todas();
    int palavra = 0;
    auto escrever = [&](const QString &texto) {
        c.insertText(texto, palavra % 3 == 0 ? negrito : palavra % 3 == 1 ? vermelho : normal);
        c.insertText(QStringLiteral(" "), normal);
        ++palavra;
    };
    for (int vez = 0; vez < 3; ++vez)
        for (const TagsContrato::Tag &t : tags) {
            for (const char *w : {"O", "CONTRATANTE", "declara", "que"})
                escrever(QString::fromLatin1(w));
            escrever(t.tag);
            if (palavra % 40 < 5)
                c.insertBlock();
        }
    doc.setPageSize(QSizeF(794 - 2 * 94.5, 1123 - 2 * 94.5)); // A4 at 96 dpi within 25 mm margins
    while (doc.pageCount() < 30) {
        for (int w = 0; w < 60; ++w)
            escrever(QStringLiteral("cláusula"));
        c.insertBlock();
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Subsistemas::registrar();
    Sessao::entrar(1, QStringLiteral("ADMIN"));
    QTextDocument doc;
    modelo(doc);
    std::printf("template: %d characters, %d pages of A4, %lld tags three times\n", doc.characterCount(),
        doc.pageCount(), static_cast<long long>(TagsContrato::todas().size()));

    auto contrato = Servicos::criar<iCadastroGerarContrado>();
    contrato->getNUMERO_CONTRATO(QStringLiteral("2024/1"))
        .getID_ALUNO(1)
        .getNOME_ALUNO(QStringLiteral("MARIA DA SILVA"))
        .getID_MATRICULA(1)
        .getPACOTE_ESCOLHIDO(QStringLiteral("INGLÊS COMPLETO"))
        .getVALOR_PARCELA(Money::fromInt(250));
    int restantes = -1;
    const double ms = Bench::medianMs(5, [&] {
        QTextEdit editor;
        editor.setDocument(doc.clone(&editor));
        contrato->gerarContrato(&editor);
        restantes = editor.toPlainText().count(QStringLiteral("<NOME_ALUNO>"), Qt::CaseInsensitive);
    });
    std::printf("%-40s %9.1f ms  (goal < 1000 ms)\n", "one contract generated", ms);
    Bench::meta("one contract generated", ms, 1000);
    return Bench::concluir(restantes == 0 ? 0 : 1);
}
