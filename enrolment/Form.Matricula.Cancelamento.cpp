/*
 * Records that an enrolment was cancelled or abandoned, on top of the shared enrolment-cycle
 * window, which it extends with a status box. The constructor builds the controls and then binds
 * the entity whose dataset the other methods read. On save that dataset's state picks the path: a
 * new record goes to OperacoesMatricula::mudar as a request, an edited one is written through the
 * entity itself.
 */
#include "Form.Matricula.Cancelamento.h"
#include "Classe.Matriculas.Cancelar.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Registrar.Evento.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TFormMatriculaCancelamento::TFormMatriculaCancelamento(QWidget *parent)
    : TFormCicloMatricula(Escolha::Ativa, QStringLiteral("Preparando para cancelar uma nova Matrícula"), parent)
{
    setObjectName(QStringLiteral("FormMatriculaCancelamento"));
    setWindowTitle(QStringLiteral("Cancelamento de matricula"));
    const Colunas::Tabela &tabela = TClasseEntityMatriculaCancelar::colunas();
    criarCampos(Rotulos{});
    criarMotivo();
    criarFuncionario();
    edtStatus = new QComboBox;
    edtStatus->setObjectName(QStringLiteral("edtStatus"));
    // These texts are also the status values: saving sends the chosen one and preencherCampos
    // selects it again by its text, so rewording an item would leave existing rows unmatched, and
    // a text not listed keeps the previous choice.
    edtStatus->addItems({QStringLiteral("Cancelada"), QStringLiteral("Desistente")});
    adicionarControle(QStringLiteral("Status"), edtStatus);
    criarObservacao(tabela);

    // A cancellation is never deleted (the enrolment would stay cancelled
    // without its record): no Excluir, and so no F5.
    sbExcluir->hide();
    cancelarSemEscolha();
    definirPrimeiroCampo(edtNomeAluno);
    definirPesquisaAluno(QStringLiteral("Matricula"), QStringLiteral("NOME_ALUNO"));
    cbPesquisar->setCurrentIndex(2);
    definirImpressao(QStringLiteral("matriculas_canceladas"), QStringLiteral("frxDB_MatriculaCancelamento"));

    FEntityCancelarMatricula = TClasseEntityMatriculaCancelar::New();
    vincularEntidade(FEntityCancelarMatricula.get());
}

TFormMatriculaCancelamento::~TFormMatriculaCancelamento() = default;

void TFormMatriculaCancelamento::preencherCampos()
{
    DataSet &ds = FEntityCancelarMatricula->dados();
    if (preencherLinha(ds, Tab::MATRICULAS_CANCELADAS::DATA_TRANCADO, Tab::MATRICULAS_CANCELADAS::HORA_TRANCADO)
        && CicloMatricula::temLinha(ds))
        edtStatus->setCurrentText(CicloMatricula::textoLinha(ds, "STATUS"));
}

void TFormMatriculaCancelamento::sbEditarClick()
{
    prepararEdicao(QStringLiteral("Preparando para editar os dados do cancelamento da Matrícula do aluno: "));
}

void TFormMatriculaCancelamento::gravarRegistro()
{
    // Any state but Edit is taken as a new cancellation.
    const bool editando = FEntityCancelarMatricula->dados().state() == DataSet::State::Edit;
    if (!editando) {
        OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Cancelar);
        p.status = edtStatus->currentText();
        mostrarGravado(*FEntityCancelarMatricula, OperacoesMatricula::mudar(p));
        return;
    }
    valoresEditados(*FEntityCancelarMatricula).getSTATUS(edtStatus).getOBS(edtObservacao).gravar();
    // Logged after gravar, so an exception there leaves no line saying the row was edited.
    registrarEvento(QStringLiteral("Editou os dados do cancelamento da Matrícula do aluno: ") + matriculaDoAluno());
}
