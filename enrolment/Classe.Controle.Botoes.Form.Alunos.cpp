/*
 * Turns an action name into the enabled states of a tab's five buttons, and a function key into a
 * click on one of them. Both paths go through grupo(), which gathers a tab's buttons in a fixed
 * order; the state tables and the key table hold positions in that order, not buttons. Actions are
 * looked up by aplicar in kCadastro or kParcelas, keys by TeclaDeAtalho in kAtalhos. Nothing is
 * remembered besides the buttons' own states, which edicaoPendente reads back.
 */
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include <QAbstractButton>

namespace {

using Estados = std::array<bool, 5>;
// One action and the states it leaves: estados[i] is for the button at position i of the group.
struct Linha
{
    const char *acao;
    Estados estados;
};
using Tabela = std::array<Linha, 5>;

// Novo, Salvar, Editar, Excluir, Cancelar.
constexpr Tabela kCadastro{{
    {"novo", {false, true, false, false, true}},
    {"salvar", {true, false, true, true, false}},
    {"editar", {false, true, false, true, true}},
    {"excluir", {true, false, false, false, true}},
    {"cancelar", {true, false, false, false, true}},
}};

// Quitar, Estornar, Adicionar, Excluir, Cancelar.
constexpr Tabela kParcelas{{
    {"quitar", {true, true, true, true, false}},
    {"estornar", {false, false, false, false, false}},
    {"adicionar", {true, false, true, true, true}},
    {"excluir", {true, false, false, false, true}},
    {"cancelar", {false, false, false, false, false}},
}};

// The comparison is case-sensitive, so "Novo" finds no row and the buttons stay as they are. On a
// match all five pointers are dereferenced, so the whole group must have been handed in. With
// "salvar" in kCadastro, positions 0, 2 and 3 become enabled and 1 and 4 disabled.
void aplicar(const std::array<QAbstractButton *, 5> &botoes, const Tabela &tabela, const QString &acao)
{
    for (const Linha &linha : tabela) {
        if (acao != QLatin1String(linha.acao))
            continue;
        for (int i = 0; i < 5; ++i)
            botoes[size_t(i)]->setEnabled(linha.estados[size_t(i)]);
        return;
    }
}

// The groups in declaration order.
enum GrupoIndice {
    // edicaoPendente walks from this value to RestricoesMedicas, so a new group belongs between
    // the two and needs its own case in grupo().
    Aluno,
    Responsavel,
    Matricula,
    Parcela,
    Contrato,
    Recado,
    Comportamento,
    RespFinanceiro,
    RespPedagogico,
    ContatoAdicional,
    RestricoesMedicas
};

// Ties a tab name to its group; botoes is indexed by the key's distance from F2 and yields a
// position in that group.
struct Atalho
{
    const char *aba;
    int grupo;
    std::array<int, 5> botoes; // the group's button for F2 ... F6
};

// The first tab of that name wins; the additional-contact and medical
// restriction tabs have no keys.
constexpr std::array<Atalho, 9> kAtalhos{{
    {"aluno", Aluno, {0, 1, 2, 3, 4}},
    {"responsavel", Responsavel, {0, 1, 2, 3, 4}},
    {"matricula", Matricula, {0, 1, 2, 3, 4}},
    // F3 adds an instalment and F4 reverses a payment.
    {"mensalidade", Parcela, {0, 2, 1, 3, 4}},
    // Gerar contrato, Salvar contrato, Imprimir, Gerar para o Word, Gerar PDF.
    {"contrato", Contrato, {0, 2, 1, 3, 4}},
    {"recado", Recado, {0, 1, 2, 3, 4}},
    {"comportamento", Comportamento, {0, 1, 2, 3, 4}},
    {"resp_financeiro", RespFinanceiro, {0, 1, 2, 3, 4}},
    {"resp_pedagogico", RespPedagogico, {0, 1, 2, 3, 4}},
}};

constexpr quint16 kF2 = 113;

} // namespace

bool TClasseControleBotoesFormAlunos::edicaoPendente() const
{
    // The instalments' and the contract's buttons are actions, not an edit.
    for (int g = Aluno; g <= RestricoesMedicas; ++g) {
        // Position 1 is Estornar for Parcela and Imprimir for Contrato; read as a Salvar, either
        // would report an edit whenever it is enabled.
        if (g == Parcela || g == Contrato)
            continue;
        const QAbstractButton *salvar = grupo(g)[1];
        // A button that was not handed in counts as no edit.
        if (salvar && salvar->isEnabled())
            return true;
    }
    return false;
}

