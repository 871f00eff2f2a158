#pragma once
#include "Form.Modelo.Base.h"
#include "Money.h"
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TEditMoeda;
class iCadastroMatriculaParcelas;

// "Adicionar mensalidades": appends a series of instalments after those an
// enrolment already has, through the instalment entity of the window that
// lists them (so that list sees the new rows at once).
class TFormAdicionarMensalidades : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormAdicionarMensalidades(
        std::shared_ptr<iCadastroMatriculaParcelas> entidade, QWidget *parent = nullptr);
    ~TFormAdicionarMensalidades() override;

    // The student, the enrolment, how many instalments it has, the name and
    // a suggested amount; before the window is shown.
    void dadosAluno(int codigo, int matricula, int quantidadeParcelas, const QString &nome, Money valorParcela);

    QLabel *lblAlunoSelecionado;
    QLineEdit *edtQuantidade;
    TEditMoeda *edtValor;
    QLineEdit *edtVencimento;
    QLineEdit *edtObs;
    QPushButton *sbGerar;
    QPushButton *sbCancelar;

protected:
    void FormShow() override;

private:
    void sbGerarClick();

    std::shared_ptr<iCadastroMatriculaParcelas> FEntity;
    int FcodigoAluno = 0;
    int FMatricula = 0;
    int FQuantidadeParcela = 0;
    QString FNome;
    Money FValorParcela;
};
