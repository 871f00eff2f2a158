/*
 * Builds the enrolment list window: two searches, by text and by date range, fill the first page,
 * and the other five follow the row current there. Both searches check their inputs, let FEntity
 * run the query, hand the rows to the enrolment page and end in atualizarDetalhes, which reads
 * that page's current row and refills the rest. A click in a page's grid leads to the same method.
 * Printing is left to paginas, for one page or for the whole sheet.
 */
#include "Form.Relatorio.Lista.Matriculas.h"
#include "Classe.Relatorio.Lista.Matriculas.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Definicao.Relatorio.h"
#include "Dialogo.Filtro.Periodo.h"
#include "Edit.Data.h"
#include "GridModel.h"
#include "Paginas.Ficha.Aluno.h"
#include "Pesquisa.Relatorio.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
namespace M = Tab::MATRICULA;

// Page positions, shared by kPaginas and kEntradas: all three have to be reordered together, or
// rows and print entries land on the wrong page.
enum Pagina { Matricula, Aluno, Responsavel, Turmas, Modulos, Materiais };

const QList<PaginaFicha> kPaginas{PaginasFicha::matricula, PaginasFicha::aluno, PaginasFicha::responsavel,
    PaginasFicha::turmas, PaginasFicha::modulos("Modulos"), PaginasFicha::materiais};

// The pop-up entries of the enrolments grid, one per page, as written.
const char *const kEntradas[] = {"Imprimir Matrícula", "Imprimir dados do aluno", "Imprimir dados do responsável",
    "Imprimir dados da turma", "Imrpimir módulos  / cursos", "Imrpimir materiais"};

// Both status lists show these texts, and the chosen one goes to the query as written, so a change
// in spelling or case here changes what is searched for.
const QStringList kSituacoes{QStringLiteral("ATIVA"), QStringLiteral("Finalizada"), QStringLiteral("Cancelada"),
    QStringLiteral("Trancada"), QStringLiteral("Desistente")};

const RegistroRelatorio kLista{
    .nome = "FormRelatorioListaMatriculas",
    .titulo = "Lista de matrículas",
    .consulta = [] { return TEntityRelatorioListaMatricula::New(); },
    .pesquisa = {{"Matrícula", "ID"}, {"Cód. Aluno", "ID_ALUNO"}, {"Aluno", "NOME_ALUNO"}, {"Cód. Pacote", "ID_PACOTE"},
        {"Pacote", "PACOTE"}},
    .modelo = "relatorio_dados_matriculas_alunos",
    .conjunto = "frxDB_Matriculas",
    .chaves = {"ID", "NOME_ALUNO", "PACOTE", "DATA_MATRICULA", "SITAUCAO_MATRICULA"},
};

// A caption over its control, in a row of the search bar.
void sobre(QGridLayout *l, int coluna, const QString &texto, QWidget *controle)
{
    // The label takes the control's parent, so the control must already have been created in the
    // widget that owns the grid layout.
    auto *r = new QLabel(texto, controle->parentWidget());
    r->setBuddy(controle);
    l->addWidget(r, 0, coluna);
    l->addWidget(controle, 1, coluna);
}
} // namespace

const RegistroRelatorio &TFormRelatorioListaMatriculas::definicao() { return kLista; }

