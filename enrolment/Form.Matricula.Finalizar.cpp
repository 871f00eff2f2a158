#include "Form.Matricula.Finalizar.h"
#include "Classe.Entity.Finalizar.Matricula.h"
#include "Classe.Ciclo.Matricula.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TFormMatriculaFinalizar::TFormMatriculaFinalizar(QWidget *parent)
    : TFormCicloMatricula(Escolha::Ativa, QStringLiteral("Preparando para Finalizar uma Matrícula"), parent)
{
    setObjectName(QStringLiteral("FormMatriculaFinalizar"));
    setWindowTitle(QStringLiteral("Finalizar Matrícula"));
    const Colunas::Tabela &tabela = TClasseEntityFinalizarMatricula::colunas();
    Rotulos rotulos;
    rotulos.nome = QStringLiteral("Nome do aluno");
    rotulos.matricula = QStringLiteral("Matrícula");
    rotulos.data = QStringLiteral("Data de finalização");
    rotulos.hora = QStringLiteral("Horário de finalização");
    rotulos.nomeData = QStringLiteral("edtDataFinalizacao");
    rotulos.nomeHora = QStringLiteral("edtHoraFinalizacao");
    rotulos.maiusculas = true;
    criarCampos(rotulos);
    edtDataFinalizacao = edtData;
    edtHoraFinalizacao = edtHora;
    criarFuncionario(true);
    criarObservacao(tabela);

    sbSalvar->setText(QStringLiteral("Finalizar"));
    // A finalisation is never edited nor deleted (the enrolment would stay
    // finalised without its record): no buttons, and so no F4 nor F5.
    sbEditar->hide();
    sbExcluir->hide();
    definirPrimeiroCampo(edtNomeAluno);
    definirPesquisaAluno(QStringLiteral("Matrícula"), QStringLiteral("NOME_ALUNO"));
    cbPesquisar->setCurrentIndex(2);
    definirImpressao(QStringLiteral("matriculas_finalizadas"), QStringLiteral("frxDB_MatriculasFinalizadas"));

    FEntityFinalizar = TClasseEntityFinalizarMatricula::New();
    vincularEntidade(FEntityFinalizar.get());
}

TFormMatriculaFinalizar::~TFormMatriculaFinalizar() = default;

void TFormMatriculaFinalizar::FormShow()
{
    TFormCicloMatricula::FormShow();
    cbPesquisar->setCurrentIndex(2);
}

void TFormMatriculaFinalizar::preencherCampos()
{
    preencherLinha(FEntityFinalizar->dados(), Tab::MATRICULAS_FINALIZADOS::DATA_FINALIZACA,
        Tab::MATRICULAS_FINALIZADOS::HORA_FINALIZACAO);
}

void TFormMatriculaFinalizar::gravarRegistro()
{
    // Editar is hidden: every save is a new finalisation.
    mostrarGravado(*FEntityFinalizar, OperacoesMatricula::mudar(pedido(OperacoesMatricula::Mudanca::Finalizar)));
}

void TFormMatriculaFinalizar::sbSalvarClick()
{
    // Asked before the save's operation opens: a "Não" keeps the window as it
    // was, still inserting.
    if (!CicloMatricula::confirmarFinalizacao(edtMatricula))
        return;
    TFormCicloMatricula::sbSalvarClick();
}
