// The instalments page ("Mensalidades") of the student window: what the
// shown enrolment owes, paid, reversed, added, edited, deleted and printed
// as a booklet, within the signed-in employee's rights and the cash status.
#include "Avisos.h"
#include "Classe.Controle.Botoes.Form.Alunos.h"
#include "Linha.Botoes.h"
#include "Registrar.Evento.h"
#include "Sessao.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Entity.Cadastro.Matricula.h"
#include "Classe.FDTable.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Factory.h"
#include "Form.Modelo.Base.h"
#include "Pagina.Aluno.Parcelas.h"
#include "Avisos.h"
#include "GridModel.h"
#include "Interface.Carne.Mensalidades.h"
#include "Interface.Controle.Caixa.h"
#include "Interface.Janelas.Mensalidades.h"
#include "Interface.Mensalidades.h"
#include "Interface.Operacoes.Mensalidades.h"
#include "Recusa.h"
#include "Interfaces.Routes.h"
#include "Interfaces.h"
#include "Servicos.h"
#include "Sinais.h"
#include <QScopedValueRollback>
#include <QAction>
#include <QColor>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shown when a delete is refused because matriculaAtiva() says no.
const QString kMatriculaInativa = QStringLiteral("ERRO! Não é  possível alterar a parcela de uma matrícula cancelada.");
// Shown when adding or editing is refused. matriculaAtiva() accepts only the active state, so a
// cancelled and a finished enrolment both end here.
const QString kMatriculaInativaOuFinalizada =
    QStringLiteral("ERRO! Não é  possível alterar a parcela de uma matrícula cancelada ou finalizada.");

// The instalments coloured by state: paid blue, open and due today or later
// green, open and overdue red; a cancelled one as the grid draws it.
class GradeParcelas final : public GridModel
{
public:
    // Starts without a dataset; listarGrid supplies one later, so data() has to cope with none
    // until then.
    explicit GradeParcelas(QObject *parent) : GridModel(nullptr, parent) { }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        // Only the text colour is decided here. Texts, alignment and the other roles stay with
        // GridModel.
        if (role != Qt::ForegroundRole)
            return GridModel::data(index, role);
        DataSet *ds = dataSet();
        // Both values are looked up by field name in the dataset, not by grid column, so hiding or
        // moving a column does not change a row's colour.
        const Field *situacao = ds ? ds->findField(QStringLiteral("SITUACAO")) : nullptr;
        const Field *vencimento = ds ? ds->findField(QStringLiteral("DATA_VENCIMENTO")) : nullptr;
        // Without a dataset or one of the two fields there is nothing to judge by, and the empty
        // variant lets the view use its normal text colour.
        if (!situacao || !vencimento || !index.isValid())
            return {};
        const QString estado = ds->rowValue(index.row(), situacao->index()).toString();
        if (estado == SituacaoParcela::paga())
            return QColor(0, 0, 255);
        if (estado == SituacaoParcela::aberta()) {
            const QDate dia = ds->rowValue(index.row(), vencimento->index()).toDate();
            // The comparison is strict, so the due day itself still counts as on time: on the
            // 10th, an open instalment due on the 9th is red and one due on the 10th is green. An
            // open one without a valid date is green too.
            return dia.isValid() && dia < Clock::today() ? QColor(255, 0, 0) : QColor(0, 128, 0);
        }
        return {};
    }
};

} // namespace

