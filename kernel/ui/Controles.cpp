#include "Controles.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Edit.Data.h"
#include "Edit.Telefone.h"
#include "Form.Modelo.Base.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

QPushButton *Controles::botao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

QPushButton *Controles::exportarPlanilha(QPushButton *exportar, const QString &nome)
{
    QPushButton *b = botao(exportar->parentWidget(), nome, QStringLiteral("Exportar Excel"));
    b->setToolTip(QStringLiteral("Exporta os registros para uma planilha do Excel (.xlsx)"));
    b->setFocusPolicy(exportar->focusPolicy());
    conectar(b, &QPushButton::clicked, b, [b, exportar] {
        const Cadastro::ExportarPlanilha planilha(b->window()->windowTitle());
        exportar->click();
    });
    return b;
}

QLineEdit *Controles::mascarado(QWidget *pai, const QString &mascara)
{
    // The mask without its blank character ("; ").
    const QString forma = mascara.section(QLatin1Char(';'), 0, 0);
    if (forma == QLatin1String("00/00/0000") || forma == QLatin1String("99/99/9999"))
        return new TEditData(pai);
    if (forma == QLatin1String("(00)0000-0000"))
        return new TEditTelefone(TEditTelefone::Tipo::Fixo, pai);
    if (forma == QLatin1String("(00)00000-0000"))
        return new TEditTelefone(TEditTelefone::Tipo::Celular, pai);
    auto *e = new QLineEdit(pai);
    e->setInputMask(mascara);
    return e;
}

namespace {
// What a column of each kind usually holds, for its width when its field
// gives none: money as "R$ 1.234,56" (up to a hundred thousand), dates as
// dd/MM/yyyy.
QString amostra(FieldType tipo)
{
    switch (tipo) {
    case FieldType::Money:
        return QStringLiteral("R$ 000.000,00");
    case FieldType::Date:
        return QStringLiteral("00/00/0000");
    case FieldType::DateTime:
        return QStringLiteral("00/00/0000 00:00:00");
    case FieldType::Time:
        return QStringLiteral("00:00:00");
    case FieldType::Integer:
    case FieldType::LargeInt:
        return QStringLiteral("000000");
    default:
        return {};
    }
}

// Code, name and status, the columns a reader looks for first where a grid
// states no key columns of its own. The name of the employee who recorded a
// row is not what the row is about: it comes after them, so a sale shows its
// customer, not its cashier, beside its code.
int chave(const QString &coluna)
{
    if (coluna == QLatin1String("ID"))
        return 0;
    if (coluna.startsWith(QLatin1String("NOME_FUNC")))
        return 3;
    if (coluna == QLatin1String("NOME") || coluna.startsWith(QLatin1String("NOME_")))
        return 1;
    if (coluna.startsWith(QLatin1String("SITUACAO")) || coluna.startsWith(QLatin1String("SITAUCAO")))
        return 2;
    return -1;
}
} // namespace

int Controles::larguraCaracteres(const QFontMetrics &letra, int caracteres)
{
    // Names are kept in upper case, whose letters are wider than the font's
    // average character: a column of 30 holds 30 capitals whole.
    static const QString maiusculas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const int letraMaiuscula = (letra.horizontalAdvance(maiusculas) + maiusculas.size() - 1) / maiusculas.size();
    return caracteres * std::max(letraMaiuscula, letra.averageCharWidth());
}

int Controles::larguraTexto(const QFontMetrics &letra, const QString &texto)
{
    // the cell's margins on both sides
    return letra.horizontalAdvance(texto) + 2 * letra.averageCharWidth() + 4;
}

