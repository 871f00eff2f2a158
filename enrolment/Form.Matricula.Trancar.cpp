#include "Form.Matricula.Trancar.h"
#include "Classe.Matricula.Trancar.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TFormMatriculaTrancar::TFormMatriculaTrancar(QWidget *parent)
    : TFormCicloMatricula(Escolha::Ativa, QStringLiteral("Preparando para trancar um nova Matrícula"), parent)
{
    setObjectName(QStringLiteral("FormMatriculaTrancar"));
    setWindowTitle(QStringLiteral("Trancar Matrícula"));
    const Colunas::Tabela &tabela = TClasseEntityTrancarMatricula::colunas();
    Rotulos rotulos;
    rotulos.nome = QStringLiteral("Aluno");
    rotulos.matricula = QStringLiteral("Matricula");
    rotulos.data = QStringLiteral("Data");
    rotulos.hora = QStringLiteral("Hora");
    criarCampos(rotulos);
    criarMotivo();
    edtFuncionario = adicionarCampo(QStringLiteral("Funcionário"), QStringLiteral("edtFuncionario"));
    somenteLeitura(edtFuncionario);
    edtPeriodoParaRetorno = adicionarCampo(QStringLiteral("Período para retorno"),
        QStringLiteral("edtPeriodoParaRetorno"), tabela[QStringLiteral("PERIODO_PARA_RETORNO")], true);
    edtObservacao =
        adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")]);

    // A lock is never deleted (the enrolment would stay locked without its
    // record): no Excluir, and so no F5.
    sbExcluir->hide();
    cancelarSemEscolha();
    definirPesquisa({{QStringLiteral("Código do aluno"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("Matricula"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("Nome do aluno"), QStringLiteral("NOME_ALUNO")}});
    cbPesquisar->setCurrentIndex(1);
    definirImpressao(QStringLiteral("matriculas_trancadas"), QStringLiteral("frxDB_MatriculasTrancadas"));

    FEntityTrancar = TClasseEntityTrancarMatricula::New();
    vincularEntidade(FEntityTrancar.get());
}

TFormMatriculaTrancar::~TFormMatriculaTrancar() = default;

void TFormMatriculaTrancar::preencherCampos()
{
    DataSet &ds = FEntityTrancar->dados();
    if (ds.state() != DataSet::State::Browse)
        return; // the boxes hold what is being typed
    const bool linha = ds.active() && !ds.isEmpty();
    auto texto = [&ds, linha](const char *coluna) {
        return linha ? ds.fieldByName(QLatin1String(coluna)).asString() : QString();
    };
    edtCodigoAluno->setText(texto("ID_ALUNO"));
    edtMatricula->setText(texto("ID_MATRICULA"));
    edtNomeAluno->setText(texto("NOME_ALUNO"));
    FIDMotivo = linha ? ds.fieldByName(Tab::MATRICULAS_TRANCADAS::ID_MOTIVO).asInteger() : 0;
    edtMotivo->setText(texto("MOTIVO"));
    edtPeriodoParaRetorno->setText(texto("PERIODO_PARA_RETORNO"));
    edtFuncionario->setText(texto("NOME_FUNCIONARIO"));
    edtObservacao->setText(texto("OBS"));
    if (linha && !CicloMatricula::textoData(ds.fieldByName(Tab::MATRICULAS_TRANCADAS::DATA_TRANCADO)).isEmpty()) {
        edtData->setText(CicloMatricula::textoData(ds.fieldByName(Tab::MATRICULAS_TRANCADAS::DATA_TRANCADO)));
        edtHora->setText(CicloMatricula::textoHora(ds.fieldByName(Tab::MATRICULAS_TRANCADAS::HORA_TRANCADO)));
    }
}

void TFormMatriculaTrancar::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtNomeAluno->setFocus();
    registrarEvento(QStringLiteral("Preparando para editar os dados da Matrícula trancada: ") + matriculaDoAluno());
}

void TFormMatriculaTrancar::gravarRegistro()
{
    const bool editando = FEntityTrancar->dados().state() == DataSet::State::Edit;
    if (!editando) {
        OperacoesMatricula::PedidoMudanca p = pedido(OperacoesMatricula::Mudanca::Trancar);
        p.periodoRetorno = edtPeriodoParaRetorno->text();
        mostrarGravado(*FEntityTrancar, OperacoesMatricula::mudar(p));
        return;
    }
    // The row alone: the enrolment, its classes and instalments stay.
    FEntityTrancar->getID_ALUNO(edtCodigoAluno)
        .getID_MATRICULA(edtMatricula)
        .getNOME_ALUNO(edtNomeAluno)
        .getDATA_TRANCADO(edtData)
        .getHORA_TRANCADO(edtHora)
        .getID_MOTIVO(FIDMotivo)
        .getMOTIVO(edtMotivo)
        .getPERIODO_PARA_RETORNO(edtPeriodoParaRetorno)
        .getOBS(edtObservacao)
        .gravar();
    registrarEvento(QStringLiteral("Editou os dados da Matrícula trancada: ") + matriculaDoAluno());
}
