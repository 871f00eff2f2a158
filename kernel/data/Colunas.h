#pragma once
// A table's columns, stated once: what the entity writes, what its grid
// shows by default and how much each edit takes all come from here, so a
// column's name and size live in one place beside the DDL, and a catalogue
// test keeps the two in step. A grid or a report that shows the table
// otherwise (other columns, order, labels, widths) takes a Vista of it
// instead of describing the table again.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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
    QString campo; // the caption of the field that edits it, where the grid's label is not that
    // A name the school searches by: kept in upper case, however it was
    // typed (its edits type in upper case, the write upper-cases it).
    bool maiusculas = false;

    QString legenda() const { return rotulo.isEmpty() ? nome : rotulo; }
    // What a refusal calls the column: its field's caption, else its label.
    QString nomeDoCampo() const { return campo.isEmpty() ? legenda() : campo; }
    bool texto() const;
    // The same column, kept in upper case.
    Coluna emMaiusculas() const
    {
        Coluna c = *this;
        c.maiusculas = true;
        return c;
    }
};

// The one description of a table (or of a database view that is listed or
// searched). Every description alive is known by name, so a second one of
// the same table shows in conferir().
class Tabela
{
public:
    // `chaves`: the key columns of the grid that lists the table as it is
    // described (a register's own grid), as a view states them (see
    // Vista::comChaves).
    Tabela(QString nome, QList<Coluna> colunas, QStringList chaves = {});
    Tabela(const Tabela &outra);
    Tabela &operator=(const Tabela &) = delete;
    ~Tabela();

    const QString &nome() const { return m_nome; }
    const QList<Coluna> &colunas() const { return m_colunas; }
    const Coluna *procurar(const QString &coluna) const;
    // The named column. A name the table lacks is a fault of the program:
    // it fails the first time that code runs.
    const Coluna &operator[](const QString &coluna) const;

    const QStringList &chaves() const { return m_chaves; }

    // Labels, widths, formats and visibility of the dataset's fields that
    // are columns of this table, and its grid's key columns.
    void rotular(DataSet &ds) const;
    // Writes one column of the row being inserted or edited (see escrever).
    void escrever(DataSet &ds, const QString &coluna, const QVariant &valor) const;
    // Empties one column of the row being inserted or edited.
    void limpar(DataSet &ds, const QString &coluna) const;

private:
    QString m_nome;
    QList<Coluna> m_colunas;
    QHash<QString, int> m_indice;
    QStringList m_chaves;
};

// How one grid or report shows a table: which of its columns, in which
// order, each with the label, width, format or visibility this grid gives
// it in place of the description's. Columns of the dataset that belong to
// the table but not to the view are hidden; fields that are not columns of
// the table (a query's aliases) are left as the query made them.
class Vista
{
public:
    struct Item
    {
        QString coluna;
        QString rotulo; // empty: the description's label
        std::optional<int> largura; // unset: the description's; 0: the grid's own
        QString formato; // empty: the description's format
        std::optional<bool> visivel; // unset: the description's visibility
    };

    // Only the listed columns, in that order.
    Vista(QString nome, const Tabela &tabela, QList<Item> itens);
    // The same, of a table described by another subsystem: found by name
    // among the registered descriptions the first time it is used.
    Vista(QString nome, QString tabela, QList<Item> itens);
    // Every column of the table in its order, with the listed changes.
    static Vista completa(QString nome, const Tabela &tabela, QList<Item> ajustes = {});
    static Vista completa(QString nome, QString tabela, QList<Item> ajustes = {});
    Vista(const Vista &outra);
    Vista &operator=(const Vista &) = delete;
    ~Vista();
    // The same view with its grid's key columns, the ones its window exists
    // to show: identity (code, name), then its figures and dates. A grid
    // shows them first, whole, in this order, and the other columns after
    // them (Controles::larguras). The dataset keeps the view's order, and so
    // does an export.
    Vista comChaves(QStringList chaves) const;
    const QStringList &chaves() const { return m_chaves; }