namespace {
const char *const kChaves = "brvChaves";
const char *const kLarguras = "brvLarguras";
const char *const kMedidas = "brvMedidasChaves";

void encaixar(QTableView *grade);

// The key columns' field names: the grid's list, else the fields' ranks,
// else the code, name and status the grid has.
QStringList colunasChave(const QTableView *grade, const GridModel *modelo)
{
    const QStringList daGrade = grade->property(kChaves).toStringList();
    if (!daGrade.isEmpty())
        return daGrade;
    const DataSet *ds = modelo ? modelo->dataSet() : nullptr;
    if (!ds)
        return {};
    QList<QPair<int, QString>> declaradas, presumidas;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        const Field &f = ds->field(modelo->fieldIndex(c));
        if (f.displayKey() >= 0)
            declaradas << qMakePair(f.displayKey(), f.fieldName());
        const int k = chave(f.fieldName());
        if (k >= 0)
            presumidas << qMakePair(k, f.fieldName());
    }
    QList<QPair<int, QString>> &lista = declaradas.isEmpty() ? presumidas : declaradas;
    std::stable_sort(lista.begin(), lista.end(), [](auto a, auto b) { return a.first < b.first; });
    QStringList nomes;
    for (const auto &p : lista)
        nomes << p.second;
    return nomes;
}

void ajustar(QTableView *grade, GridModel *modelo)
{
    DataSet *ds = modelo->dataSet();
    if (!ds)
        return;
    const QFontMetrics letra = grade->fontMetrics();
    QHeaderView *cabecalho = grade->horizontalHeader();
    const QStringList chaves = colunasChave(grade, modelo);
    QHash<QString, int> colunaDoCampo;
    QVariantList medidas; // per key column: column, what it holds, the width asked
    for (int c = 0; c < modelo->columnCount(); ++c) {
        const Field &f = ds->field(modelo->fieldIndex(c));
        colunaDoCampo.insert(f.fieldName(), c);
        const QString texto = amostra(f.dataType());
        const int largura = f.displayWidth();
        if (largura > 0)
            grade->setColumnWidth(c, Controles::larguraCaracteres(letra, largura));
        else if (texto.isEmpty())
            grade->resizeColumnToContents(c);
        else
            grade->setColumnWidth(c, Controles::larguraTexto(letra, texto));
        // a key column is never cut, whatever its rows hold
        if (chaves.contains(f.fieldName())) {
            const int pedida = grade->columnWidth(c);
            if (!texto.isEmpty())
                grade->setColumnWidth(c, Controles::larguraTexto(letra, texto));
            grade->resizeColumnToContents(c);
            int justa = grade->columnWidth(c);
            if (!texto.isEmpty())
                justa = std::max(justa, Controles::larguraTexto(letra, texto));
            justa = std::max({justa, Controles::larguraTexto(cabecalho->fontMetrics(), f.displayLabel()),
                cabecalho->sectionSizeHint(c)});
            grade->setColumnWidth(c, std::max(justa, pedida));
            medidas << QVariant(QVariantList{c, justa, std::max(justa, pedida)});
        }
        // never narrower than its caption
        const int rotulo = std::max(
            Controles::larguraTexto(cabecalho->fontMetrics(), f.displayLabel()), cabecalho->sectionSizeHint(c));
        if (grade->columnWidth(c) < rotulo)
            grade->setColumnWidth(c, rotulo);
    }
    // The key columns first, in their order; the others after them in the
    // model's order, which is the dataset's (an export's) order.
    int lugar = 0;
    for (const QString &nome : chaves) {
        const auto c = colunaDoCampo.constFind(nome);
        if (c == colunaDoCampo.constEnd())
            continue;
        cabecalho->moveSection(cabecalho->visualIndex(*c), lugar++);
    }
    for (int c = 0; c < modelo->columnCount(); ++c)
        if (!chaves.contains(ds->field(modelo->fieldIndex(c)).fieldName()))
            cabecalho->moveSection(cabecalho->visualIndex(c), lugar++);
    grade->setProperty(kMedidas, medidas);
    encaixar(grade);
}

