#pragma once
#include "Form.Modelo.Base.h"
#include <memory>

class QGridLayout;
class QLineEdit;
class QPushButton;
class iCadastroMatricula;

// The small borderless dialogs that record something for the one enrolment
// picked elsewhere (the student search, the student window): they show its
// number and student, and their main button saves and closes; "Voltar" and
// "Cancelar" close without writing.
class TFormRapidoMatricula : public TFormModeloBase
{
    Q_OBJECT
public:
    QPushButton *SpeedButton1; // Voltar
    QPushButton *sbSalvar;
    QPushButton *sbCancelar;
    QLineEdit *edtMatricula;
    QLineEdit *edtAluno;

protected:
    TFormRapidoMatricula(const QString &botao, QWidget *parent);
    ~TFormRapidoMatricula() override;

    QLineEdit *adicionarCampo(const QString &rotulo, const QString &nome, bool somenteLeitura = false);
    void adicionarControle(const QString &rotulo, QWidget *controle);
    void FormShow() override;
    // The main button's save; a refusal ends it silently and the dialog stays.
    virtual void salvar() = 0;
    // The enrolment's student, from its row (0 when the number matched none).
    int idAluno() const;
    QString nomeAluno() const;

    int FMatricula = 0;
    std::shared_ptr<iCadastroMatricula> FEntityLocalizarMatricula;

private:
    QGridLayout *m_campos;
};
