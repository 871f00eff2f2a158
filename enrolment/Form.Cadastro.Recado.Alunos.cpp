#include "Form.Cadastro.Recado.Alunos.h"
#include "Edit.Data.h"
#include "Classe.Entity.Cadastro.Recado.Aluno.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Factory.h"
#include "Localizar.Aluno.h"
#include "Sinais.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
void registrarEvento(const QString &texto) { TFactory::New()->logEventos()->gravarLog(texto); }

const char *const ColunasPesquisa[] = {"ID_ALUNO", "ID_MATRICULA", "NOME_ALUNO"};

// Dates stored as the zero date (30/12/1899) show as empty boxes.
bool dataVazia(const Field &f) { return f.isNull() || f.asDate() == QDate(1899, 12, 30); }
} // namespace

TFormCadastroRecadoAlunos::TFormCadastroRecadoAlunos(QWidget *parent) : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormCadastroRecadoAlunos"));
    setWindowTitle(QStringLiteral("Recados para o aluno"));
    const Colunas::Tabela &tabela = TClasseEntityCadastroRecadoAluno::colunas();
    edtCodigoDoAluno = adicionarCampo(QStringLiteral("Código do aluno(a)"), QStringLiteral("edtCodigoDoAluno"));
    edtAluno =
        adicionarCampo(QStringLiteral("Aluno(a)"), QStringLiteral("edtAluno"), tabela[QStringLiteral("NOME_ALUNO")]);
    edtMatricula = adicionarCampo(QStringLiteral("Matricula"), QStringLiteral("edtMatricula"));
    sbPesquisarAluno = new QPushButton(QStringLiteral("Pesquisar aluno"));
    sbPesquisarAluno->setObjectName(QStringLiteral("sbPesquisarAluno"));
    sbPesquisarAluno->setAutoDefault(false);
    adicionarControle(QString(), sbPesquisarAluno);
    edtRecado = new QPlainTextEdit;
    edtRecado->setObjectName(QStringLiteral("edtRecado"));
    edtRecado->setMaximumHeight(90);
    adicionarControle(QStringLiteral("Deixe seu recado aqui"), edtRecado);
    edtQuemDeixou = adicionarCampo(
        QStringLiteral("Quem deixou"), QStringLiteral("edtQuemDeixou"), tabela[QStringLiteral("QUEM_DEIXOU_RECADO")]);
    edtData = adicionarCampo(QStringLiteral("Data"), QStringLiteral("edtData"));
    TEditData::preparar(edtData);
    edtHora = adicionarCampo(QStringLiteral("Hora"), QStringLiteral("edtHora"));
    edtHora->setInputMask(QStringLiteral("00:00:00; "));
    edtDataParaOAviso = adicionarCampo(QStringLiteral("Data para o aviso"), QStringLiteral("edtDataParaOAviso"));
    TEditData::preparar(edtDataParaOAviso);
    edtHorarioParaOAviso =
        adicionarCampo(QStringLiteral("Horário para o aviso"), QStringLiteral("edtHorarioParaOAviso"));
    edtHorarioParaOAviso->setInputMask(QStringLiteral("00:00:00; "));
    edtVisto = new QComboBox;
    edtVisto->setObjectName(QStringLiteral("edtVisto"));
    edtVisto->setEditable(true);
    edtVisto->addItems({QStringLiteral("Sim"), QStringLiteral("Nao")});
    edtVisto->setCurrentText(QStringLiteral("Nao"));
    adicionarControle(QStringLiteral("Visto"), edtVisto);
    edtObservacao =
        adicionarCampo(QStringLiteral("Observação"), QStringLiteral("edtObservacao"), tabela[QStringLiteral("OBS")]);

    definirPrimeiroCampo(edtAluno);
    definirPesquisa({{QStringLiteral("Cód. Aluno"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("Matricula"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("Aluno"), QStringLiteral("NOME_ALUNO")}});
    definirImpressao(QStringLiteral("recados"), QStringLiteral("frxDB_Recados"));
    conectar(sbPesquisarAluno, &QPushButton::clicked, this, [this] { sbPesquisarAlunoClick(); });

    FEntity = TClasseEntityCadastroRecadoAluno::New();
    vincularEntidade(FEntity.get());
}

TFormCadastroRecadoAlunos::~TFormCadastroRecadoAlunos() = default;

void TFormCadastroRecadoAlunos::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    FEntity->listarGrid(DataSource1);
}

