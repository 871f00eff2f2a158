#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// A word-processor document (.docx) filled from a template: every tag found
// in the body, the headers and the footers is replaced with its value, the
// way the word processor's "replace all" does it with these find options:
// - whole word: an occurrence with a letter or digit glued before or after it
//   is left alone ("<NOME>s" stays), except at an edge of the searched text
//   that is itself a blank ("<DATA_ABERTURA> " fills "<DATA_ABERTURA> x");
// - without regard to case ("<nome>" is "<NOME>");
// - the search goes on after each value written, so a value holding its own
//   tag is written once;
// - a tag split over several runs of one paragraph is found, and its value
//   takes the formatting of the run where the tag starts; a tag across two
//   paragraphs is not found;
// - a run's tab or line break stands between words like a blank ("Aluno:",
//   a tab, "<NOME>" is filled), and no tag is found across one.
// Tags are replaced one after the other in the order given.
namespace DocumentoWord {

struct Troca
{
    QString tag;
    QString valor;
};

// Replaces the tags in one part's XML (word/document.xml, a header, a
// footer); values are written XML-escaped.
QByteArray substituir(const QByteArray &xml, const QList<Troca> &trocas);

// Writes `destino` as a copy of `modelo` with its tags replaced. The copy is
// written to a temporary file beside `destino` and renamed over it at the
// end, so a failure leaves no half document and whatever stood at
// `destino` as it was. Raises an Exception in Portuguese naming the file
// when the template is no .docx or the copy cannot be written. A template is
// no .docx either when it holds more than any real one: an entry of more
// than 20 MB or 50 MB in all once inflated (read in bounded blocks, whatever
// sizes it declares), more than 10 000 entries, or an entry named outside
// the document (a ".." step, a leading "/" or "\", a drive letter).
void preencher(const QString &modelo, const QString &destino, const QList<Troca> &trocas);

// Opens a filled document with the desktop's program for it. When no
// program takes it, the document is still written: an information box says
// so, with its path, and its folder is opened, so the user can find it.
void abrir(const QString &documento);

} // namespace DocumentoWord
