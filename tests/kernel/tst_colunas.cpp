// Table definitions against the database built from db/, and what the
// windows take from them: grid labels and the length of their edits.
#include "Aplicacao.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Entity.Cadastro.h"
#include "Classe.Entity.Cadastro.Dias.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Form.Abertura.Caixa.h"
#include "Form.Cadastro.Dias.h"
#include "Form.Cadastro.Empresa.h"
#include "Form.Caixa.Abertura.Manual.h"
#include "Form.Log.Eventos.h"
#include "GridModel.h"
#include "TestSupport.h"
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <functional>
#include <optional>

namespace {

// A column as the catalogue describes it: the data layer's type when there
// is one (money only as NUMERIC(18,4)), else the DDL type's text.
struct Catalogada
{
    // Goes into the report text, as in "NUMERIC(15,2) in the database, Money in the definition".
    QString ddl;
    // Empty when no FieldType fits. An empty optional compares unequal to a FieldType, so
    // diferencas() reports such a column whatever its definition says.
    std::optional<FieldType> tipo;
    // Stays 0 for what is not VARCHAR, so diferencas() can compare it with a definition's tamanho
    // without asking the type first.
    int caracteres = 0;
    // True for columns that hold no text, which lets them pass the character set check.
    bool utf8 = true;
};

// Turns one row of the system tables into a Catalogada. The type code alone does not settle it:
// scale separates whole numbers from NUMERIC, precision and scale pick out money, and the subtype
// separates text blobs from the rest. Code 16 with precision 18 and scale -4 gives "NUMERIC(18,4)"
// and Money; with precision 15 and scale -2 it gives "NUMERIC(15,2)" and no type.
Catalogada catalogada(int tipo, int subtipo, int caracteres, int precisao, int escala, int charset)
{
    // The catalogue keeps the scale as a negative number, so it is negated to read as DDL: -4
    // becomes the 4 of NUMERIC(18,4).
    const QString numerico = QStringLiteral("NUMERIC(%1,%2)").arg(precisao).arg(-escala);
    switch (tipo) {
    case 7:
    case 8:
        // A NUMERIC shares its type code with the plain integers; a scale other than 0 is what
        // tells it apart, and it must not pass as an Integer.
        if (escala == 0)
            return {QStringLiteral("INTEGER"), FieldType::Integer};
        return {numerico, {}};
    case 16:
        if (escala == 0)
            return {QStringLiteral("BIGINT"), FieldType::LargeInt};
        // Both figures must match. A NUMERIC(18,2) or NUMERIC(15,4) falls to the return below and
        // is reported as a difference.
        if (precisao == 18 && escala == -4)
            return {numerico, FieldType::Money};
        return {numerico, {}};
    case 10:
    case 27:
        return {QStringLiteral("DOUBLE PRECISION"), FieldType::Float};
    case 12:
        return {QStringLiteral("DATE"), FieldType::Date};
    case 13:
        return {QStringLiteral("TIME"), FieldType::Time};
    case 35:
        return {QStringLiteral("TIMESTAMP"), FieldType::DateTime};
    case 23:
        return {QStringLiteral("BOOLEAN"), FieldType::Boolean};
    // Both codes come out as VARCHAR of the given length, so a definition cannot tell one from the
    // other.
    case 14:
    case 37:
        return {QStringLiteral("VARCHAR(%1)").arg(caracteres), FieldType::String, caracteres, charset == 4};
    case 261:
        // The length stays 0 here, matching a Memo defined without a size, while the character set
        // is still taken into account.
        if (subtipo == 1)
            return {QStringLiteral("BLOB SUB_TYPE TEXT"), FieldType::Memo, 0, charset == 4};
        return {QStringLiteral("BLOB"), FieldType::Blob};
    }
    // An unlisted code gives a printable text and no type, so the column shows up as a difference
    // instead of being passed over.
    return {QStringLiteral("type %1").arg(tipo), {}};
}

// The list is indexed by the enumerator's value, so its order must follow the declaration of
// FieldType: a type inserted there and not here shifts the names after it. A value past the end
// gives an empty string.
QString nomeTipo(FieldType t)
{
    static const QStringList nomes{QStringLiteral("String"), QStringLiteral("Memo"), QStringLiteral("Integer"),
        QStringLiteral("LargeInt"), QStringLiteral("Float"), QStringLiteral("Money"), QStringLiteral("Date"),
        QStringLiteral("Time"), QStringLiteral("DateTime"), QStringLiteral("Boolean"), QStringLiteral("Blob")};
    return nomes.value(int(t));
}

// How a definition departs from its table in the database: one line per
// column, "COLUMN: what differs".
QStringList diferencas(const Colunas::Tabela &tabela)
{
    SqlDataSet q;
    // A column's type lives in the field source it points to, hence the join. The names are
    // trimmed because system names can come padded with blanks, which would defeat the lookup by
    // name below, and coalesce gives 0 where the catalogue holds null, as for the character length
    // of a number.
    q.setSQL(QStringLiteral(
        "select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, coalesce(f.RDB$FIELD_SUB_TYPE, 0), "
        "coalesce(f.RDB$CHARACTER_LENGTH, 0), coalesce(f.RDB$FIELD_PRECISION, 0), coalesce(f.RDB$FIELD_SCALE, 0), "
        "coalesce(f.RDB$CHARACTER_SET_ID, 0) "
        "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
        "where rf.RDB$RELATION_NAME = :t order by rf.RDB$FIELD_POSITION"));
    q.setParam(QStringLiteral("t"), tabela.nome());
    q.open();
    // The hash answers lookups by name but has no order of its own; ordem keeps the table's
    // positions, so that missing columns are listed in the order of the table.
    QHash<QString, Catalogada> banco;
    QStringList ordem;
    for (q.first(); !q.eof(); q.next()) {
        const QString nome = q.field(0).asString();
        ordem << nome;
        banco.insert(nome,
            catalogada(q.field(1).asInteger(), q.field(2).asInteger(), q.field(3).asInteger(), q.field(4).asInteger(),
                q.field(5).asInteger(), q.field(6).asInteger()));
    }
    // An unknown table yields no rows. One line is returned for it, instead of one "not in the
    // database" for each column of the definition.
    if (ordem.isEmpty())
        return {tabela.nome() + QStringLiteral(": no such table")};

    QStringList d;
    QSet<QString> definidas;
    for (const Colunas::Coluna &c : tabela.colunas()) {
        // The repeated column still goes through the comparison below, so it can add a second line
        // of its own.
        if (definidas.contains(c.nome))
            d << c.nome + QStringLiteral(": defined twice");
        definidas.insert(c.nome);
        const auto it = banco.constFind(c.nome);
        if (it == banco.constEnd()) {
            d << c.nome + QStringLiteral(": not in the database");
        } else if (it->tipo != c.tipo) {
            d << c.nome + QStringLiteral(": %1 in the database, %2 in the definition").arg(it->ddl, nomeTipo(c.tipo));
        } else {
            // Size and character set are looked at once the types agree, and one column can be
            // reported for both. Since non-text columns carry 0, a size given to an integer is
            // reported too.
            if (it->caracteres != c.tamanho)
                d << c.nome
                        + QStringLiteral(": %1 characters in the database, %2 in the definition")
                              .arg(it->caracteres)
                              .arg(c.tamanho);
            if (!it->utf8)
                d << c.nome + QStringLiteral(": text not in UTF8");
        }
    }
    // The other direction: what the table has and the definition lacks. A misspelt column
    // therefore shows twice, NOMES as not in the database and NOME as missing.
    for (const QString &nome : ordem)
        if (!definidas.contains(nome))
            d << nome + QStringLiteral(": missing from the definition");
    return d;
}

// Cuts each line of diferencas() at its first colon and keeps the name. Being a set, it drops the
// order and counts a column named in two lines once.
QSet<QString> colunasCitadas(const QStringList &diferencas)
{
    QSet<QString> nomes;
    for (const QString &d : diferencas)
        nomes.insert(d.section(QLatin1Char(':'), 0, 0));
    return nomes;
}

// Builds a column with no caption, width or format, for tests where name, type and size are
// enough.
Colunas::Coluna col(const char *nome, FieldType tipo, int tamanho = 0)
{
    return {.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
}

// The captions a grid shows, and those its dataset's definition gives the
// visible columns, in the dataset's order.
QPair<QStringList, QStringList> rotulos(GridModel *grade, const Colunas::Tabela &tabela)
{
    // The first list comes from what the model displays, the second is worked out from the
    // definition alone, so equal lists mean the same captions, the same hidden columns and the
    // same order.
    QStringList mostrados, definidos;
    for (int c = 0; c < grade->columnCount(); ++c)
        mostrados << grade->headerData(c, Qt::Horizontal).toString();
    DataSet *ds = grade->dataSet();
    for (int i = 0; i < ds->fieldCount(); ++i) {
        // Looked up by field name and not by position, since the dataset may order its fields
        // differently from the definition. Each field of the dataset is expected to be described
        // in the table.
        const Colunas::Coluna &coluna = tabela[ds->field(i).fieldName()];
        if (coluna.visivel)
            definidos << coluna.legenda();
    }
    return {mostrados, definidos};
}

} // namespace

// Each slot is a test of its own. Some check the program's registered definitions and windows; the
// others create small tables and describe them with local Tabela and Vista objects, which count in
// Colunas::conferir() while they live.
class TestColunas : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function, so fresh() runs ahead of every test below.
    void init() { TestDatabase::fresh(); }

