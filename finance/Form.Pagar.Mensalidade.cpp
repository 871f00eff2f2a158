/*
 * Lists instalments, searches them by a chosen column and starts the payment or the reversal of
 * the selected one. The rows belong to FEntity and reach the grid through DataSource1; a click
 * makes the row current and sets the buttons by its status. Paying is handed to the quick payment
 * window through the routes, while m_pagando lets the payment notice refresh this list behind it.
 * Reversing goes straight to OperacoesMensalidades::estornar. Searching, paying and reversing end
 * with the buttons off, so a row has to be clicked again before the next action.
 */
#include "Form.Pagar.Mensalidade.h"
#include "Colunas.Banco.h"
#include "Operacoes.Mensalidades.h"
#include "Sessao.h"
#include "Avisos.h"
#include "Pesquisa.Por.Campo.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Factory.h"
#include "Form.Caixa.Comum.h"
#include "Form.Mensalidades.Comum.h"
#include "Interface.Cadastro.Matricula.h"
#include "Interfaces.Routes.h"
#include "Servicos.h"
#include "Sinais.h"
#include <QScopedValueRollback>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TFormPagarMensalidade::TFormPagarMensalidade(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormPagarMensalidade"));
    setWindowTitle(QStringLiteral("Quitar uma mensalidade"));
    resize(1100, 600);

    auto *layout = new QVBoxLayout(corpo());
    auto *pesquisa = new QHBoxLayout;
    auto *lblCampo = new QLabel(QStringLiteral("Por qual campo deseja pesquisar?"), corpo());
    cbPesquisar = new QComboBox(corpo());
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    PesquisaPorCampo::preencher(cbPesquisar, MensalidadesUi::itensPesquisa(QStringLiteral("Aluno")));
    cbPesquisar->setCurrentText(QStringLiteral("Matricula"));
    lblCampo->setBuddy(cbPesquisar);
    auto *lblTexto = new QLabel(QStringLiteral("Digite o que deseja pesquisar"), corpo());
    QAction *buscar = MensalidadesUi::caixaPesquisa(corpo(), SearchBox1);
    lblTexto->setBuddy(SearchBox1);
    pesquisa->addWidget(lblCampo);
    pesquisa->addWidget(cbPesquisar);
    pesquisa->addWidget(lblTexto);
    pesquisa->addWidget(SearchBox1, 1);
    layout->addLayout(pesquisa);

    DataSource1 = MensalidadesUi::gradeMensalidades(this, corpo(), DBGrid1);
    layout->addWidget(DBGrid1, 1);

    // The record navigator: first, previous, next and last row.
    DBNavigator1 = new QWidget(corpo());
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *navegar = new QHBoxLayout(DBNavigator1);
    navegar->setContentsMargins(0, 0, 0, 0);
    struct Passo
    {
        const char *nome;
        QStyle::StandardPixmap icone;
        const char *legenda;
    };
    const Passo passos[] = {{"btnPrimeiro", QStyle::SP_MediaSkipBackward, "Primeiro"},
        {"btnAnterior", QStyle::SP_MediaSeekBackward, "Anterior"},
        {"btnProximo", QStyle::SP_MediaSeekForward, "Próximo"}, {"btnUltimo", QStyle::SP_MediaSkipForward, "Último"}};
    // The object name also tells the handler which move to make. A name changed in the table alone
    // would fall through to the last branch and go to the last row.
    for (const auto &[nome, icone, legenda] : passos) {
        auto *b = new QToolButton(DBNavigator1);
        b->setObjectName(QString::fromLatin1(nome));
        b->setIcon(style()->standardIcon(icone));
        b->setToolTip(QString::fromUtf8(legenda)); // an icon alone: its caption on hover and for screen readers
        b->setAccessibleName(QString::fromUtf8(legenda));
        navegar->addWidget(b);
        const QString passo = QString::fromLatin1(nome);
        conectar(b, &QToolButton::clicked, this, [this, passo] {
            DataSet *ds = DataSource1->dataSet();
            // Before the first listing there may be no data set. Outside Browse the current row
            // may hold an edit, so the moves are ignored.
            if (!ds || !ds->active() || ds->state() != DataSet::State::Browse)
                return;
            if (passo == QLatin1String("btnPrimeiro"))
                ds->first();
            else if (passo == QLatin1String("btnAnterior"))
                ds->prior();
            else if (passo == QLatin1String("btnProximo"))
                ds->next();
            else
                ds->last();
        });
    }
    navegar->addStretch();
    layout->addWidget(DBNavigator1);

    const BotoesDialogo rodape = CaixaUi::botoes(this, Panel2, layoutBotoes());
    sbQuitar = rodape(QStringLiteral("Quitar mensalidade"), "sbQuitar");
    sbEstornar = rodape(QStringLiteral("Estornar"), "sbEstornar");
    sbCancelar = rodape(QStringLiteral("Cancelar"), "sbCancelar");
    rodape.colocar(BotoesDialogo::Lado::Esquerda, {sbQuitar, sbEstornar, sbCancelar});
    // No row is chosen yet, so the three actions wait for a click on the grid.
    botoes(false, false, false);

    // Called once by hand because the column was chosen before the signal below was connected.
    limitarPesquisa();
    conectar(cbPesquisar, &QComboBox::currentIndexChanged, this, &TFormPagarMensalidade::limitarPesquisa);
    // Enter searches whatever the box holds (an empty box says so).
    SearchBox1->installEventFilter(this);
    conectar(buscar, &QAction::triggered, this, &TFormPagarMensalidade::pesquisar);
    conectar(DBGrid1, &QTableView::clicked, this, &TFormPagarMensalidade::DBGrid1CellClick);
    conectar(sbQuitar, &QPushButton::clicked, this, &TFormPagarMensalidade::sbQuitarClick);
    conectar(sbEstornar, &QPushButton::clicked, this, &TFormPagarMensalidade::sbEstornarClick);
    conectar(sbCancelar, &QPushButton::clicked, this, [this] { FEntity->cancelar(); });

    // The handlers connected above read FEntity when they run, not when they are connected, so
    // creating it here is early enough. FormShow needs it already made.
    FEntity = TClasseEntityMensalidadeMatriculas::New();
    // The payment is committed before its receipt is offered: the list
    // behind the receipt shows the instalment paid from then on.
    conectar(&Avisos::instancia(), &Avisos::mensalidadesMudaram, this, [this](int) {
        // Notices that come while no payment was started from this window leave the list as it is.
        if (!m_pagando)
            return;
        FEntity->atualizar();
        FEntity->listarGrid(DataSource1);
    });
}

