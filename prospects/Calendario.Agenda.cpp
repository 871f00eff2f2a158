/*
 * Colours the days of a month calendar: fundoDoDia picks the background and paintCell draws the
 * cell itself only when there is one, leaving the rest to Qt.
 */
#include "Calendario.Agenda.h"
#include <QPainter>

TCalendarioAgenda::TCalendarioAgenda(QWidget *parent) : QCalendarWidget(parent)
{
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
}

void TCalendarioAgenda::setPendentes(const QSet<QDate> &dias)
{
    m_pendentes = dias;
    // Without this the visible month would keep its old colours until something else repainted it.
    updateCells();
}

QColor TCalendarioAgenda::fundoDoDia(const QDate &dia) const
{
    if (m_pendentes.contains(dia))
        return pendente();
    if (dia.dayOfWeek() == Qt::Sunday)
        return domingo();
    if (dia.dayOfWeek() == Qt::Saturday)
        return sabado();
    return {};
}

void TCalendarioAgenda::paintCell(QPainter *painter, const QRect &rect, QDate date) const
{
    const QColor fundo = fundoDoDia(date);
    if (!fundo.isValid()) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    painter->save();
    painter->fillRect(rect, fundo);
    if (date == selectedDate()) {
        // The chosen day keeps a frame, whatever its colour.
        painter->setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The inset keeps the two-pixel pen inside the cell: in one 40 pixels wide, the outline
        // runs from 1 to 38 and the pen covers 0 to 39.
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter->setPen(Qt::white);
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}