// The key columns in the grid's width: each takes the width its column
// asks for where they all fit, else gives back what it asks beyond what it
// holds, the widest surplus first, until they fit (never less than what it
// holds). Done again whenever the grid is resized.
void encaixar(QTableView *grade)
{
    const QVariantList medidas = grade->property(kMedidas).toList();
    if (medidas.isEmpty())
        return;
    struct Medida
    {
        int coluna, justa, pedida;
    };
    QList<Medida> m;
    int total = 0;
    for (const QVariant &v : medidas) {
        const QVariantList l = v.toList();
        m.append({l.at(0).toInt(), l.at(1).toInt(), l.at(2).toInt()});
        total += m.last().pedida;
    }
    int sobra = total - grade->viewport()->width();
    QList<int> larguras;
    for (const Medida &x : m)
        larguras << x.pedida;
    while (sobra > 0) {
        // the column with the most to give back gives it, down to the next
        int maior = -1;
        for (int i = 0; i < m.size(); ++i)
            if (larguras.at(i) > m.at(i).justa
                && (maior < 0 || larguras.at(i) - m.at(i).justa > larguras.at(maior) - m.at(maior).justa))
                maior = i;
        if (maior < 0)
            break;
        const int dar = std::min(sobra, larguras.at(maior) - m.at(maior).justa);
        larguras[maior] -= dar;
        sobra -= dar;
    }
    for (int i = 0; i < m.size(); ++i)
        if (m.at(i).coluna < grade->horizontalHeader()->count() && grade->columnWidth(m.at(i).coluna) != larguras.at(i))
            grade->setColumnWidth(m.at(i).coluna, larguras.at(i));
}

// Fits the key columns again when the grid's width changes.
class Encaixe : public QObject
{
public:
    explicit Encaixe(QTableView *grade) : QObject(grade), m_grade(grade)
    {
        grade->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            encaixar(m_grade);
        return false;
    }

private:
    QTableView *m_grade;
};
} // namespace

void Controles::larguras(QTableView *grade, GridModel *modelo)
{
    // One line per row: no wrapping, the row as high as a line of the font,
    // and a wide grid scrolls sideways instead of squeezing its columns.
    grade->setWordWrap(false);
    grade->setTextElideMode(Qt::ElideRight);
    grade->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 6);
    grade->horizontalHeader()->setStretchLastSection(false);
    grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grade->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (!grade->property(kLarguras).toBool())
        new Encaixe(grade);
    grade->setProperty(kLarguras, true);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, [grade, modelo] { ajustar(grade, modelo); });
    ajustar(grade, modelo);
}

void Controles::chaves(QTableView *grade, const QStringList &colunas)
{
    grade->setProperty(kChaves, colunas);
    auto *modelo = qobject_cast<GridModel *>(grade->model());
    if (modelo && grade->property(kLarguras).toBool())
        ajustar(grade, modelo);
}

QStringList Controles::chaves(const QTableView *grade)
{
    return colunasChave(grade, qobject_cast<const GridModel *>(grade->model()));
}

bool Controles::chavesDeclaradas(const QTableView *grade)
{
    if (!grade->property(kChaves).toStringList().isEmpty())
        return true;
    const auto *modelo = qobject_cast<const GridModel *>(grade->model());
    const DataSet *ds = modelo ? modelo->dataSet() : nullptr;
    for (int c = 0; ds && c < modelo->columnCount(); ++c)
        if (ds->field(modelo->fieldIndex(c)).displayKey() >= 0)
            return true;
    return false;
}

