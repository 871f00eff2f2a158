/*
 * Answers the grid's text-colour role from the row's state and due date, looked up by column name
 * on each call, and leaves other roles to GridModel.
 */
#include "GradeSituacao.h"
#include "Clock.h"
#include "DataSet.h"

// Starts with no dataset, so the grid stays empty until setDataSet is called.
GradeSituacao::GradeSituacao(QString paga, QString aberta, QObject *parent, QString campoSituacao,
                             QString campoVencimento)
    : GridModel(nullptr, parent), m_paga(std::move(paga)), m_aberta(std::move(aberta)),
      m_campoSituacao(std::move(campoSituacao)), m_campoVencimento(std::move(campoVencimento))
{
}

QColor GradeSituacao::corDaSituacao(const QString &situacao, const QDate &vencimento) const
{
    if (situacao == m_paga)
        return QColor(0, 0, 255);
    // An open row without a valid date is never overdue: it stays green.
    if (situacao == m_aberta)
        return vencimento.isValid() && vencimento < Clock::today() ? QColor(255, 0, 0) : QColor(0, 128, 0);
    return {};
}

QVariant GradeSituacao::data(const QModelIndex &index, int role) const
{
    if (role != Qt::ForegroundRole)
        return GridModel::data(index, role);
    DataSet *ds = dataSet();
    if (!ds || !index.isValid())
        return {};
    const Field *situacao = ds->findField(m_campoSituacao);
    if (!situacao)
        return {};
    const Field *vencimento = ds->findField(m_campoVencimento);
    const QDate dia = vencimento ? ds->rowValue(index.row(), vencimento->index()).toDate() : QDate();
    const QColor cor = corDaSituacao(ds->rowValue(index.row(), situacao->index()).toString(), dia);
    // An invalid QColor inside a QVariant would still count as a value; the empty QVariant leaves
    // the view its own colour.
    return cor.isValid() ? QVariant(cor) : QVariant();
}
