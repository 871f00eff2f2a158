#pragma once
// What the report window tests share: the window shown and its background
// counts done, a search typed as a user types it, a column's values, a date
// typed into a box, and the window a route opens.
#include "Form.Relatorio.Quadro.h"
#include "Segundo.Plano.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace RelatoriosTeste {

inline void mostrar(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    SegundoPlano::aguardar();
    QCoreApplication::processEvents();
}

// The grid's values of a column, by its title, sorted as numbers; {-1}
// when no column has that title.
inline QList<int> coluna(QTableView *grade, const QString &titulo)
{
    QAbstractItemModel *m = grade->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == titulo) {
            while (m->canFetchMore({}))
                m->fetchMore({});
            QList<int> l;
            for (int r = 0; r < m->rowCount(); ++r)
                l << m->index(r, c).data().toInt();
            std::sort(l.begin(), l.end());
            return l;
        }
    return {-1};
}

// Chooses the search item, types the text and presses Enter.
inline void pesquisar(TFormRelatorioQuadro &j, const QString &item, const QString &texto)
{
    j.cbPesquisar->setCurrentText(item);
    j.SearchBox1->clear();
    j.SearchBox1->setFocus();
    QTest::keyClicks(j.SearchBox1, texto);
    QTest::keyClick(j.SearchBox1, Qt::Key_Return);
    SegundoPlano::aguardar();
    QCoreApplication::processEvents();
}

// An emptied date box typed from its first position, its slashes left to
// the mask.
inline void digitarData(QLineEdit *e, const QString &texto)
{
    e->clear();
    e->setFocus();
    e->home(false);
    QTest::keyClicks(e, QString(texto).remove(QLatin1Char('/')));
}

// The object name of the modal window `rota` opens (closed at once); empty
// when none opens.
inline QString janelaDaRota(const std::function<void()> &rota)
{
    QString visto;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget(); w && visto.isEmpty()) {
            visto = w->objectName();
            w->close();
        }
    });
    espera.start(10);
    rota();
    return visto;
}

} // namespace RelatoriosTeste