namespace {
// A caption as a screen reader should say it: no mnemonic mark, no markup,
// no closing colon, single blanks.
QString falado(QString texto)
{
    if (Qt::mightBeRichText(texto))
        texto = QTextDocumentFragment::fromHtml(texto).toPlainText();
    static const QRegularExpression marca(QStringLiteral("&(.)"));
    texto.replace(marca, QStringLiteral("\\1")); // "&&" is a plain "&"
    texto = texto.simplified();
    while (texto.endsWith(QLatin1Char(':')))
        texto.chop(1);
    return texto.trimmed();
}

QString textoDoRotulo(QLayoutItem *item)
{
    auto *l = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return l && !l->isHidden() ? falado(l->text()) : QString();
}

// The layouts (under `raiz`) from the outermost to the one that holds the
// widget, each with the index of the item leading to it.
bool caminho(QLayout *raiz, QWidget *w, QList<QPair<QLayout *, int>> &passos)
{
    for (int i = 0; raiz && i < raiz->count(); ++i) {
        QLayoutItem *item = raiz->itemAt(i);
        passos.append({raiz, i});
        if (item->widget() == w || caminho(item->layout(), w, passos))
            return true;
        passos.removeLast();
    }
    return false;
}

// The first widget an item holds (itself, or the first of its layout).
QWidget *primeiroWidget(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (item->widget())
        return item->widget();
    for (int i = 0; item->layout() && i < item->layout()->count(); ++i)
        if (QWidget *w = primeiroWidget(item->layout()->itemAt(i)))
            return w;
    return nullptr;
}

// The label beside the item at `i` of the layout: to its left in a form, a
// grid or a row (to its right for a box without a caption of its own),
// above it in a column or a grid.
QString rotuloDoItem(QLayout *layout, int i, bool botao)
{
    QLayoutItem *item = layout->itemAt(i);
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        QWidget *rotulo = item->widget() ? form->labelForField(item->widget()) : form->labelForField(item->layout());
        auto *l = qobject_cast<QLabel *>(rotulo);
        return l ? falado(l->text()) : QString();
    }
    if (auto *grade = qobject_cast<QGridLayout *>(layout)) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
        QString texto = coluna > 0 ? textoDoRotulo(grade->itemAtPosition(linha, coluna - 1)) : QString();
        if (texto.isEmpty() && linha > 0)
            texto = textoDoRotulo(grade->itemAtPosition(linha - 1, coluna));
        return texto;
    }
    auto *caixa = qobject_cast<QBoxLayout *>(layout);
    if (!caixa)
        return {};
    // The nearest widget on either side (a stretch or a spacing in between is fine).
    auto vizinho = [&](int passo) -> QLayoutItem * {
        for (int j = i + passo; j >= 0 && j < caixa->count(); j += passo)
            if (caixa->itemAt(j)->widget() || caixa->itemAt(j)->layout())
                return caixa->itemAt(j);
        return nullptr;
    };
    QString texto = textoDoRotulo(vizinho(-1));
    if (texto.isEmpty() && botao)
        texto = textoDoRotulo(vizinho(+1)); // a check box with its caption beside it
    return texto;
}

// The label beside the control in its layout row; a control that leads a
// row of its own (a field with its button) takes the label of that row.
QString rotuloAoLado(QWidget *w)
{
    QWidget *pai = w->parentWidget();
    QList<QPair<QLayout *, int>> passos;
    if (!pai || !caminho(pai->layout(), w, passos))
        return {};
    const bool botao = qobject_cast<QAbstractButton *>(w) != nullptr;
    for (qsizetype k = passos.size() - 1; k >= 0; --k) {
        const auto &[layout, i] = passos.at(k);
        if (k < passos.size() - 1 && primeiroWidget(layout->itemAt(i)) != w)
            break;
        const QString texto = rotuloDoItem(layout, i, botao);
        if (!texto.isEmpty())
            return texto;
    }
    return {};
}

// A control taking the keyboard that a screen reader announces: its inner
// edit (a combo box's, a date field's) is announced through it.
bool controleDeTeclado(const QWidget *w)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || w->isWindow() || w->focusProxy())
        return false;
    const QWidget *pai = w->parentWidget();
    return !qobject_cast<const QComboBox *>(pai) && !qobject_cast<const QAbstractSpinBox *>(pai);
}

