/*
 * Holds the student window's buttons as plain pointers and works on them one tab at a time. The
 * window passes each button through its setter, then reports what happened on a tab through the
 * controleBotoes methods and forwards keys to TeclaDeAtalho. The buttons' enabled flags are the
 * only record of what a tab is doing: the action methods write them, while the shortcuts and
 * edicaoPendente read them. A change of state made elsewhere in the window therefore changes what
 * both of these answer.
 */
#pragma once
#include <QString>
#include <array>

// Enough for a header that only stores pointers; code that calls a button's methods needs the full
// Qt header, as the .cpp includes.
class QAbstractButton;

// The five buttons of each tab of the student window: which of them are
// enabled after each action on the tab, and F2 to F6 as a click on the
// active tab's button, only while that button is enabled. The window owns
// the buttons and hands all of them in before the first call.
class TClasseControleBotoesFormAlunos
{
public:
    // Spelled out because the deleted copy constructor below keeps the compiler from supplying a
    // default one.
    TClasseControleBotoesFormAlunos() = default;
    // Not copyable, so there is one holder of the window's button pointers and no second copy that
    // could go stale.
    TClasseControleBotoesFormAlunos(const TClasseControleBotoesFormAlunos &) = delete;
    TClasseControleBotoesFormAlunos &operator=(const TClasseControleBotoesFormAlunos &) = delete;
    // The setters only store the pointer: they connect no signal, change no state and take no
    // ownership. A second call replaces the button, and the old one keeps the state it had.
    void btAlunoNovo(QAbstractButton *value) { FBtAlunoNovo = value; }
    void btAlunoSalvar(QAbstractButton *value) { FBtAlunoSalvar = value; }
    void btAlunoEditar(QAbstractButton *value) { FBtAlunoEditar = value; }
    void btAlunoExluir(QAbstractButton *value) { FBtAlunoExcluir = value; }
    void btAlunoCancelar(QAbstractButton *value) { FBtAlunoCancelar = value; }
    // All five of a tab are needed before its first action, since applying a known action touches
    // every button of the group.
    void btResponsavelNovo(QAbstractButton *value) { FBtResponsavelNovo = value; }
    void btResponsavelSalvar(QAbstractButton *value) { FBtResponsavelSalvar = value; }
    void btResponsavelEditar(QAbstractButton *value) { FBtResponsavelEditar = value; }
    void btResponsavelExluir(QAbstractButton *value) { FBtResponsavelExcluir = value; }
    void btResponsavelCancelar(QAbstractButton *value) { FBtResponsavelCancelar = value; }
    // The enrolment tab's buttons follow the same action table as the student's.
    void btMatriculaNovo(QAbstractButton *value) { FBtMatriculaNovo = value; }
    void btMatriculaSalvar(QAbstractButton *value) { FBtMatriculaSalvar = value; }
    void btMatriculaEditar(QAbstractButton *value) { FBtMatriculaEditar = value; }
    void btMatriculaExluir(QAbstractButton *value) { FBtMatriculaExcluir = value; }
    void btMatriculaCancelar(QAbstractButton *value) { FBtMatriculaCancelar = value; }
    // The instalment buttons have their own table of actions. Their position in the group is fixed
    // in grupo(), so the order in which these setters are called does not matter.
    void btQuitarParcela(QAbstractButton *value) { FBtQuitarParcela = value; }
    void btEstornarParcela(QAbstractButton *value) { FBtEstornarParcela = value; }
    // Stored in FBtAdicionartParcela, third in the instalments' group and reached with F3.
    void btAdicionarParcela(QAbstractButton *value) { FBtAdicionartParcela = value; }
    void btExcluirParcela(QAbstractButton *value) { FBtExcluirParcela = value; }
    void btCancelarParcela(QAbstractButton *value) { FBtCancelarParcela = value; }
    // No action method changes the contract's five buttons; the window sets their states, and a
    // shortcut works only on those it left enabled.
    void btContratoGerar(QAbstractButton *value) { FBtContratoGerar = value; }
    void btContratoImprimir(QAbstractButton *value) { FBtContratoImprimir = value; }
    void btContratoSalvar(QAbstractButton *value) { FBtContratoSalvar = value; }
    void btContratoWord(QAbstractButton *value) { FBtContratoWord = value; }
    void btContratoExportarPDF(QAbstractButton *value) { FBtContratoExportarPDF = value; }
    // The setters say Recados where the fields say Recado; both mean the same five buttons.
    void btRecadosNovo(QAbstractButton *value) { FBtRecadoNovo = value; }
    void btRecadosSalvar(QAbstractButton *value) { FBtRecadoSalvar = value; }
    void btRecadosEditar(QAbstractButton *value) { FBtRecadoEditar = value; }
    void btRecadosExcluir(QAbstractButton *value) { FBtRecadoExcluir = value; }
    void btRecadosCancelar(QAbstractButton *value) { FBtRecadoCancelar = value; }
    void btComportamentoNovo(QAbstractButton *value) { FBtComportamentoNovo = value; }
    // Enabled after "novo" or "editar" on this tab, which is what makes edicaoPendente answer
    // true.
    void btComportamentoSalvar(QAbstractButton *value) { FBtComportamentoSalvar = value; }
    void btComportamentoEditar(QAbstractButton *value) { FBtComportamentoEditar = value; }
    void btComportamentoExcluir(QAbstractButton *value) { FBtComportamentoExcluir = value; }
    void btComportamentoCancelar(QAbstractButton *value) { FBtComportamentoCancelar = value; }
    void btRespFinanceiroNovo(QAbstractButton *value) { FBtRespFinanceiroNovo = value; }
    // Like the other Salvar buttons, read by edicaoPendente as the sign of an open edit.
    void btRespFinanceiroSalvar(QAbstractButton *value) { FBtRespFinanceiroSalvar = value; }
    void btRespFinanceiroEditar(QAbstractButton *value) { FBtRespFinanceiroEditar = value; }
    void btRespFinanceiroExcluir(QAbstractButton *value) { FBtRespFinanceiroExcluir = value; }
    void btRespFinanceiroCancelar(QAbstractButton *value) { FBtRespFinanceiroCancelar = value; }
    void btRespPedagogicoNovo(QAbstractButton *value) { FBtRespPedagogicoNovo = value; }
    void btRespPedagogicoSalvar(QAbstractButton *value) { FBtRespPedagogicoSalvar = value; }
    void btRespPedagogicoEditar(QAbstractButton *value) { FBtRespPedagogicoEditar = value; }
    void btRespPedagogicoExcluir(QAbstractButton *value) { FBtRespPedagogicoExcluir = value; }
    void btRespPedagogicoCancelar(QAbstractButton *value) { FBtRespPedagogicoCancelar = value; }
    // This tab has no shortcuts, but its Salvar still counts for edicaoPendente.
    void btContatoAdicionalNovo(QAbstractButton *value) { FBtContatoAdicionalNovo = value; }
    void btContatoAdicionalSalvar(QAbstractButton *value) { FBtContatoAdicionalSalvar = value; }
    void btContatoAdicionalEditar(QAbstractButton *value) { FBtContatoAdicionalEditar = value; }
    void btContatoAdicionalExcluir(QAbstractButton *value) { FBtContatoAdicionalExcluir = value; }
    void btContatoAdicionalCancelar(QAbstractButton *value) { FBtContatoAdicionalCancelar = value; }
    // Also without shortcuts and also counted for a pending edit.
    void btRestricoesMedicasNovo(QAbstractButton *value) { FBtRestricoesMedicasNovo = value; }
    void btRestricoesMedicasSalvar(QAbstractButton *value) { FBtRestricoesMedicasSalvar = value; }
    void btRestricoesMedicasEditar(QAbstractButton *value) { FBtRestricoesMedicasEditar = value; }
    void btRestricoesMedicasExcluir(QAbstractButton *value) { FBtRestricoesMedicasExcluir = value; }
    // Declared with the prefix bbt, so callers must spell it that way; it fills the last place of
    // the medical restrictions' group.
    void bbtRestricoesMedicasCancelar(QAbstractButton *value) { FBtRestricoesMedicasCancelar = value; }

