/*
 * Lists the classes in a grid, lets the user search them by one column and keeps the code of the
 * row picked. FormShow loads the list, pesquisar narrows it, and guardarLinha copies the ID of the
 * data set's current record to FCodigo, which the caller reads after closing. The grid, its model
 * and the data set of FEntityTurmas have to stay in step, since the code is read from the data set
 * and not from the grid.
 */
#include "Form.Filtrar.Pesquisa.Contatos.Alunos.h"
#include "Botoes.Rodape.h"
#include "Controles.h"
#include "DataSet.h"
#include "GridModel.h"
#include "Interface.Cadastro.Turma.h"
#include "Pesquisa.Relatorio.h"
#include "Servicos.h"
#include "Sinais.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Pairs the text shown with a column name. Filling the box and finding the column of a choice must
// use this same list, or a choice would name another column.
const PesquisaRelatorio::Campos kPesquisa{{QStringLiteral("Turma"), QStringLiteral("NOME_TURMA")},
    {QStringLiteral("Dia"), QStringLiteral("DIAS")}, {QStringLiteral("Horario"), QStringLiteral("HORARIOS")},
    {QStringLiteral("Sala"), QStringLiteral("SALA")}, {QStringLiteral("Professor"), QStringLiteral("PROFESSOR")}};
} // namespace

TFormFiltrarContatosAlunos::TFormFiltrarContatosAlunos(QWidget *parent)
    : TFormModeloBase(parent), FEntityTurmas(Servicos::criar<iCadastroTurma>())
{
    setObjectName(QStringLiteral("FormFiltrarContatosAlunos"));
    setWindowTitle(QStringLiteral("Filtrar pesquisa"));
    resize(900, 500);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    cbPesquisar = new QComboBox(corpo());
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setToolTip(QStringLiteral("Selecione o campo"));
    PesquisaRelatorio::preencher(cbPesquisar, kPesquisa, 0);
    SearchBox1 = new QLineEdit(corpo());
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite a informação que deseja retornar"));
    barra->addWidget(cbPesquisar);
    barra->addWidget(SearchBox1, 1);
    layout->addLayout(barra);
    DBGrid1 = criarGrade(corpo(), QStringLiteral("DBGrid1"));
    // Starts without a data set; listarGrid is handed the model in FormShow.
    DataSource1 = new GridModel(nullptr, this);
    DBGrid1->setModel(DataSource1);
    // setModel gives the view a new selection model, so the binding has to come after it.
    GridModel::bindSelection(DBGrid1, DataSource1);
    layout->addWidget(DBGrid1, 1);

    const BotoesRodape botao(Panel2, layoutBotoes());
    layoutBotoes()->addStretch();
    sbConfirmar = botao(QStringLiteral("Confirmar"), "sbConfirmar");
    sbVoltar = botao(QStringLiteral("Voltar"), "sbVoltar");
    sbCancelar = botao(QStringLiteral("Cancelar"), "sbCancelar");

    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormFiltrarContatosAlunos::pesquisar);
    conectar(DBGrid1, &QAbstractItemView::clicked, this, [this] { guardarLinha(); });
    conectar(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFormFiltrarContatosAlunos::confirmar);
    conectar(sbConfirmar, &QPushButton::clicked, this, &TFormFiltrarContatosAlunos::confirmar);
    // Both leave the picked class as it is.
    conectar(sbVoltar, &QPushButton::clicked, this, &QDialog::reject);
    conectar(sbCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// The model is a child of the dialog and outlives the members, FEntityTurmas among them; letting
// go of the data set here keeps it from pointing at one already destroyed.
TFormFiltrarContatosAlunos::~TFormFiltrarContatosAlunos() { DataSource1->setDataSet(nullptr); }

void TFormFiltrarContatosAlunos::FormShow()
{
    TFormModeloBase::FormShow();
    FEntityTurmas->listarGrid(DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    SearchBox1->setFocus();
}

void TFormFiltrarContatosAlunos::pesquisar()
{
    // An empty box leaves the list as it stands.
    if (SearchBox1->text().isEmpty())
        return;
    FEntityTurmas->opPesquisar(PesquisaRelatorio::coluna(cbPesquisar, kPesquisa), SearchBox1->text());
    FEntityTurmas->listarGrid(DataSource1);
}

// Returns false when the data set is closed or has no rows, and FCodigo then keeps its earlier
// value: after a click on class 7 and a search that finds nothing, it is still 7.
bool TFormFiltrarContatosAlunos::guardarLinha()
{
    SqlDataSet &ds = FEntityTurmas->dados();
    if (!ds.active() || ds.isEmpty())
        return false;
    FCodigo = ds.fieldByName(QStringLiteral("ID")).asInteger();
    return true;
}

void TFormFiltrarContatosAlunos::confirmar()
{
    // Without a current row the dialog stays open.
    if (guardarLinha())
        accept();
}
