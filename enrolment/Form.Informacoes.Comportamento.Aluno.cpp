#include "Form.Informacoes.Comportamento.Aluno.h"
#include "Classe.Entity.Comportamento.Aluno.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Factory.h"
#include "Localizar.Aluno.h"
#include "Sinais.h"
#include <QComboBox>
#include "Edit.Data.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
void registrarEvento(const QString &texto) { TFactory::New()->logEventos()->gravarLog(texto); }

const char *const ColunasPesquisa[] = {"ID_ALUNO", "ID_MATRICULA", "NOME_ALUNO"};
} // namespace

TFormInformacoesComportamentoAluno::TFormInformacoesComportamentoAluno(QWidget *parent)
    : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormInformacoesComportamentoAluno"));
    setWindowTitle(QStringLiteral("Informações do comportamento do aluno"));
    const Colunas::Tabela &tabela = TClasseEntityComportamentoAluno::colunas();
    edtCodigoDoAluno = adicionarCampo(QStringLiteral("Código do aluno(a)"), QStringLiteral("edtCodigoDoAluno"));
    edtAluno =
        adicionarCampo(QStringLiteral("Aluno(a)"), QStringLiteral("edtAluno"), tabela[QStringLiteral("NOME_ALUNO")]);
    edtMatricula = adicionarCampo(QStringLiteral("Matricula"), QStringLiteral("edtMatricula"));
    sbPesquisarAluno = new QPushButton(QStringLiteral("Pesquisar aluno"));
    sbPesquisarAluno->setObjectName(QStringLiteral("sbPesquisarAluno"));
    sbPesquisarAluno->setAutoDefault(false);
    adicionarControle(QString(), sbPesquisarAluno);
    edtAnotacao = new QPlainTextEdit;
    edtAnotacao->setObjectName(QStringLiteral("edtAnotacao"));
    edtAnotacao->setMaximumHeight(90);
    adicionarControle(QStringLiteral("Anotação sobre o comportamento"), edtAnotacao);
    edtDataDaAnotacao = new TEditData;
    edtDataDaAnotacao->setObjectName(QStringLiteral("edtDataDaAnotacao"));
    edtDataDaAnotacao->setCalendarPopup(true);
    adicionarControle(QStringLiteral("Data da anotação"), edtDataDaAnotacao);
    edtHorarioDaAnotacao = adicionarCampo(QStringLiteral("Hora da anotação"), QStringLiteral("edtHorarioDaAnotacao"));
    edtHorarioDaAnotacao->setInputMask(QStringLiteral("00:00:00; "));
    edtCodigoFuncionario = adicionarCampo(
        QStringLiteral("Cód. Funcionário / Nome do funcionário"), QStringLiteral("edtCodigoFuncionario"));
    somenteLeitura(edtCodigoFuncionario);
    edtNomeDoFuncionario = adicionarCampo(QString(), QStringLiteral("edtNomeDoFuncionario"));
    somenteLeitura(edtNomeDoFuncionario);
    edtNomeDoFuncionario->setAccessibleName(QStringLiteral("Nome do funcionário")); // its label is the code's
    edtObservacao =
        adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")]);

    definirPrimeiroCampo(edtAluno);
    definirPesquisa({{QStringLiteral("Código do aluno"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("Matricula"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("Nome"), QStringLiteral("NOME_ALUNO")}});
    definirImpressao(QStringLiteral("comportamento_aluno"), QStringLiteral("frxDB_ComportamentoAluno"));
    conectar(sbPesquisarAluno, &QPushButton::clicked, this, [this] { sbPesquisarAlunoClick(); });

    FEntity = TClasseEntityComportamentoAluno::New();
    vincularEntidade(FEntity.get());
}

TFormInformacoesComportamentoAluno::~TFormInformacoesComportamentoAluno() = default;

void TFormInformacoesComportamentoAluno::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntity->listarGrid(DataSource1);
    edtDataDaAnotacao->setDate(Clock::today());
}

