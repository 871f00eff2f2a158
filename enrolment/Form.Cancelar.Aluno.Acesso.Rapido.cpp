#include "Form.Cancelar.Aluno.Acesso.Rapido.h"
#include "Edit.Data.h"
#include "Classe.Matriculas.Cancelar.h"
#include <QComboBox>
#include <QLineEdit>

TFormCancelarMatriculaAcessoRapido::TFormCancelarMatriculaAcessoRapido(QWidget *parent)
    : TFormCicloAcessoRapido(QStringLiteral("Cancelar matrícula"), parent)
{
    setObjectName(QStringLiteral("FormCancelarMatriculaAcessoRapido"));
    setWindowTitle(QStringLiteral("Cancelar matrícula selecionada"));
    edtNomeAluno = adicionarCampo(QStringLiteral("Aluno"), QStringLiteral("edtNomeAluno"), true);
    edtCodigoAluno = adicionarCampo(QStringLiteral("Código do aluno"), QStringLiteral("edtCodigoAluno"), true);
    edtMatricula = adicionarCampo(QStringLiteral("Matricula"), QStringLiteral("edtMatricula"), true);
    edtData = adicionarCampo(QStringLiteral("Data"), QStringLiteral("edtData"));
    TEditData::preparar(edtData);
    edtHora = adicionarCampo(QStringLiteral("Hora"), QStringLiteral("edtHora"));
    edtHora->setInputMask(QStringLiteral("00:00:00; "));
    criarMotivo();
    edtStatus = new QComboBox;
    edtStatus->setObjectName(QStringLiteral("edtStatus"));
    edtStatus->addItems({QStringLiteral("Cancelada"), QStringLiteral("Desistente")});
    adicionarControle(QStringLiteral("Status"), edtStatus);
    edtObservacao = adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    definirCaixas(edtCodigoAluno, edtMatricula, edtNomeAluno, edtData, edtHora);
    FEntityCancelarMatricula = TClasseEntityMatriculaCancelar::New();
    vincularEntidade(FEntityCancelarMatricula.get());
}

TFormCancelarMatriculaAcessoRapido::~TFormCancelarMatriculaAcessoRapido() = default;

void TFormCancelarMatriculaAcessoRapido::salvar()
{
    OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Cancelar);
    p.status = edtStatus->currentText();
    p.obs = edtObservacao->text();
    OperacoesMatricula::mudar(p);
}