TFormRelatorioListaMatriculas::TFormRelatorioListaMatriculas(QWidget *parent)
    : TFormModeloBase(parent), FEntity(TEntityRelatorioListaMatricula::New())
{
    setObjectName(QString::fromLatin1(kLista.nome));
    setWindowTitle(QString::fromUtf8(kLista.titulo));
    resize(1200, 640);

    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    layout->addLayout(barra);

    auto *texto = new QGroupBox(corpo());
    auto *lt = new QGridLayout(texto);
    cbPesquisar = new QComboBox(texto);
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    PesquisaRelatorio::preencher(cbPesquisar, kLista.pesquisa, kLista.escolhido);
    sobre(lt, 0, QStringLiteral("Opção de pesquisa"), cbPesquisar);
    edtPesquisar = new QLineEdit(texto);
    edtPesquisar->setObjectName(QStringLiteral("edtPesquisar"));
    edtPesquisar->setMinimumWidth(220);
    sobre(lt, 1, QStringLiteral("O que deseja pesquisar ?"), edtPesquisar);
    cbSituacaoMatricula = DialogoFiltroPeriodo::lista(texto, QStringLiteral("cbSituacaoMatricula"), kSituacoes, 0);
    sobre(lt, 2, QStringLiteral("Situação da matrícula"), cbSituacaoMatricula);
    sbPesquisar = Controles::botao(texto, QStringLiteral("sbPesquisar"), QStringLiteral("Pesquisar"));
    lt->addWidget(sbPesquisar, 1, 3);
    barra->addWidget(texto);

    auto *datas = new QGroupBox(QStringLiteral("Pesquisa entre data de matrícula"), corpo());
    auto *ld = new QGridLayout(datas);
    edtDataInicial = new TEditData(datas);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataInicial->setToolTip(QStringLiteral("Data inicial"));
    edtDataInicial->setMaximumWidth(100);
    ld->addWidget(edtDataInicial, 1, 0);
    edtDataFinal = new TEditData(datas);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    edtDataFinal->setToolTip(QStringLiteral("Data final"));
    edtDataFinal->setMaximumWidth(100);
    ld->addWidget(edtDataFinal, 1, 1);
    cbSituacaoMatricula2 = DialogoFiltroPeriodo::lista(datas, QStringLiteral("cbSituacaoMatricula2"), kSituacoes, 0);
    sobre(ld, 2, QStringLiteral("Situação da matrícula"), cbSituacaoMatricula2);
    sbPesquisarData = Controles::botao(datas, QStringLiteral("sbPesquisarData"), QStringLiteral("Pesquisar"));
    ld->addWidget(sbPesquisarData, 1, 3);
    barra->addWidget(datas);
    barra->addStretch();

    paginas = new TPaginasFicha(kPaginas, corpo());
    layout->addWidget(paginas, 1);

    sbImprimirFicha = Controles::botao(Panel2, QStringLiteral("sbImprimirFicha"), QStringLiteral("Imprimir ficha"));
    layoutBotoes()->addWidget(sbImprimirFicha);

    QTableView *grade = paginas->grade(Matricula);
    PopupMenu1 = new QMenu(grade);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The loop runs over kPaginas but also indexes kEntradas, which therefore needs an entry for
    // each page. i is captured by value, so each action keeps its own number: the entry with i = 4
    // prints Modulos.
    for (int i = 0; i < kPaginas.size(); ++i) {
        QAction *a = PopupMenu1->addAction(QString::fromUtf8(kEntradas[i]));
        conectar(a, &QAction::triggered, this, [this, i] { paginas->imprimirPagina(i); });
    }
    // Without this policy the grid would not emit customContextMenuRequested. A scroll area
    // reports the point in viewport coordinates, so the viewport, not the grid, maps it to the
    // screen; otherwise the headers would shift the menu.
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    conectar(grade, &QWidget::customContextMenuRequested, this,
        [this, grade](const QPoint &p) { PopupMenu1->exec(grade->viewport()->mapToGlobal(p)); });

    conectar(sbPesquisar, &QPushButton::clicked, this, &TFormRelatorioListaMatriculas::pesquisarTexto);
    conectar(edtPesquisar, &QLineEdit::returnPressed, this, &TFormRelatorioListaMatriculas::pesquisarTexto);
    conectar(sbPesquisarData, &QPushButton::clicked, this, &TFormRelatorioListaMatriculas::pesquisarData);
    // The page number is ignored: a click on a detail page also refills from the current
    // enrolment.
    conectar(paginas, &TPaginasFicha::celulaClicada, this, [this] { atualizarDetalhes(); });
    conectar(sbImprimirFicha, &QPushButton::clicked, this, [this] { paginas->imprimirFicha(); });
    auto limitar = [this] {
        PesquisaRelatorio::limitar(
            cbPesquisar, edtPesquisar, kLista.pesquisa, &TEntityRelatorioListaMatricula::tabela());
    };
    // cbPesquisar was filled before its signal is connected, so the first limit is applied by
    // hand.
    limitar();
    conectar(cbPesquisar, &QComboBox::currentTextChanged, this, limitar);
}