// The title of the box or tab holding the control, when it is the first
// control there that is not a button (or a list, which names its place;
// a list anywhere else takes the window's title).
QString tituloDoLugar(QWidget *w, QWidget *janela)
{
    const bool lista = qobject_cast<QAbstractItemView *>(w) != nullptr;
    for (QWidget *a = w->parentWidget(); a && a != janela; a = a->parentWidget()) {
        QString titulo;
        if (auto *g = qobject_cast<QGroupBox *>(a))
            titulo = falado(g->title());
        else if (auto *pilha = qobject_cast<QStackedWidget *>(a->parentWidget()))
            if (auto *abas = qobject_cast<QTabWidget *>(pilha->parentWidget()))
                titulo = falado(abas->tabText(abas->indexOf(a)));
        if (titulo.isEmpty())
            continue;
        // The only control there, or the first one (the others have labels
        // or captions of their own, or are named by hand).
        QWidget *primeiro = nullptr;
        for (QWidget *c : a->findChildren<QWidget *>())
            if (controleDeTeclado(c) && !qobject_cast<QAbstractButton *>(c)) {
                primeiro = c;
                break;
            }
        if (primeiro == w || lista)
            return titulo;
    }
    return lista ? falado(janela->windowTitle()) : QString();
}
} // namespace

QString Controles::nomeAcessivel(QWidget *controle)
{
    if (!controle->accessibleName().isEmpty())
        return controle->accessibleName();
    if (auto *b = qobject_cast<QAbstractButton *>(controle))
        return falado(b->text());
    if (auto *l = qobject_cast<QLabel *>(controle)) // a tile whose text is its count
        return falado(l->text());
    return {};
}

void Controles::nomear(QWidget *janela)
{
    QHash<QWidget *, QString> amigos;
    for (QLabel *l : janela->findChildren<QLabel *>())
        if (l->buddy() && !falado(l->text()).isEmpty())
            amigos.insert(l->buddy(), falado(l->text()));
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        // Tabs whose bar is hidden are switched by the window's own buttons:
        // a stop there would say nothing and do nothing.
        if (auto *abas = qobject_cast<QTabWidget *>(w); abas && abas->tabBar()->isHidden())
            abas->setFocusPolicy(Qt::NoFocus);
        if (!controleDeTeclado(w) || !w->accessibleName().isEmpty())
            continue;
        auto *b = qobject_cast<QAbstractButton *>(w);
        if (b && !falado(b->text()).isEmpty())
            continue; // its caption is its name, and follows it when it changes
        QString nome = amigos.value(w);
        if (nome.isEmpty())
            nome = rotuloAoLado(w);
        // A field set in a panel with its button: the panel's label.
        if (nome.isEmpty() && w->parentWidget() && w->parentWidget() != janela
            && !qobject_cast<QGroupBox *>(w->parentWidget()) && primeiroWidget(w->parentWidget()->layout()) == w)
            nome = rotuloAoLado(w->parentWidget());
        if (nome.isEmpty())
            if (auto *g = qobject_cast<QGroupBox *>(w))
                nome = falado(g->title());
        if (nome.isEmpty())
            if (auto *e = qobject_cast<QLineEdit *>(w))
                nome = falado(e->placeholderText());
        if (nome.isEmpty())
            if (auto *c = qobject_cast<QComboBox *>(w))
                nome = falado(c->placeholderText());
        if (nome.isEmpty())
            nome = falado(w->toolTip());
        if (nome.isEmpty())
            nome = tituloDoLugar(w, janela);
        if (auto *barra = qobject_cast<QTabBar *>(w); barra && nome.isEmpty()) {
            QStringList abas;
            for (int i = 0; i < barra->count(); ++i)
                abas << falado(barra->tabText(i));
            nome = abas.join(QStringLiteral(", "));
        }
        if (!nome.isEmpty())
            w->setAccessibleName(nome);
    }
}

QTableView *Controles::grade(QWidget *pai, const QString &nome, GridModel *modelo, QObject *filtro)
{
    QTableView *g = TFormModeloBase::criarGrade(pai, nome);
    g->setModel(modelo);
    larguras(g, modelo);
    GridModel::bindSelection(g, modelo);
    g->viewport()->installEventFilter(filtro);
    return g;
}
