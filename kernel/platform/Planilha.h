#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// .xlsx files written directly (libxlsxwriter): a list exported where the
// user chose, or a sheet handed to the desktop's spreadsheet program.
namespace Planilha {

// How a column's cells are written.
enum class Tipo {
    Automatico, // a number as a number, anything else as text
    Texto, // text cells, never read as numbers: codes, phones, CPF and CNPJ keep their zeros
    Numero, // a number as stored
    Dinheiro, // a number shown as money: "R$ 1.234,56" in a Brazilian spreadsheet
    Valor, // a number with two decimals and thousands grouped: "1.234,56"
    Data, // a date cell shown dd/mm/yyyy
    DataHora, // a date and time cell shown dd/mm/yyyy hh:mm:ss
    Hora, // a time cell shown hh:mm:ss
};

// The number formats of the money and value columns, in the file's own
// (invariant) notation: a spreadsheet shows them with its language's
// separators, "R$ 1.234,56" in Portuguese.
inline constexpr const char *kFormatoDinheiro = "\"R$\" #,##0.00";
inline constexpr const char *kFormatoValor = "#,##0.00";

struct Conteudo
{
    QString titulo; // the workbook's title
    QStringList cabecalho; // row 1
    // One list per row from row 2, each value of its column's kind (a date
    // as a QDate, money as a double...); a null value leaves its cell empty.
    QList<QVariantList> linhas;
    QString folha; // the sheet's name (made valid by nomeFolha); empty: the title's
    QList<Tipo> tipos; // per column; a column without one is Automatico
};

// A name a spreadsheet takes for a sheet: at most 31 characters, none of
// []:*?/\, not starting or ending with an apostrophe, never empty.
QString nomeFolha(const QString &titulo);

// Writes the sheet to `caminho`: the header in bold and frozen, columns as
// wide as what they show. Raises an Exception with a Portuguese text when
// the file cannot be written (nothing is left behind then).
void gravar(const QString &caminho, const Conteudo &conteudo);

// Writes the sheet to a new file of the temporary folder and opens it with
// the desktop's program for it (Shell::open), unsaved anywhere else, for the
// user to fill in and keep. Raises an Exception with a Portuguese text when
// the file cannot be written or the desktop cannot open it. Returns the
// file's path.
QString abrir(const Conteudo &conteudo);

} // namespace Planilha
