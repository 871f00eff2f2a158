/*
 * Holds the descriptions of tables (Tabela) and of the lists that show them (Vista), and applies
 * them to datasets, to input boxes and to text limits. A Vista selects or adjusts its table's
 * columns, finding the table by name when it was built without a pointer. Two sets of process-wide
 * lists exist: constructors and destructors keep the live objects, which conferir() checks, while
 * registrar() fills the ones that descricao() and the searches of TclasseQuery read. A view built
 * from a table's name therefore needs that table registered before its columns are asked for.
 */
#include "Colunas.h"
#include "Colunas.Montar.h"
#include "DataSet.h"
#include "Errors.h"
#include <QLineEdit>
#include <QMap>
#include <algorithm>

namespace Colunas {

namespace {
    // Every description and view alive, so conferir() sees a second
    // description of a table wherever it was written.
    QList<const Tabela *> &descricoesVivas()
    {
        // Built on first use, so a Tabela that is itself a static object can enter the list
        // whatever the initialization order, and the list outlives it.
        static QList<const Tabela *> vivas;
        return vivas;
    }
    QList<const Vista *> &vistasVivas()
    {
        static QList<const Vista *> vivas;
        return vivas;
    }
} // namespace

bool Coluna::texto() const { return tipo == FieldType::String || tipo == FieldType::Memo; }

Coluna texto(const char *nome, int tamanho, const char *rotulo, int largura)
{
    return coluna(nome, FieldType::String, rotulo, tamanho, largura);
}

Coluna outra(const char *nome, FieldType tipo, const char *rotulo) { return coluna(nome, tipo, rotulo); }

namespace {
    // Key columns by field name, as datasets name them.
    QStringList nomesDeCampo(QStringList nomes)
    {
        // marcar() compares these names exactly with the datasets' field names, so they are
        // brought to upper case once, here.
        for (QString &n : nomes)
            n = n.toUpper();
        return nomes;
    }
    void marcar(DataSet &ds, const QStringList &chaves)
    {
        // Each field gets its position among the keys, or -1 when it is none: with keys NOME, ID,
        // the field NOME gets 0, ID gets 1 and the others -1, which also replaces a mark set
        // earlier.
        for (int i = 0; i < ds.fieldCount(); ++i)
            ds.field(i).setDisplayKey(int(chaves.indexOf(ds.field(i).fieldName())));
    }
} // namespace

Tabela::Tabela(QString nome, QList<Coluna> colunas, QStringList chaves)
    : m_nome(std::move(nome)), m_colunas(std::move(colunas)), m_chaves(nomesDeCampo(std::move(chaves)))
{
    // The name is indexed as written while procurar() looks it up in upper case, so a column has
    // to be declared in upper case to be found. A repeated name leads to its last column.
    for (int i = 0; i < m_colunas.size(); ++i)
        m_indice.insert(m_colunas.at(i).nome, i);
    descricoesVivas().append(this);
}

Tabela::Tabela(const Tabela &outra)
    : m_nome(outra.m_nome), m_colunas(outra.m_colunas), m_indice(outra.m_indice), m_chaves(outra.m_chaves)
{
    // The copy has its own address and its own destructor, so it enters the list by itself; while
    // both live, conferir() counts the table as described twice.
    descricoesVivas().append(this);
}

Tabela::~Tabela() { descricoesVivas().removeOne(this); }

const Coluna *Tabela::procurar(const QString &coluna) const
{
    const auto it = m_indice.constFind(coluna.toUpper());
    return it == m_indice.constEnd() ? nullptr : &m_colunas.at(*it);
}

// The throwing form of procurar(): escrever() and limpar() go through it, so a wrong column name
// fails before the dataset is touched.
const Coluna &Tabela::operator[](const QString &coluna) const
{
    const Coluna *c = procurar(coluna);
    if (!c)
        throw Exception(QStringLiteral("ERRO! A tabela %1 não tem a coluna %2.").arg(m_nome, coluna));
    return *c;
}

// Columns the dataset lacks are skipped. An empty label or format, or a width of 0, leaves the
// field's own setting; visibility is set in either case.
void Tabela::rotular(DataSet &ds) const
{
    for (const Coluna &c : m_colunas) {
        Field *f = ds.findField(c.nome);
        if (!f)
            continue;
        if (!c.rotulo.isEmpty())
            f->setDisplayLabel(c.rotulo);
        if (c.largura > 0)
            f->setDisplayWidth(c.largura);
        if (!c.formato.isEmpty())
            f->setDisplayFormat(c.formato);
        f->setVisible(c.visivel);
    }
    marcar(ds, m_chaves);
}

void Tabela::escrever(DataSet &ds, const QString &coluna, const QVariant &valor) const
{
    Colunas::escrever(ds, (*this)[coluna], valor);
}

// Empties a field of any type, which escrever() does not do: a null time or date-time given there
// leaves the field as it was.
void Tabela::limpar(DataSet &ds, const QString &coluna) const { ds.fieldByName((*this)[coluna].nome).clear(); }

// The table is kept as a pointer, not copied, so it must outlive the view and the view's copies.
// Null means it is still to be found by name.
Vista::Vista(QString nome, QString nomeTabela, const Tabela *tabela, QList<Item> itens, bool completa)
    : m_nome(std::move(nome)),
      m_nomeTabela(std::move(nomeTabela)),
      m_tabela(tabela),
      m_itens(std::move(itens)),
      m_completa(completa)
{
    vistasVivas().append(this);
}

Vista::Vista(QString nome, const Tabela &tabela, QList<Item> itens)
    : Vista(std::move(nome), tabela.nome(), &tabela, std::move(itens), false)
{ }

Vista::Vista(QString nome, QString tabela, QList<Item> itens)
    : Vista(std::move(nome), std::move(tabela), nullptr, std::move(itens), false)
{ }

Vista Vista::completa(QString nome, const Tabela &tabela, QList<Item> ajustes)
{
    return Vista(std::move(nome), tabela.nome(), &tabela, std::move(ajustes), true);
}

Vista Vista::completa(QString nome, QString tabela, QList<Item> ajustes)
{
    return Vista(std::move(nome), std::move(tabela), nullptr, std::move(ajustes), true);
}

Vista::Vista(const Vista &outra)
    : m_nome(outra.m_nome),
      m_nomeTabela(outra.m_nomeTabela),
      m_tabela(outra.m_tabela),
      m_itens(outra.m_itens),
      m_completa(outra.m_completa),
      m_chaves(outra.m_chaves)
{
    vistasVivas().append(this);
}

// Works on a copy, which joins the live views on its own; the view it is called on keeps its keys.
Vista Vista::comChaves(QStringList chaves) const
{
    Vista v(*this);
    v.m_chaves = nomesDeCampo(std::move(chaves));
    return v;
}

void Vista::marcarChaves(DataSet &ds) const
{
    // a complete view states only its changes: its table's keys are its own
    marcar(ds, m_chaves.isEmpty() && m_completa ? tabela().chaves() : m_chaves);
}

Vista::~Vista() { vistasVivas().removeOne(this); }

// The pointer found is kept for later calls, but a failed search is not, so a view asked too early
// works once its table is registered.
const Tabela &Vista::tabela() const
{
    if (!m_tabela)
        m_tabela = descricao(m_nomeTabela);
    if (!m_tabela)
        throw Exception(QStringLiteral("ERRO! A tabela %1 não tem descrição.").arg(m_nomeTabela));
    return *m_tabela;
}

namespace {
    Coluna ajustada(Coluna c, const Vista::Item &item)
    {
        if (!item.rotulo.isEmpty())
            c.rotulo = item.rotulo;
        // Width is tested for presence, so a view can set 0, whereas an empty label or format
        // means "as the table has it".
        if (item.largura)
            c.largura = *item.largura;
        if (!item.formato.isEmpty())
            c.formato = item.formato;
        // Naming a column in a view shows it even where the table hides it, unless the item says
        // otherwise.
        c.visivel = item.visivel.value_or(true);
        return c;
    }
} // namespace

// A complete view gives every column of the table, in the table's order, with its items as
// changes. Any other view gives only the columns it names, in its own order, and drops names the
// table lacks, which faltantes() reports.
QList<Coluna> Vista::colunas() const
{
    const Tabela &t = tabela();
    QList<Coluna> lista;
    if (m_completa) {
        QHash<QString, const Item *> porNome;
        for (const Item &i : m_itens)
            porNome.insert(i.coluna.toUpper(), &i);
        for (const Coluna &c : t.colunas()) {
            const Item *i = porNome.value(c.nome);
            if (!i)
                lista << c;
            else {
                Coluna a = ajustada(c, *i);
                // Undoes the "shown" default of ajustada(): in a complete view, an item that only
                // changes a label must not reveal a hidden column.
                a.visivel = i->visivel.value_or(c.visivel);
                lista << a;
            }
        }
        return lista;
    }
    for (const Item &i : m_itens)
        if (const Coluna *c = t.procurar(i.coluna))
            lista << ajustada(*c, i);
    return lista;
}

std::optional<Coluna> Vista::coluna(const QString &nome) const
{
    for (const Coluna &c : colunas())
        if (c.nome == nome.toUpper())
            return c;
    return std::nullopt;
}

bool Vista::descrita() const { return m_tabela || descricao(m_nomeTabela); }

// Without a description the result is empty too, so descrita() has to be asked first to tell
// "nothing missing" from "no table".
QStringList Vista::faltantes() const
{
    const Tabela *t = m_tabela ? m_tabela : descricao(m_nomeTabela);
    QStringList l;
    for (const Item &i : m_itens)
        if (t && !t->procurar(i.coluna))
            l << i.coluna;
    return l;
}

// Fields take the place of their column in the view, not of the query. With 3 view columns, an
// extra field at index 1 goes to position 3 + 1 = 4, after them all. A table column the view
// leaves out is hidden, while a field the query computes keeps its visibility.
void Vista::rotular(DataSet &ds) const
{
    const QList<Coluna> lista = colunas();
    QHash<QString, int> posicao;
    for (int i = 0; i < lista.size(); ++i)
        posicao.insert(lista.at(i).nome, i);
    const Tabela &t = tabela();
    for (int i = 0; i < ds.fieldCount(); ++i) {
        Field &f = ds.field(i);
        const auto p = posicao.constFind(f.fieldName());
        if (p == posicao.constEnd()) {
            if (t.procurar(f.fieldName()))
                f.setVisible(false);
            // a query's own field follows the view's columns
            f.setDisplayPosition(int(lista.size()) + i);
            continue;
        }
        const Coluna &c = lista.at(*p);
        f.setDisplayLabel(c.legenda());
        f.setDisplayWidth(c.largura);
        if (!c.formato.isEmpty())
            f.setDisplayFormat(c.formato);
        f.setVisible(c.visivel);
        f.setDisplayPosition(*p);
    }
    marcarChaves(ds);
}

namespace {
    QDate comoData(const QVariant &v)
    {
        return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    }
    QTime comoHora(const QVariant &v)
    {
        return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
    }
} // namespace

// Dates and times are settled before the null test because they follow another rule: a value that
// is no usable date or time leaves the field unchanged, where a null of any other type clears it.
// Moving the null test up would change that.
void escrever(DataSet &ds, const Coluna &coluna, const QVariant &valor)
{
    Field &f = ds.fieldByName(coluna.nome);
    switch (coluna.tipo) {
    case FieldType::Date: {
        const QDate d = comoData(valor);
        if (!ZeroDate::isNoDate(d))
            f.setAsDate(d);
        return;
    }
    case FieldType::DateTime: {
        const QDateTime dt =
            valor.metaType().id() == QMetaType::QDate ? valor.toDate().startOfDay() : valor.toDateTime();
        if (dt.isValid() && !ZeroDate::isNoDate(dt.date()))
            f.setAsDateTime(dt);
        return;
    }
    case FieldType::Time: {
        const QTime t = comoHora(valor);
        if (t.isValid())
            f.setAsTime(t);
        return;
    }
    default:
        break;
    }
    if (valor.isNull()) {
        f.clear();
        return;
    }
    switch (coluna.tipo) {
    case FieldType::String:
    case FieldType::Memo: {
        // Upper case comes before the length check because it can lengthen a text: "straße" has 6
        // characters, "STRASSE" has 7. A text too long throws before the field is written.
        const QString texto = coluna.maiusculas ? maiusculas(valor.toString()) : valor.toString();
        conferirTamanho(coluna, texto);
        f.setAsString(texto);
        return;
    }
    case FieldType::Blob:
        f.setAsBytes(valor.toByteArray());
        return;
    default:
        f.setValue(valor); // the field converts to its own type
    }
}

// Counts code points, not UTF-16 units: an emoji outside the BMP is 2 units in a QString but 1
// character here.
int caracteres(const QString &texto) { return int(texto.toUcs4().size()); }

void conferirTamanho(const Coluna &coluna, const QString &texto)
{
    if (coluna.tamanho > 0 && caracteres(texto) > coluna.tamanho)
        throw Exception(QStringLiteral("ERRO! O campo %1 aceita no máximo %2 caracteres.")
                            .arg(coluna.nomeDoCampo())
                            .arg(coluna.tamanho));
}

// The longest text a value of the column can have, sign and separators included;
// conferirPesquisa() refuses a longer search. Text without a stated size, and blobs, take the
// general limit.
int caracteresPesquisa(const Coluna &coluna)
{
    switch (coluna.tipo) {
    case FieldType::String:
    case FieldType::Memo:
        return coluna.tamanho > 0 ? coluna.tamanho : kPesquisaSemTamanho;
    case FieldType::Integer:
        return 11; // -2147483648
    case FieldType::LargeInt:
        return 20; // -9223372036854775808
    case FieldType::Money:
        return 21; // -922337203685477.5808
    case FieldType::Float:
        return 24; // -1.797693134862316e+308
    case FieldType::Date:
        return 10; // 2025-03-12
    case FieldType::Time:
        return 13; // 10:00:00.0000
    case FieldType::DateTime:
        return 24; // 2025-03-12 10:00:00.0000
    case FieldType::Boolean:
        return 5; // FALSE
    case FieldType::Blob:
        break;
    }
    return kPesquisaSemTamanho;
}

void limitar(QLineEdit *edit, const Coluna &coluna)
{
    // QLineEdit counts UTF-16 units: never more characters than the column
    // holds, at the price of fewer for characters outside the BMP.
    if (edit && coluna.texto() && coluna.tamanho > 0)
        edit->setMaxLength(coluna.tamanho);
    if (edit && coluna.texto() && coluna.maiusculas)
        emMaiusculas(edit);
}

QString maiusculas(const QString &texto) { return texto.toUpper(); }

void emMaiusculas(QLineEdit *edit)
{
    static const char *const kMaiusculas = "brvMaiusculas";
    // The property marks a box already connected, so a second call, for instance through
    // limitar(), adds no second handler.
    if (!edit || edit->property(kMaiusculas).toBool())
        return;
    edit->setProperty(kMaiusculas, true);
    // textEdited comes only from the user's editing, so the setText() below does not call this
    // handler again, and text the program sets is not converted.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
        const QString maior = maiusculas(texto);
        if (maior == texto)
            return;
        // Read before setText(), which moves the cursor to the end; without it, typing in the
        // middle of a word would continue at its end.
        const int cursor = edit->cursorPosition();
        edit->setText(maior);
        edit->setCursorPosition(std::min(cursor, int(maior.size())));
    });
}