// The model outlives the members, being a child of the window, so it drops the data set before
// FEntity is released.
TFormPagarMensalidade::~TFormPagarMensalidade() { DataSource1->setDataSet(nullptr); }

void TFormPagarMensalidade::FormShow()
{
    TFormModeloBase::FormShow();
    FEntity->listarGridQuitar(DataSource1);
    SearchBox1->setFocus();
}

// Handles both Enter keys, the main one and the one on the numeric pad; other events go on to the
// base class.
bool TFormPagarMensalidade::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SearchBox1 && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Sinais::executar(this, [this] { pesquisar(); });
            // The key is used up here, so it does not also press a default button of the dialog.
            return true;
        }
    }
    return TFormModeloBase::eventFilter(watched, event);
}

void TFormPagarMensalidade::botoes(bool quitar, bool estornar, bool cancelar)
{
    sbQuitar->setEnabled(quitar);
    sbEstornar->setEnabled(estornar);
    sbCancelar->setEnabled(cancelar);
}

void TFormPagarMensalidade::limitarPesquisa()
{
    PesquisaPorCampo::limitar(cbPesquisar, SearchBox1, TClasseEntityMensalidadeMatriculas::colunas());
}

// Passes the chosen column and the typed text to the entity and picks the kind of search by the
// column. With ID chosen, 12 finds instalment 12 and not 120; with another column, 12 is taken as
// the start of the value.
void TFormPagarMensalidade::pesquisar()
{
    const QString coluna = PesquisaPorCampo::coluna(cbPesquisar);
    FEntity->getCampo(coluna).getValor(SearchBox1->text());
    // An instalment is found by its own number exactly; the others by their start.
    if (coluna == QLatin1String("ID"))
        FEntity->sqlPesquisaEstatica();
    else
        FEntity->sqlPesquisa();
    FEntity->listarGridQuitar(DataSource1);
    // The rows were replaced, so the buttons set for the row clicked before no longer apply.
    botoes(false, false, false);
}

