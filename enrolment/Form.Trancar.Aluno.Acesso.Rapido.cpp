/*
 * Builds the window that locks an enrolment and turns its boxes into one change request. The
 * constructor lays out the fields and binds the entity; salvar() adds the return period and the
 * note to the base's request, which OperacoesMatricula::mudar checks and stores.
 */
#include "Form.Trancar.Aluno.Acesso.Rapido.h"
#include "Colunas.h"
#include "Classe.Matricula.Trancar.h"
#include <QLineEdit>

TFormTrancarMatriculaAcessoRapido::TFormTrancarMatriculaAcessoRapido(QWidget *parent)
    : TFormCicloAcessoRapido(QStringLiteral("Trancar matrícula"), parent)
{
    setObjectName(QStringLiteral("FormTrancarMatriculaAcessoRapido"));
    setWindowTitle(QStringLiteral("Trancar Matrícula Selecionada"));
    criarCaixas(QStringLiteral("Aluno"), true, edtNomeAluno, edtCodigoAluno, edtMatricula, edtData, edtHora);
    criarMotivo();
    edtPeriodoParaRetorno =
        adicionarCampo(QStringLiteral("Período para retorno"), QStringLiteral("edtPeriodoParaRetorno"));
    // The limit comes from the entity's own column table, so a change there reaches this box too.
    Colunas::limitar(
        edtPeriodoParaRetorno, TClasseEntityTrancarMatricula::colunas()[QStringLiteral("PERIODO_PARA_RETORNO")]);
    Colunas::emMaiusculas(edtPeriodoParaRetorno);
    edtObservacao = adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    FEntityTrancar = TClasseEntityTrancarMatricula::New();
    // Only the bare pointer is passed; FEntityTrancar keeps the ownership.
    vincularEntidade(FEntityTrancar.get());
}

TFormTrancarMatriculaAcessoRapido::~TFormTrancarMatriculaAcessoRapido() = default;

void TFormTrancarMatriculaAcessoRapido::salvar()
{
    OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Trancar);
    p.periodoRetorno = edtPeriodoParaRetorno->text();
    p.obs = edtObservacao->text();
    // A request without a reason is refused there before any row is written.
    OperacoesMatricula::mudar(p);
}