// The pages are deleted with the Qt tree in the base destructor, after FEntity has been released,
// so they let go of their data first.
TFormRelatorioListaMatriculas::~TFormRelatorioListaMatriculas() { paginas->soltar(); }

void TFormRelatorioListaMatriculas::FormShow()
{
    TFormModeloBase::FormShow();
    // No search call comes before this one, so the page gets whatever FEntity holds at that point.
    FEntity->retornarMatricula(paginas->fonte(Matricula));
    paginas->listarEmpresa();
    paginas->selecionar(Matricula);
    // The detail pages show their columns, without rows, until the first
    // refresh.
    FEntity->retornarAluno(paginas->fonte(Aluno))
        .retornarResponsavel(paginas->fonte(Responsavel))
        .retornarTurmas(paginas->fonte(Turmas))
        .retornarModulos(paginas->fonte(Modulos))
        .retornarMateriais(paginas->fonte(Materiais));
}

void TFormRelatorioListaMatriculas::pesquisarTexto()
{
    const int item = PesquisaRelatorio::item(cbPesquisar);
    // The checks follow the order of the controls, and each refusal is given the control
    // concerned. The code relies on a refusal not returning: a negative item would otherwise reach
    // at() below, which needs a valid position.
    if (item < 0)
        Recusa::erro(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"), cbPesquisar);
    if (edtPesquisar->text().isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Digite um valor para ser pesquisado"), edtPesquisar);
    if (PesquisaRelatorio::item(cbSituacaoMatricula) < 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe a situação da matrícula"), cbSituacaoMatricula);
    FEntity->pesquisarMatricula(
        kLista.pesquisa.at(item).second, cbSituacaoMatricula->currentText(), edtPesquisar->text());
    // The rows have to be on the page before atualizarDetalhes runs, because it reads its keys
    // from there.
    FEntity->retornarMatricula(paginas->fonte(Matricula));
    atualizarDetalhes();
}

void TFormRelatorioListaMatriculas::pesquisarData()
{
    // Each date is read once and tested, and the same value then goes to the query. As in
    // pesquisarTexto, an invalid input has to stop at its refusal.
    const QDate d1 = edtDataInicial->date();
    if (!d1.isValid())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Digite uma data valida"), edtDataInicial);
    const QDate d2 = edtDataFinal->date();
    if (!d2.isValid())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Digite uma data valida"), edtDataFinal);
    if (PesquisaRelatorio::item(cbSituacaoMatricula2) < 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe uma situação para a pesquisa"), cbSituacaoMatricula2);
    FEntity->pesquisaEntreData(d1, d2, cbSituacaoMatricula2->currentText());
    FEntity->retornarMatricula(paginas->fonte(Matricula));
    atualizarDetalhes();
}

void TFormRelatorioListaMatriculas::atualizarDetalhes()
{
    DataSet *ds = paginas->fonte(Matricula)->dataSet();
    // With no data set, row or current record there is no key to follow, and the detail pages keep
    // their rows.
    if (!ds || ds->isEmpty() || ds->recNo() == 0)
        return;
    const int aluno = ds->fieldByName(M::ID_ALUNO).asInteger();
    const int matricula = ds->fieldByName(M::ID).asInteger();
    // The student key drives the first two lookups, the enrolment key the other three. Each
    // pesquisar call comes before its retornar call, so that the page gets the new rows.
    FEntity->pesquisarAluno(aluno)
        .retornarAluno(paginas->fonte(Aluno))
        .pesquisarResponsavel(aluno)
        .retornarResponsavel(paginas->fonte(Responsavel))
        .pesquisarTurmas(matricula)
        .retornarTurmas(paginas->fonte(Turmas))
        .pesquisarModulos(matricula)
        .retornarModulos(paginas->fonte(Modulos))
        .pesquisarMateriais(matricula)
        .retornarMateriais(paginas->fonte(Materiais));
}