    void everyDefinitionMatchesItsTable()
    {
        // The names are gathered for the second loop. The first one alone would pass if a table
        // were not registered at all, or if the registry were empty.
        QStringList nomes;
        for (const Colunas::Tabela *t : Colunas::registradas()) {
            nomes << t->nome();
            const QStringList d = diferencas(*t);
            QVERIFY2(d.isEmpty(), qPrintable(t->nome() + QStringLiteral(" - ") + d.join(QStringLiteral("; "))));
        }
        // Every table an entity writes or lists is in the catalogue.
        for (const char *t :
            {"DIAS", "DADOS_EMPRESA", "CADASTRO_FUNCIONARIOS", "ACESSO_RECURSOS", "LOG_EVENTOS", "CONTROLE_CAIXA"})
            QVERIFY2(nomes.contains(QLatin1String(t)), t);
    }

    // One description per table across the whole program, and every view
    // names columns its table has.
    void everyTableDescribedOnceAndEveryViewMatches()
    {
        const QStringList faltas = Colunas::conferir();
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(QStringLiteral("; "))));
        // With no view registered the check above would have no view to look at and would pass all
        // the same.
        QVERIFY(!Colunas::vistasRegistradas().isEmpty());
    }

    // The check itself: a second description names its table, a view's
    // unknown column names the view and the column.
    void checkNamesTheTableAndTheView()
    {
        const FieldType I = FieldType::Integer, T = FieldType::String;
        // The comparisons below expect exact lists, so the program's own definitions must
        // contribute no fault of their own.
        QVERIFY(Colunas::conferir().isEmpty());
        {
            // This block bounds the life of the faulty descriptions. They enter the check when
            // constructed and must be gone from it at the closing brace, or the last line of the
            // test fails.
            const Colunas::Tabela uma(QStringLiteral("DUPLA"), {col("ID", I), col("NOME", T, 20)});
            const Colunas::Vista certa(QStringLiteral("duplaCerta"), uma, {{.coluna = QStringLiteral("NOME")}});
            const Colunas::Vista errada(QStringLiteral("duplaErrada"), uma,
                {{.coluna = QStringLiteral("ID")}, {.coluna = QStringLiteral("NOMES")}});
            // This view names its table by text instead of taking a Tabela, so a table nobody
            // describes can be expressed.
            const Colunas::Vista semTabela(
                QStringLiteral("duplaSem"), QStringLiteral("NINGUEM_DESCREVE"), {{.coluna = QStringLiteral("ID")}});
            // The whole list is compared, so the correct view must add no line, and the order of
            // the faults counts as well.
            QCOMPARE(Colunas::conferir(),
                (QStringList{QStringLiteral("view duplaErrada: DUPLA has no column NOMES"),
                    QStringLiteral("view duplaSem: no description of NINGUEM_DESCREVE")}));
            // Declared after the exact comparison, because a second DUPLA would add a line to it.
            // From here the two view faults are still present, hence contains() and not equality.
            const Colunas::Tabela outra(QStringLiteral("DUPLA"), {col("ID", I)});
            QVERIFY(Colunas::conferir().contains(QStringLiteral("DUPLA: described 2 times")));
        }
        QVERIFY(Colunas::conferir().isEmpty());
    }

    // A view shows only its columns, in its order, with its labels and
    // widths; a complete view changes only what it names; a query's own
    // field stays visible after the view's columns.
    void viewsLabelOrderAndHide()
    {
        const FieldType I = FieldType::Integer, T = FieldType::String;
        TestDatabase::exec(QStringLiteral("create table VISTO (ID integer, NOME varchar(20), CIDADE varchar(30))"));
        TestDatabase::exec(QStringLiteral("insert into VISTO values (1, 'Ana', 'Recife')"));
        // Only NOME asks for a width. ID and CIDADE are left at 0, which is what the "/0" in the
        // expected texts below shows.
        const Colunas::Tabela tabela(QStringLiteral("VISTO"),
            {{.nome = QStringLiteral("ID"), .tipo = I, .rotulo = QStringLiteral("Código")},
                {.nome = QStringLiteral("NOME"),
                    .tipo = T,
                    .tamanho = 20,
                    .rotulo = QStringLiteral("Nome"),
                    .largura = 40},
                {.nome = QStringLiteral("CIDADE"), .tipo = T, .tamanho = 30, .rotulo = QStringLiteral("Cidade")}});
        SqlDataSet ds;
        // EXTRA belongs to the query and not to the description, so no view can name it.
        ds.setSQL(QStringLiteral("select ID, NOME, CIDADE, 'x' as EXTRA from VISTO"));
        ds.open();
        GridModel grade(&ds);
        // Gives each grid column as caption/width, for example "Cidade/12". The dataset is set
        // again because rotular() changes its fields after the model was built, and the model
        // would go on with its earlier columns.
        auto cabecalhos = [&] {
            grade.setDataSet(&ds); // rebuilds the columns
            QStringList l;
            for (int c = 0; c < grade.columnCount(); ++c)
                l << grade.headerData(c, Qt::Horizontal).toString()
                        + QStringLiteral("/%1").arg(ds.field(grade.fieldIndex(c)).displayWidth());
            return l;
        };
        // ID is left out and so hidden. CIDADE brings its own width and takes its caption from the
        // table; NOME does the reverse, with the caption "Aluno" and the table's width of 40.
        const Colunas::Vista so(QStringLiteral("visto"), tabela,
            {{.coluna = QStringLiteral("CIDADE"), .largura = 12},
                {.coluna = QStringLiteral("NOME"), .rotulo = QStringLiteral("Aluno")}});
        so.rotular(ds);
        QCOMPARE(cabecalhos(),
            (QStringList{QStringLiteral("Cidade/12"), QStringLiteral("Aluno/40"), QStringLiteral("EXTRA/0")}));
        // Relabels the dataset the first view has already changed. The earlier effects must be
        // undone: ID is visible again, the columns return to the table's order and CIDADE goes
        // back from 12 to 0.
        const Colunas::Vista completa = Colunas::Vista::completa(
            QStringLiteral("vistoCompleto"), tabela, {{.coluna = QStringLiteral("NOME"), .visivel = false}});
        completa.rotular(ds);
        QCOMPARE(cabecalhos(),
            (QStringList{QStringLiteral("Código/0"), QStringLiteral("Cidade/0"), QStringLiteral("EXTRA/0")}));
    }

    // A grid from a description reads: the given width in characters,
    // money right-aligned and dates wide enough for dd/MM/yyyy, captions
    // whole, one line per row, and code, name and status first.
    void gridsFromADescriptionRead()
    {
        const FieldType I = FieldType::Integer, T = FieldType::String;
        // ID, NOME and SITUACAO are the last columns of the table, so finding them first in the
        // grid at the end cannot come from the table's order.
        TestDatabase::exec(QStringLiteral("create table LIDA (OBS varchar(200), NOME_FUNCIONARIO varchar(100), "
                                          "VALOR numeric(18,4), VENCE date, SITUACAO varchar(20), NOME varchar(100), "
                                          "ID integer)"));
        TestDatabase::exec(
            QStringLiteral("insert into LIDA values ('uma observação bem longa que não quebra a linha', "
                           "'ADM', 1234.56, '2026-03-05', 'Em aberto', 'PEDRO HENRIQUE MENDES GOMES', 7)"));
        // No key columns are stated here, so the order checked at the end is the one the grid
        // works out by itself.
        const Colunas::Tabela tabela(QStringLiteral("LIDA"),
            {{.nome = QStringLiteral("OBS"),
                 .tipo = T,
                 .tamanho = 200,
                 .rotulo = QStringLiteral("Observação"),
                 .largura = 25},
                {.nome = QStringLiteral("NOME_FUNCIONARIO"),
                    .tipo = T,
                    .tamanho = 100,
                    .rotulo = QStringLiteral("Funcionário")},
                {.nome = QStringLiteral("VALOR"),
                    .tipo = FieldType::Money,
                    .rotulo = QStringLiteral("Valor"),
                    .formato = QStringLiteral("R$ ###,##0.00")},
                {.nome = QStringLiteral("VENCE"), .tipo = FieldType::Date, .rotulo = QStringLiteral("Vencimento")},
                {.nome = QStringLiteral("SITUACAO"), .tipo = T, .tamanho = 20, .rotulo = QStringLiteral("Situação")},
                {.nome = QStringLiteral("NOME"),
                    .tipo = T,
                    .tamanho = 100,
                    .rotulo = QStringLiteral("Nome"),
                    .largura = 30},
                {.nome = QStringLiteral("ID"), .tipo = I, .rotulo = QStringLiteral("Código")}});
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select * from LIDA"));
        ds.open();
        tabela.rotular(ds);
        GridModel modelo(&ds);
        QTableView grade;
        grade.setModel(&modelo);
        // Narrow enough that the columns together exceed it, which the scroll bar check below
        // depends on.
        grade.resize(300, 200);
        Controles::larguras(&grade, &modelo);
        grade.show();
        // Expected widths are measured with the grid's own font, so the test holds whatever font
        // the machine uses.
        const QFontMetrics letra = grade.fontMetrics();

        // Column 0 is OBS. Its 25 characters win over both its size of 200 and its longer content.
        QCOMPARE(grade.columnWidth(0), Controles::larguraCaracteres(letra, 25));
        QCOMPARE(modelo.data(modelo.index(0, 2)).toString(), QStringLiteral("R$ 1.234,56"));
        // The role returns a combination of flags; the mask leaves out a vertical alignment that
        // may come with it.
        QCOMPARE(modelo.data(modelo.index(0, 2), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
        // Starts at 1 because OBS is held to 25 characters and its text is longer, so it does not
        // fit by design of its width.
        for (int c = 1; c < modelo.columnCount(); ++c) {
            const QString texto = modelo.data(modelo.index(0, c)).toString();
            QVERIFY2(grade.columnWidth(c) > letra.horizontalAdvance(texto), qPrintable(texto));
            const QString rotulo = modelo.headerData(c, Qt::Horizontal).toString();
            // Captions are drawn with the header's font, which can differ from that of the cells.
            QVERIFY2(grade.columnWidth(c) > grade.horizontalHeader()->fontMetrics().horizontalAdvance(rotulo),
                qPrintable(rotulo));
        }
        QVERIFY(!grade.wordWrap());
        // Less than two line heights leaves room for a single line of text.
        QVERIFY(grade.rowHeight(0) < 2 * letra.lineSpacing());
        QVERIFY(grade.horizontalScrollBar()->maximum() > 0); // wider than its window: it scrolls
        // A name in capitals fills its 30 characters whole.
        QVERIFY(grade.columnWidth(5) > letra.horizontalAdvance(QStringLiteral("PEDRO HENRIQUE MENDES GOMES")));
        // The arguments are logical indexes, the columns of the model; visualIndex() gives the
        // place on screen. The header moves the sections while the model keeps its order.
        QCOMPARE(grade.horizontalHeader()->visualIndex(6), 0); // ID
        QCOMPARE(grade.horizontalHeader()->visualIndex(5), 1); // NOME
        QCOMPARE(grade.horizontalHeader()->visualIndex(4), 2); // SITUACAO
        QCOMPARE(grade.horizontalHeader()->visualIndex(1), 3); // who recorded it, after them
    }

    // A grid whose view states its key columns shows them first, in that
    // order, each as wide as what it holds (a name wider than the width its
    // column asks for is not cut), the others after them in the view's
    // order; the dataset keeps the view's order, so the CSV export writes
    // the view's columns in their order. The grid's own list overrides the
    // view's. A key column its view does not show is named by the check.
    void keyColumnsComeFirstWholeAndTheExportKeepsTheViewsOrder()
    {
        const FieldType I = FieldType::Integer, T = FieldType::String;
        TestDatabase::exec(QStringLiteral("create table CHAVES (ID integer, NOME varchar(100), OBS varchar(200), "
                                          "VALOR numeric(18,4), VENCE date)"));
        TestDatabase::exec(QStringLiteral("insert into CHAVES values (7, 'MARIA APARECIDA DOS SANTOS OLIVEIRA', "
                                          "'uma observação', 1234.56, '2026-03-05')"));
        const Colunas::Tabela tabela(QStringLiteral("CHAVES"),
            {col("ID", I), col("NOME", T, 100), col("OBS", T, 200), col("VALOR", FieldType::Money),
                col("VENCE", FieldType::Date)});
        // The first key is written "nome" in lower case, yet it must find the column NOME: key
        // names are matched without regard to case. NOME asks for 10 characters while its value
        // has 35, so its content has to decide the width.
        const Colunas::Vista vista =
            Colunas::Vista(QStringLiteral("chaves"), tabela,
                {{.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Código")},
                    {.coluna = QStringLiteral("NOME"), .rotulo = QStringLiteral("Nome"), .largura = 10},
                    {.coluna = QStringLiteral("OBS"), .rotulo = QStringLiteral("Observação"), .largura = 40},
                    {.coluna = QStringLiteral("VALOR"), .rotulo = QStringLiteral("Valor")},
                    {.coluna = QStringLiteral("VENCE"), .rotulo = QStringLiteral("Vencimento")}})
                .comChaves({QStringLiteral("nome"), QStringLiteral("VENCE"), QStringLiteral("VALOR")});
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select * from CHAVES"));
        ds.open();
        vista.rotular(ds);
        GridModel modelo(&ds);
        QTableView grade;
        grade.setModel(&modelo);
        grade.resize(900, 200);
        Controles::larguras(&grade, &modelo);
        grade.show();
        QHeaderView *h = grade.horizontalHeader();
        // Reads the captions from left to right as displayed, translating each place on screen to
        // its model column. It reads the header anew on each call, so it serves again after the
        // keys change.
        auto primeiras = [&] {
            QStringList l;
            for (int v = 0; v < h->count(); ++v)
                l << modelo.headerData(h->logicalIndex(v), Qt::Horizontal).toString();
            return l;
        };
        // The three keys in the order they were stated, then ID and OBS, which are left in the
        // order of the view.
        QCOMPARE(primeiras(),
            (QStringList{QStringLiteral("Nome"), QStringLiteral("Vencimento"), QStringLiteral("Valor"),
                QStringLiteral("Código"), QStringLiteral("Observação")}));
        // Called without a list, chaves() reads back the one in force, with the names spelt as the
        // columns are.
        QCOMPARE(Controles::chaves(&grade),
            (QStringList{QStringLiteral("NOME"), QStringLiteral("VENCE"), QStringLiteral("VALOR")}));
        // A cell's size hint within the column width means the name is not cut; the next check
        // shows that the column went beyond the 10 characters it asked for.
        QVERIFY(grade.sizeHintForIndex(modelo.index(0, 1)).width() <= grade.columnWidth(1));
        QVERIFY(grade.columnWidth(1) > Controles::larguraCaracteres(grade.fontMetrics(), 10));

        // the model, and so the export, in the view's order
        QStringList campos;
        // Goes through fieldIndex() because a model column need not have the same number as its
        // field in the dataset.
        for (int c = 0; c < modelo.columnCount(); ++c)
            campos << ds.field(modelo.fieldIndex(c)).fieldName();
        QCOMPARE(campos,
            (QStringList{QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("OBS"), QStringLiteral("VALOR"),
                QStringLiteral("VENCE")}));
        QTemporaryDir pasta;
        ScriptedDialogs dialogs;
        // The path has to be queued before the export, which takes it as the answer to its file
        // dialog.
        dialogs.files.enqueue(pasta.filePath(QStringLiteral("chaves.csv")));
        Cadastro::exportarCsv(ds);
        QFile csv(pasta.filePath(QStringLiteral("chaves.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The file is read in the system's local encoding, which matters for the accents. Each
        // caption is followed by a semicolon, the last one included, and trimmed() drops the line
        // end.
        QCOMPARE(QString::fromLocal8Bit(csv.readLine()).trimmed(),
            QStringLiteral("Código;Nome;Observação;Valor;Vencimento;"));

        // the grid's own list takes the place of the view's
        Controles::chaves(&grade, {QStringLiteral("VALOR"), QStringLiteral("ID")});
        QCOMPARE(primeiras().mid(0, 2), (QStringList{QStringLiteral("Valor"), QStringLiteral("Código")}));
        QCOMPARE(primeiras().mid(2),
            (QStringList{QStringLiteral("Nome"), QStringLiteral("Observação"), QStringLiteral("Vencimento")}));

        // The table and view above are still alive and without fault, so the list expected below
        // holds nothing but the two wrong ones.
        QVERIFY(Colunas::conferir().isEmpty());
        {
            // The table has NOME but this view does not show it, which is enough for the fault.
            const Colunas::Vista errada = Colunas::Vista(QStringLiteral("chavesErradas"), tabela,
                {{.coluna = QStringLiteral(
                      "ID")}}).comChaves({QStringLiteral("ID"), QStringLiteral("NOME")});
            // The third argument states the table's own key columns, and NOMES is not one of its
            // columns.
            const Colunas::Tabela outra(QStringLiteral("CHAVES_OUTRA"), {col("ID", I)}, {QStringLiteral("NOMES")});
            // The table's fault comes first although the view was declared before it.
            QCOMPARE(Colunas::conferir(),
                (QStringList{QStringLiteral("CHAVES_OUTRA: key column NOMES is not shown"),
                    QStringLiteral("view chavesErradas: key column NOME is not shown")}));
        }
    }

    // Key columns take the width their column asks for where they fit the
    // grid; in a narrower grid they give back what they ask beyond what they
    // hold, never less, and take it again when the grid widens.
    void keyColumnsGiveBackTheirWidthToFitTheGrid()
    {
        const FieldType I = FieldType::Integer, T = FieldType::String;
        TestDatabase::exec(QStringLiteral("create table ENCAIXE (ID integer, NOME varchar(100), CIDADE varchar(100))"));
        TestDatabase::exec(QStringLiteral("insert into ENCAIXE values (1, 'ANA LIMA', 'SANTOS')"));
        // All three columns are keys, so none is left over to absorb a lack of space: the keys
        // themselves have to shrink.
        const Colunas::Tabela tabela(QStringLiteral("ENCAIXE"),
            {{.nome = QStringLiteral("ID"), .tipo = I, .rotulo = QStringLiteral("Código")},
                {.nome = QStringLiteral("NOME"),
                    .tipo = T,
                    .tamanho = 100,
                    .rotulo = QStringLiteral("Nome"),
                    .largura = 40},
                {.nome = QStringLiteral("CIDADE"),
                    .tipo = T,
                    .tamanho = 100,
                    .rotulo = QStringLiteral("Cidade"),
                    .largura = 30}},
            {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("CIDADE")});
        SqlDataSet ds;
        ds.setSQL(QStringLiteral("select * from ENCAIXE"));
        ds.open();
        tabela.rotular(ds);
        GridModel modelo(&ds);
        QTableView grade;
        grade.setModel(&modelo);
        grade.resize(1200, 200);
        Controles::larguras(&grade, &modelo);
        grade.show();
        // Before the window is on screen the viewport may not have its final size, and the widths
        // depend on it.
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        const QFontMetrics letra = grade.fontMetrics();
        // Retried, because the widths may be adjusted only when the event loop has handled the
        // resize. By the time this one holds, the next line can compare at once.
        QTRY_COMPARE(grade.columnWidth(1), Controles::larguraCaracteres(letra, 40));
        QCOMPARE(grade.columnWidth(2), Controles::larguraCaracteres(letra, 30));

        grade.resize(400, 200);
        auto soma = [&] { return grade.columnWidth(0) + grade.columnWidth(1) + grade.columnWidth(2); };
        // Measured against the viewport and not the 400 of the window, since frame and scroll bars
        // take part of that.
        QTRY_VERIFY(soma() <= grade.viewport()->width());
        // The lower bound: each column must still show its cell whole, however narrow the grid.
        for (int c = 0; c < 3; ++c)
            QVERIFY2(grade.sizeHintForIndex(modelo.index(0, c)).width() <= grade.columnWidth(c),
                qPrintable(modelo.index(0, c).data().toString()));

        // The width returns to 40 characters, so the grid has to remember what the column asked
        // for and not start from the narrowed width.
        grade.resize(1200, 200);
        QTRY_COMPARE(grade.columnWidth(1), Controles::larguraCaracteres(letra, 40));
    }

    // The comparison itself: each kind of drift is named by its column, and
    // a matching definition shows none.
    void comparisonNamesEveryDrift()
    {
        const FieldType I = FieldType::Integer, T = FieldType::String;
        // The %1 is filled in for each case with the type of VALOR.
        const QString colunas =
            QStringLiteral("ID integer not null primary key, NOME varchar(20), VALOR %1, "
                           "DIA date, HORA time, FOTO blob sub_type binary, TEXTO blob sub_type text");
        // The cases below replace or leave out columns by position: 1 is NOME, 3 is DIA and 4 is
        // HORA. A column added in the middle shifts them.
        const QList<Colunas::Coluna> certas{col("ID", I), col("NOME", T, 20), col("VALOR", FieldType::Money),
            col("DIA", FieldType::Date), col("HORA", FieldType::Time), col("FOTO", FieldType::Blob),
            col("TEXTO", FieldType::Memo)};
        // Works on a copy, so one case's change does not reach the next.
        auto trocar = [&](int i, const Colunas::Coluna &c) {
            QList<Colunas::Coluna> l = certas;
            l[i] = c;
            return l;
        };
        struct Caso
        {
            const char *nome;
            QString valor; // the VALOR column's DDL type
            QString charsetNome; // appended to NOME's type
            QList<Colunas::Coluna> definicao;
            // Compared for equality: a column reported without cause fails the case as surely as
            // one that goes unreported.
            QSet<QString> citadas;
        };
        const QString dinheiro = QStringLiteral("numeric(18,4)");
        // Each case changes one thing, either in the table through valor and charsetNome or in the
        // definition. "column left out" joins positions 0 to 3 with those from 5 on, which drops
        // HORA.
        const QList<Caso> casos{
            {"matching", dinheiro, {}, certas, {}},
            {"resized text", dinheiro, {}, trocar(1, col("NOME", T, 30)), {QStringLiteral("NOME")}},
            {"misspelt column", dinheiro, {}, trocar(1, col("NOMES", T, 20)),
                {QStringLiteral("NOMES"), QStringLiteral("NOME")}},
            {"money of another scale", QStringLiteral("numeric(15,2)"), {}, certas, {QStringLiteral("VALOR")}},
            {"money as a double", QStringLiteral("double precision"), {}, certas, {QStringLiteral("VALOR")}},
            {"text not in UTF8", dinheiro, QStringLiteral(" character set win1252"), certas, {QStringLiteral("NOME")}},
            {"another type", dinheiro, {}, trocar(3, col("DIA", FieldType::DateTime)), {QStringLiteral("DIA")}},
            {"column left out", dinheiro, {}, certas.mid(0, 4) + certas.mid(5), {QStringLiteral("HORA")}},
        };
        int n = 0;
        for (const Caso &caso : casos) {
            // A table of its own for each case, DERIVA1 to DERIVA8, so that no create table meets
            // a name already taken.
            const QString tabela = QStringLiteral("DERIVA%1").arg(++n);
            QString ddl = colunas.arg(caso.valor);
            // The character set clause must follow the type directly. The text varchar(20) occurs
            // once in the DDL, in NOME, so no other column is touched.
            ddl.replace(QStringLiteral("varchar(20)"), QStringLiteral("varchar(20)") + caso.charsetNome);
            TestDatabase::exec(QStringLiteral("create table %1 (%2)").arg(tabela, ddl));
            const QStringList d = diferencas(Colunas::Tabela(tabela, caso.definicao));
            QVERIFY2(colunasCitadas(d) == caso.citadas,
                qPrintable(QLatin1String(caso.nome) + QStringLiteral(": ") + d.join(QStringLiteral("; "))));
        }
        // A table that does not exist gives its single line, not one for each of the seven
        // columns.
        QCOMPARE(diferencas(Colunas::Tabela(QStringLiteral("NAO_EXISTE"), certas)).size(), 1);
    }

    void gridsShowTheDefinitionsLabels()
    {
        // Declared before the windows and so destroyed after them, which keeps it in place for as
        // long as they exist.
        ScriptedDialogs dialogs;
        TFormCadastroDias dias;
        dias.show();
        auto [mostrados, definidos] = rotulos(dias.DataSource1, TClasseEntityCadastroDias::colunas());
        // The captions are also written out here because the next comparison alone would pass if
        // both lists were empty or wrong in the same way.
        QCOMPARE(mostrados, (QStringList{QStringLiteral("Código"), QStringLiteral("Dias")}));
        QCOMPARE(mostrados, definidos);
        QCOMPARE(dias.DBGrid2->columnWidth(1), Controles::larguraCaracteres(dias.DBGrid2->fontMetrics(), 150));

        TFormCadastroEmpresa empresa;
        empresa.show();
        // Structured bindings cannot be declared twice in one scope, so std::tie assigns the new
        // pair to the existing two names.
        std::tie(mostrados, definidos) = rotulos(empresa.DataSource1, TClasseEntityCadastroEmpresa::colunas());
        QCOMPARE(mostrados, definidos);
        QCOMPARE(mostrados.size(), 20); // the logo hidden
        QVERIFY(!mostrados.contains(QStringLiteral("LOGO")));
        QCOMPARE(mostrados.at(17), QStringLiteral("E-Mail"));

        TFormLogeventos log;
        log.show();
        std::tie(mostrados, definidos) = rotulos(log.DataSource1, TClasseEntityLogEventos::colunas());
        QCOMPARE(mostrados, definidos);
        QCOMPARE(mostrados.first(), QStringLiteral("Cód. Funcionário")); // the id hidden
    }

    // Typing into an edit that feeds a text column stops at the column's size.
    void editsTakeNoMoreThanTheirColumn()
    {
        ScriptedDialogs dialogs;
        struct Caso
        {
            // The object name of the edit, as findChild() looks it up. It is unique within its
            // window only: edtObservacao occurs in two of them.
            const char *edit;
            // A function and not a window, so that each window is built when its case comes up.
            std::function<std::unique_ptr<QWidget>()> abrir;
            int tamanho;
        };
        // Opens a window whose edits start out read-only. The key has to wait until the window is
        // exposed, or it may not arrive. The failure goes through qFatal because QVERIFY returns
        // without a value and this lambda must return one.
        auto cadastro = [](auto *janela) {
            janela->show();
            if (!QTest::qWaitForWindowExposed(janela))
                qFatal("window not shown");
            QTest::keyClick(janela, Qt::Key_F2); // Novo: the edits become editable
            return std::unique_ptr<QWidget>(janela);
        };
        // For windows whose edit can be typed into as soon as they open, with no key needed.
        auto simples = [](QWidget *janela) {
            janela->show();
            return std::unique_ptr<QWidget>(janela);
        };
        const QList<Caso> casos{
            {"edtDias", [&] { return cadastro(new TFormCadastroDias); }, 100},
            {"edtCNPJ", [&] { return cadastro(new TFormCadastroEmpresa); }, 30},
            {"edtObservacao", [&] { return cadastro(new TFormCadastroEmpresa); }, 500},
            {"edtOBS", [&] { return simples(new TFormAberturaCaixa); }, 500},
            {"edtObservacao", [&] { return simples(new TFormAberturaCaixaManual); }, 500},
        };
        for (const Caso &caso : casos) {
            // Owns the window, which is destroyed at the end of each turn, before the next case
            // opens its own.
            const auto janela = caso.abrir();
            auto *edit = janela->findChild<QLineEdit *>(QLatin1String(caso.edit));
            // A read-only edit ignores typing and would look like one with a wrong limit, so that
            // is ruled out first.
            QVERIFY2(edit && !edit->isReadOnly(), caso.edit);
            // Three characters more than the column takes: for edtCNPJ 33 are typed and 30 must
            // remain.
            QTest::keyClicks(edit, QString(caso.tamanho + 3, QLatin1Char('A')));
            // Equality checks both sides: a longer text would not fit the column, and a shorter
            // one would mean that the edit stops too early.
            QVERIFY2(edit->text().size() == caso.tamanho, caso.edit);
        }
    }
};

BRV_TEST_MAIN(TestColunas)
#include "tst_colunas.moc"
