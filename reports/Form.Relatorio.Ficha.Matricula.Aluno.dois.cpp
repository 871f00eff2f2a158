/*
 * Builds the window for one student's enrolment sheet and keeps its pages in step with a search. A
 * search leaves its rows in DataSource1, which no grid shows, and mostrarPrimeiraLinha turns the
 * first of them into a student key and an enrolment key that fill the pages. Clicking an enrolment
 * re-lists only the pages that depend on it. FEntityRelatorio runs the queries, and to change a
 * page its rows are selected first and then listed into it.
 */
#include "Form.Relatorio.Ficha.Matricula.Aluno.dois.h"
#include "Classe.Relatorio.Ficha.Cadastro.Alunos.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Definicao.Relatorio.h"
#include "GridModel.h"
#include "Paginas.Ficha.Aluno.h"
#include "Pesquisa.Relatorio.h"
#include "Recusa.h"
#include "Sinais.h"
#include "Controles.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace V = Tab::VISUALIZAR_ALUNOS_MATRIC_001;
namespace M = Tab::MATRICULA;

// The values are positions in kPaginas; they are passed to fonte and compared with the clicked
// page number, so both lists must keep the same order.
enum Pagina { Aluno, Matricula, Responsavel, Turmas, Modulos, Materiais };

const QList<PaginaFicha> kPaginas{PaginasFicha::aluno, PaginasFicha::matricula, PaginasFicha::responsavel,
    PaginasFicha::turmas, PaginasFicha::modulos("Disciplinas ou modulos"), PaginasFicha::materiais};

// The pages that follow the enrolment picked: its student's guardians, its
// classes, modules and materials.
void listarDaMatricula(iRelatorioFichaCadastroAluno &relatorio, TPaginasFicha &paginas, int aluno, int matricula)
{
    // Guardians hang on the student, the other three pages on the enrolment. Each selection comes
    // before its listing, so that the page receives the rows of the new key.
    relatorio.selecionarResponsaveis(aluno)
        .listarResponsaveis(paginas.fonte(Responsavel))
        .selecionarTurmas(matricula)
        .listaTurmas(paginas.fonte(Turmas))
        .selecionarModulos(matricula)
        .listarModulos(paginas.fonte(Modulos))
        .selecionarMateriais(matricula)
        .listarMateriais(paginas.fonte(Materiais));
}

const RegistroRelatorio kFicha{
    .nome = "FormRelatorioFichaMatriculaAluno2",
    .titulo = "Ficha de matrícula do aluno",
    .consulta = [] { return TEntityRelatorioFichaCadastrAlunos::New(); },
    .pesquisa = {{"Código do aluno", "ID"}, {"Matrícula", "MATRICULAS"}, {"Nome", "NOME"}, {"CPF", "CPF"}},
    .escolhido = 1,
    .modelo = "ficha_cadastro_aluno",
    .conjunto = "frxDB_Alunos",
};
} // namespace

const RegistroRelatorio &TFormRelatorioFichaMatriculaAluno2::definicao() { return kFicha; }

TFormRelatorioFichaMatriculaAluno2::TFormRelatorioFichaMatriculaAluno2(QWidget *parent)
    : TFormModeloBase(parent), FEntityRelatorio(TEntityRelatorioFichaCadastrAlunos::New())
{
    setObjectName(QString::fromLatin1(kFicha.nome));
    setWindowTitle(QString::fromUtf8(kFicha.titulo));
    resize(1200, 640);
    DataSource1 = new GridModel(nullptr, this);

    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    layout->addLayout(barra);
    lblNome = new QLabel(QStringLiteral("Aluno(a):"), corpo());
    lblNome->setObjectName(QStringLiteral("lblNome"));
    QFont fonte = lblNome->font();
    fonte.setBold(true);
    lblNome->setFont(fonte);
    barra->addWidget(lblNome, 1);
    cbPesquisar = new QComboBox(corpo());
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Pesquisar por"));
    PesquisaRelatorio::preencher(cbPesquisar, kFicha.pesquisa, kFicha.escolhido);
    barra->addWidget(cbPesquisar);
    SearchBox1 = new QLineEdit(corpo());
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite a informação que deseja buscar"));
    SearchBox1->setMinimumWidth(300);
    barra->addWidget(SearchBox1);

    paginas = new TPaginasFicha(kPaginas, corpo());
    layout->addWidget(paginas, 1);

    sbImprimirFicha = Controles::botao(Panel2, QStringLiteral("sbImprimirFicha"), QStringLiteral("Imprimir ficha"));
    layoutBotoes()->addWidget(sbImprimirFicha);

    // The list was filled before the handlers below were connected, so its first limit has to be
    // set by hand.
    limitarPesquisa();
    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormRelatorioFichaMatriculaAluno2::SearchBox1InvokeSearch);
    conectar(cbPesquisar, &QComboBox::currentTextChanged, this, [this] {
        limitarPesquisa();
        if (!cbPesquisar->currentText().isEmpty())
            SearchBox1->setFocus();
    });
    conectar(paginas, &TPaginasFicha::celulaClicada, this, [this](int pagina) {
        if (pagina == Matricula)
            escolherMatricula();
    });
    conectar(sbImprimirFicha, &QPushButton::clicked, this, [this] { paginas->imprimirFicha(); });
}