// Builds the buttons, grid, navigation bar and popup menu, then wires them. Dataset, grid and
// buttons are kept on one row by two connections: the grid's row change moves the dataset through
// linhaDaGrade, and the dataset's currentChanged updates the buttons through seguirLinha. Nothing
// is listed here; that waits for matriculaMudou.
TPaginaParcelas::TPaginaParcelas(QWidget *pai, TContextoAlunoMatricula &contextoAluno)
    : TPaginaAluno(pai, contextoAluno, QStringLiteral("tsParcelas")),
      FEntityParcelas(Servicos::criar<iCadastroMatriculaParcelas>())
{
    auto *l = new QVBoxLayout(this);
    auto *painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Panel14"));
    auto *botoes = new QHBoxLayout(painel);
    botoes->setContentsMargins(0, 0, 0, 0);
    const LinhaBotoes botao(painel, botoes);
    sbParcelaQuitar = botao("sbParcelaQuitar", "Quitar parcela", "Quitar mensalidade selecionada");
    sbParcelaEstornar = botao("sbParcelaEstornar", "Estornar", "Cancelar o pagamento da mensalidade");
    sbParcelaAdicionar = botao("sbParcelaAdicionar", "Adicionar mensalidade");
    sbParcelaCancelar = botao("sbParcelaCancelar", "Cancelar");
    sbParcelaExcluir = botao("sbParcelaExcluir", "Excluir");
    sbParcelaImprimir = botao("sbParcelaImprimir", "Imprimir", "Gerar os carnês das mensalidades");
    botoes->addStretch();
    l->addWidget(painel);

    auto *grupo = new QGroupBox(QStringLiteral("Parcelas do aluno"), this);
    auto *lg = new QVBoxLayout(grupo);
    DBGridParcela = TFormModeloBase::criarGrade(grupo, QStringLiteral("DBGridParcela"));
    ds_Parcelas = new GradeParcelas(this);
    ds_Parcelas->setObjectName(QStringLiteral("ds_Parcelas"));
    DBGridParcela->setModel(ds_Parcelas);
    Controles::larguras(DBGridParcela, ds_Parcelas);
    // the student's own fees: which one, how much, when due, paid or not
    Controles::chaves(DBGridParcela,
        {QStringLiteral("ID"), QStringLiteral("NUMERO_PARCELA"), QStringLiteral("VALOR_PARCELA"),
            QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("SITUACAO"), QStringLiteral("VALOR_PAGO"),
            QStringLiteral("DATA_PAGAMENTO")});
    GridModel::bindSelection(DBGridParcela, ds_Parcelas);
    lg->addWidget(DBGridParcela, 1);

    // The navigation bar moves through the list only: every change goes
    // through the page's buttons and their checks.
    DBNavigator1 = new QWidget(grupo);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *ln = new QHBoxLayout(DBNavigator1);
    ln->setContentsMargins(0, 0, 0, 0);
    // Each caption is paired with the DataSet method it calls, so one loop builds all the buttons
    // and one lambda body serves them.
    const std::pair<const char *, void (DataSet::*)()> passos[] = {
        {"|<", &DataSet::first}, {"<", &DataSet::prior}, {">", &DataSet::next}, {">|", &DataSet::last}};
    for (const auto &[texto, passo] : passos) {
        auto *b = Controles::botao(DBNavigator1, QString(), QString::fromLatin1(texto));
        ln->addWidget(b);
        // The init-capture passo = passo makes a real variable of the structured binding, which
        // C++17 does not let a lambda capture directly.
        conectar(b, &QPushButton::clicked, this, [this, passo = passo] {
            DataSet &ds = FEntityParcelas->dados();
            if (ds.active())
                (ds.*passo)();
        });
    }
    ln->addStretch();
    lg->addWidget(DBNavigator1);
    l->addWidget(grupo, 1);

    PopupMenuParcelas = new QMenu(DBGridParcela);
    AdicionarParcelas1 = PopupMenuParcelas->addAction(QStringLiteral("Adicionar Mensalidade"));
    AdicionarParcelas1->setObjectName(QStringLiteral("AdicionarParcelas1"));
    Editarparcelas1 = PopupMenuParcelas->addAction(QStringLiteral("Editar Mensalidade"));
    Editarparcelas1->setObjectName(QStringLiteral("Editarparcelas1"));
    DBGridParcela->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so it is mapped from the
    // viewport; mapping from the grid itself would shift the menu by the headers.
    conectar(DBGridParcela, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &p) { PopupMenuParcelas->popup(DBGridParcela->viewport()->mapToGlobal(p)); });

    // Hands the buttons to the shared controller, which switches them when controleBotoesParcela
    // names an action. The print button is not handed over; its click handler checks for an empty
    // list itself.
    contexto().botoes().btQuitarParcela(sbParcelaQuitar);
    contexto().botoes().btEstornarParcela(sbParcelaEstornar);
    contexto().botoes().btAdicionarParcela(sbParcelaAdicionar);
    contexto().botoes().btExcluirParcela(sbParcelaExcluir);
    contexto().botoes().btCancelarParcela(sbParcelaCancelar);

    conectar(DBGridParcela, &QTableView::clicked, this, [this] { DBGridParcelaCellClick(); });
    conectar(sbParcelaQuitar, &QPushButton::clicked, this, [this] { sbParcelaQuitarClick(); });
    conectar(sbParcelaEstornar, &QPushButton::clicked, this, [this] { sbParcelaEstornarClick(); });
    conectar(sbParcelaExcluir, &QPushButton::clicked, this, [this] { sbParcelaExcluirClick(); });
    // The button and the menu item run the same method; the flag only decides whether the button
    // row changes afterwards.
    conectar(sbParcelaAdicionar, &QPushButton::clicked, this, [this] { adicionarParcelas(true); });
    conectar(AdicionarParcelas1, &QAction::triggered, this, [this] { adicionarParcelas(false); });
    conectar(Editarparcelas1, &QAction::triggered, this, [this] { Editarparcelas1Click(); });
    conectar(sbParcelaCancelar, &QPushButton::clicked, this, [this] { sbParcelaCancelarClick(); });
    conectar(sbParcelaImprimir, &QPushButton::clicked, this, [this] { sbParcelaImprimirClick(); });
    conectar(DBGridParcela->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        const int campo = ds_Parcelas->fieldIndex(c);
        // A negative index means the clicked column has no field to sort by.
        if (campo < 0)
            return;
        // After sorting, the list returns to its first row instead of staying on whichever row was
        // current.
        FEntityParcelas->ordenarGrid(FEntityParcelas->dados().field(campo).fieldName());
        FEntityParcelas->dados().first();
    });
    // Runs on every move or reload of the list. The enrolment column is hidden again in case a
    // reload brought it back, and false means this alone does not count as choosing a row.
    conectar(&FEntityParcelas->dados(), &DataSet::currentChanged, this, [this] {
        ocultarMatriculaParcelas();
        seguirLinha(false);
    });
    // Has to come after setModel, because the view creates a new selection model there and a
    // connection made earlier would listen to the old one.
    conectar(DBGridParcela->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &atual) { linhaDaGrade(atual.row()); });
    conectar(&contextoAluno, &ContextoAluno::matriculaMudou, this, [this] { listarParcelas(); });
    // The payment is committed before its receipt is offered: the list
    // behind the receipt shows the instalment paid from then on.
    conectar(&Avisos::instancia(), &Avisos::mensalidadesMudaram, this, [this](int matricula) {
        // Payment notices reach every listener, so this page reacts only while its own payment
        // route is running and only for the enrolment it shows.
        if (!m_pagando || matricula != contexto().matricula())
            return;
        FEntityParcelas->atualizar();
        FEntityParcelas->listarGrid(ds_Parcelas);
        ocultarMatriculaParcelas();
    });
}

