#pragma once
// The small borderless dialogs that end or reactivate the one enrolment
// chosen elsewhere (a student search, the last payment): they show its
// student, propose today's date and time, and their main button runs the
// same chain as a new row of the register window, in one operation.
#include "Form.Dialogo.Rapido.h"
#include "Operacoes.Matricula.h"
#include <memory>

class GridModel;
class QLineEdit;
class QPushButton;
class iCadastroMatricula;
class iOperacoesCadastro;

class TFormCicloAcessoRapido : public TFormDialogoRapido
{
    Q_OBJECT
public:
    QPushButton *SpeedButton4 = nullptr; // the reason lookup (cancelling, locking)
    QLineEdit *edtMotivo = nullptr;
    GridModel *DataSource1; // the lifecycle table, shown nowhere
    GridModel *DataSource2; // the enrolment

protected:
    explicit TFormCicloAcessoRapido(const QString &botao, QWidget *parent = nullptr);

    void criarMotivo();
    void vincularEntidade(iOperacoesCadastro *entidade) { m_entidade = entidade; }
    // The boxes the enrolment's row fills.
    void definirCaixas(
        QLineEdit *codigoAluno, QLineEdit *matricula, QLineEdit *nome, QLineEdit *caixaData, QLineEdit *caixaHora);
    // The student's name, code and enrolment (shown only), then the date and
    // time, in this order, as the boxes the row fills; `mascaras` gives the
    // date its typing and the time its mask.
    void criarCaixas(const QString &rotuloNome, bool mascaras, QLineEdit *&nome, QLineEdit *&codigoAluno,
        QLineEdit *&matricula, QLineEdit *&caixaData, QLineEdit *&caixaHora);

    void FormShow() override;
    // The main button's `salvar` sends the change to the enrolment operation
    // as this request: the boxes every dialog has (student, enrolment, date
    // and time) and the reason.
    OperacoesMatricula::PedidoMudanca pedido(OperacoesMatricula::Mudanca mudanca) const;

    int FMatricula = 0;
    int FIDMotivo = 0;
    std::shared_ptr<iCadastroMatricula> FEntityLocalizarMatricula;

private:
    void SpeedButton4Click();

    iOperacoesCadastro *m_entidade = nullptr;
    QLineEdit *m_codigoAluno = nullptr;
    QLineEdit *m_matricula = nullptr;
    QLineEdit *m_nome = nullptr;
    QLineEdit *m_data = nullptr;
    QLineEdit *m_hora = nullptr;
};