void TFormCadastroRecadoAlunos::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = ds.active() && (ds.state() != DataSet::State::Browse || !ds.isEmpty());
    auto texto = [&ds, linha](const char *coluna) {
        return linha ? ds.fieldByName(QLatin1String(coluna)).asString() : QString();
    };
    edtCodigoDoAluno->setText(texto("ID_ALUNO"));
    edtAluno->setText(texto("NOME_ALUNO"));
    edtMatricula->setText(texto("ID_MATRICULA"));
    edtRecado->setPlainText(texto("RECADO"));
    edtQuemDeixou->setText(texto("QUEM_DEIXOU_RECADO"));
    // A row with no flag is pending all the same: it shows as "Nao".
    const QString visto = texto("VISTO");
    edtVisto->setCurrentText(visto.isEmpty() ? QStringLiteral("Nao") : visto);
    edtObservacao->setText(texto("OBS"));
    if (!linha)
        return;
    const QString formatoHora = QStringLiteral("HH:mm:ss");
    if (!dataVazia(ds.fieldByName(Tab::RECADOS_ALUNOS::DATA))) {
        edtData->setText(Datas::paraTexto(ds.fieldByName(Tab::RECADOS_ALUNOS::DATA).asDate()));
        edtHora->setText(ds.fieldByName(Tab::RECADOS_ALUNOS::HORA).asTime().toString(formatoHora));
    }
    if (!dataVazia(ds.fieldByName(Tab::RECADOS_ALUNOS::DATA_AVISO))) {
        edtDataParaOAviso->setText(Datas::paraTexto(ds.fieldByName(Tab::RECADOS_ALUNOS::DATA_AVISO).asDate()));
        edtHorarioParaOAviso->setText(ds.fieldByName(Tab::RECADOS_ALUNOS::HORA_AVISO).asTime().toString(formatoHora));
    }
}

QString TFormCadastroRecadoAlunos::alunoDoRecado() const
{
    return edtCodigoDoAluno->text() + QLatin1Char(' ') + edtAluno->text();
}

void TFormCadastroRecadoAlunos::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    edtAluno->setFocus();
    edtData->setText(Datas::paraTexto(Clock::today()));
    edtHora->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    registrarEvento(QStringLiteral("Preparando para inserir um novo recado"));
}

void TFormCadastroRecadoAlunos::sbEditarClick()
{
    TFormModeloBaseCadastros::sbEditarClick();
    edtAluno->setFocus();
    registrarEvento(QStringLiteral("Preparando para editar os dados do recado para o aluno: ") + alunoDoRecado());
}

void TFormCadastroRecadoAlunos::gravarRegistro()
{
    FEntity->getID_ALUNO(edtCodigoDoAluno)
        .getNOME_ALUNO(edtAluno)
        .getID_MATRICULA(edtMatricula)
        .getRECADO(edtRecado)
        .getQUEM_DEIXOU_RECADO(edtQuemDeixou)
        .getDATA(edtData)
        .getHORA(edtHora)
        .getDATA_AVISO(edtDataParaOAviso)
        .getHORA_AVISO(edtHorarioParaOAviso)
        .getVISTO(edtVisto)
        .getOBS(edtObservacao)
        .gravar();
    registrarEvento(QStringLiteral("Salvou / Editou os dados do recado para o aluno: ") + alunoDoRecado());
}

void TFormCadastroRecadoAlunos::sbExcluirClick()
{
    const QString aluno = alunoDoRecado();
    excluirRegistro([&] { registrarEvento(QStringLiteral("Excluiu o recado para o aluno: ") + aluno); });
}

void TFormCadastroRecadoAlunos::pesquisar()
{
    if (SearchBox2->text().isEmpty())
        return;
    // With no item chosen the column is empty and the query refuses the search.
    const int item = cbPesquisar->currentIndex();
    const QString campo = item >= 0 && item < 3 ? QString::fromLatin1(ColunasPesquisa[item]) : QString();
    FEntity->getCampo(campo).getValor(SearchBox2->text()).sqlPesquisa().listarGrid(DataSource1);
}

void TFormCadastroRecadoAlunos::sbPesquisarAlunoClick()
{
    // Only while inserting or editing.
    if (sbNovo->isEnabled())
        return;
    LocalizarAluno::preencher(this, edtAluno, edtCodigoDoAluno, edtMatricula);
}
