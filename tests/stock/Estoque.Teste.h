#pragma once
// What the stock tests share: products put in the database, reading them
// back, showing a window on the test screen, clicking a grid row.
#include "DataSet.h"
#include "Money.h"
#include "TestSupport.h"
#include <QAbstractItemModel>
#include <QRect>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace EstoqueTeste {

inline QVariant valor(const QString &sql, const QVariantHash &params = {}) { return SqlDataSet::scalar(sql, params); }
inline int contar(const QString &sql) { return valor(sql).toInt(); }

// A product with its stock and minimum; returns its id.
inline int produto(const QString &nome, int estoque, int minima = 0, double custo = 10, double venda = 15)
{
    const int id = valor(QStringLiteral("select ID from SP_GEN_PRODUTOS_ID")).toInt();
    SqlDataSet::execute(QStringLiteral("insert into PRODUTOS (ID, PRODUTO, COD_BARRAS, VALOR_CUSTO, VALOR_VENDA, "
                                       "QUANTIDADE_MINIMA, QUANTIDADE_ATUAL, VENDER_COM_EST_BAIXO, MARGE_LUCRO) "
                                       "values (:id, :n, :b, :c, :v, :m, :q, 'Nao', 50)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("n"), nome},
            {QStringLiteral("b"),
                QStringLiteral("789%1%2").arg(id, 2, 10, QLatin1Char('0')).arg(id * 7919, 8, 10, QLatin1Char('0'))},
            {QStringLiteral("c"), QVariant::fromValue(Money::fromDouble(custo))},
            {QStringLiteral("v"), QVariant::fromValue(Money::fromDouble(venda))}, {QStringLiteral("m"), minima},
            {QStringLiteral("q"), estoque}});
    return id;
}

inline int estoque(int id)
{
    return valor(QStringLiteral("select QUANTIDADE_ATUAL from PRODUTOS where ID = :id"), {{QStringLiteral("id"), id}})
        .toInt();
}

// The event-log lines, oldest first.
inline QStringList linhasDoLog()
{
    QStringList linhas;
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select OPERACAO from LOG_EVENTOS order by ID"));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        linhas << ds.field(0).asString();
    return linhas;
}

// Shows the window and checks it fits the 1366x768 test screen.
inline void mostrar(QWidget &janela)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    const QRect tela = janela.screen()->availableGeometry();
    QCOMPARE(tela, QRect(0, 0, 1366, 768));
    QVERIFY2(tela.contains(janela.frameGeometry()),
        qPrintable(QStringLiteral("%1x%2").arg(janela.frameGeometry().width()).arg(janela.frameGeometry().height())));
}

inline void clicarLinha(QTableView *grade, int linha)
{
    const QRect r = grade->visualRect(grade->model()->index(linha, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace EstoqueTeste