// Makes the clicked row current and enables the actions its status allows: an open one can be
// paid, a cancelled one neither paid nor reversed, and any other status is treated as paid and can
// be reversed.
void TFormPagarMensalidade::DBGrid1CellClick(const QModelIndex &indice)
{
    DataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty() || !indice.isValid())
        return;
    // Grid rows count from 0 and records from 1, so the first row is record 1. The record is moved
    // only in Browse, so a row in edit is not left by a click.
    if (ds.state() == DataSet::State::Browse)
        ds.setRecNo(indice.row() + 1);
    // The constant serves for its column name alone; the value comes from the instalment's row,
    // although the constant belongs to another table.
    const QString situacao = ds.fieldByName(Tab::INTERESSADOS::SITUACAO).asString();
    if (situacao == SituacaoParcela::aberta())
        botoes(true, false, true);
    else if (situacao == SituacaoParcela::cancelada())
        botoes(false, false, true);
    else
        botoes(false, true, true);
}

void TFormPagarMensalidade::sbQuitarClick()
{
    DataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // Copied out now, because the payment notice reads the list again while the payment window is
    // up.
    const int parcela = ds.fieldByName(Tab::PACOTE::ID).asInteger();
    auto matricula = Servicos::criar<iCadastroMatricula>();
    matricula->getCampo(QStringLiteral("ID"))
        .getValor(ds.fieldByName(Tab::MENSALIDADES::ID_MATRICULA).asString())
        .sqlPesquisaEstatica();
    // The package name is for the receipt. An enrolment that is not found gives an empty name and
    // does not stop the payment.
    const QString pacote =
        matricula->dados().isEmpty() ? QString() : matricula->dados().fieldByName(Tab::INTERESSADOS::PACOTE).asString();
    {
        // The flag goes back to its old value when the block ends, also if the call leaves by an
        // exception. This counts on the route returning after the payment window has closed.
        const QScopedValueRollback pagando(m_pagando, true);
        TFactory::New()->Routes()->form_QuitarMensalidadeAcessoRapido(parcela, pacote);
    }
    // Read again in any case, as the window may have been closed with or without a payment.
    FEntity->atualizar();
    FEntity->listarGrid(DataSource1);
    botoes(false, false, false);
}

// Asks for the right before looking at the row, so a user without it is refused even with an empty
// list.
void TFormPagarMensalidade::sbEstornarClick()
{
    Sessao::exigir(Direito::ESTORNAR_MENSALIDADE, AvisosAcesso::recurso);
    DataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // Drops an edit in progress, so the id below is read from a row at rest and the list can be
    // read again afterwards.
    if (ds.state() != DataSet::State::Browse)
        ds.cancel();
    OperacoesMensalidades::estornar(
        {.idParcela = ds.fieldByName(Tab::PACOTE::ID).asInteger(), .origem = OperacaoMensalidade::Origem::Lista});
    FEntity->atualizar();
    botoes(false, false, false);
    SearchBox1->clear();
    SearchBox1->setFocus();
}
