#pragma once
// The staff's appointments (table AGENDA_COMPROMISSOS) as the core and the
// reports see them: the calendar window keeps them, the report lists them.
// The class lives with the agenda (prospects/), which registers it with
// Servicos.
#include "Classe.Entity.Cadastro.h"
#include <QDate>
#include <QTime>

class QComboBox;

// Day, month and year of an agenda row as stored: "05", "03", "2024". Every
// writer and every selection of a day takes them from here, so a day is
// always compared in the same form.
struct DiaAgenda
{
    QString dia;
    QString mes;
    QString ano;

    static DiaAgenda de(const QDate &data)
    {
        return {data.toString(QStringLiteral("dd")), data.toString(QStringLiteral("MM")),
            data.toString(QStringLiteral("yyyy"))};
    }

    // The date the row is shown under. A row may carry a day its month
    // lacks (a monthly repetition keeps the typed day: 31/04, 30/02): it is
    // shown under that month's last day. Invalid when no month holds it.
    QDate data() const
    {
        const QDate exata(ano.toInt(), mes.toInt(), dia.toInt());
        if (exata.isValid())
            return exata;
        const QDate primeiro(ano.toInt(), mes.toInt(), 1);
        if (!primeiro.isValid() || dia.toInt() < 1)
            return {};
        return QDate(primeiro.year(), primeiro.month(), primeiro.daysInMonth());
    }
};

// A setter that refuses its value shows its message (focusing the control,
// when there is one) and ends the caller's action silently, before anything
// is written. The selections and writes work on the object's one query: after
// a selection, editar, deletar, marcarComoRealizado, editarCompromisso and
// retornarTotalCompromissos act on its rows (the current row: its first,
// unless a grid moved it).
class iCompromissos : public iEntidadeCadastro<iCompromissos>
{
public:
    virtual iCompromissos &getID(int value) = 0;
    virtual iCompromissos &getCOMPROMISSOS(QLineEdit *value) = 0;
    // A whole number from 1 to 31, held as typed ("05" stays "05").
    virtual iCompromissos &getDIA(QLineEdit *value) = 0;
    virtual iCompromissos &getDIA(const QString &value) = 0;
    // A whole number from 1 to 12.
    virtual iCompromissos &getMES(QLineEdit *value) = 0;
    virtual iCompromissos &getMES(const QString &value) = 0;
    // A whole number, 1900 or later.
    virtual iCompromissos &getANO(QLineEdit *value) = 0;
    virtual iCompromissos &getANO(const QString &value) = 0;
    // A time typed "hh:mm:ss" (the box's mask); nothing typed is refused.
    virtual iCompromissos &getHORA(QLineEdit *value) = 0;
    virtual iCompromissos &getHORA(const QTime &value) = 0;
    virtual iCompromissos &getDEFINIR_LEMBRETE(QComboBox *value) = 0;
    virtual iCompromissos &getALARME(QComboBox *value) = 0;
    virtual iCompromissos &getURGENCIA(QComboBox *value) = 0;
    // An empty choice is held as "Nao" (pending).
    virtual iCompromissos &getREALIZADO(QComboBox *value) = 0;
    virtual iCompromissos &getOBS(QLineEdit *value) = 0;
    // How many monthly rows the next gravar writes: the whole 30-day spans
    // from the held day, month and year to the end date, at least one.
    virtual iCompromissos &getIntervalorInsercaoCompromissis(const QDate &fim) = 0;
    // The rows of a month, of a day, of a year (values compared as text,
    // in the database's order).
    virtual iCompromissos &selecionarCompromissoMesAno(const QString &mes, const QString &ano) = 0;
    virtual iCompromissos &selecionarCompromissoMesAno(const QString &dia, const QString &mes, const QString &ano) = 0;
    virtual iCompromissos &selecionarCompromissoMesAno(const QString &ano) = 0;
    iCompromissos &selecionarDia(const DiaAgenda &d) { return selecionarCompromissoMesAno(d.dia, d.mes, d.ano); }
    // The current row done ("Sim"); nothing when the selection is empty.
    virtual iCompromissos &marcarComoRealizado() = 0;
    // The rows of the current selection, counted by the database.
    virtual int retornarTotalCompromissos() = 0;
    // The held values into the current row, which the caller put in edit
    // state; the other rows of a repetition keep theirs.
    virtual iCompromissos &editarCompromisso() = 0;
    // Every statement whose rows the object may show (the whole table and
    // the three selections), for the checks of their columns and plans.
    virtual QStringList sentencas() const = 0;
};
