#pragma once
#include "Form.Dia.Agenda.h"
#include <QDate>
#include <memory>

class QComboBox;
class QLineEdit;
class QSpinBox;
class iFeriados;

// "Cadastrar / Editar Feriado": one holiday, new or edited, on the holidays
// object of the calendar window that opens it. The object's state when the
// dialog shows chooses the mode: inserting, editing its current row, or
// browsing (nothing to save). A borderless dialog, moved by its dark title
// bar.
class TFormCadastrarEditarFeriado : public TFormDiaAgenda
{
    Q_OBJECT
public:
    explicit TFormCadastrarEditarFeriado(std::shared_ptr<iFeriados> feriados, QWidget *parent = nullptr);

    // The date shown: day, month and year of the holiday.
    void getData(const QDate &dia);
    void getInformacoes(const QString &feriado, const QString &tipo, const QString &obs);

    QLineEdit *edtFeriado;
    QSpinBox *edtDia;
    QSpinBox *edtAno;
    QComboBox *edtTipo;
    QLineEdit *edtObservacao;

protected:
    void FormShow() override;

private:
    void sbSalvarClick();
    void sbCancelarClick();

    std::shared_ptr<iFeriados> FFeriados;
    QDate FDataFeriado;
};
