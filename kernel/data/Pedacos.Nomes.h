#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The three-letter pieces of the students' and the guardians' names
// (PEDACOS_NOMES, kept by the database's triggers). A search for a text
// anywhere in a name first asks here which rows hold every piece of the
// text, then checks only those with its own LIKE, so its answer stays what
// the LIKE alone gives.
namespace PedacosNomes {

enum class Origem { Aluno, Responsavel };

// The distinct three-letter pieces of a text, in order (each window of
// three characters, blanks and punctuation included); none for a text of
// fewer than three characters. Distinct as the database sees them is the
// table's business: a piece repeated under another case costs one more
// look-up, never a wrong answer.
QStringList pedacos(const QString &texto);

// The most candidates a search lists: a text in more names than this is
// common enough for the plain search to fill its first screen at once.
constexpr int kMaximoCandidatos = 500;

// How far each counted piece is counted. A piece in no more names than
// this is read and the other pieces looked up per row.
constexpr int kContagem = 500;

// The most rows of one piece read when every counted piece is in more
// names than kContagem. Each row read costs about what one name
// costs the plain search, which reads every name when few match (and stops
// early when many do, as the reading by piece does past
// kMaximoCandidatos matches), so the bound is generous.
constexpr int kMaximoLidos = 20000;

// The distinct junctions of two words in a text, in order: each seven
// characters whose middle one is a blank and none of the other six (the
// blank is U+0020 alone, as the database's triggers tell it). A name
// holding the text holds each of them where its words meet, so the names
// holding them (JUNCOES_NOMES) are all the names that can hold the text.
QStringList juncoes(const QString &texto);

// The most names holding one junction read (each checked with the search's
// LIKE) before the junction is left for the next one, or for the pieces;
// and the longest pattern the junctions' procedure takes (a longer text is
// searched by its pieces).
constexpr int kMaximoConferidos = 4000;
constexpr int kPadraoJuncao = 1000;

// Whether a piece joins two words: a sign, a blank, a sign ("A D" of
// "VIEIRA DIAS").
bool ehJuncao(const QString &pedaco);

// The ids of rows (students or guardians), in no order, among which are
// all the rows whose name holds the text: those whose name holds every
// piece of the text, or those whose name holds the text itself, found
// through the text's junctions (see pelasJuncoes in the source) or, when
// every piece is in many names, through one piece (see emComum). None
// (std::nullopt) when the pieces cannot help: a text of fewer than three
// characters, or one so common that more than kMaximoCandidatos names
// (or many of the newest names) hold it, or whose rows could not be told
// apart within kMaximoLidos reads. A caller that shows only the newest `bastam` rows, each row at
// least one line, newest first, may say so: rows found to hold the text
// itself are then cut to the newest `bastam` (0 keeps them all).
std::optional<QList<int>> candidatos(Origem origem, const QString &texto, int bastam = 0);

// "ID IN (1, 2, 3)" for a key column, or "ID IS NULL" (no row) when there
// are none. The ids are the database's own integers, never typed text.
QString condicaoIds(const QString &coluna, const QList<int> &ids);

} // namespace PedacosNomes
