/*
 * Edits instalments that another window has listed. The caller passes the student through
 * dadosAluno and the rows through GetDataSource before showing the dialog; preencherCampos then
 * follows the current row. "Editar" opens the row for change, and "Salvar" turns the fields into a
 * request for OperacoesMensalidades, for one instalment or for many, and then refreshes the shared
 * entity. The fields are read from DataSource1 but the saves take their ids from FEntity, so both
 * must stand on the same data set.
 */
#include "Form.Editar.Mensalidade.h"
#include "Colunas.Banco.h"
#include "Operacoes.Mensalidades.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Errors.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Factory.h"
#include "Form.Caixa.Comum.h"
#include "Form.Mensalidades.Comum.h"
#include "Interface.Mensalidades.h"
#include "Sinais.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormEditarMensalidade::TFormEditarMensalidade(std::shared_ptr<iCadastroMatriculaParcelas> entidade, QWidget *parent)
    : TFormModeloBase(parent), FEntity(std::move(entidade))
{
    setObjectName(QStringLiteral("FormEditarMensalidade"));
    setWindowTitle(QStringLiteral("Editar mensalidade"));
    resize(900, 560);

    auto *layout = new QVBoxLayout(corpo());
    lblAlunoSelecionado = new QLabel(QStringLiteral("Aluno:"), corpo());
    lblAlunoSelecionado->setObjectName(QStringLiteral("lblAlunoSelecionado"));
    layout->addWidget(lblAlunoSelecionado);
    DataSource1 = MensalidadesUi::gradeMensalidades(this, corpo(), DBGrid1);
    layout->addWidget(DBGrid1, 1);

    auto *campos = new QGridLayout;
    edtValorDaParcela = CaixaUi::campoMoeda(corpo(), QStringLiteral("edtValorDaParcela"), false);
    edtValorDaParcela->setReadOnly(true); // until "Editar"
    edtDataVencimento =
        CaixaUi::campo(corpo(), QStringLiteral("edtDataVencimento"), false, QStringLiteral("00/00/0000"));
    CheckBox1 = new QCheckBox(QStringLiteral("Alterar os valores de todas as parcelas"), corpo());
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    edtObs = CaixaUi::campo(corpo(), QStringLiteral("edtObs"), false);
    edtObs->setMaxLength(100);
    campos->addWidget(new QLabel(QStringLiteral("Valor da parcela"), corpo()), 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("Data de vencimento"), corpo()), 0, 1);
    campos->addWidget(edtValorDaParcela, 1, 0);
    campos->addWidget(edtDataVencimento, 1, 1);
    campos->addWidget(CheckBox1, 1, 2);
    campos->addWidget(new QLabel(QStringLiteral("Observação"), corpo()), 2, 0);
    campos->addWidget(edtObs, 3, 0, 1, 3);
    layout->addLayout(campos);

    const BotoesDialogo rodape = CaixaUi::botoes(this, Panel2, layoutBotoes());
    sbEditar = rodape(QStringLiteral("Editar"), "sbEditar");
    sbCancelar = rodape(QStringLiteral("Cancelar"), "sbCancelar");
    sbSalvar = rodape(QStringLiteral("Salvar"), "sbSalvar");
    // This button's enabled state is also the window's record of a pending edit: edicaoPendente
    // reads it, so enabling it elsewhere would signal an unsaved change.
    sbSalvar->setEnabled(false);
    rodape.colocar(BotoesDialogo::Lado::Direita, {sbEditar, sbCancelar, sbSalvar});
    rodape.cancelar(sbCancelar, BotoesDialogo::Cancelar::Fecha);

    conectar(sbEditar, &QPushButton::clicked, this, &TFormEditarMensalidade::sbEditarClick);
    conectar(sbSalvar, &QPushButton::clicked, this, &TFormEditarMensalidade::sbSalvarClick);
    conectar(DataSource1, &GridModel::currentRowChanged, this, &TFormEditarMensalidade::preencherCampos);
    conectar(CheckBox1, &QCheckBox::toggled, this, [this](bool marcado) {
        // Many instalments keep their own due dates: only one gets a new date.
        FAlterarValoresEmMassa = marcado;
        edtDataVencimento->setEnabled(!marcado);
    });
}

// The rows belong to the entity shared with the listing window and can outlive this dialog, so the
// grid model lets go of them first.
TFormEditarMensalidade::~TFormEditarMensalidade() { DataSource1->setDataSet(nullptr); }

// Call it before showing the window: FormShow writes the label from these values, and
// salvarEmMassa uses the enrolment to identify its request.
void TFormEditarMensalidade::dadosAluno(int codigo, int matricula, const QString &nome)
{
    FCodigoAluno = codigo;
    FMatriculaAluno = matricula;
    FNomeAluno = nome;
}