void TPaginaParcelas::ocultarMatriculaParcelas()
{
    // The page is about one enrolment: its number is not repeated on each row.
    Field *f = FEntityParcelas->dados().findField(QStringLiteral("ID_MATRICULA"));
    // Called on each currentChanged, so it stops at once when the column is already hidden. This
    // also keeps the setDataSet below from being repeated without end if it raises that signal
    // again.
    if (!f || !f->visible())
        return;
    // The model is given the same dataset again so that the grid takes up the changed visibility.
    f->setVisible(false);
    ds_Parcelas->setDataSet(&FEntityParcelas->dados());
}

// Filters the instalments by the context's current enrolment number and shows the result in the
// grid. Runs whenever matriculaMudou is raised.
void TPaginaParcelas::listarParcelas()
{
    FEntityParcelas->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(contexto().matricula()))
        .sqlPesquisaEstatica()
        .listarGrid(ds_Parcelas);
    ocultarMatriculaParcelas();
}

bool TPaginaParcelas::matriculaAtiva()
{
    // Tested first because matriculaMostrada() is dereferenced just below.
    if (!contexto().matriculaExiste())
        return false;
    const DataSet &m = *contexto().matriculaMostrada();
    return m.fieldByName(Tab::MATRICULA::SITAUCAO_MATRICULA).asString() == SituacaoMatricula::ativa();
}

