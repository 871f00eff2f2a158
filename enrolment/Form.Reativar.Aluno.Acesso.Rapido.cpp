#include "Form.Reativar.Aluno.Acesso.Rapido.h"
#include "Classe.Entity.Reativar.Matricula.h"
#include "Form.Matricula.Reativar.h"
#include <QLineEdit>

TFormReativaralunoAcessoRapido::TFormReativaralunoAcessoRapido(QWidget *parent)
    : TFormCicloAcessoRapido(QStringLiteral("Reativar matrícula"), parent)
{
    setObjectName(QStringLiteral("FormReativaralunoAcessoRapido"));
    setWindowTitle(QStringLiteral("Reativar Aluno Selecionado"));
    edtNomeAluno = adicionarCampo(QStringLiteral("Nome do aluno"), QStringLiteral("edtNomeAluno"), true);
    edtCodigoAluno = adicionarCampo(QStringLiteral("Código do aluno"), QStringLiteral("edtCodigoAluno"), true);
    edtMatricula = adicionarCampo(QStringLiteral("Matricula"), QStringLiteral("edtMatricula"), true);
    edtData = adicionarCampo(QStringLiteral("Data"), QStringLiteral("edtData"));
    edtHora = adicionarCampo(QStringLiteral("Hora"), QStringLiteral("edtHora"));
    edtObservacao = adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"));
    definirCaixas(edtCodigoAluno, edtMatricula, edtNomeAluno, edtData, edtHora);
    FEntityReativar = TClasseEntityReativarMatricula::New();
    vincularEntidade(FEntityReativar.get());
}

TFormReativaralunoAcessoRapido::~TFormReativaralunoAcessoRapido() = default;

void TFormReativaralunoAcessoRapido::salvar()
{
    OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Reativar);
    p.obs = edtObservacao->text();
    OperacoesMatricula::mudar(p);
}