void TFormInformacoesComportamentoAluno::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = ds.active() && (ds.state() != DataSet::State::Browse || !ds.isEmpty());
    auto texto = [&ds, linha](const char *coluna) {
        return linha ? ds.fieldByName(QLatin1String(coluna)).asString() : QString();
    };
    edtCodigoDoAluno->setText(texto("ID_ALUNO"));
    edtAluno->setText(texto("NOME_ALUNO"));
    edtMatricula->setText(texto("ID_MATRICULA"));
    edtAnotacao->setPlainText(texto("ANOTACAO"));
    edtCodigoFuncionario->setText(texto("ID_FUNCIONARIO"));
    edtNomeDoFuncionario->setText(texto("NOME_FUNCIONARIO"));
    edtObservacao->setText(texto("OBS"));
    if (!linha)
        return;
    const Field &dia = ds.fieldByName(Tab::INFORMACOES_COMPORTAMENTO_ALUNO::DATA_ANOTACAO);
    if (!dia.isNull() && dia.asDate() != QDate(1899, 12, 30)) {
        edtDataDaAnotacao->setDate(dia.asDate());
        edtHorarioDaAnotacao->setText(ds.fieldByName(Tab::INFORMACOES_COMPORTAMENTO_ALUNO::HORA_ANOTACAO)
                                          .asTime()
                                          .toString(QStringLiteral("HH:mm:ss")));
    }
}

QString TFormInformacoesComportamentoAluno::alunoDaAnotacao() const
{
    return edtCodigoDoAluno->text() + QLatin1Char(' ') + edtAluno->text();
}

void TFormInformacoesComportamentoAluno::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtAluno->setFocus();
    edtDataDaAnotacao->setDate(Clock::today());
    edtHorarioDaAnotacao->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(QStringLiteral("Preparando para inserir um novo registro: Comportamento do Aluno"));
}

void TFormInformacoesComportamentoAluno::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtAluno->setFocus();
    registrarEvento(
        QStringLiteral("Preparando para editar as informações do comportamento do aluno: ") + alunoDaAnotacao());
}

void TFormInformacoesComportamentoAluno::gravarRegistro()
{
    FEntity->getID_ALUNO(edtCodigoDoAluno)
        .getNOME_ALUNO(edtAluno)
        .getID_MATRICULA(edtMatricula)
        .getANOTACAO(edtAnotacao)
        .getDATA_ANOTACAO(edtDataDaAnotacao->dataValida(QStringLiteral("Data da anotação")))
        .getHORA_ANOTACAO(edtHorarioDaAnotacao)
        .getOBS(edtObservacao)
        .gravar();
    registrarEvento(QStringLiteral("Salvou / Editou as informações do commportamento do aluno: ") + alunoDaAnotacao());
}

void TFormInformacoesComportamentoAluno::sbExcluirClick()
{
    const QString aluno = alunoDaAnotacao();
    excluirRegistro(
        [&] { registrarEvento(QStringLiteral("Excluiu as informações do comportamento do aluno: ") + aluno); });
}

void TFormInformacoesComportamentoAluno::pesquisar()
{
    if (SearchBox2->text().isEmpty())
        return;
    // With no item chosen the column is empty and the query refuses the search.
    const int item = cbPesquisar->currentIndex();
    const QString campo = item >= 0 && item < 3 ? QString::fromLatin1(ColunasPesquisa[item]) : QString();
    FEntity->getCampo(campo).getValor(SearchBox2->text()).sqlPesquisa().listarGrid(DataSource1);
}

void TFormInformacoesComportamentoAluno::sbPesquisarAlunoClick()
{
    // Only while inserting or editing.
    if (sbNovo->isEnabled())
        return;
    LocalizarAluno::preencher(this, edtAluno, edtCodigoDoAluno, edtMatricula);
}