void TPaginaParcelas::linhaDaGrade(int linha)
{
    // A clicked open instalment is held ready to pay; moving to another row
    // by keys lets it go, so the list, the row the buttons act on and the
    // buttons stay the same row.
    DataSet &ds = FEntityParcelas->dados();
    // Grid rows count from 0 and recNo from 1, so row 2 is record 3. When the dataset is already
    // there nothing is done, which stops the grid and the dataset from moving each other in a
    // loop.
    if (linha < 0 || !ds.active() || ds.isEmpty() || ds.recNo() == linha + 1)
        return;
    // Lets go of the edit that a click opened, but only if nothing was changed in it. A modified
    // record stays in Edit, so the next test fails and the dataset does not move away from it.
    if (ds.state() == DataSet::State::Edit && !ds.modified())
        ds.cancel();
    if (ds.state() == DataSet::State::Browse)
        ds.setRecNo(linha + 1);
}

// The row change comes with the mouse press and clicked with the release, so linhaDaGrade has
// normally moved the dataset before this runs. The buttons are armed first, then an open
// instalment is put in Edit as the one ready to pay; linhaDaGrade or "Cancelar" drops that edit.
void TPaginaParcelas::DBGridParcelaCellClick()
{
    seguirLinha(true);
    DataSet &ds = FEntityParcelas->dados();
    if (ds.active() && !ds.isEmpty()
        && ds.fieldByName(Tab::MENSALIDADES::SITUACAO).asString() == SituacaoParcela::aberta())
        FEntityParcelas->editar();
}

void TPaginaParcelas::seguirLinha(bool escolhida)
{
    // Once a row is chosen, the buttons follow the current row however it
    // is reached (a click, the keys, the navigation bar): a paid instalment
    // offers reversal, not payment; an open one payment and delete. Until a
    // row is chosen (and after an action or "Cancelar") they stay off.
    DataSet &ds = FEntityParcelas->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // An enabled button among these is the only record that a row was chosen; there is no separate
    // flag. "Adicionar" is left out because it does not depend on the row's state. Whoever changes
    // when these buttons are enabled also changes when the page follows the row.
    const bool armados = sbParcelaQuitar->isEnabled() || sbParcelaEstornar->isEnabled() || sbParcelaExcluir->isEnabled()
        || sbParcelaCancelar->isEnabled();
    if (!escolhida && !armados)
        return;
    const QString situacao = ds.fieldByName(Tab::MENSALIDADES::SITUACAO).asString();
    const bool aberta = situacao == SituacaoParcela::aberta();
    const bool cancelada = situacao == SituacaoParcela::cancelada();
    sbParcelaQuitar->setEnabled(aberta);
    // Reversal is offered for a state that is neither open nor cancelled. A paid row thus gets
    // reversal on with payment and delete off, an open row the opposite, and a cancelled row none
    // of the three.
    sbParcelaEstornar->setEnabled(!aberta && !cancelada);
    sbParcelaAdicionar->setEnabled(true);
    sbParcelaExcluir->setEnabled(aberta);
    sbParcelaCancelar->setEnabled(true);
    definirCabecalho(legenda()
        + (aberta ? QStringLiteral(" -> Mensalidade -> PRONTO PARA QUITAR A MENSALIDADE**")
                  : QStringLiteral(" -> Mensalidade")));
}

