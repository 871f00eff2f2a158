#pragma once
#include "Form.Modelo.Base.h"
#include <QList>
#include <QPair>

class DataSet;
class QChartView;

// The enrolment counts of one year as a column chart, one column per month
// (dark blue), titled by the window that opens it.
class TFormGraficosMatriculas : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormGraficosMatriculas(QWidget *parent = nullptr);

    void informarTitulo(const QString &value);
    // Copies the month rows (MES, QUANTIDADE) of the dataset, from its
    // current row to its end; an empty dataset copies nothing.
    void lerDataSource(DataSet &ds);

    // The chart's categories in the order drawn and the column of each.
    QList<QPair<QString, int>> colunas() const;
    QChartView *grafico() const { return m_grafico; }

protected:
    void FormShow() override;

private:
    // The month's name ("8" is "agosto", in lower case); any other text
    // is returned unchanged.
    static QString retornarNomeMes(const QString &mes);
    void desenhar();

    QString Ftitulo;
    QList<QPair<QString, int>> m_linhas;
    QChartView *m_grafico;
};
