/*
 * Adds a reason, a status and a note to the quick dialog that ends one enrolment. The base fills
 * the student boxes and the proposed date and time; salvar then collects the boxes into a request
 * and passes it to the enrolment operation. The entity is linked for the base's listing and insert
 * steps, while saving here goes through OperacoesMatricula::mudar.
 */
#include "Form.Cancelar.Aluno.Acesso.Rapido.h"
#include "Classe.Matriculas.Cancelar.h"
#include <QComboBox>
#include <QLineEdit>

TFormCancelarMatriculaAcessoRapido::TFormCancelarMatriculaAcessoRapido(QWidget *parent)
    : TFormCicloAcessoRapido(QStringLiteral("Cancelar matrícula"), parent)
{
    setObjectName(QStringLiteral("FormCancelarMatriculaAcessoRapido"));
    setWindowTitle(QStringLiteral("Cancelar matrícula selecionada"));
    criarCaixas(QStringLiteral("Aluno"), true, edtNomeAluno, edtCodigoAluno, edtMatricula, edtData, edtHora);
    criarMotivo();
    edtStatus = new QComboBox;
    edtStatus->setObjectName(QStringLiteral("edtStatus"));
    edtStatus->addItems({QStringLiteral("Cancelada"), QStringLiteral("Desistente")});
    adicionarControle(QStringLiteral("Status"), edtStatus);
    edtObservacao = adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    FEntityCancelarMatricula = TClasseEntityMatriculaCancelar::New();
    vincularEntidade(FEntityCancelarMatricula.get());
}

TFormCancelarMatriculaAcessoRapido::~TFormCancelarMatriculaAcessoRapido() = default;

void TFormCancelarMatriculaAcessoRapido::salvar()
{
    OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Cancelar);
    // Status and note are boxes of this dialog alone, so the base's pedido cannot fill them.
    p.status = edtStatus->currentText();
    p.obs = edtObservacao->text();
    OperacoesMatricula::mudar(p);
}
