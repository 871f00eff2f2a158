#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class iTotaisAlunos;

// "Totais de alunos": the enrolments counted by status, once, when the
// window shows.
class TFormTotaisAlunos : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormTotaisAlunos(QWidget *parent = nullptr);

    QLabel *lblTotalAlunos;
    QLabel *lblAlunosAtivos;
    QLabel *lblMatriculasTrancadas;
    QLabel *lblMatriculasCanceladas;
    QLabel *lblMatriculasFinalizadas;

protected:
    void FormShow() override;

private:
    std::shared_ptr<iTotaisAlunos> FEntityTotais;
};
