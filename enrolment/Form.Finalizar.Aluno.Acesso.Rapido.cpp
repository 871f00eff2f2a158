/*
 * Finalises one enrolment from a quick dialog, asking for confirmation first. It creates its own
 * boxes, with their own labels and order, and registers them with the base, which fills the
 * student, date and time when shown. FormShow adds the enrolment's situation from the row the base
 * has loaded. On saving, the confirmed request goes to OperacoesMatricula::mudar with the note
 * attached.
 */
#include "Form.Finalizar.Aluno.Acesso.Rapido.h"
#include "Edit.Data.h"
#include "Classe.Entity.Finalizar.Matricula.h"
#include "Classe.Ciclo.Matricula.h"
#include "Errors.h"
#include "Colunas.Banco.h"
#include "Interface.Cadastro.Matricula.h"
#include <QLineEdit>

TFormFinalizarAluno::TFormFinalizarAluno(QWidget *parent) : TFormCicloAcessoRapido(QStringLiteral("Finalizar"), parent)
{
    setObjectName(QStringLiteral("FormFinalizarAluno"));
    setWindowTitle(QStringLiteral("Finalizar o aluno selecionado"));
    edtCodigoAluno = adicionarCampo(QStringLiteral("código do aluno"), QStringLiteral("edtCodigoAluno"), true);
    edtMatricula = adicionarCampo(QStringLiteral("Matrícula"), QStringLiteral("edtMatricula"), true);
    edtNome = adicionarCampo(QStringLiteral("Nome do(a) aluno(a)"), QStringLiteral("edtNome"), true);
    edtData = adicionarCampo(QStringLiteral("Data de finalização"), QStringLiteral("edtData"));
    TEditData::preparar(edtData);
    edtHorario = adicionarCampo(QStringLiteral("Horário"), QStringLiteral("edtHorario"));
    edtHorario->setInputMask(QStringLiteral("00:00:00; "));
    edtObservacao = adicionarCampo(QStringLiteral("Obsevação"), QStringLiteral("edtObservacao"));
    edtSituacao = adicionarCampo(QStringLiteral("Situação"), QStringLiteral("edtSituacao"), true);
    // Required because criarCaixas is not used here: without it the base's FormShow would write
    // through null pointers.
    definirCaixas(edtCodigoAluno, edtMatricula, edtNome, edtData, edtHorario);
    FEntityFinalizar = TClasseEntityFinalizarMatricula::New();
    vincularEntidade(FEntityFinalizar.get());
}

TFormFinalizarAluno::~TFormFinalizarAluno() = default;

void TFormFinalizarAluno::FormShow()
{
    // The base must run first, as it performs the search whose dataset is read below.
    TFormCicloAcessoRapido::FormShow();
    DataSet &ds = FEntityLocalizarMatricula->dados();
    // An enrolment that was not found leaves the situation box untouched, just as the base leaves
    // the student boxes.
    if (ds.active() && !ds.isEmpty())
        edtSituacao->setText(ds.fieldByName(Tab::MATRICULA::SITAUCAO_MATRICULA).asString());
}

void TFormFinalizarAluno::salvar()
{
    // Outside any operation: "Não" leaves the dialog open, nothing written.
    if (!CicloMatricula::confirmarFinalizacao(edtMatricula))
        Abort();
    // No reason is created in this dialog, so the request is built with a null reason box and
    // reason id 0.
    OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Finalizar);
    p.obs = edtObservacao->text();
    OperacoesMatricula::mudar(p);
}
