#pragma once
// Instalments (table MENSALIDADES) and the fee settings (CONFIGURAR_MENSALIDADES)
// as every subsystem sees them: the enrolment save writes a series, the
// student window lists and reverses, the payment windows pay and read the
// late-charge settings. The classes live with the fees and cash subsystem,
// which registers them with Servicos.
#include "Classe.Entity.Cadastro.h"
#include "Money.h"

class QComboBox;
class TEditMoeda;

// States of SITUACAO, cased exactly so.
namespace SituacaoParcela {
inline QString aberta() { return QStringLiteral("Nao"); }
inline QString paga() { return QStringLiteral("Sim"); }
// An open instalment of a cancelled or locked enrolment: not open any more.
inline QString cancelada() { return QStringLiteral("CANCELADA"); }
} // namespace SituacaoParcela

// Setters keep their value for every later save or series until set again.
// A refused value shows its message (focusing the control, when there is
// one) and ends the caller's operation silently.
class iCadastroMatriculaParcelas : public iEntidadeCadastro<iCadastroMatriculaParcelas>
{
public:
    // Column set B: as listarGrid, with the student's id and name shown.
    virtual iCadastroMatriculaParcelas &listarGridQuitar(GridModel *dataSource) = 0;

    virtual iCadastroMatriculaParcelas &getID(int value) = 0;
    virtual iCadastroMatriculaParcelas &getID_ALUNO(int value) = 0;
    virtual iCadastroMatriculaParcelas &getNOME_ALUNO(const QString &value) = 0;
    virtual iCadastroMatriculaParcelas &getID_MATRICULA(int value) = 0;
    // How many instalments gerarParcelas writes.
    virtual iCadastroMatriculaParcelas &getQUANTIDADE_PARCELAS(int value) = 0;
    virtual iCadastroMatriculaParcelas &getVALOR_PARCELA(Money value) = 0;
    // Where the numbering of a new series starts after (0 unless set).
    virtual iCadastroMatriculaParcelas &getNUMERO_PARCELA(int value) = 0;
    // The first due date of a series, as typed ("dd/mm/yyyy").
    virtual iCadastroMatriculaParcelas &getDATA_VENCIMENTO(const QString &value) = 0;
    virtual iCadastroMatriculaParcelas &getJUROS(TEditMoeda *value) = 0;
    virtual iCadastroMatriculaParcelas &getMULTA(TEditMoeda *value) = 0;
    virtual iCadastroMatriculaParcelas &getDESCONTO(TEditMoeda *value) = 0;
    virtual iCadastroMatriculaParcelas &getACRESCIMO(TEditMoeda *value) = 0;
    virtual iCadastroMatriculaParcelas &getMOTIVO_DESCONTO(QLineEdit *value) = 0;
    virtual iCadastroMatriculaParcelas &getMOTIVO_ACRESCIMO(QLineEdit *value) = 0;
    virtual iCadastroMatriculaParcelas &getVALOR_PAGO(TEditMoeda *value) = 0;
    // A date box left blank means today.
    virtual iCadastroMatriculaParcelas &getDATA_PAGAMENTO(QLineEdit *value) = 0;
    virtual iCadastroMatriculaParcelas &getHORARIO(QLineEdit *value) = 0;
    virtual iCadastroMatriculaParcelas &getFORMA_PAGAMENTO(QComboBox *value) = 0;
    virtual iCadastroMatriculaParcelas &getPAGAMENTO_FEITO_POR(QLineEdit *value) = 0;
    virtual iCadastroMatriculaParcelas &getSITUACAO(QLineEdit *value) = 0;
    // No effect: a payment always names the signed-in employee.
    virtual iCadastroMatriculaParcelas &getID_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iCadastroMatriculaParcelas &getNOME_FUNCIONARIO(QLineEdit *value) = 0;
    virtual iCadastroMatriculaParcelas &getOBS(QLineEdit *value) = 0;
    virtual iCadastroMatriculaParcelas &getOBS(const QString &value) = 0;

    // A new series of open instalments, one calendar month apart from the
    // first due date; written whole or not at all (in the caller's operation
    // when there is one). A count of 0 or below writes nothing.
    virtual iCadastroMatriculaParcelas &gerarParcelas() = 0;
    // The same series added after the qtde instalments an enrolment has:
    // numbered qtde + 1 on, each counting qtde + the number added.
    virtual iCadastroMatriculaParcelas &gerarParcelas(int qtde) = 0;
    // Pays the current row, which the caller has put in edit state.
    virtual iCadastroMatriculaParcelas &quitarParcela() = 0;
    // Undoes the payment of the current row (its time of payment stays).
    virtual iCadastroMatriculaParcelas &estornarParcela() = 0;
    // Amount, due date and note of the current row, in edit state.
    virtual iCadastroMatriculaParcelas &editarParcela(
        const QString &valor, const QString &vencimento, const QString &obs) = 0;
    // Amount and note only, with no message on success (callers save a batch).
    virtual iCadastroMatriculaParcelas &editarParcela(const QString &valor, const QString &obs) = 0;
    // The package of an enrolment; empty when there is none.
    virtual QString retornarNomePacote(int matricula) = 0;
    // With no open instalment left, offers to finalise the enrolment.
    virtual iCadastroMatriculaParcelas &verificarUltimaParcelaQuitada(int matricula) = 0;
};

// The school's one settings row for fees: late interest rate, late fine and
// the PIX key. With several rows the newest counts.
class iCadastroConfigurarMensalidades : public iEntidadeCadastro<iCadastroConfigurarMensalidades>
{
public:
    virtual iCadastroConfigurarMensalidades &getID(QLineEdit *value) = 0;
    // Percent per 30 days late; empty is 0.
    virtual iCadastroConfigurarMensalidades &getJUROS_ATRASO(QLineEdit *value) = 0;
    // A fixed amount added once; empty is 0.
    virtual iCadastroConfigurarMensalidades &getMULTA_ATRASO(TEditMoeda *value) = 0;
    virtual iCadastroConfigurarMensalidades &getPIX_PAGAMENTO(QLineEdit *value) = 0;
    // The settings in force (the current row); 0 without a row.
    virtual double returnJurosAtraso() = 0;
    virtual Money returMultaAtraso() = 0;
};
