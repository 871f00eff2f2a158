/*
 * Turns month and quantity rows into a bar chart inside a form. The rows are copied from a dataset
 * into m_linhas, and each drawing builds a new chart from that list, so the dataset is not needed
 * afterwards. The constructor draws once with no rows, and reading a dataset draws again. The
 * title is stored when given and reaches the window, the caption and the current chart in
 * FormShow, so title and rows must both be given before the form is shown.
 */
#include "Form.Graficos.Matriculas.h"
#include "DataSet.h"
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCollator>
#include <QLabel>
#include <QLocale>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

TFormGraficosMatriculas::TFormGraficosMatriculas(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormGraficosMatriculas"));
    resize(900, 560);
    auto *layout = new QVBoxLayout(corpo());
    m_grafico = new QChartView(corpo());
    m_grafico->setObjectName(QStringLiteral("cxGrid1"));
    m_grafico->setRenderHint(QPainter::Antialiasing);
    m_grafico->setAccessibleName(QStringLiteral("Gráfico"));
    layout->addWidget(m_grafico);
    desenhar();
}

void TFormGraficosMatriculas::informarTitulo(const QString &value) { Ftitulo = value; }

QString TFormGraficosMatriculas::retornarNomeMes(const QString &mes)
{
    static const QStringList nomes{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"), QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"),
        QStringLiteral("agosto"), QStringLiteral("Setembro"), QStringLiteral("Outubro"), QStringLiteral("Novembro"),
        QStringLiteral("Dezembro")};
    bool ok = false;
    const int n = mes.toInt(&ok);
    // Comparing the number's text with the input accepts the plain form alone: "3" gives index 2,
    // "Março", while "03", "13" and "abc" come back unchanged.
    return ok && n >= 1 && n <= 12 && QString::number(n) == mes ? nomes.at(n - 1) : mes;
}

// Rows are added to those already held, so a second call extends the chart rather than replacing
// it.
void TFormGraficosMatriculas::lerDataSource(DataSet &ds)
{
    if (!ds.active() || ds.isEmpty())
        return;
    while (!ds.eof()) {
        m_linhas << qMakePair(retornarNomeMes(ds.fieldByName(QStringLiteral("MES")).asString()),
            ds.fieldByName(QStringLiteral("QUANTIDADE")).asInteger());
        ds.next();
    }
    // The categories run in descending order of their text, compared as
    // Portuguese text whatever the case.
    QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // For example Abril, agosto, Março and Setembro are drawn as Setembro, Março, agosto, Abril.
    // Rows of equal names keep the dataset's order.
    std::stable_sort(m_linhas.begin(), m_linhas.end(),
        [&collator](const auto &a, const auto &b) { return collator.compare(a.first, b.first) > 0; });
    desenhar();
}

QList<QPair<QString, int>> TFormGraficosMatriculas::colunas() const { return m_linhas; }

void TFormGraficosMatriculas::desenhar()
{
    auto *grafico = new QChart;
    grafico->legend()->hide();
    auto *serie = new QBarSeries(grafico);
    auto *conjunto = new QBarSet(QStringLiteral("Quantidade"), serie);
    conjunto->setColor(QColor(0, 0, 140));
    QStringList categorias;
    int maior = 0;
    for (const auto &[mes, quantidade] : m_linhas) {
        categorias << mes;
        *conjunto << quantidade;
        maior = std::max(maior, quantidade);
    }
    serie->append(conjunto);
    grafico->addSeries(serie);
    auto *eixoX = new QBarCategoryAxis(grafico);
    eixoX->setTitleText(QStringLiteral("Mês"));
    eixoX->append(categorias);
    // Qt attaches an axis only when the series and the axis both belong to the chart, hence add
    // first, attach after.
    grafico->addAxis(eixoX, Qt::AlignBottom);
    serie->attachAxis(eixoX);
    auto *eixoY = new QValueAxis(grafico);
    // With no rows, or all at zero, the range is 0 to 1 instead of an empty 0 to 0.
    eixoY->setRange(0, std::max(1, maior));
    eixoY->setLabelFormat(QStringLiteral("%d"));
    grafico->addAxis(eixoY, Qt::AlignLeft);
    serie->attachAxis(eixoY);
    // The view owns the chart it is given but releases the previous one to the caller, so the old
    // chart is deleted here, after the exchange.
    QChart *antigo = m_grafico->chart();
    m_grafico->setChart(grafico);
    delete antigo;
}

void TFormGraficosMatriculas::FormShow()
{
    TFormModeloBase::FormShow();
    setWindowTitle(Ftitulo);
    lblCaption->setText(Ftitulo);
    m_grafico->chart()->setTitle(Ftitulo);
}
