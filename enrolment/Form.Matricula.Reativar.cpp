#include "Form.Matricula.Reativar.h"
#include "Classe.Entity.Reativar.Matricula.h"
#include "Database.h"
#include "Dialogs.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TFormMatriculaReativar::TFormMatriculaReativar(QWidget *parent)
    : TFormCicloMatricula(Escolha::Inativa, QStringLiteral("Preparando para Reativar uma Matrícula"), parent)
{
    setObjectName(QStringLiteral("FormMatriculaReativar"));
    setWindowTitle(QStringLiteral("Reativar matrícula"));
    const Colunas::Tabela &tabela = TClasseEntityReativarMatricula::colunas();
    Rotulos rotulos;
    rotulos.nome = QStringLiteral("Nome do aluno");
    rotulos.mascaras = false;
    rotulos.maiusculas = true;
    criarCampos(rotulos);
    criarFuncionario();
    criarObservacao(tabela);

    sbNovo->setText(QStringLiteral("Localizar matrícula"));
    sbSalvar->setText(QStringLiteral("Reativar"));
    // A reactivation is never edited nor deleted (the enrolment would stay
    // active without its record): no buttons, and so no F4 nor F5.
    sbEditar->hide();
    sbExcluir->hide();
    definirPrimeiroCampo(edtNomeAluno);
    definirPesquisaAluno(QStringLiteral("Matricula"), QStringLiteral("NOME"));
    cbPesquisar->setCurrentIndex(2);
    definirImpressao(QStringLiteral("matriculas_reativadas"), QStringLiteral("frxDB_MatriculasReativadas"));

    FEntityReativar = TClasseEntityReativarMatricula::New();
    vincularEntidade(FEntityReativar.get());
}

TFormMatriculaReativar::~TFormMatriculaReativar() = default;

void TFormMatriculaReativar::gravarRegistro()
{
    // Editar is hidden: every save is a new reactivation.
    mostrarGravado(*FEntityReativar, OperacoesMatricula::mudar(pedido(OperacoesMatricula::Mudanca::Reativar)));
}
