#pragma once
#include "Form.Ciclo.Matricula.h"
#include <memory>

class iTrancarMatricula;

// "Trancar Matrícula": lists the locks, locks an active enrolment picked in
// the student lookup, and edits a listed row (the row alone: its enrolment
// stays as it is).
class TFormMatriculaTrancar : public TFormCicloMatricula
{
    Q_OBJECT
public:
    explicit TFormMatriculaTrancar(QWidget *parent = nullptr);
    ~TFormMatriculaTrancar() override;

    QLineEdit *edtPeriodoParaRetorno;

protected:
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbEditarClick() override;

private:
    std::shared_ptr<iTrancarMatricula> FEntityTrancar;
};
