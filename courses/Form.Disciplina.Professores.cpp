/*
 * Links teachers to the modules they teach, using three lists from one entity: the teachers, all
 * modules, and the links. A click on a teacher runs selecionarProfessor, which fills the teacher's
 * code and name, narrows the links to that teacher and enables the two buttons. adicionar then
 * joins the teacher in the fields to the current module row, and remover deletes a link through
 * the entity. The base form supplies the pages, the search box and the footer, but its register
 * buttons are hidden.
 */
#include "Form.Disciplina.Professores.h"
#include "Classe.Entity.Disciplina.Professores.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Column names by position in cbPesquisar, so the order must match the list given to
// definirPesquisa in the constructor.
const char *const ColunasPesquisa[] = {"ID", "NOME"};
} // namespace

TFormInserirDisciplinasProfessores::TFormInserirDisciplinasProfessores(QWidget *parent)
    : TFormModeloBaseCadastros(parent)
{
    setObjectName(QStringLiteral("FormInserirDisciplinasProfessores"));
    setWindowTitle(QStringLiteral("Inserir as disciplinas do professores"));
    resize(900, 600);

    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Informações do professor selecionado"), pagina));
    auto *professor = new QHBoxLayout;
    edtCodProfessor = new QLineEdit(pagina);
    edtCodProfessor->setObjectName(QStringLiteral("edtCodProfessor"));
    edtCodProfessor->setMaximumWidth(90);
    edtNomeProfessor = new QLineEdit(pagina);
    edtNomeProfessor->setObjectName(QStringLiteral("edtNomeProfessor"));
    for (QLineEdit *e : {edtCodProfessor, edtNomeProfessor})
        somenteLeitura(e);
    edtCodProfessor->setAccessibleName(QStringLiteral("Código do professor"));
    edtNomeProfessor->setAccessibleName(QStringLiteral("Nome do professor"));
    sbAdicionarDisciplina = new QPushButton(QStringLiteral("Adicionar"), pagina);
    sbAdicionarDisciplina->setObjectName(QStringLiteral("sbAdicionarDisciplina"));
    sbRemoverDisciplina = new QPushButton(QStringLiteral("Remover"), pagina);
    sbRemoverDisciplina->setObjectName(QStringLiteral("sbRemoverDisciplina"));
    professor->addWidget(edtCodProfessor);
    professor->addWidget(edtNomeProfessor, 1);
    professor->addWidget(sbAdicionarDisciplina);
    professor->addWidget(sbRemoverDisciplina);
    layout->addLayout(professor);

    auto *grades = new QHBoxLayout;
    // Makes a titled box with a grid inside and adds it to the row. Both boxes get stretch 1, so
    // they share the width equally.
    auto grupo = [pagina, grades](const QString &titulo, const QString &nome) {
        auto *g = new QGroupBox(titulo, pagina);
        auto *l = new QVBoxLayout(g);
        QTableView *grade = criarGrade(g, nome);
        grade->setMinimumHeight(260);
        l->addWidget(grade);
        grades->addWidget(g, 1);
        return grade;
    };
    DBGrid1 = grupo(QStringLiteral("Disciplinas relacionadas ao professor"), QStringLiteral("DBGrid1"));
    DBGrid3 = grupo(QStringLiteral("Lista de disciplinas disponíveis "), QStringLiteral("DBGrid3"));
    layout->addLayout(grades, 1);
    adicionarControle(QString(), pagina);

    // Both models start without a data set; FormShow attaches them once the entity exists.
    s_DisciplinaProfessor = new GridModel(nullptr, this);
    s_DisciplinaProfessor->setObjectName(QStringLiteral("s_DisciplinaProfessor"));
    GridModel::bindSelection(DBGrid1, s_DisciplinaProfessor);
    s_DisciplinaDisponiveis = new GridModel(nullptr, this);
    s_DisciplinaDisponiveis->setObjectName(QStringLiteral("s_DisciplinaDisponiveis"));
    GridModel::bindSelection(DBGrid3, s_DisciplinaDisponiveis);

    // Consultar: the teachers, and how to find one.
    auto *rotulos = new QHBoxLayout;
    rotulos->addWidget(new QLabel(QStringLiteral("Localizar professor(a) por"), pnlPequisar));
    rotulos->addWidget(new QLabel(QStringLiteral("Qual professor(a) deseja localizar"), pnlPequisar), 1);
    // Relies on the base form giving tsConsultar a QVBoxLayout, as the cast returns null for
    // another kind. Position 0 puts the labels above the search controls.
    qobject_cast<QVBoxLayout *>(tsConsultar->layout())->insertLayout(0, rotulos);
    definirPesquisa(
        {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Professor"), QStringLiteral("NOME")}});
    cbPesquisar->setCurrentIndex(1);
    // The teachers list is not sorted here.
    DBGrid2->horizontalHeader()->setSectionsClickable(false);

    // The register buttons have nothing to do here; hidden, nor have their
    // keys.
    for (QPushButton *b : {sbNovo, sbSalvar, sbEditar, sbExcluir, sbCancelar})
        b->hide();
    sbIrCadastro = new QPushButton(QStringLiteral("Adicionar disciplina"), Panel2);
    sbIrCadastro->setObjectName(QStringLiteral("sbIrCadastro"));
    sbIrCadastro->setFocusPolicy(Qt::NoFocus);
    layoutBotoes()->insertWidget(0, sbIrCadastro);
    definirImpressao(QStringLiteral("disciplinas_professores"), QStringLiteral("frxDB_DisciplinaProfessor"));

    // The slot takes no index: it reads the current row of the teachers' data set, so that row has
    // to follow the grid's selection.
    conectar(DBGrid2, &QAbstractItemView::clicked, this, &TFormInserirDisciplinasProfessores::selecionarProfessor);
    // The teacher is selected before the page changes, so the fields and the links are already
    // filled when it appears.
    conectar(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] {
        selecionarProfessor();
        mostrarPagina(true);
    });
    conectar(sbAdicionarDisciplina, &QPushButton::clicked, this, &TFormInserirDisciplinasProfessores::adicionar);
    conectar(sbRemoverDisciplina, &QPushButton::clicked, this, &TFormInserirDisciplinasProfessores::remover);
    // Opens the page without selecting anyone: it shows the teacher picked earlier, or empty
    // fields and the full list of links if none was. With no teachers in the list the button does
    // nothing.
    conectar(sbIrCadastro, &QPushButton::clicked, this, [this] {
        if (!FEntityDisciplina->professores().isEmpty())
            mostrarPagina(true);
    });

    FEntityDisciplina = TClasseEntityDisciplinaProfessores::New();
    vincularEntidade(FEntityDisciplina.get());
}

TFormInserirDisciplinasProfessores::~TFormInserirDisciplinasProfessores() = default;

void TFormInserirDisciplinasProfessores::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    // Hidden, and their keys with them.
    definirBotoes(false, false, false, false, false);
    // Both stay disabled until selecionarProfessor finds a teacher; otherwise a link could be
    // added with an empty teacher code.
    sbAdicionarDisciplina->setEnabled(false);
    sbRemoverDisciplina->setEnabled(false);
    FEntityDisciplina->listarGrid(DataSource1);
    FEntityDisciplina->listaGridDisciplinas(s_DisciplinaDisponiveis);
    // Until a teacher is picked: every teacher's modules.
    FEntityDisciplina->listarGridDisciplinaProfessores(s_DisciplinaProfessor);
}