// Takes the caller's data set itself, not a copy, so both grids share the rows and the current
// position.
void TFormEditarMensalidade::GetDataSource(GridModel *value) { DataSource1->setDataSet(value->dataSet()); }

void TFormEditarMensalidade::FormShow()
{
    TFormModeloBase::FormShow();
    // Set by hand as well, because setChecked emits toggled just when the state changes and a box
    // already unchecked would not touch the flag.
    FAlterarValoresEmMassa = false;
    CheckBox1->setChecked(false);
    lblAlunoSelecionado->setText(QStringLiteral("Código: ") + QString::number(FCodigoAluno)
        + QStringLiteral(" | Matricula: ") + QString::number(FMatriculaAluno) + QStringLiteral(" | ") + FNomeAluno);
    // The current row was chosen before the window appeared, so the fields are filled here without
    // waiting for a row change.
    preencherCampos();
}

void TFormEditarMensalidade::closeEvent(QCloseEvent *event)
{
    // Leaving drops a change begun and not saved.
    FEntity->cancelar();
    TFormModeloBase::closeEvent(event);
}

// With no row to read it returns without clearing, and the fields keep what they had.
void TFormEditarMensalidade::preencherCampos()
{
    DataSet *ds = DataSource1->dataSet();
    if (!ds || !ds->active() || ds->isEmpty() || ds->recNo() == 0)
        return;
    edtValorDaParcela->setValor(ds->fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).asMoney());
    edtDataVencimento->setText(Datas::paraTexto(ds->fieldByName(Tab::MENSALIDADES::DATA_VENCIMENTO).asDate()));
}

void TFormEditarMensalidade::sbEditarClick()
{
    sbSalvar->setEnabled(true);
    edtValorDaParcela->setReadOnly(false);
    edtValorDaParcela->setFocus();
    FEntity->editar();
}

void TFormEditarMensalidade::sbSalvarClick()
{
    // Both texts are copied before either save path runs, because each path calls ds.cancel(),
    // which refills the amount field from the stored row.
    const QString valor = edtValorDaParcela->text();
    const QString obs = edtObs->text();
    if (FAlterarValoresEmMassa)
        salvarEmMassa(valor, obs);
    else
        salvarParcela(valor, obs);
    // Not reached if the save throws, so the button stays enabled and the edit still counts as
    // pending.
    sbSalvar->setEnabled(false);
}

namespace {
// An unreadable text gives nullopt, which keeps "no amount" apart from a typed amount of zero.
OperacaoMensalidade::Valor lerValor(const QString &texto)
{
    Money valor;
    if (!TEditMoeda::lerValor(texto, &valor))
        return std::nullopt;
    return valor;
}
} // namespace

// Sends one request for a run of instalments. It carries no due date, since each instalment keeps
// its own.
void TFormEditarMensalidade::salvarEmMassa(const QString &valor, const QString &obs)
{
    SqlDataSet &ds = FEntity->dados();
    // Ends the edit begun by "Editar" before the loop moves through the rows.
    ds.cancel();
    // From the chosen instalment to the end; only open ones change.
    OperacaoMensalidade::EdicaoEmMassa pedido;
    pedido.idMatricula = FMatriculaAluno;
    pedido.valor = lerValor(valor);
    pedido.obs = obs;
    // Starts at the current row, with no jump to the first: with ids 41, 42, 43 and 44 and the
    // cursor on 43, the request holds 43 and 44. Ids are collected whatever their state. The loop
    // leaves the cursor at the end of the list.
    for (; !ds.eof(); ds.next())
        pedido.parcelas << ds.fieldByName(Tab::MENSALIDADES::ID).asInteger();
    OperacoesMensalidades::editarEmMassa(pedido);
    FEntity->atualizar();
}

// Changes the current instalment alone. With no row available it returns before any request is
// made.
void TFormEditarMensalidade::salvarParcela(const QString &valor, const QString &obs)
{
    SqlDataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    OperacaoMensalidade::Edicao pedido;
    pedido.idParcela = ds.fieldByName(Tab::MENSALIDADES::ID).asInteger();
    pedido.valor = lerValor(valor);
    pedido.vencimento = Datas::deTexto(edtDataVencimento->text());
    pedido.obs = obs;
    ds.cancel(); // refills the fields from the row: read them first
    OperacoesMensalidades::editar(pedido);
    // Refreshes the shared entity once the change is made, so the window that listed the rows
    // shows it too.
    FEntity->atualizar();
}
