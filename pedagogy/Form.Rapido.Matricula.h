#pragma once
#include "Form.Dialogo.Rapido.h"
#include <memory>

class QLineEdit;
class iCadastroMatricula;

// The small borderless dialogs that record something for the one enrolment
// picked elsewhere (the student search, the student window): they show its
// number and student, and their main button saves and closes; "Voltar" and
// "Cancelar" close without writing.
class TFormRapidoMatricula : public TFormDialogoRapido
{
    Q_OBJECT
public:
    QLineEdit *edtMatricula;
    QLineEdit *edtAluno;

protected:
    TFormRapidoMatricula(const QString &botao, QWidget *parent);
    ~TFormRapidoMatricula() override;

    void FormShow() override;
    // The enrolment's student, from its row (0 when the number matched none).
    int idAluno() const;
    QString nomeAluno() const;

    int FMatricula = 0;
    std::shared_ptr<iCadastroMatricula> FEntityLocalizarMatricula;
};
