/*
 * Builds and drives the purchase order window: one page for the order's data and one for its items
 * and amounts, both placed in the register form it inherits from. The stored order is reached
 * through FEntity, while the item rows sit in the in-memory list FItens, which the grid shows and
 * a save writes out after the order. A typed change to an item goes to its row in the list, then
 * to the order's amounts, then to the instalment value. Most actions first ask editando(), which
 * reads the mode from the save button. Stored items replace the list only outside editing, so rows
 * still being typed are kept.
 */
#include "Form.Pedido.Compra.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Classe.Entity.Pedido.Compra.h"
#include "Classe.Entity.Pedido.Compra.Itens.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Controles.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Form.Informacoes.Entrega.h"
#include "Form.Localizar.Adicionar.Produtos.h"
#include "Form.Localizar.h"
#include "GridModel.h"
#include "Leitura.Linha.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include "Relatorio.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QColor kSelecionado(20, 125, 175);
const QColor kOutro(92, 92, 92);

// Colours one of the two buttons that act as page tabs; the colour is what tells which page is
// open. setStyleSheet replaces the whole sheet of the widget, so the radius and padding are
// repeated with each colour.
void pintar(QPushButton *painel, const QColor &cor)
{
    painel->setStyleSheet(QStringLiteral("background-color: %1; color: white; border-radius: 6px; padding: 6px;")
                              .arg(cor.name()));
}

// A Sim/Nao list that starts at index -1, so a question not yet answered reads as empty text,
// which is what sbSalvarClick tests. "Nao" is written without the accent, and the same spelling is
// compared in entregarPedido and matched by findText in preencherCampos.
QComboBox *simNao(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems({QStringLiteral("Sim"), QStringLiteral("Nao")});
    c->setCurrentIndex(-1);
    return c;
}

// An amount typed in an item field; refused naming the field.
Money lerDinheiro(TEditMoeda *controle, const QString &mensagem)
{
    // A blank field counts as zero and is not refused, so a discount or surcharge may simply be
    // left empty.
    if (controle->text().trimmed().isEmpty())
        return Money();
    Money m;
    // Refuses both text that does not parse and amounts below zero; zero itself passes. The parsed
    // m serves this check alone, and the result comes from the control.
    if (!TEditMoeda::lerValor(controle->text(), &m) || m < Money())
        Recusa::erro(mensagem, controle);
    return controle->valor();
}
} // namespace