TFormRelatorioFichaMatriculaAluno2::~TFormRelatorioFichaMatriculaAluno2()
{
    // DataSource1 and paginas belong to the Qt tree, which is deleted in the base destructor,
    // after FEntityRelatorio has been released. They drop their data sets here, while this window
    // still holds the query object.
    DataSource1->setDataSet(nullptr);
    paginas->soltar();
}

void TFormRelatorioFichaMatriculaAluno2::FormShow()
{
    TFormModeloBase::FormShow();
    lblNome->setText(QStringLiteral("Aluno(a):"));
    paginas->selecionar(Aluno);
    // Each page gets its data set before the search below, which lists again only when it finds a
    // row; with no hit the pages keep what they receive here.
    FEntityRelatorio->listarAlunos(paginas->fonte(Aluno))
        .listarMatriculas(paginas->fonte(Matricula))
        .listarResponsaveis(paginas->fonte(Responsavel))
        .listarModulos(paginas->fonte(Modulos))
        .listaTurmas(paginas->fonte(Turmas))
        .listarMateriais(paginas->fonte(Materiais));
    paginas->listarEmpresa();
    selecionarMatriculaPosCadastro(Fmatricula);
}

QString TFormRelatorioFichaMatriculaAluno2::colunaPesquisa() const
{
    return PesquisaRelatorio::coluna(cbPesquisar, kFicha.pesquisa);
}

void TFormRelatorioFichaMatriculaAluno2::limitarPesquisa()
{
    PesquisaRelatorio::limitar(cbPesquisar, SearchBox1, kFicha.pesquisa, &ColunasFicha::visao());
}

void TFormRelatorioFichaMatriculaAluno2::selecionarMatriculaPosCadastro(int value)
{
    // The number goes in as text. Column and value come before the search, because the last call
    // takes no arguments and works on what the first two left.
    FEntityRelatorio->getCampo(QStringLiteral("MATRICULAS")).getValor(QString::number(value)).sqlPesquisaEstatica();
    FEntityRelatorio->listarGrid(DataSource1);
    mostrarPrimeiraLinha();
}

void TFormRelatorioFichaMatriculaAluno2::SearchBox1InvokeSearch()
{
    // An empty box starts no new search, but the first row of the last result is shown again,
    // which also undoes an enrolment picked by a click.
    if (!SearchBox1->text().isEmpty()) {
        FEntityRelatorio->getCampo(colunaPesquisa()).getValor(SearchBox1->text()).sqlPesquisa();
        FEntityRelatorio->listarGrid(DataSource1);
    }
    mostrarPrimeiraLinha();
}

void TFormRelatorioFichaMatriculaAluno2::mostrarPrimeiraLinha()
{
    DataSet *ds = DataSource1->dataSet();
    if (!ds || ds->isEmpty()) {
        lblNome->setText(QStringLiteral("Aluno(a):"));
        return;
    }
    ds->first();
    const int matricula = ds->fieldByName(V::MATRICULAS).asInteger();
    const int aluno = ds->fieldByName(V::ID).asInteger();
    lblNome->setText(QStringLiteral("Aluno(a): ") + ds->fieldByName(V::NOME).asString());
    FEntityRelatorio->selecionarAlunos(aluno)
        .listarAlunos(paginas->fonte(Aluno))
        .selecionarMatriculas(aluno)
        .listarMatriculas(paginas->fonte(Matricula));
    listarDaMatricula(*FEntityRelatorio, *paginas, aluno, matricula);
}

void TFormRelatorioFichaMatriculaAluno2::escolherMatricula()
{
    const QString aviso = QStringLiteral("ATENÇÃO! Selecione uma aluno antes de selecionar uma matrícula");
    DataSet *ds = DataSource1->dataSet();
    DataSet *matriculas = paginas->fonte(Matricula)->dataSet();
    // The lines below use matriculas without another test, so they rely on Recusa::aviso not
    // returning. A recNo of 0 is treated as no enrolment being current.
    if (!ds || ds->isEmpty() || !matriculas || matriculas->recNo() == 0)
        Recusa::aviso(aviso);
    try {
        // The student key comes from the current enrolment row, not from the search row, so both
        // keys belong to the same record.
        const int aluno = matriculas->fieldByName(M::ID_ALUNO).asInteger();
        const int matricula = matriculas->fieldByName(M::ID).asInteger();
        listarDaMatricula(*FEntityRelatorio, *paginas, aluno, matricula);
    } catch (const Exception &) {
        // An Exception from reading the keys or listing the pages ends in the same message as
        // having no row chosen.
        Recusa::aviso(aviso);
    }
}