// Makes the current row of the teachers' list the one that adicionar works for. If the list is
// closed or empty, it disables both buttons and changes nothing else.
void TFormInserirDisciplinasProfessores::selecionarProfessor()
{
    SqlDataSet &professores = FEntityDisciplina->professores();
    const bool comProfessor = professores.active() && !professores.isEmpty();
    sbAdicionarDisciplina->setEnabled(comProfessor);
    sbRemoverDisciplina->setEnabled(comProfessor);
    if (!comProfessor)
        return;
    const QString id = professores.fieldByName(Tab::CADASTRO_PROFESSORES::ID).asString();
    // The query has to run before the next line hands its rows to the grid. For teacher 12 it asks
    // for the links whose ID_PROFESSOR is "12".
    FEntityDisciplina->getCampo(QStringLiteral("ID_PROFESSOR")).getValor(id).sqlPesquisaEstatica();
    FEntityDisciplina->listarGridDisciplinaProfessores(s_DisciplinaProfessor);
    edtCodProfessor->setText(id);
    edtNomeProfessor->setText(professores.fieldByName(Tab::CADASTRO_ALUNO::NOME).asString());
}

// Adds the current module to the teacher shown in the fields, in the order check, open a new row,
// fill, store. The teacher comes from the edits and not from the list, so it is the one
// selecionarProfessor last wrote there.
void TFormInserirDisciplinasProfessores::adicionar()
{
    SqlDataSet &modulos = FEntityDisciplina->disciplinas();
    const bool comModulo = modulos.active() && !modulos.isEmpty();
    // With no module to add, both texts stay empty, and idModulo.toInt() below gives 0 for the
    // check.
    const QString idModulo = comModulo ? modulos.fieldByName(Tab::MODULOS::ID).asString() : QString();
    const QString modulo = comModulo ? modulos.fieldByName(Tab::DISCIPLINAS_PROFESSOR::MODULO).asString() : QString();
    // Stands before inserir and outside the try block: if it throws, no row has been opened yet
    // and there is nothing to cancel.
    FEntityDisciplina->verificarDisciplinaExistente(s_DisciplinaProfessor->dataSet(), idModulo.toInt());
    FEntityDisciplina->inserir();
    try {
        FEntityDisciplina->getID_PROFESSOR(edtCodProfessor->text())
            .getPROFESSOR(edtNomeProfessor->text())
            .getID_MODULO(idModulo)
            .getMODULO(modulo)
            .gravar();
    } catch (...) {
        // A refused or failed add leaves no row behind, not even a pending one.
        FEntityDisciplina->cancelar();
        // Passes on the same exception, so the caller still learns why the module was not added.
        throw;
    }
}

void TFormInserirDisciplinasProfessores::remover()
{
    DataSet *links = s_DisciplinaProfessor->dataSet();
    // The pointer is tested first because the model is created without a data set. With no links
    // listed there is nothing to delete.
    if (!links || !links->active() || links->isEmpty())
        return;
    FEntityDisciplina->deletar();
}

const Colunas::Coluna *TFormInserirDisciplinasProfessores::colunaPesquisada(const QString &campo) const
{
    // The teachers are searched, not the entity's table.
    return TClasseEntityDisciplinaProfessores::colunasProfessores().procurar(campo);
}

void TFormInserirDisciplinasProfessores::pesquisar()
{
    // An empty box leaves the list of teachers as it is.
    if (SearchBox2->text().isEmpty())
        return;
    const int item = cbPesquisar->currentIndex();
    // The range test keeps -1, no choice, from reading outside the array; it gives an empty column
    // name instead. Item 1 gives "NOME".
    const QString campo = item >= 0 && item < 2 ? QString::fromLatin1(ColunasPesquisa[item]) : QString();
    FEntityDisciplina->getCampo(campo).getValor(SearchBox2->text()).sqlPesquisarProfessor();
    FEntityDisciplina->listarGrid(DataSource1);
}
