#include "Form.Trancar.Aluno.Acesso.Rapido.h"
#include "Edit.Data.h"
#include "Colunas.h"
#include "Classe.Matricula.Trancar.h"
#include <QLineEdit>

TFormTrancarMatriculaAcessoRapido::TFormTrancarMatriculaAcessoRapido(QWidget *parent)
    : TFormCicloAcessoRapido(QStringLiteral("Trancar matrícula"), parent)
{
    setObjectName(QStringLiteral("FormTrancarMatriculaAcessoRapido"));
    setWindowTitle(QStringLiteral("Trancar Matrícula Selecionada"));
    edtNomeAluno = adicionarCampo(QStringLiteral("Aluno"), QStringLiteral("edtNomeAluno"), true);
    edtCodigoAluno = adicionarCampo(QStringLiteral("Código do aluno"), QStringLiteral("edtCodigoAluno"), true);
    edtMatricula = adicionarCampo(QStringLiteral("Matricula"), QStringLiteral("edtMatricula"), true);
    edtData = adicionarCampo(QStringLiteral("Data"), QStringLiteral("edtData"));
    TEditData::preparar(edtData);
    edtHora = adicionarCampo(QStringLiteral("Hora"), QStringLiteral("edtHora"));
    edtHora->setInputMask(QStringLiteral("00:00:00; "));
    criarMotivo();
    edtPeriodoParaRetorno =
        adicionarCampo(QStringLiteral("Período para retorno"), QStringLiteral("edtPeriodoParaRetorno"));
    Colunas::limitar(
        edtPeriodoParaRetorno, TClasseEntityTrancarMatricula::colunas()[QStringLiteral("PERIODO_PARA_RETORNO")]);
    Colunas::emMaiusculas(edtPeriodoParaRetorno);
    edtObservacao = adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    definirCaixas(edtCodigoAluno, edtMatricula, edtNomeAluno, edtData, edtHora);
    FEntityTrancar = TClasseEntityTrancarMatricula::New();
    vincularEntidade(FEntityTrancar.get());
}

TFormTrancarMatriculaAcessoRapido::~TFormTrancarMatriculaAcessoRapido() = default;

void TFormTrancarMatriculaAcessoRapido::salvar()
{
    OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Trancar);
    p.periodoRetorno = edtPeriodoParaRetorno->text();
    p.obs = edtObservacao->text();
    OperacoesMatricula::mudar(p);
}