TClasseControleBotoesFormAlunos::Grupo TClasseControleBotoesFormAlunos::grupo(int indice) const
{
    switch (indice) {
    case Aluno:
        // This order must match the columns of kCadastro, and edicaoPendente relies on Salvar
        // being second; the other groups of this kind follow it too.
        return {FBtAlunoNovo, FBtAlunoSalvar, FBtAlunoEditar, FBtAlunoExcluir, FBtAlunoCancelar};
    case Responsavel:
        return {FBtResponsavelNovo, FBtResponsavelSalvar, FBtResponsavelEditar, FBtResponsavelExcluir,
            FBtResponsavelCancelar};
    case Matricula:
        return {FBtMatriculaNovo, FBtMatriculaSalvar, FBtMatriculaEditar, FBtMatriculaExcluir, FBtMatriculaCancelar};
    case Parcela:
        // Ordered as the columns of kParcelas, with Estornar before Adicionar; kAtalhos swaps
        // these two for F3 and F4.
        return {FBtQuitarParcela, FBtEstornarParcela, FBtAdicionartParcela, FBtExcluirParcela, FBtCancelarParcela};
    case Contrato:
        // Imprimir stands before Salvar here, and the {0, 2, 1, 3, 4} in kAtalhos swaps them, so
        // F3 saves and F4 prints.
        return {FBtContratoGerar, FBtContratoImprimir, FBtContratoSalvar, FBtContratoWord, FBtContratoExportarPDF};
    case Recado:
        return {FBtRecadoNovo, FBtRecadoSalvar, FBtRecadoEditar, FBtRecadoExcluir, FBtRecadoCancelar};
    case Comportamento:
        return {FBtComportamentoNovo, FBtComportamentoSalvar, FBtComportamentoEditar, FBtComportamentoExcluir,
            FBtComportamentoCancelar};
    case RespFinanceiro:
        return {FBtRespFinanceiroNovo, FBtRespFinanceiroSalvar, FBtRespFinanceiroEditar, FBtRespFinanceiroExcluir,
            FBtRespFinanceiroCancelar};
    case RespPedagogico:
        return {FBtRespPedagogicoNovo, FBtRespPedagogicoSalvar, FBtRespPedagogicoEditar, FBtRespPedagogicoExcluir,
            FBtRespPedagogicoCancelar};
    case ContatoAdicional:
        return {FBtContatoAdicionalNovo, FBtContatoAdicionalSalvar, FBtContatoAdicionalEditar,
            FBtContatoAdicionalExcluir, FBtContatoAdicionalCancelar};
    case RestricoesMedicas:
        return {FBtRestricoesMedicasNovo, FBtRestricoesMedicasSalvar, FBtRestricoesMedicasEditar,
            FBtRestricoesMedicasExcluir, FBtRestricoesMedicasCancelar};
    default:
        // Five null pointers, which the key handler and edicaoPendente tolerate but aplicar does
        // not.
        return {};
    }
}

void TClasseControleBotoesFormAlunos::controleBotoesAlunos(const QString &acao)
{
    aplicar(grupo(Aluno), kCadastro, acao);
}

void TClasseControleBotoesFormAlunos::controleBotoesResponsavel(const QString &acao)
{
    aplicar(grupo(Responsavel), kCadastro, acao);
}

void TClasseControleBotoesFormAlunos::controleBotoesMatricula(const QString &acao)
{
    aplicar(grupo(Matricula), kCadastro, acao);
}

void TClasseControleBotoesFormAlunos::controleBotoesParcela(const QString &acao)
{
    aplicar(grupo(Parcela), kParcelas, acao);
}

// Ignores the action: the contract's buttons keep whatever state the window gives them.
void TClasseControleBotoesFormAlunos::controleBotoesContrato(const QString &) { }

void TClasseControleBotoesFormAlunos::controleBotoesRecados(const QString &acao)
{
    aplicar(grupo(Recado), kCadastro, acao);
}

void TClasseControleBotoesFormAlunos::controleBotoesComportamento(const QString &acao)
{
    aplicar(grupo(Comportamento), kCadastro, acao);
}

void TClasseControleBotoesFormAlunos::controleBotoesRespFinanceiro(const QString &acao)
{
    aplicar(grupo(RespFinanceiro), kCadastro, acao);
}

void TClasseControleBotoesFormAlunos::controleBotoesRespPedagogico(const QString &acao)
{
    aplicar(grupo(RespPedagogico), kCadastro, acao);
}

void TClasseControleBotoesFormAlunos::controleBotoesContatoAdicionais(const QString &acao)
{
    aplicar(grupo(ContatoAdicional), kCadastro, acao);
}

void TClasseControleBotoesFormAlunos::controleBotoesRestricoesMedicas(const QString &acao)
{
    aplicar(grupo(RestricoesMedicas), kCadastro, acao);
}

void TClasseControleBotoesFormAlunos::TeclaDeAtalho(quint16 tecla, const QString &aba)
{
    if (tecla < kF2 || tecla > kF2 + 4)
        return;
    for (const Atalho &atalho : kAtalhos) {
        if (aba != QLatin1String(atalho.aba))
            continue;
        // On "mensalidade", key 115 (F4) gives 115 - 113 = 2, botoes[2] is 1, and position 1 of
        // the instalments' group is Estornar.
        QAbstractButton *botao = grupo(atalho.grupo)[size_t(atalho.botoes[size_t(tecla - kF2)])];
        if (botao && botao->isEnabled())
            botao->click();
        return;
    }
}
