#pragma once
#include "Form.Ciclo.Matricula.h"
#include <memory>

class iReativarAluno;

// "Reativar matrícula": lists the reactivations and brings back an enrolment
// that ended, picked in the student lookup.
class TFormMatriculaReativar : public TFormCicloMatricula
{
    Q_OBJECT
public:
    explicit TFormMatriculaReativar(QWidget *parent = nullptr);
    ~TFormMatriculaReativar() override;

protected:
    void gravarRegistro() override;

private:
    std::shared_ptr<iReativarAluno> FEntityReativar;
};
