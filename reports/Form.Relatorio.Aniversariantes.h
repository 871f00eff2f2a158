#pragma once
#include "Form.Relatorio.Quadro.h"

class QDateEdit;

// The birthday lists of a month: students (by month, or by month and the
// enrolment's status), staff and teachers.
namespace RelatoriosAniversariantes {
const RegistroRelatorio &alunos();
const RegistroRelatorio &funcionarios();
} // namespace RelatoriosAniversariantes

// "Professores aniversariantes": the month picked on a date picker that
// shows the month's name alone.
class TFormRelatorioProfessoresAniversariantes : public TFormRelatorioQuadro
{
    Q_OBJECT
public:
    explicit TFormRelatorioProfessoresAniversariantes(QWidget *parent = nullptr);
    static const RegistroRelatorio &definicao();

    QDateEdit *dtpMes = nullptr;
};
