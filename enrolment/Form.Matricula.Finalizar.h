#pragma once
#include "Form.Ciclo.Matricula.h"
#include <memory>

class iFinalizarAluno;

// "Finalizar Matrícula": lists the finalisations and finalises an active
// enrolment picked in the student lookup.
class TFormMatriculaFinalizar : public TFormCicloMatricula
{
    Q_OBJECT
public:
    explicit TFormMatriculaFinalizar(QWidget *parent = nullptr);
    ~TFormMatriculaFinalizar() override;

    QLineEdit *edtDataFinalizacao;
    QLineEdit *edtHoraFinalizacao;

protected:
    void FormShow() override;
    void preencherCampos() override;
    void gravarRegistro() override;
    void sbSalvarClick() override;

private:
    std::shared_ptr<iFinalizarAluno> FEntityFinalizar;
};
