#pragma once
#include "Form.Modelo.Base.h"
#include "DataSet.h"
#include <functional>

class QComboBox;
class QPushButton;

// The dialog that writes one row of a calendar (an appointment, a holiday)
// on the object of the calendar window that opens it. The object's state
// when the dialog shows chooses its mode, said in its caption: inserting,
// editing the current row, or only showing it. It gives its derived dialog
// the month box, the day and month as stored (two digits), Salvar and
// Cancelar at the bottom right, and the save: the row and its event-log line
// in one transaction, then the dialog closes.
class TFormDiaAgenda : public TFormModeloBase
{
    Q_OBJECT
public:
    QComboBox *edtMes;
    QPushButton *sbSalvar;
    QPushButton *sbCancelar;

protected:
    // titulo: the caption without its mode; registro: the row's name in the
    // mode's words ("compromisso" reads "Inserindo um novo compromisso").
    TFormDiaAgenda(const QString &titulo, const QString &registro, const QString &objeto, QWidget *parent);

    // The month box, named edtMes, listing the months' names.
    QComboBox *criarMes(QWidget *pai);
    // Salvar runs salvar; Cancelar closes the dialog, or runs cancelar when
    // there is one.
    void criarBotoes(std::function<void()> salvar, std::function<void()> cancelar = {});

    // The caption with the mode of this state; returns it.
    QString mostrarModo(DataSet::State estado);
    // The month chosen and a day typed, as the calendar stores them.
    QString mesEscolhido() const;
    static QString doisDigitos(const QString &texto);
    // "<nome> dd/mm/aaaa", as the event log names the row.
    static QString descricao(const QString &nome, const QString &dia, const QString &mes, const QString &ano);
    // Writes the row (values already checked) and its log line in one
    // transaction, then closes the dialog.
    void gravarComLog(const std::function<void()> &gravar, const QString &linhaLog);

private:
    QString m_titulo;
    QString m_registro;
};
