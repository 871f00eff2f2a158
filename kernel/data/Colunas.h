#pragma once
// A table's columns, stated once: what the entity writes, what its grid
// shows and how much each edit takes all come from here, so a column's name
// and size live in one place beside the DDL, and a catalogue test keeps the
// two in step.
#include <QHash>
#include <QList>
#include <QString>

class DataSet;
class QLineEdit;
class QVariant;
enum class FieldType;

namespace Colunas {

struct Coluna
{
    QString nome;
    FieldType tipo;
    int tamanho = 0; // characters a text column holds (0: no limit)
    QString rotulo; // display label; empty shows the column's name
    int largura = 0; // grid width in characters; 0 keeps the grid's own
    QString formato; // display format; empty uses the type's
    bool visivel = true;

    QString legenda() const { return rotulo.isEmpty() ? nome : rotulo; }
    bool texto() const;
};

class Tabela
{
public:
    Tabela(QString nome, QList<Coluna> colunas);

    const QString &nome() const { return m_nome; }
    const QList<Coluna> &colunas() const { return m_colunas; }
    const Coluna *procurar(const QString &coluna) const;
    // The named column. A name the table lacks is a fault of the program:
    // it fails the first time that code runs.
    const Coluna &operator[](const QString &coluna) const;

    // Labels, widths, formats and visibility of the dataset's fields that
    // are columns of this table.
    void rotular(DataSet &ds) const;
    // Writes one column of the row being inserted or edited (see escrever).
    void escrever(DataSet &ds, const QString &coluna, const QVariant &valor) const;
    // Empties one column of the row being inserted or edited.
    void limpar(DataSet &ds, const QString &coluna) const;

private:
    QString m_nome;
    QList<Coluna> m_colunas;
    QHash<QString, int> m_indice;
};

// Writes a value into its column of the row being inserted or edited, as the
// column's type: a date, date-time or time that is no date or no time is
// never written; a null value empties the column; a text longer than the
// column holds is refused before it reaches the database.
void escrever(DataSet &ds, const Coluna &coluna, const QVariant &valor);
// Characters as the database counts them in a UTF8 column: code points.
int caracteres(const QString &texto);
// Raises "ERRO! O campo <label> aceita no máximo <n> caracteres." when the
// text does not fit the column.
void conferirTamanho(const Coluna &coluna, const QString &texto);
// An edit that feeds a text column takes no more than the column holds.
void limitar(QLineEdit *edit, const Coluna &coluna);

// Every table's definition, for the catalogue check: each subsystem adds
// its own when the program starts.
void registrar(const Tabela &tabela);
QList<const Tabela *> registradas();

} // namespace Colunas
