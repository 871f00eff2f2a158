#pragma once
// The small borderless dialogs that end or reactivate the one enrolment
// chosen elsewhere (a student search, the last payment): they show its
// student, propose today's date and time, and their main button runs the
// same chain as a new row of the register window, in one operation.
#include "Form.Modelo.Base.h"
#include "Operacoes.Matricula.h"
#include <memory>

class GridModel;
class QGridLayout;
class QLineEdit;
class QPushButton;
class iCadastroMatricula;
class iOperacoesCadastro;

class TFormCicloAcessoRapido : public TFormModeloBase
{
    Q_OBJECT
public:
    QPushButton *SpeedButton1; // Voltar
    QPushButton *sbSalvar;
    QPushButton *sbCancelar;
    QPushButton *SpeedButton4 = nullptr; // the reason lookup (cancelling, locking)
    QLineEdit *edtMotivo = nullptr;
    GridModel *DataSource1; // the lifecycle table, shown nowhere
    GridModel *DataSource2; // the enrolment

protected:
    explicit TFormCicloAcessoRapido(const QString &botao, QWidget *parent = nullptr);

    QLineEdit *adicionarCampo(const QString &rotulo, const QString &nome, bool somenteLeitura = false);
    void adicionarControle(const QString &rotulo, QWidget *controle);
    void criarMotivo();
    void vincularEntidade(iOperacoesCadastro *entidade) { m_entidade = entidade; }
    // The boxes the enrolment's row fills.
    void definirCaixas(
        QLineEdit *codigoAluno, QLineEdit *matricula, QLineEdit *nome, QLineEdit *caixaData, QLineEdit *caixaHora);

    void FormShow() override;
    // The main button: the change as a request to the enrolment operation.
    virtual void salvar() = 0;
    // The request with the boxes every dialog has: student, enrolment, date and time.
    OperacoesMatricula::PedidoMudanca pedido(OperacoesMatricula::Mudanca mudanca) const;

    int FMatricula = 0;
    int FIDMotivo = 0;
    std::shared_ptr<iCadastroMatricula> FEntityLocalizarMatricula;

private:
    void sbSalvarClick();
    void SpeedButton4Click();

    QGridLayout *m_campos;
    iOperacoesCadastro *m_entidade = nullptr;
    QLineEdit *m_codigoAluno = nullptr;
    QLineEdit *m_matricula = nullptr;
    QLineEdit *m_nome = nullptr;
    QLineEdit *m_data = nullptr;
    QLineEdit *m_hora = nullptr;
};
