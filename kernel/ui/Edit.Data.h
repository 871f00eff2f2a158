#pragma once
#include <QDate>
#include <QLineEdit>

class QAction;
class QCalendarWidget;
class QFrame;

// A date box, dd/MM/yyyy. A date is typed as digits, with or without
// slashes ("10012027", "10/01/2027", "1/1/2027"), from the box's first
// position: a click in an empty box starts there, typing over a selected
// date replaces it, and a digit typed at the end of a full box starts the
// date again. A text that is not a date ("31/02/2026", "00/00/0000",
// "1/1/1") reads as an invalid date, so the window refuses it with its own
// message instead of keeping an older date. The box may carry a button that
// opens a calendar.
class TEditData : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEditData(QWidget *pai = nullptr);

    // Gives a masked date edit made by a window's own helper the same mask
    // and the same typing.
    static void preparar(QLineEdit *edit);

    // The typed date; invalid when the box is empty or holds no date.
    QDate date() const;
    // The typed date; a box that holds none is refused (Recusa) with
    // "ERRO! Informe uma data valida para o campo <campo>".
    QDate dataValida(const QString &campo);
    // Shows the date; a null or "no date" value empties the box.
    void setDate(const QDate &dia);

    void setCalendarPopup(bool comBotao);
    bool calendarPopup() const;
    // The calendar the button opens (made on first use).
    QCalendarWidget *calendarWidget();

private:
    void abrirCalendario();

    QAction *m_botao = nullptr;
    QFrame *m_janela = nullptr;
    QCalendarWidget *m_calendario = nullptr;
};
