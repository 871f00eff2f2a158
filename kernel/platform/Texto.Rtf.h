#pragma once
// Rich text as the school's templates are stored: RTF read into a
// QTextDocument and written back from it. Qt reads and writes no RTF, and a
// template must keep its fonts, sizes, colours, styles, alignment, indents
// and line spacing through every save.
//
// The reader takes any bytes: a file that does not begin with "{\rtf" is
// plain text; malformed RTF (unbalanced braces, a cut escape, huge numbers,
// deep nesting, binary junk) gives the text it can, never a crash or a hang.
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace Rtf {

// Beyond these the reader stops: bytes past the size are not read, groups
// nested deeper than the depth are skipped whole.
inline constexpr qsizetype kTamanhoMaximo = 64 * 1024 * 1024;
inline constexpr int kProfundidadeMaxima = 512;

// True when the bytes are RTF (begin with "{\rtf", blanks before it allowed).
bool ehRtf(const QByteArray &dados);

// Replaces the document's contents with the bytes read as RTF, or as plain
// text when they are not RTF (UTF-8 when valid, else Windows-1252).
void ler(const QByteArray &dados, QTextDocument &documento);

// The document as RTF in ASCII: characters of Windows-1252 as \'hh, the others
// as \uN.
QByteArray escrever(const QTextDocument &documento);

} // namespace Rtf