void TPaginaParcelas::sbParcelaQuitarClick()
{
    DataSet &ds = FEntityParcelas->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // The ID and the package are read before the route opens, because the payment notice reloads
    // the list while it runs and the current row may then be another one.
    const int parcela = ds.fieldByName(Tab::MENSALIDADES::ID).asInteger();
    const QString pacote = contexto().matriculaExiste()
        ? contexto().matriculaMostrada()->fieldByName(Tab::MATRICULA::PACOTE).asString()
        : QString();
    // A refusal inside the route (right, cash) ends here: nothing to refresh.
    {
        // Raises the flag for the payment notice and restores it on leaving the block, also when
        // the route ends in an exception.
        const QScopedValueRollback pagando(m_pagando, true);
        TFactory::New()->Routes()->form_QuitarMensalidadeAcessoRapido(parcela, pacote);
    }
    // Drops the edit that the click opened on the instalment before the list is read again.
    FEntityParcelas->cancelar();
    FEntityParcelas->atualizar();
    FEntityParcelas->listarGrid(ds_Parcelas);
    ocultarMatriculaParcelas();
    // The payment may change what the student search shows, so it is refreshed as well.
    contexto().atualizarPesquisa();
}

// Checks the cash desk and then the employee's right before touching anything. There is no return
// after Recusa::aviso: the steps below count on a refusal leaving the method.
void TPaginaParcelas::sbParcelaEstornarClick()
{
    // The desk as it stands now, not as it stood when the window opened.
    if (TFactory::New()->controleCaixa()->statusCaixa() != StatusCaixa::aberto())
        Recusa::aviso(
            QStringLiteral("ATENÇÃO! Não é possível Cancelar um pagamento enquanto o caixa estiver fechado!"));
    if (!Sessao::concede(Direito::ESTORNAR_MENSALIDADE))
        Recusa::aviso(AvisosAcesso::estornarMensalidade);
    contexto().botoes().controleBotoesParcela(QStringLiteral("estornar"));
    DataSet &ds = FEntityParcelas->dados();
    // Read before the cancel below, while the chosen row is certainly the current one. With no
    // row, 0 is passed on.
    const int parcela = ds.active() && !ds.isEmpty() ? ds.fieldByName(Tab::MENSALIDADES::ID).asInteger() : 0;
    // The click left the open row in Edit; the dataset goes back to Browse before the reversal is
    // carried out through its own service.
    if (ds.active() && ds.state() != DataSet::State::Browse)
        ds.cancel();
    // The reversal, its log line and the desk's check: one operation.
    Servicos::criar<iOperacoesMensalidades>()->estornar(
        {.idParcela = parcela, .origem = OperacaoMensalidade::Origem::Aluno});
    FEntityParcelas->atualizar();
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Mensalidade -> PAGAMENTO ESTORNADO**"));
}

