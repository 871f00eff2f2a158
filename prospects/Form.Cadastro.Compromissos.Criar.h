#pragma once
#include "Form.Dia.Agenda.h"
#include <QDate>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class TEditData;
class iCompromissos;

// "Cadastrar / Consultar compromissos": one appointment, new or edited, on
// the calendar's appointments object. The object's state when the dialog
// shows chooses the mode: inserting (a new appointment, repeated monthly up
// to DatePickerFim), editing (its current row), or browsing (its current row
// shown, nothing to save).
class TFormCriarCompromissos : public TFormDiaAgenda
{
    Q_OBJECT
public:
    explicit TFormCriarCompromissos(std::shared_ptr<iCompromissos> compromissos, QWidget *parent = nullptr);

    // The calendar's date: day, month and year of a new appointment.
    void getData(const QDate &dia);

    QLineEdit *edtCompromisso;
    QLineEdit *edtDia;
    QLineEdit *edtAno;
    QLineEdit *edtHorario;
    QComboBox *edtDefinirLembrete;
    QComboBox *edtAlarme;
    QComboBox *edtUrgencia;
    QComboBox *edtRealizado;
    QLineEdit *edtObservacao;
    QLabel *lblRepetir;
    TEditData *DatePickerFim;

    static const QStringList &meses();

protected:
    void FormShow() override;

private:
    void preencherDaLinha();
    void sbSalvarClick();

    std::shared_ptr<iCompromissos> FCompromissos;
    QDate FDataCompromisso;
    int FDia = 0;
    int FMes = 0;
    int FAno = 0;
};
