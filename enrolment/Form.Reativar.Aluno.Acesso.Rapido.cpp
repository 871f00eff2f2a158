/*
 * Reactivates one enrolment from a quick-access window: the constructor builds the boxes and binds
 * the entity, and salvar sends the request.
 */
#include "Form.Reativar.Aluno.Acesso.Rapido.h"
#include "Classe.Entity.Reativar.Matricula.h"
#include "Form.Matricula.Reativar.h"
#include <QLineEdit>

TFormReativaralunoAcessoRapido::TFormReativaralunoAcessoRapido(QWidget *parent)
    : TFormCicloAcessoRapido(QStringLiteral("Reativar matrícula"), parent)
{
    setObjectName(QStringLiteral("FormReativaralunoAcessoRapido"));
    setWindowTitle(QStringLiteral("Reativar Aluno Selecionado"));
    criarCaixas(QStringLiteral("Nome do aluno"), false, edtNomeAluno, edtCodigoAluno, edtMatricula, edtData, edtHora);
    edtObservacao = adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    FEntityReativar = TClasseEntityReativarMatricula::New();
    vincularEntidade(FEntityReativar.get());
}

TFormReativaralunoAcessoRapido::~TFormReativaralunoAcessoRapido() = default;

void TFormReativaralunoAcessoRapido::salvar()
{
    OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Reativar);
    // The note is added here because pedido receives only the kind of change; it must be set
    // before mudar takes the request.
    p.obs = edtObservacao->text();
    OperacoesMatricula::mudar(p);
}