namespace {
    // Unlike the live list, nothing takes a pointer out of here, so a registered table must last
    // as long as lookups are made.
    QList<const Tabela *> &registro()
    {
        static QList<const Tabela *> tabelas;
        return tabelas;
    }
} // namespace

void registrar(const Tabela &tabela)
{
    if (!registro().contains(&tabela))
        registro().append(&tabela);
}

// Returns a copy of the list, so a registration made while a caller walks it does not disturb the
// loop.
QList<const Tabela *> registradas() { return registro(); }

// The name must match exactly, case included, and the first table registered under it wins.
const Tabela *descricao(const QString &tabela)
{
    for (const Tabela *t : registro())
        if (t->nome() == tabela)
            return t;
    return nullptr;
}

namespace {
    QList<const Vista *> &registroVistas()
    {
        static QList<const Vista *> vistas;
        return vistas;
    }
} // namespace

void registrar(const Vista &vista)
{
    if (!registroVistas().contains(&vista))
        registroVistas().append(&vista);
}

QList<const Vista *> vistasRegistradas() { return registroVistas(); }

// Returns one line per inconsistency, empty when there is none. It reads the live objects, so
// unregistered descriptions are checked as well.
QStringList conferir()
{
    QStringList faltas;
    QMap<QString, int> descricoes;
    for (const Tabela *t : descricoesVivas())
        ++descricoes[t->nome()];
    for (auto it = descricoes.constBegin(); it != descricoes.constEnd(); ++it)
        if (it.value() > 1)
            faltas << QStringLiteral("%1: described %2 times").arg(it.key()).arg(it.value());
    for (const Tabela *t : descricoesVivas())
        for (const QString &c : t->chaves())
            if (!t->procurar(c) || !t->procurar(c)->visivel)
                faltas << QStringLiteral("%1: key column %2 is not shown").arg(t->nome(), c);
    for (const Vista *v : vistasVivas()) {
        // Has to come first: coluna(), used below for the keys, throws when the view's table has
        // no description, which would end the whole check.
        if (!v->descrita()) {
            faltas << QStringLiteral("view %1: no description of %2").arg(v->nome(), v->nomeTabela());
            continue;
        }
        for (const QString &c : v->faltantes())
            faltas << QStringLiteral("view %1: %2 has no column %3").arg(v->nome(), v->nomeTabela(), c);
        for (const QString &c : v->chaves())
            if (!v->coluna(c) || !v->coluna(c)->visivel)
                faltas << QStringLiteral("view %1: key column %2 is not shown").arg(v->nome(), c);
    }
    return faltas;
}

} // namespace Colunas