// The item list is created in the initialiser list because the body already hands its data set to
// the grid model and to a connection. The entities come at the end, since nothing called while the
// widgets are built needs them.
TFormPedidoCompra::TFormPedidoCompra(QWidget *parent) : TFormModeloBaseCadastros(parent),
    FItens(std::make_unique<TListaItensPedido>())
{
    setObjectName(QStringLiteral("FormPedidoCompra"));
    setWindowTitle(QStringLiteral("Pedido de compra"));
    resize(1000, 620);
    const Colunas::Tabela &tabela = TClasseEntityPedidoCompra::colunas();

    auto *paineis = new QHBoxLayout;
    pnlDadosPedido = Controles::botao(tsCadastro, QStringLiteral("pnlDadosPedido"), QStringLiteral("Dados do pedido"));
    pnlItensPedido = Controles::botao(tsCadastro, QStringLiteral("pnlItensPedido"), QStringLiteral("Itens do pedido"));
    paineis->addWidget(pnlDadosPedido);
    paineis->addWidget(pnlItensPedido);
    pcPedido = new QStackedWidget(tsCadastro);
    pcPedido->setObjectName(QStringLiteral("pcPedido"));
    // The cast is unchecked: it holds as long as the inherited form gives tsCadastro a
    // QVBoxLayout. Positions 0 and 1 put the tab buttons and the pages above whatever that layout
    // already contains.
    auto *cadastro = static_cast<QVBoxLayout *>(tsCadastro->layout());
    cadastro->insertLayout(0, paineis);
    cadastro->insertWidget(1, pcPedido, 1);

    auto edit = [](QWidget *pai, const char *nome) {
        auto *e = new QLineEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    auto moeda = [](QWidget *pai, const char *nome) {
        auto *e = new TEditMoeda(pai);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    auto caixaData = [](QWidget *pai, const char *nome) {
        auto *e = new TEditData(pai);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    auto hora = [](QWidget *pai, const char *nome) {
        QLineEdit *e = Controles::mascarado(pai, QStringLiteral("00:00:00"));
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    // Puts a label in column c and its field in column c + 1, so neighbouring pairs start two
    // columns apart. largura is the number of columns the field spans: edtObservacao at column 0
    // with 3 covers columns 1 to 3.
    auto linha = [](QGridLayout *g, int l, int c, const QString &rotulo, QWidget *w, int largura = 1) {
        auto *label = new QLabel(rotulo, w->parentWidget());
        label->setBuddy(w);
        g->addWidget(label, l, c);
        g->addWidget(w, l, c + 1, 1, largura);
    };

    // --- "Dados do pedido"
    auto *dados = new QWidget;
    dados->setObjectName(QStringLiteral("tsDadosPedido"));
    auto *g1 = new QGridLayout(dados);
    edtCodigoPedido = edit(dados, "edtCodigoPedido");
    caixaCodigo(edtCodigoPedido);
    edtNomeAluno = edit(dados, "edtNomeAluno");
    somenteLeitura(edtNomeAluno);
    sbLocalizarAluno = Controles::botao(dados, QStringLiteral("sbLocalizarAluno"), QStringLiteral("Localizar aluno"));
    edtCodigoAluno = edit(dados, "edtCodigoAluno");
    somenteLeitura(edtCodigoAluno);
    edtMatricula = edit(dados, "edtMatricula");
    somenteLeitura(edtMatricula);
    edtDataPedido = caixaData(dados, "edtDataPedido");
    edtHoraPedido = hora(dados, "edtHoraPedido");
    cbAprovado = simNao(dados, "cbAprovado");
    cbEntregue = simNao(dados, "cbEntregue");
    edtDataEntrega = caixaData(dados, "edtDataEntrega");
    edtHoraEntrega = hora(dados, "edtHoraEntrega");
    edtObservacao = edit(dados, "edtObservacao");
    Colunas::limitar(edtObservacao, tabela[Tab::PEDIDOS_COMPRAS::OBS]);
    linha(g1, 0, 0, QStringLiteral("Código do pedido"), edtCodigoPedido);
    linha(g1, 1, 0, QStringLiteral("Nome do aluno"), edtNomeAluno, 2);
    g1->addWidget(sbLocalizarAluno, 1, 3);
    linha(g1, 2, 0, QStringLiteral("Código do aluno"), edtCodigoAluno);
    linha(g1, 2, 2, QStringLiteral("Matrícula"), edtMatricula);
    linha(g1, 3, 0, QStringLiteral("Data do pedido"), edtDataPedido);
    linha(g1, 3, 2, QStringLiteral("Hora do pedido"), edtHoraPedido);
    linha(g1, 4, 0, QStringLiteral("Aprovado"), cbAprovado);
    linha(g1, 4, 2, QStringLiteral("Entregue"), cbEntregue);
    linha(g1, 5, 0, QStringLiteral("Data de entrega"), edtDataEntrega);
    linha(g1, 5, 2, QStringLiteral("Hora de entrega"), edtHoraEntrega);
    linha(g1, 6, 0, QStringLiteral("Observação"), edtObservacao, 3);
    g1->setRowStretch(7, 1);
    // The first page added gets index 0 and the items page, added later, index 1.
    // mostrarPaginaPedido and the checks in sbSalvarClick use these numbers, so the order of the
    // two addWidget calls matters. The stack also takes ownership of the page, which was created
    // without a parent.
    pcPedido->addWidget(dados);

    // --- "Itens do pedido"
    auto *itensPagina = new QWidget;
    itensPagina->setObjectName(QStringLiteral("tsItensPedido"));
    auto *v2 = new QVBoxLayout(itensPagina);
    auto *g2 = new QGridLayout;
    edtValorOrcamento = moeda(itensPagina, "edtValorOrcamento");
    edtValorPraticado = moeda(itensPagina, "edtValorPraticado");
    cbParcelado = simNao(itensPagina, "cbParcelado");
    edtQuantidadeParcelas = edit(itensPagina, "edtQuantidadeParcelas");
    edtQuantidadeParcelas->setText(QStringLiteral("1"));
    edtVencimento = caixaData(itensPagina, "edtVencimento");
    edtValorParcela = moeda(itensPagina, "edtValorParcela");
    linha(g2, 0, 0, QStringLiteral("Valor do orçamento"), edtValorOrcamento);
    linha(g2, 0, 2, QStringLiteral("Valor praticado"), edtValorPraticado);
    linha(g2, 0, 4, QStringLiteral("Parcelado"), cbParcelado);
    linha(g2, 1, 0, QStringLiteral("Quantidade de parcelas"), edtQuantidadeParcelas);
    linha(g2, 1, 2, QStringLiteral("Vencimento"), edtVencimento);
    linha(g2, 1, 4, QStringLiteral("Valor da parcela"), edtValorParcela);
    v2->addLayout(g2);

    gbItens = new QGroupBox(QStringLiteral("itens do pedido"), itensPagina);
    gbItens->setObjectName(QStringLiteral("gbItens"));
    auto *v3 = new QVBoxLayout(gbItens);
    auto *botoesItens = new QHBoxLayout;
    sbAdicionar = Controles::botao(gbItens, QStringLiteral("sbAdicionar"), QStringLiteral("Adicionar"));
    sbExcluirItem = Controles::botao(gbItens, QStringLiteral("sbExcluirItem"), QStringLiteral("Excluir"));
    botoesItens->addWidget(sbAdicionar);
    botoesItens->addWidget(sbExcluirItem);
    botoesItens->addStretch();
    v3->addLayout(botoesItens);
    DBGrid1 = criarGrade(gbItens, QStringLiteral("DBGrid1"));
    DataSource2 = new GridModel(nullptr, this);
    DataSource2->setObjectName(QStringLiteral("DataSource2"));
    GridModel::bindSelection(DBGrid1, DataSource2);
    Controles::larguras(DBGrid1, DataSource2);
    // The model shows the list's own data set, not a copy made here, so the destructor has to
    // detach it before the list goes.
    DataSource2->setDataSet(&FItens->dados());
    v3->addWidget(DBGrid1, 1);
    auto *g3 = new QGridLayout;
    edtQuant = edit(gbItens, "edtQuant");
    // Accepts from none to six digits, so the largest quantity is 999999 and toInt() in
    // recalcularItem cannot overflow. Empty text is acceptable to the validator too, so
    // editingFinished still fires for it and recalcularItem has to refuse it itself.
    edtQuant->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), edtQuant));
    edtSubtotal = moeda(gbItens, "edtSubtotal");
    somenteLeitura(edtSubtotal);
    edtDesconto = moeda(gbItens, "edtDesconto");
    edtAcrescimo = moeda(gbItens, "edtAcrescimo");
    edtTotal = moeda(gbItens, "edtTotal");
    somenteLeitura(edtTotal);
    linha(g3, 0, 0, QStringLiteral("Quant"), edtQuant);
    linha(g3, 0, 2, QStringLiteral("Subtotal"), edtSubtotal);
    linha(g3, 0, 4, QStringLiteral("Desconto"), edtDesconto);
    linha(g3, 0, 6, QStringLiteral("Acréscimo"), edtAcrescimo);
    linha(g3, 0, 8, QStringLiteral("Total"), edtTotal);
    v3->addLayout(g3);
    v2->addWidget(gbItens, 1);
    pcPedido->addWidget(itensPagina);

    // --- the bar
    sbNovo->setText(QStringLiteral("Novo pedido"));
    // Editar is off the bar, yet F4 still edits the chosen order while the
    // button is enabled.
    ocultarMantendoTecla(sbEditar);
    ocultarExportar();
    sbGerarParcelas = Controles::botao(Panel2, QStringLiteral("sbGerarParcelas"), QStringLiteral("Gerar parcelas"));
    sbEntregarPedido =
        Controles::botao(Panel2, QStringLiteral("sbEntregarPedido"), QStringLiteral("Entregar pedido"));
    for (QPushButton *b : {sbGerarParcelas, sbEntregarPedido}) {
        // Without a focus policy a click on these buttons leaves the focus where it was, so the
        // click does not by itself finish the field being typed in.
        b->setFocusPolicy(Qt::NoFocus);
        layoutBotoes()->addWidget(b);
    }

    definirPrimeiroCampo(edtNomeAluno);
    definirPesquisa({{QStringLiteral("Pedido"), QStringLiteral("ID")},
        {QStringLiteral("Código do aluno"), QStringLiteral("ID_ALUNO")},
        {QStringLiteral("Matricula"), QStringLiteral("ID_MATRICULA")},
        {QStringLiteral("Nome do aluno"), QStringLiteral("NOME_ALUNO")}});
    cbPesquisar->setCurrentIndex(0);

    conectar(pnlDadosPedido, &QPushButton::clicked, this, [this] { mostrarPaginaPedido(0); });
    conectar(pnlItensPedido, &QPushButton::clicked, this, [this] { mostrarPaginaPedido(1); });
    conectar(sbLocalizarAluno, &QPushButton::clicked, this, [this] { localizarAluno(); });
    conectar(sbAdicionar, &QPushButton::clicked, this, [this] { adicionarItem(); });
    conectar(sbExcluirItem, &QPushButton::clicked, this, [this] { excluirItem(); });
    conectar(sbGerarParcelas, &QPushButton::clicked, this, [this] { gerarParcelas(); });
    conectar(sbEntregarPedido, &QPushButton::clicked, this, [this] { entregarPedido(); });
    // Whenever the current item changes, the fields below the grid are filled again from that row;
    // they have no binding of their own to it.
    conectar(&FItens->dados(), &DataSet::currentChanged, this, [this] { mostrarItem(); });
    for (QLineEdit *e : {static_cast<QLineEdit *>(edtQuant), static_cast<QLineEdit *>(edtDesconto),
             static_cast<QLineEdit *>(edtAcrescimo)}) {
        // Only what the user typed recomputes (the currency edit rewrites
        // its own text when it is left).
        conectar(e, &QLineEdit::textEdited, this, [e] { e->setProperty("digitado", true); });
        // The mark is cleared before the recalculation, so a second editingFinished for the same
        // typing, such as one raised when a message takes the focus, finds nothing to do. If the
        // values are refused, the user has to type again to trigger another attempt.
        conectar(e, &QLineEdit::editingFinished, this, [this, e] {
            if (e->property("digitado").toBool()) {
                e->setProperty("digitado", false);
                recalcularItem(e);
            }
        });
    }
    // Outside editing the stored instalment value must stay as it is, hence the test. With false,
    // a typed 0 is not turned into 1 but goes on to valorParcela as it stands.
    conectar(edtQuantidadeParcelas, &QLineEdit::editingFinished, this, [this] {
        if (editando())
            recalcularParcela(false);
    });
    // This also fires when code changes the choice, as preencherCampos does, not just when the
    // user picks one.
    conectar(cbParcelado, &QComboBox::currentTextChanged, this, [this] { parceladoMudou(); });

    arredondarPanel(pnlDadosPedido);
    arredondarPanel(pnlItensPedido);
    mostrarPaginaPedido(0);
    // The list is already at -1, so no change signal has come from it; this call sets the starting
    // state, a count of 1 that cannot be edited.
    parceladoMudou();

    FEntity = TClasseEntityPedidoCompra::New();
    FEntityItens = TClasseEntityPedidoCompraItens::New();
    FEmpresa = TClasseEntityCadastroEmpresa::New();
    // The inherited form receives a plain pointer, so FEntity has to keep the entity alive for as
    // long as that form uses it.
    vincularEntidade(FEntity.get());
}

TFormPedidoCompra::~TFormPedidoCompra()
{
    // The item list goes before the edits do: leaving an edit as the window
    // closes recomputes nothing, and the grid lets go of the list.
    for (QLineEdit *e : {edtQuant, static_cast<QLineEdit *>(edtDesconto), static_cast<QLineEdit *>(edtAcrescimo),
             edtQuantidadeParcelas})
        e->blockSignals(true);
    // The model is a child object of the form and is deleted by the base destructor, after the
    // members, FItens among them, are gone. Detaching it here keeps it from holding a pointer to a
    // destroyed data set in between.
    DataSource2->setDataSet(nullptr);
}

void TFormPedidoCompra::FormShow()
{
    TFormModeloBaseCadastros::FormShow();
    mostrarPaginaPedido(0);
}

// The save button's enabled state is the one record of the mode used here, so anything that
// enables or disables it also opens or closes the item actions. Qt also reports a widget as
// disabled while one of its parents is.
bool TFormPedidoCompra::editando() const { return sbSalvar->isEnabled(); }

void TFormPedidoCompra::mostrarPaginaPedido(int pagina)
{
    pcPedido->setCurrentIndex(pagina);
    pintar(pnlDadosPedido, pagina == 0 ? kSelecionado : kOutro);
    pintar(pnlItensPedido, pagina == 1 ? kSelecionado : kOutro);
}

// Text for the event log, read from the fields on screen. Actions that may change those fields
// must take it beforehand, as sbExcluirClick and entregarPedido do.
QString TFormPedidoCompra::matriculaENome() const
{
    return edtMatricula->text() + QLatin1Char(' ') + edtNomeAluno->text();
}

// Copies the current order to the fields, or blanks them when there is no row, so nothing of the
// previous order stays visible. It runs for stored orders and while one is being typed; the item
// list is reloaded just for the former.
void TFormPedidoCompra::preencherCampos()
{
    DataSet &ds = FEntity->dados();
    const bool linha = LeituraLinha::atualOuDigitada(ds);
    // Gives a null pointer when there is no row, without asking the data set for the field. The
    // helpers below turn that null into empty text, zero or an invalid date.
    auto campo = [&ds, linha](const QString &coluna) -> Field * { return linha ? &ds.fieldByName(coluna) : nullptr; };
    auto texto = [&campo](const QString &coluna) {
        Field *f = campo(coluna);
        return f ? f->asString() : QString();
    };
    auto dinheiro = [&campo](const QString &coluna) {
        Field *f = campo(coluna);
        return f ? f->asMoney() : Money();
    };
    auto dataDe = [&campo](const QString &coluna) {
        Field *f = campo(coluna);
        return f && !f->isNull() ? f->asDate() : QDate();
    };
    // A null time becomes empty text, so an order not yet delivered shows a blank hour and not a
    // time such as 00:00:00.
    auto hora = [&campo](const QString &coluna) {
        Field *f = campo(coluna);
        return f && !f->isNull() ? f->asTime().toString(QStringLiteral("HH:mm:ss")) : QString();
    };
    using namespace Tab::PEDIDOS_COMPRAS;
    edtCodigoPedido->setText(texto(ID));
    edtNomeAluno->setText(texto(NOME_ALUNO));
    edtCodigoAluno->setText(texto(ID_ALUNO));
    edtMatricula->setText(texto(ID_MATRICULA));
    edtDataPedido->setDate(dataDe(DATA_PEDIDO));
    edtHoraPedido->setText(hora(HORA_PEDIDO));
    // findText gives -1 when the stored text is neither Sim nor Nao, blank included, and index -1
    // leaves the list with no answer. The match is exact, upper and lower case included.
    cbAprovado->setCurrentIndex(cbAprovado->findText(texto(APROVADO)));
    cbEntregue->setCurrentIndex(cbEntregue->findText(texto(ENTREGUE)));
    edtDataEntrega->setDate(dataDe(DATA_ENTREGA));
    edtHoraEntrega->setText(hora(HORA_ENTREGA));
    edtObservacao->setText(texto(OBS));
    edtValorOrcamento->setValor(dinheiro(VALOR_ORCAMENTO));
    edtValorPraticado->setValor(dinheiro(VALOR_PRATICADO));
    // Must come before the count is set: a change here runs parceladoMudou, which may write 1 into
    // the count. With a stored count of 6, the lines below then put the 6 back over that 1.
    cbParcelado->setCurrentIndex(cbParcelado->findText(texto(PARCELADO)));
    const QString qtde = texto(QTDE_PARCELA);
    edtQuantidadeParcelas->setText(qtde.isEmpty() ? QStringLiteral("1") : qtde);
    edtVencimento->setDate(dataDe(DATA_VENCIMENTO));
    edtValorParcela->setValor(dinheiro(VALOR_PARCELA));
    // A stored order shows its stored items; one being typed (or saved:
    // the list is what gets written) keeps its list.
    if (ds.active() && ds.state() == DataSet::State::Browse && !editando())
        recarregarItens();
}

// Replaces the list with the stored items of the current order, discarding whatever was typed in
// it.
void TFormPedidoCompra::recarregarItens()
{
    // Emptied before the order is looked up, so with no order, or if the read fails, the items of
    // the previous one do not remain under this one.
    FItens->esvaziar();
    const int pedido = FEntity->pedidoAtual();
    // Zero stands for no current order; the list then stays empty and mostrarItem blanks the
    // fields.
    if (pedido != 0)
        FEntityItens->recuperaritens(FItens->dados(), pedido);
    mostrarItem();
}

// Fills the item fields from the list's current row, or with blanks and zeros when there is none.
// It is called after each change to the list made here, and also puts back the row's values when a
// recalculation fails.
void TFormPedidoCompra::mostrarItem()
{
    MemDataSet &ds = FItens->dados();
    const bool linha = ds.active() && !ds.isEmpty() && ds.recNo() > 0;
    edtQuant->setText(linha ? ds.fieldByName(ItensPedido::QTDE).asString() : QString());
    edtSubtotal->setValor(linha ? ds.fieldByName(ItensPedido::SUBTOTAL).asMoney() : Money());
    edtDesconto->setValor(linha ? ds.fieldByName(ItensPedido::DESCONTO).asMoney() : Money());
    edtAcrescimo->setValor(linha ? ds.fieldByName(ItensPedido::ACRESCIMO).asMoney() : Money());
    edtTotal->setValor(linha ? ds.fieldByName(ItensPedido::TOTAL).asMoney() : Money());
    // The fields now show the row's own values, so marks left from earlier typing are dropped;
    // otherwise leaving a field could recompute a row nobody edited.
    for (QLineEdit *e : {edtQuant, static_cast<QLineEdit *>(edtDesconto), static_cast<QLineEdit *>(edtAcrescimo)})
        e->setProperty("digitado", false);
}

void TFormPedidoCompra::sbNovoClick()
{
    TFormModeloBaseCadastros::sbNovoClick();
    mostrarPaginaPedido(0);
    // preencherCampos does not reload items while an order is being typed, so the rows of the
    // order shown before have to be removed here or they could be saved with the new one.
    FItens->esvaziar();
    mostrarItem();
    edtDataPedido->setDate(Clock::today());
    edtHoraPedido->setText(Clock::time().toString(QStringLiteral("HH:mm:ss")));
    edtVencimento->setDate(Clock::today());
    edtQuantidadeParcelas->setText(QStringLiteral("1"));
    // Called directly because the list emits no signal if its choice did not change.
    parceladoMudou();
    edtNomeAluno->setFocus();
    registrarEvento(QStringLiteral("Preparando para inserir um novo pedido de compras de materiais"));
}

void TFormPedidoCompra::localizarAluno()
{
    if (!editando())
        return;
    TFormLocalizarRegistro janela(this);
    janela.prepararTabelaAlunos(QStringLiteral("Código"), QStringLiteral("Nome do aluno"), QStringLiteral("CPF"),
        QStringLiteral("Matricula"), QStringLiteral("CADASTRO_ALUNO"));
    janela.exec();
    // Materials are ordered only for an enrolment in course; no choice is
    // no enrolment at all.
    if (janela.retornarCdigo() == 0 || janela.retornarstatusMatricula() != QLatin1String("ATIVA")) {
        // A closed search and an enrolment that is not ATIVA both cancel the whole order being
        // typed, not just the choice of student. This comes before the warning, so the form has
        // already left the order when the message appears.
        sbCancelarClick();
        Msg::warning(QStringLiteral("ERRO! Esta matrícula não esta ativa"));
        return;
    }
    edtNomeAluno->setText(janela.retornarNome());
    edtCodigoAluno->setText(QString::number(janela.retornarCdigo()));
    edtMatricula->setText(QString::number(janela.retornarMatricula()));
}

void TFormPedidoCompra::sbSalvarClick()
{
    // Checked before the operation opens, each on its own page.
    auto exigir = [this](QComboBox *lista, int pagina, const QString &mensagem) {
        // A list at index -1 has empty text. The page is turned before the refusal so that the
        // list passed to it is on the visible page; cbParcelado, for one, is on page 1 while the
        // user may be on page 0.
        if (lista->currentText().isEmpty()) {
            mostrarPaginaPedido(pagina);
            Recusa::erro(mensagem, lista);
        }
    };
    exigir(cbAprovado, 0, QStringLiteral("ERRO! Informe o status do pedido"));
    exigir(cbEntregue, 0, QStringLiteral("ERRO! Informe o status de entrega do pedido"));
    exigir(cbParcelado, 1, QStringLiteral("ERRO! Informe se este pedido será parcelado ou não"));
    TFormModeloBaseCadastros::sbSalvarClick();
    // Shows the items as they were stored. If the save ends in an exception this is not reached,
    // and the typed list stays for another try.
    recarregarItens();
}

void TFormPedidoCompra::gravarRegistro()
{
    // Each get call here is handed a control whose value goes to the order, and gravar() ends the
    // chain. It has to run before gravarItens, which takes the order's ID from the data set to tie
    // the items to it.
    FEntity->getID_ALUNO(edtCodigoAluno)
        .getNOME_ALUNO(edtNomeAluno)
        .getID_MATRICULA(edtMatricula)
        .getVALOR_ORCAMENTO(edtValorOrcamento)
        .getVALOR_PRATICADO(edtValorPraticado)
        .getPARCELADO(cbParcelado)
        .getQTDE_PARCELA(edtQuantidadeParcelas)
        .getDATA_VENCIMENTO(edtVencimento)
        .getVALOR_PARCELA(edtValorParcela)
        .getDATA_PEDIDO(edtDataPedido)
        .getHORA_PEDIDO(edtHoraPedido)
        .getAPROVADO(cbAprovado)
        .getDATA_ENTREGA(edtDataEntrega)
        .getHORA_ENTREGA(edtHoraEntrega)
        .getENTREGUE(cbEntregue)
        .getOBS(edtObservacao)
        .gravar();
    // In the same operation: the order, its items and the line, or none.
    FEntityItens->gravarItens(FItens->dados(), FEntity->dados().fieldByName(Tab::PEDIDOS_COMPRAS::ID).asInteger());
    registrarEvento(QStringLiteral("Salvou os dados do pedido de compra da matrícula: ") + matriculaENome());
}

// Item changes live in the list, apart from the order's own row, so cancelling must also reload
// the list. That happens after the inherited cancel, when the current order is the one to go back
// to.
void TFormPedidoCompra::sbCancelarClick()
{
    TFormModeloBaseCadastros::sbCancelarClick();
    mostrarPaginaPedido(0);
    recarregarItens();
}

void TFormPedidoCompra::sbExcluirClick()
{
    // Taken before the deletion, because afterwards the fields may be blank or show another order.
    const QString pedido = matriculaENome();
    excluirRegistro(
        [&] { registrarEvento(QStringLiteral("Excluiu os dados do pedido de compra da matrícula: ") + pedido); });
    // The list now follows whichever order became current, or is emptied if none is left.
    recarregarItens();
}

// --- items

void TFormPedidoCompra::adicionarItem()
{
    if (!editando())
        return;
    TFormLocalizarAdiconarProdutos picker(this);
    picker.exec();
    if (!picker.escolheu())
        return;
    // The list receives the product's code, name and price from the picker; the steps after it
    // carry the change to the fields, the order's amounts and the instalment value, in that order,
    // as each reads what the one before it set.
    FItens->adicionar(picker.retornarCod_Produto(), picker.retornarProduto(), picker.retornarValor());
    mostrarItem();
    recalcularTotais();
    recalcularParcela(true);
}

void TFormPedidoCompra::excluirItem()
{
    if (!editando() || FItens->dados().isEmpty())
        return;
    if (!Dialogs::instance().question(
            QStringLiteral("Pergunta do sitema"), QStringLiteral("Deseja excluir o item selecionado")))
        return;
    // mostrarItem then shows the row that became current, or blanks if that was the last one,
    // before the totals are taken from the remaining rows.
    FItens->removerAtual();
    mostrarItem();
    recalcularTotais();
}

// Applies the typed quantity, discount and surcharge to the current item. All three are read
// before the row is touched, so a refused value changes nothing in the list. controle is the field
// that started it and may be null.
void TFormPedidoCompra::recalcularItem(QWidget *controle)
{
    if (!editando() || FItens->dados().isEmpty())
        return;
    const QString q = edtQuant->text().trimmed();
    if (q.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe a quantidade de produtos"), edtQuant);
    // Read outside the try block: a refusal here leaves the typed text in place to be corrected,
    // while a failure in recalcular puts the row's values back in the fields.
    const Money desconto = lerDinheiro(edtDesconto, QStringLiteral("ERRO! Informe um valido para o Desconto"));
    const Money acrescimo = lerDinheiro(edtAcrescimo, QStringLiteral("ERRO! Informe um valido para o Acréscimo"));
    try {
        FItens->recalcular(q.toInt(), desconto, acrescimo, edtQuant);
    } catch (...) {
        // The row stays as it was; so do the fields.
        mostrarItem();
        // Passed on after the fields are restored, so the totals and the instalment value below
        // are not recomputed from a failed change.
        throw;
    }
    mostrarItem();
    recalcularTotais();
    recalcularParcela(true);
    // Focus goes back to the edited field. Its mark is already cleared, so leaving it again
    // without typing does not recompute.
    if (controle)
        controle->setFocus();
}

// Both amounts take the list's total, so a list worth 100.00 puts 100.00 in each. A practised
// value typed by hand is therefore replaced at the next item change.
void TFormPedidoCompra::recalcularTotais()
{
    const Money total = FItens->total();
    edtValorOrcamento->setValor(total);
    edtValorPraticado->setValor(total);
}

// Works out the instalment value from the budget amount, not from the practised one. zeroParaUm is
// set by item changes, so that a count of exactly "0" becomes "1" first; a count typed by the user
// is passed on unchanged.
void TFormPedidoCompra::recalcularParcela(bool zeroParaUm)
{
    if (zeroParaUm && edtQuantidadeParcelas->text().trimmed() == QLatin1String("0"))
        edtQuantidadeParcelas->setText(QStringLiteral("1"));
    // Used just to check that the text is a valid amount; the calculation takes the value from the
    // control.
    Money orcamento;
    if (!TEditMoeda::lerValor(edtValorOrcamento->text(), &orcamento))
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Valor do orçamento"), edtValorOrcamento);
    edtValorParcela->setValor(
        TListaItensPedido::valorParcela(edtValorOrcamento->valor(), edtQuantidadeParcelas->text(), edtQuantidadeParcelas));
}

// Keeps the instalment count in step with the Sim/Nao choice. While editing, either answer resets
// the count to 1, and with Sim it can then be typed. Outside editing a chosen answer leaves the
// count alone, so a stored 6 stays on screen, read-only.
void TFormPedidoCompra::parceladoMudou()
{
    const bool parcelado = cbParcelado->currentText() == QLatin1String("Sim");
    if (editando() || cbParcelado->currentIndex() < 0)
        edtQuantidadeParcelas->setText(QStringLiteral("1"));
    // Records the choice apart from the mode: the property depends on Sim or Nao alone, while the
    // read-only state below also depends on editando().
    edtQuantidadeParcelas->setProperty("somenteLeitura", !parcelado);
    edtQuantidadeParcelas->setReadOnly(!parcelado || !editando());
}

// --- instalments and delivery

void TFormPedidoCompra::gerarParcelas()
{
    const QString pedido = matriculaENome();
    // The instalments and the log line share one transaction. An exception from either call skips
    // commit(), so neither is committed without the other.
    Database::Transaction operacao;
    FEntity->gerarParcelas();
    registrarEvento(QStringLiteral("Gerou as parcelas do pedido de compra da matrícula: ") + pedido);
    operacao.commit();
}

void TFormPedidoCompra::entregarPedido()
{
    DataSet &ds = FEntity->dados();
    // Delivery works on the stored row, so it is ignored while an order is being typed or when
    // there is no row.
    if (editando() || !ds.active() || ds.isEmpty())
        return;
    // Anything other than "Nao" is refused, a blank value included. The stored field is tested,
    // not the list on screen.
    if (ds.fieldByName(Tab::PEDIDOS_COMPRAS::ENTREGUE).asString() != QLatin1String("Nao"))
        Recusa::aviso(QStringLiteral("ERRO! Este pedido já foi entregue"));
    TFormInformacoesEntrega entrega(this);
    entrega.exec();
    if (!entrega.entregar())
        return;
    const QString pedido = matriculaENome();
    {
        // The enclosing braces end the transaction object before the list is read again below, so
        // the refresh runs outside it.
        Database::Transaction operacao;
        FEntity->entregarPedido(entrega.retornarHora(), entrega.retornarData());
        registrarEvento(QStringLiteral("Entregou o pedido de compra da matrícula: ") + pedido);
        operacao.commit();
    }
    // The delivery shows on the row as stored.
    FEntity->atualizar().listarGrid(DataSource1);
    // Brings the fields in line with the row just read again, the delivery date and hour among
    // them.
    preencherCampos();
}

void TFormPedidoCompra::imprimir()
{
    DataSet &pedido = FEntity->dados();
    if (!pedido.active() || pedido.isEmpty())
        return;
    Relatorio relatorio(QStringLiteral("pedido_compra"));
    // The report gets pointers to the live data sets, so the items printed are those in the list
    // on screen and are not read again from the database.
    relatorio.vincular(QStringLiteral("frxDB_Empresa"), &FEmpresa->dados())
        .vincular(QStringLiteral("frxDB_Pedido"), &pedido)
        .vincular(QStringLiteral("frxDB_Itens"), &FItens->dados());
    relatorio.visualizar(this);
}
