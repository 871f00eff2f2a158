#include "Form.Matricula.Cancelamento.h"
#include "Classe.Matriculas.Cancelar.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TFormMatriculaCancelamento::TFormMatriculaCancelamento(QWidget *parent)
    : TFormCicloMatricula(Escolha::Ativa, QStringLiteral("Preparando para cancelar uma nova Matrícula"), parent)
{
    setObjectName(QStringLiteral("FormMatriculaCancelamento"));
    setWindowTitle(QStringLiteral("Cancelamento de matricula"));
    const Colunas::Tabela &tabela = TClasseEntityMatriculaCancelar::colunas();
    Rotulos rotulos;
    rotulos.nome = QStringLiteral("Aluno");
    rotulos.matricula = QStringLiteral("Matricula");
    rotulos.data = QStringLiteral("Data");
    rotulos.hora = QStringLiteral("Hora");
    criarCampos(rotulos);
    criarMotivo();
    edtFuncionario = adicionarCampo(QStringLiteral("Funcionário"), QStringLiteral("edtFuncionario"));
    somenteLeitura(edtFuncionario);
    edtStatus = new QComboBox;
    edtStatus->setObjectName(QStringLiteral("edtStatus"));
    edtStatus->addItems({QStringLiteral("Cancelada"), QStringLiteral("Desistente")});
    adicionarControle(QStringLiteral("Status"), edtStatus);
    edtObservacao =
        adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")]);

    // A cancellation is never deleted (the enrolment would stay cancelled
    // without its record): no Excluir, and so no F5.
    sbExcluir->hide();
    cancelarSemEscolha();
    definirPrimeiroCampo(edtNomeAluno);
    definirPesquisa({{QStringLiteral("Código do aluno"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("Matricula"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("Nome do aluno"), QStringLiteral("NOME_ALUNO")}});
    cbPesquisar->setCurrentIndex(2);
    definirImpressao(QStringLiteral("matriculas_canceladas"), QStringLiteral("frxDB_MatriculaCancelamento"));

    FEntityCancelarMatricula = TClasseEntityMatriculaCancelar::New();
    vincularEntidade(FEntityCancelarMatricula.get());
}

TFormMatriculaCancelamento::~TFormMatriculaCancelamento() = default;

void TFormMatriculaCancelamento::preencherCampos()
{
    DataSet &ds = FEntityCancelarMatricula->dados();
    if (ds.state() != DataSet::State::Browse)
        return; // the boxes hold what is being typed
    const bool linha = ds.active() && !ds.isEmpty();
    auto texto = [&ds, linha](const char *coluna) {
        return linha ? ds.fieldByName(QLatin1String(coluna)).asString() : QString();
    };
    edtNomeAluno->setText(texto("NOME_ALUNO"));
    edtCodigoAluno->setText(texto("ID_ALUNO"));
    edtMatricula->setText(texto("ID_MATRICULA"));
    FIDMotivo = linha ? ds.fieldByName(Tab::MATRICULAS_CANCELADAS::ID_MOTIVO).asInteger() : 0;
    edtMotivo->setText(texto("MOTIVO"));
    if (linha)
        edtStatus->setCurrentText(texto("STATUS"));
    edtFuncionario->setText(texto("NOME_FUNCIONARIO"));
    edtObservacao->setText(texto("OBS"));
    if (linha && !CicloMatricula::textoData(ds.fieldByName(Tab::MATRICULAS_CANCELADAS::DATA_TRANCADO)).isEmpty()) {
        edtData->setText(CicloMatricula::textoData(ds.fieldByName(Tab::MATRICULAS_CANCELADAS::DATA_TRANCADO)));
        edtHora->setText(CicloMatricula::textoHora(ds.fieldByName(Tab::MATRICULAS_CANCELADAS::HORA_TRANCADO)));
    }
}

void TFormMatriculaCancelamento::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtNomeAluno->setFocus();
    registrarEvento(
        QStringLiteral("Preparando para editar os dados do cancelamento da Matrícula do aluno: ") + matriculaDoAluno());
}

void TFormMatriculaCancelamento::gravarRegistro()
{
    const bool editando = FEntityCancelarMatricula->dados().state() == DataSet::State::Edit;
    if (!editando) {
        OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Cancelar);
        p.status = edtStatus->currentText();
        mostrarGravado(*FEntityCancelarMatricula, OperacoesMatricula::mudar(p));
        return;
    }
    // The row alone: the enrolment, its classes and instalments stay.
    FEntityCancelarMatricula->getID_ALUNO(edtCodigoAluno)
        .getID_MATRICULA(edtMatricula)
        .getNOME_ALUNO(edtNomeAluno)
        .getDATA_TRANCADO(edtData)
        .getHORA_TRANCADO(edtHora)
        .getID_MOTIVO(FIDMotivo)
        .getMOTIVO(edtMotivo)
        .getSTATUS(edtStatus)
        .getOBS(edtObservacao)
        .gravar();
    registrarEvento(QStringLiteral("Editou os dados do cancelamento da Matrícula do aluno: ") + matriculaDoAluno());
}