// Runs in a fixed order: right, active enrolment, question, then delete and log in one operation.
void TPaginaParcelas::sbParcelaExcluirClick()
{
    if (!Sessao::concede(Direito::EXCLUIR_MENSALIDADE))
        Recusa::aviso(AvisosAcesso::excluirMensalidade);
    DataSet &ds = FEntityParcelas->dados();
    // Kept for the log line, since the row is gone once opExcluir has succeeded.
    const QString parcela = ds.active() && !ds.isEmpty() ? ds.fieldByName(Tab::MENSALIDADES::ID).asString() : QString();
    if (!matriculaAtiva())
        Recusa::aviso(kMatriculaInativa);
    contexto().botoes().controleBotoesParcela(QStringLiteral("excluir"));
    // Asked before the delete's operation opens: a "No" deletes and logs
    // nothing, and nothing stays locked while the question waits.
    if (!FEntityParcelas->opConfirmarExclusao())
        return;
    {
        // The delete and its log line: both kept, or neither.
        Database::Transaction operacao;
        // Leaving here skips both the log line and the commit, so a delete that did not happen
        // leaves no trace.
        if (!FEntityParcelas->opExcluir())
            return;
        registrarEvento(QStringLiteral("Excluiu a parcela: ") + parcela + QStringLiteral(" Matrícula: ")
            + QString::number(contexto().matricula()) + QStringLiteral(" Aluno: ") + contexto().nomeAluno());
        operacao.commit();
    }
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Mensalidade -> MENSALIDADE EXCLUIDA**"));
}

// Opens the window for a new instalment after checking the right and the enrolment's state. The
// window shares this page's entity and gets the number of instalments listed and the current row's
// amount.
void TPaginaParcelas::adicionarParcelas(bool pelobotao)
{
    if (!Sessao::concede(Direito::ADICIONAR_MENSALIADE))
        Recusa::aviso(AvisosAcesso::adicionarMensalidades);
    if (!matriculaAtiva())
        Recusa::aviso(kMatriculaInativaOuFinalizada);
    DataSet &ds = FEntityParcelas->dados();
    // The amount offered comes from the current row, so an empty list ends here without opening
    // anything.
    if (!ds.active() || ds.isEmpty())
        return;
    QDialog *janela =
        Servicos::criar<iJanelasMensalidades>()->adicionar(FEntityParcelas, contexto().aluno(), contexto().matricula(),
            ds.recordCount(), contexto().nomeAluno(), ds.fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).asMoney());
    TFactory::New()->criarForm()->showForm(janela);
    // Only the toolbar button switches the button row to its adding state; the popup menu leaves
    // it as it was.
    if (pelobotao)
        contexto().botoes().controleBotoesParcela(QStringLiteral("adicionar"));
}

// Reached from the popup menu. The right and the enrolment's state are checked before the window
// is created, so a refusal leaves no dialog behind.
void TPaginaParcelas::Editarparcelas1Click()
{
    if (!Sessao::concede(Direito::EDITAR_MENSALIDADE))
        Recusa::aviso(AvisosAcesso::editarMensalidade);
    if (!matriculaAtiva())
        Recusa::aviso(kMatriculaInativaOuFinalizada);
    QDialog *janela = Servicos::criar<iJanelasMensalidades>()->editar(
        FEntityParcelas, ds_Parcelas, contexto().aluno(), contexto().matricula(), contexto().nomeAluno());
    TFactory::New()->criarForm()->showForm(janela);
}

// Puts the buttons back first; the edit opened by a click is then dropped.
void TPaginaParcelas::sbParcelaCancelarClick()
{
    contexto().botoes().controleBotoesParcela(QStringLiteral("cancelar"));
    FEntityParcelas->cancelar();
    definirLegenda(QStringLiteral("Alunos e Matrículas -> Mensalidade"));
}

void TPaginaParcelas::sbParcelaImprimirClick()
{
    DataSet &ds = FEntityParcelas->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    // The company as stored now, newest first.
    GridModel empresa(nullptr);
    std::shared_ptr<iRWTable> tabela = TFactory::New()->Table();
    tabela->getTabela(QStringLiteral("DADOS_EMPRESA")).preencherDataSet(&empresa);
    // These are plain pointers to datasets owned elsewhere: the entity's, the local company
    // model's and the context's. The company one lives only until this method returns.
    DadosCarne dados;
    dados.parcelas = &ds;
    dados.empresa = empresa.dataSet();
    dados.matricula = contexto().matriculaMostrada();
    Servicos::criar<iCarneMensalidades>()->visualizar(this, dados);
}
