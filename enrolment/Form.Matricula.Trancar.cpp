/*
 * Locks an enrolment and keeps the expected period of return with it, adding that one box to the
 * shared enrolment-cycle window. The constructor creates the boxes and binds the entity; filling
 * and saving then work on the entity's dataset. A new lock is sent to OperacoesMatricula::mudar,
 * while an edit of a listed row goes straight through the entity.
 */
#include "Form.Matricula.Trancar.h"
#include "Classe.Matricula.Trancar.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Registrar.Evento.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TFormMatriculaTrancar::TFormMatriculaTrancar(QWidget *parent)
    : TFormCicloMatricula(Escolha::Ativa, QStringLiteral("Preparando para trancar um nova Matrícula"), parent)
{
    setObjectName(QStringLiteral("FormMatriculaTrancar"));
    setWindowTitle(QStringLiteral("Trancar Matrícula"));
    const Colunas::Tabela &tabela = TClasseEntityTrancarMatricula::colunas();
    criarCampos(Rotulos{});
    criarMotivo();
    criarFuncionario();
    edtPeriodoParaRetorno = adicionarCampo(QStringLiteral("Período para retorno"),
        QStringLiteral("edtPeriodoParaRetorno"), tabela[QStringLiteral("PERIODO_PARA_RETORNO")], true);
    criarObservacao(tabela);

    // A lock is never deleted (the enrolment would stay locked without its
    // record): no Excluir, and so no F5.
    sbExcluir->hide();
    cancelarSemEscolha();
    definirPesquisaAluno(QStringLiteral("Matricula"), QStringLiteral("NOME_ALUNO"));
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("matriculas_trancadas"), QStringLiteral("frxDB_MatriculasTrancadas"));

    FEntityTrancar = TClasseEntityTrancarMatricula::New();
    // The base receives a bare pointer and FEntityTrancar keeps the object alive, so giving that
    // member another object calls for binding again.
    vincularEntidade(FEntityTrancar.get());
}

TFormMatriculaTrancar::~TFormMatriculaTrancar() = default;

void TFormMatriculaTrancar::preencherCampos()
{
    DataSet &ds = FEntityTrancar->dados();
    // When preencherLinha returns false the period box keeps its text.
    if (preencherLinha(ds, Tab::MATRICULAS_TRANCADAS::DATA_TRANCADO, Tab::MATRICULAS_TRANCADAS::HORA_TRANCADO))
        edtPeriodoParaRetorno->setText(CicloMatricula::textoLinha(ds, "PERIODO_PARA_RETORNO"));
}

void TFormMatriculaTrancar::sbEditarClick()
{
    prepararEdicao(QStringLiteral("Preparando para editar os dados da Matrícula trancada: "));
}

void TFormMatriculaTrancar::gravarRegistro()
{
    const bool editando = FEntityTrancar->dados().state() == DataSet::State::Edit;
    if (!editando) {
        OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Trancar);
        // Passed on as typed: the period is plain text here, not a date or a number of days.
        p.periodoRetorno = edtPeriodoParaRetorno->text();
        mostrarGravado(*FEntityTrancar, OperacoesMatricula::mudar(p));
        return;
    }
    // gravar closes the chain: the period and the note have to be handed over before it.
    valoresEditados(*FEntityTrancar).getPERIODO_PARA_RETORNO(edtPeriodoParaRetorno).getOBS(edtObservacao).gravar();
    registrarEvento(QStringLiteral("Editou os dados da Matrícula trancada: ") + matriculaDoAluno());
}