    // Actions, exactly so: "novo", "salvar", "editar", "excluir",
    // "cancelar"; the instalments' "quitar", "estornar", "adicionar",
    // "excluir", "cancelar". Any other text changes nothing.
    void controleBotoesAlunos(const QString &acao);
    // Takes the same five actions as the student's tab and touches only this tab's buttons, so two
    // tabs can be in different states at once.
    void controleBotoesResponsavel(const QString &acao);
    void controleBotoesMatricula(const QString &acao);
    // The one method that uses the instalments' actions. "novo", "salvar" and "editar" are unknown
    // to it and change nothing, while "excluir" and "cancelar" follow its own table, not that of
    // the other tabs.
    void controleBotoesParcela(const QString &acao);
    // Has an empty body: whatever the action, no contract button changes.
    void controleBotoesContrato(const QString &acao);
    void controleBotoesRecados(const QString &acao);
    void controleBotoesComportamento(const QString &acao);
    void controleBotoesRespFinanceiro(const QString &acao);
    void controleBotoesRespPedagogico(const QString &acao);
    // After "novo" only Salvar and Cancelar are enabled, as on the other record tabs.
    void controleBotoesContatoAdicionais(const QString &acao);
    void controleBotoesRestricoesMedicas(const QString &acao);

    // A key (its virtual-key code: F2 is 113 ... F6 is 117) on a tab named
    // "aluno", "responsavel", "matricula", "mensalidade", "contrato",
    // "recado", "comportamento", "resp_financeiro" or "resp_pedagogico".
    void TeclaDeAtalho(quint16 tecla, const QString &aba);

