#pragma once
#include "GridModel.h"
#include <QColor>
#include <QDate>
#include <QString>

// Instalment-like rows with their text coloured by state, as the cash desk
// reads them: paid blue, open and due today or later green, open and overdue
// red (today from the clock); any other state ("Cancelada") as the grid draws
// it. The state texts and the two columns are the caller's, so fees and sale
// instalments share one model. A selected row keeps the grid's own colours.
class GradeSituacao : public GridModel
{
    Q_OBJECT
public:
    GradeSituacao(QString paga, QString aberta, QObject *parent = nullptr,
                  QString campoSituacao = QStringLiteral("SITUACAO"),
                  QString campoVencimento = QStringLiteral("DATA_VENCIMENTO"));
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The colour of a row in that state, due on that day; invalid: none.
    QColor corDaSituacao(const QString &situacao, const QDate &vencimento) const;

private:
    QString m_paga;
    QString m_aberta;
    QString m_campoSituacao;
    QString m_campoVencimento;
};