    const QString &nome() const { return m_nome; }
    const QString &nomeTabela() const { return m_nomeTabela; }
    // The described table; raises when no description of it is registered.
    const Tabela &tabela() const;
    // The shown columns, in order, with this view's changes applied (the
    // hidden ones of a complete view included, marked not visible).
    QList<Coluna> colunas() const;
    // The view's column of that name, as this view shows it.
    std::optional<Coluna> coluna(const QString &nome) const;
    // The table's column of that name as described (type, length), for an
    // edit or a search box fed from this grid; a name the table lacks is a
    // fault of the program, as with Tabela.
    const Coluna &operator[](const QString &nome) const { return tabela()[nome]; }
    const Coluna *procurar(const QString &nome) const { return tabela().procurar(nome); }
    // Whether its table's description is at hand (given or registered).
    bool descrita() const;
    // Columns the view names that its table lacks (a fault of the program).
    QStringList faltantes() const;

    // Labels, widths, formats, visibility and order of the dataset's fields,
    // and which of them are its grid's key columns.
    void rotular(DataSet &ds) const;
    // Marks the dataset's key columns (Field::displayKey) as the view states
    // them; the others are no key.
    void marcarChaves(DataSet &ds) const;

private:
    Vista(QString nome, QString nomeTabela, const Tabela *tabela, QList<Item> itens, bool completa);
    QString m_nome;
    QString m_nomeTabela;
    mutable const Tabela *m_tabela;
    QList<Item> m_itens;
    bool m_completa;
    QStringList m_chaves;
};

// Writes a value into its column of the row being inserted or edited, as the
// column's type: a date, date-time or time that is no date or no time is
// never written; a null value empties the column; a text of a column kept
// in upper case is upper-cased; a text longer than the column holds is
// refused before it reaches the database.
// The columns of a table's description as the registers write them: a text
// of `tamanho` characters with its label and grid width, and a column of
// another type with its label (names in Latin-1, labels in UTF-8).
Coluna texto(const char *nome, int tamanho, const char *rotulo, int largura = 0);
Coluna outra(const char *nome, FieldType tipo, const char *rotulo);

void escrever(DataSet &ds, const Coluna &coluna, const QVariant &valor);
// Characters as the database counts them in a UTF8 column: code points.
int caracteres(const QString &texto);
// Raises "ERRO! O campo <label> aceita no máximo <n> caracteres." when the
// text does not fit the column.
void conferirTamanho(const Coluna &coluna, const QString &texto);
// An edit that feeds a text column takes no more than the column holds, and
// types in upper case when the column is kept so.
void limitar(QLineEdit *edit, const Coluna &coluna);
// The most characters a search of the column can match: a text column's
// length (kPesquisaSemTamanho for a text without one), a whole number's
// digits and sign, and for amounts, dates and times the longest text the
// database makes of them. A longer search text finds nothing.
inline constexpr int kPesquisaSemTamanho = 1000;
int caracteresPesquisa(const Coluna &coluna);

// Text in upper case, every letter of it ("joão" becomes "JOÃO", "ç" "Ç"):
// how names are kept and how every search puts its value, so both agree.
// Accents stay: the name columns compare without regard to them.
QString maiusculas(const QString &texto);
// What is typed into the edit becomes upper case as it is typed, the cursor
// where it was. Text set by the program is left as it is.
void emMaiusculas(QLineEdit *edit);

// Every table's definition, for the catalogue check: each subsystem adds
// its own when the program starts.
void registrar(const Tabela &tabela);
QList<const Tabela *> registradas();
// The registered description of a table, or null.
const Tabela *descricao(const QString &tabela);
// Every view a subsystem shows, for the same check.
void registrar(const Vista &vista);
QList<const Vista *> vistasRegistradas();
// What is wrong with the descriptions and views: a table described more
// than once ("MENSALIDADES: described 2 times"), a view naming a column its
// table lacks or a table nobody describes ("view <name>: <TABLE> has no
// column <COLUMN>"). Empty when all is well.
QStringList conferir();

} // namespace Colunas
