#pragma once
// Rich text as the school's templates are stored: RTF read into a
// QTextDocument and written back from it. Qt reads and writes no RTF, and a
// template must keep its fonts, sizes, colours, styles, alignment, indents
// line spacing and paragraph spacing, tables (cell widths, borders, merged
// cells), pictures and lists through every save, and a word processor must
// see them as the same.
//
// The reader takes any bytes: a file that does not begin with "{\rtf" is
// plain text; malformed RTF (unbalanced braces, a cut escape, huge numbers,
// deep nesting, binary junk) gives the text it can, never a crash or a hang.
#include <QByteArray>
#include <QString>
#include <QTextFormat>

class QTextDocument;

namespace Rtf {

// Beyond these the reader stops: bytes past the size are not read, groups
// nested deeper than the depth are skipped whole.
inline constexpr qsizetype kTamanhoMaximo = 64 * 1024 * 1024;
inline constexpr int kProfundidadeMaxima = 512;
// A picture's data beyond this size is not kept; a table has at most so
// many columns (a word processor's own limit) and cells (a bigger one goes
// on as another table: Qt's tables grow and shrink in time proportional to
// their size); merging cells stops after a work of this many cells.
inline constexpr qsizetype kImagemMaxima = 16 * 1024 * 1024;
inline constexpr int kColunasMaximas = 63;
inline constexpr int kCelulasMaximas = 8192;
inline constexpr int kCustoMesclas = 20'000'000;

// A list's item stands this far in per level, its marker in the hanging
// space before the text (twips): what a list paragraph's indents mean
// beyond its own margins.
inline constexpr int kRecuoLista = 720;
inline constexpr int kRecuoMarcador = 360;

// The picture a QTextImageFormat shows: the bytes it was read from and their
// kind ("png", "jpeg"), written back unchanged; or, for a picture Qt cannot
// show, the whole RTF group it came as.
inline constexpr int kPropriedadeDados = QTextFormat::UserProperty + 0x5201;
inline constexpr int kPropriedadeTipo = QTextFormat::UserProperty + 0x5202;
inline constexpr int kPropriedadeBruto = QTextFormat::UserProperty + 0x5203;

// True when the bytes are RTF (begin with "{\rtf", blanks before it allowed).
bool ehRtf(const QByteArray &dados);

// Replaces the document's contents with the bytes read as RTF, or as plain
// text when they are not RTF (UTF-8 when valid, else Windows-1252).
void ler(const QByteArray &dados, QTextDocument &documento);

// The document as RTF in ASCII: characters of Windows-1252 as \'hh, the others
// as \uN.
QByteArray escrever(const QTextDocument &documento);

} // namespace Rtf
