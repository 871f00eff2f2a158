#pragma once
#include <QCalendarWidget>
#include <QColor>
#include <QSet>

// The agenda's month calendar: Sundays orange-red, Saturdays violet, and the
// days that still hold something to do green over both, each with white
// text; other days as the calendar draws them.
class TCalendarioAgenda : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit TCalendarioAgenda(QWidget *parent = nullptr);

    void setPendentes(const QSet<QDate> &dias);
    const QSet<QDate> &pendentes() const { return m_pendentes; }
    // The background a day is painted with; invalid: the calendar's own.
    QColor fundoDoDia(const QDate &dia) const;

    static QColor domingo() { return {255, 96, 55}; }
    static QColor sabado() { return {170, 60, 240}; }
    static QColor pendente() { return {0, 128, 0}; }

protected:
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;

private:
    QSet<QDate> m_pendentes;
};
