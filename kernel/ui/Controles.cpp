#include "Controles.h"
#include "DataSet.h"
#include "Edit.Data.h"
#include "Edit.Telefone.h"
#include "GridModel.h"
#include <QPushButton>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

QPushButton *Controles::botao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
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

// Code, name and status, the columns a reader looks for first.
int chave(const QString &coluna)
{
    if (coluna == QLatin1String("ID"))
        return 0;
    if (coluna == QLatin1String("NOME") || coluna.startsWith(QLatin1String("NOME_")))
        return 1;
    if (coluna.startsWith(QLatin1String("SITUACAO")) || coluna.startsWith(QLatin1String("SITAUCAO")))
        return 2;
    return -1;
}
} // namespace

int Controles::larguraTexto(const QFontMetrics &letra, const QString &texto)
{
    // the cell's margins on both sides
    return letra.horizontalAdvance(texto) + 2 * letra.averageCharWidth() + 4;
}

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
    auto aplicar = [grade, modelo] {
        DataSet *ds = modelo->dataSet();
        if (!ds)
            return;
        const QFontMetrics letra = grade->fontMetrics();
        QHeaderView *cabecalho = grade->horizontalHeader();
        QList<QPair<int, int>> chaves; // (kind of key, column)
        for (int c = 0; c < modelo->columnCount(); ++c) {
            const Field &f = ds->field(modelo->fieldIndex(c));
            const int largura = f.displayWidth();
            if (largura > 0) {
                grade->setColumnWidth(c, largura * letra.averageCharWidth());
            } else {
                const QString texto = amostra(f.dataType());
                if (texto.isEmpty())
                    grade->resizeColumnToContents(c);
                else
                    grade->setColumnWidth(c, larguraTexto(letra, texto));
            }
            // never narrower than its caption
            const int rotulo = larguraTexto(cabecalho->fontMetrics(), f.displayLabel());
            if (grade->columnWidth(c) < rotulo)
                grade->setColumnWidth(c, rotulo);
            const int k = chave(f.fieldName());
            if (k >= 0)
                chaves << qMakePair(k, c);
        }
        // The key columns first, in the order code, name, status.
        std::stable_sort(chaves.begin(), chaves.end(), [](auto a, auto b) { return a.first < b.first; });
        for (int i = 0; i < chaves.size(); ++i)
            cabecalho->moveSection(cabecalho->visualIndex(chaves.at(i).second), i);
    };
    QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, aplicar);
    aplicar();
}
