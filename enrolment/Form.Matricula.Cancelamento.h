#pragma once
#include "Form.Ciclo.Matricula.h"
#include <memory>

class QComboBox;
class iMatriculaCancelada;

// "Cancelamento de matricula": lists the cancellations and dropouts, ends an
// active enrolment picked in the student lookup, and edits a listed row
// (the row alone: its enrolment stays as it is).
class TFormMatriculaCancelamento : public TFormCicloMatricula
{
    Q_OBJECT
public:
    explicit TFormMatriculaCancelamento(QWidget *parent = nullptr);
    ~TFormMatriculaCancelamento() override;

    QComboBox *edtStatus;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbEditarClick() override;

private:
    std::shared_ptr<iMatriculaCancelada> FEntityCancelarMatricula;
};
