#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QList>

// A spreadsheet handed to the desktop: written as an .xlsx file to a new
// file of the temporary folder and opened with the desktop's program for
// it (Shell::open), unsaved anywhere else, for the user to fill in and keep.
namespace Planilha {

struct Conteudo
{
    QString titulo; // the workbook's title
    QStringList cabecalho; // row 1
    // One list per row from row 2: a number goes as a number, anything else
    // as text; a null value leaves its cell empty.
    QList<QVariantList> linhas;
};

// Writes the sheet (columns fitted to what they hold) and opens it. Raises
// an Exception with a Portuguese text when the file cannot be written or
// the desktop cannot open it. Returns the file's path.
QString abrir(const Conteudo &conteudo);

} // namespace Planilha
