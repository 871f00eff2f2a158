#include "Controles.h"
#include "DataSet.h"
#include "GridModel.h"
#include <QPushButton>
#include <QTableView>

QPushButton *Controles::botao(QWidget *pai, const QString &nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

void Controles::larguras(QTableView *grade, GridModel *modelo)
{
    auto aplicar = [grade, modelo] {
        DataSet *ds = modelo->dataSet();
        if (!ds)
            return;
        const int letra = grade->fontMetrics().averageCharWidth();
        for (int c = 0; c < modelo->columnCount(); ++c) {
            const int largura = ds->field(modelo->fieldIndex(c)).displayWidth();
            if (largura > 0)
                grade->setColumnWidth(c, largura * letra);
            else
                grade->resizeColumnToContents(c);
        }
    };
    QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, aplicar);
    aplicar();
}