    // A tab is inserting or editing a row: its Salvar is offered.
    bool edicaoPendente() const;

private:
    using Grupo = std::array<QAbstractButton *, 5>;
    // Builds the array anew from the fields on each call, so a button replaced through its setter
    // is seen at once. An index outside the groups gives five nulls.
    Grupo grupo(int indice) const;

    // Every pointer starts null, so a key pressed before the window has handed in its buttons is
    // ignored instead of reaching an unset pointer. The buttons are not deleted here; they must
    // outlive the calls made on this object.
    QAbstractButton *FBtAlunoNovo = nullptr;
    QAbstractButton *FBtAlunoSalvar = nullptr;
    QAbstractButton *FBtAlunoEditar = nullptr;
    QAbstractButton *FBtAlunoExcluir = nullptr;
    QAbstractButton *FBtAlunoCancelar = nullptr;
    QAbstractButton *FBtResponsavelNovo = nullptr;
    QAbstractButton *FBtResponsavelSalvar = nullptr;
    QAbstractButton *FBtResponsavelEditar = nullptr;
    QAbstractButton *FBtResponsavelExcluir = nullptr;
    QAbstractButton *FBtResponsavelCancelar = nullptr;
    QAbstractButton *FBtMatriculaNovo = nullptr;
    QAbstractButton *FBtMatriculaSalvar = nullptr;
    QAbstractButton *FBtMatriculaEditar = nullptr;
    QAbstractButton *FBtMatriculaExcluir = nullptr;
    QAbstractButton *FBtMatriculaCancelar = nullptr;
    // These five do not follow the Novo, Salvar, Editar pattern, which is why they have a separate
    // state table and are left out of edicaoPendente.
    QAbstractButton *FBtQuitarParcela = nullptr;
    QAbstractButton *FBtEstornarParcela = nullptr;
    QAbstractButton *FBtAdicionartParcela = nullptr;
    QAbstractButton *FBtExcluirParcela = nullptr;
    QAbstractButton *FBtCancelarParcela = nullptr;
    // Likewise left out of edicaoPendente: an enabled FBtContratoSalvar does not mean that a row
    // is being edited.
    QAbstractButton *FBtContratoGerar = nullptr;
    QAbstractButton *FBtContratoImprimir = nullptr;
    QAbstractButton *FBtContratoSalvar = nullptr;
    QAbstractButton *FBtContratoWord = nullptr;
    QAbstractButton *FBtContratoExportarPDF = nullptr;
    QAbstractButton *FBtRecadoNovo = nullptr;
    QAbstractButton *FBtRecadoSalvar = nullptr;
    QAbstractButton *FBtRecadoEditar = nullptr;
    QAbstractButton *FBtRecadoExcluir = nullptr;
    QAbstractButton *FBtRecadoCancelar = nullptr;
    QAbstractButton *FBtComportamentoNovo = nullptr;
    QAbstractButton *FBtComportamentoSalvar = nullptr;
    QAbstractButton *FBtComportamentoEditar = nullptr;
    QAbstractButton *FBtComportamentoExcluir = nullptr;
    QAbstractButton *FBtComportamentoCancelar = nullptr;
    QAbstractButton *FBtRespFinanceiroNovo = nullptr;
    QAbstractButton *FBtRespFinanceiroSalvar = nullptr;
    QAbstractButton *FBtRespFinanceiroEditar = nullptr;
    QAbstractButton *FBtRespFinanceiroExcluir = nullptr;
    QAbstractButton *FBtRespFinanceiroCancelar = nullptr;
    QAbstractButton *FBtRespPedagogicoNovo = nullptr;
    QAbstractButton *FBtRespPedagogicoSalvar = nullptr;
    QAbstractButton *FBtRespPedagogicoEditar = nullptr;
    QAbstractButton *FBtRespPedagogicoExcluir = nullptr;
    QAbstractButton *FBtRespPedagogicoCancelar = nullptr;
    QAbstractButton *FBtContatoAdicionalNovo = nullptr;
    QAbstractButton *FBtContatoAdicionalSalvar = nullptr;
    QAbstractButton *FBtContatoAdicionalEditar = nullptr;
    QAbstractButton *FBtContatoAdicionalExcluir = nullptr;
    QAbstractButton *FBtContatoAdicionalCancelar = nullptr;
    QAbstractButton *FBtRestricoesMedicasNovo = nullptr;
    QAbstractButton *FBtRestricoesMedicasSalvar = nullptr;
    QAbstractButton *FBtRestricoesMedicasEditar = nullptr;
    QAbstractButton *FBtRestricoesMedicasExcluir = nullptr;
    QAbstractButton *FBtRestricoesMedicasCancelar = nullptr;
};
