/*
 * Runs the instalments of sales in three windows: a list with searches and actions, a dialog that
 * settles one instalment, and a dialog that adds instalments to a sale. The list's grid shows the
 * entity's dataset, and its current record decides which buttons are enabled and what they act on.
 * Actions that change rows go through agir, which reloads the list afterwards whether they succeed
 * or throw. The settling dialog shares the list's entity, while the adding dialog receives a
 * sale's code and works apart from the list's dataset. Both dialogs need their setters called
 * before exec, because FormShow reads the values.
 */
#include "Form.Parcela.Vendas.h"
#include "Botoes.Dialogo.h"
#include "Carne.Vendas.h"
#include "Classe.Entity.Parcela.Venda.h"
#include "Clock.h"
#include "DataSet.h"
#include "Pesquisa.Periodo.Vendas.h"
#include "Pesquisa.Por.Campo.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Formas.Pagamento.h"
#include "Controles.h"
#include "GradeSituacao.h"
#include "Operacoes.Parcelas.Vendas.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// These texts are compared exactly with the SITUACAO column, and the grid's model receives the
// same two. A different spelling in the table would leave the row's buttons disabled.
const QString kPago = QStringLiteral("Pago");
const QString kAReceber = QStringLiteral("A receber");

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// A field's label above it.
void rotular(QGridLayout *grade, int linha, int coluna, const QString &rotulo, QWidget *campo, int largura = 1)
{
    auto *l = new QLabel(rotulo, campo->parentWidget());
    l->setBuddy(campo);
    grade->addWidget(l, linha * 2, coluna, 1, largura);
    grade->addWidget(campo, linha * 2 + 1, coluna, 1, largura);
}
} // namespace

// --- the list

TFormParcelaVendas::TFormParcelaVendas(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormParcelaVendas"));
    setWindowTitle(QStringLiteral("Parcelas vendas"));
    resize(1200, 640);
    auto *layout = new QVBoxLayout(corpo());

    auto *busca = new QHBoxLayout;
    cbPesquisar = new QComboBox(corpo());
    cbPesquisar->setObjectName(QStringLiteral("cbPesquisar"));
    cbPesquisar->setAccessibleName(QStringLiteral("Pesquisar por"));
    PesquisaPorCampo::preencher(cbPesquisar,
        {{QStringLiteral("Parcela"), QStringLiteral("ID")}, {QStringLiteral("cód. Venda"), QStringLiteral("ID_VENDA")},
            {QStringLiteral("Cód. Cliente / Aluno"), QStringLiteral("ID_CLIENTE")},
            {QStringLiteral("cliente / Aluno"), QStringLiteral("NOME_CLIENTE")}});
    cbPesquisar->setCurrentIndex(0);
    SearchBox1 = new QLineEdit(corpo());
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite a informação que deseja localizar"));
    SearchBox1->setAccessibleName(QStringLiteral("Digite a informação que deseja localizar"));
    // The box takes what the column searched holds, again when the choice changes.
    PesquisaPorCampo::ligar(cbPesquisar, SearchBox1, TEntityParcelaVenda::colunas());
    busca->addWidget(cbPesquisar);
    busca->addWidget(SearchBox1, 1);
    const auto periodo =
        PesquisaPeriodoVendas::montar(corpo(), busca, QStringLiteral("Pesquisar por data de vencimentos"));
    edtDataInicial = periodo.inicio;
    edtDataFinal = periodo.fim;
    sbPesquisarData = periodo.pesquisar;
    layout->addLayout(busca);

    DataSource1 = new GradeSituacao(kPago, kAReceber, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DBGrid1 = criarGrade(corpo(), QStringLiteral("DBGrid1"));
    GridModel::bindSelection(DBGrid1, DataSource1);
    Controles::larguras(DBGrid1, DataSource1);
    // The selected row on the grey the desk knows.
    QPalette paleta = DBGrid1->palette();
    paleta.setColor(QPalette::Highlight, QColor(195, 195, 195));
    DBGrid1->setPalette(paleta);
    layout->addWidget(DBGrid1, 1);

    sbQuitar = botao(Panel2, "sbQuitar", QStringLiteral("Quitar"));
    sbEstornar = botao(Panel2, "sbEstornar", QStringLiteral("Estornar"));
    sbAdicionar = botao(Panel2, "sbAdicionar", QStringLiteral("Adicionar"));
    sbExcluir = botao(Panel2, "sbExcluir", QStringLiteral("Excluir"));
    sbCancelar = botao(Panel2, "sbCancelar", QStringLiteral("Cancelar"));
    sbImprimirCarne = botao(Panel2, "sbImprimirCarne", QStringLiteral("Imprimir Carnê "));
    // These five act on a chosen row, so they start disabled and wait for a click in the grid. The
    // booklet button is left out of the loop and stays enabled, which is why its handler checks
    // for a row itself.
    for (QPushButton *b : {sbQuitar, sbEstornar, sbAdicionar, sbExcluir, sbCancelar}) {
        layoutBotoes()->addWidget(b);
        b->setEnabled(false);
    }
    layoutBotoes()->addStretch();
    layoutBotoes()->addWidget(sbImprimirCarne);

    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TFormParcelaVendas::pesquisar);
    conectar(sbPesquisarData, &QPushButton::clicked, this, &TFormParcelaVendas::pesquisarData);
    conectar(DBGrid1, &QTableView::clicked, this, &TFormParcelaVendas::DBGrid1CellClick);
    // Once a row is chosen, the buttons go with the row the grid points at:
    // moved by the keys or by a sort, they act on what is selected.
    conectar(DataSource1, &GridModel::currentRowChanged, this, [this] {
        // Filling the grid can move the current row as well. Without this test the buttons could
        // come on before the user had picked anything.
        if (FLinhaEscolhida)
            botoesPelaLinha();
    });
    conectar(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        const int campo = DataSource1->fieldIndex(coluna);
        // A grid column with no dataset field behind it gives a negative index and doesn't sort.
        // The field's name is looked up from the dataset because the entity orders by name, not by
        // position.
        if (campo >= 0 && FEntity->dados().active())
            FEntity->ordenarGrid(FEntity->dados().field(campo).fieldName());
    });
    conectar(sbQuitar, &QPushButton::clicked, this, &TFormParcelaVendas::sbQuitarClick);
    conectar(sbEstornar, &QPushButton::clicked, this, &TFormParcelaVendas::sbEstornarClick);
    conectar(sbAdicionar, &QPushButton::clicked, this, &TFormParcelaVendas::sbAdicionarClick);
    conectar(sbExcluir, &QPushButton::clicked, this, &TFormParcelaVendas::sbExcluirClick);
    conectar(sbCancelar, &QPushButton::clicked, this, &TFormParcelaVendas::sbCancelarClick);
    conectar(sbImprimirCarne, &QPushButton::clicked, this, &TFormParcelaVendas::sbImprimirCarneClick);

    FEntity = TEntityParcelaVenda::New();
}

TFormParcelaVendas::~TFormParcelaVendas()
{
    // The grid's model points into the entity's dataset.
    DataSource1->setDataSet(nullptr);
}

void TFormParcelaVendas::FormShow()
{
    TFormModeloBase::FormShow();
    // The list is loaded on showing rather than in the constructor, so creating the window runs no
    // query from here.
    FEntity->listarGrid(DataSource1);
    SearchBox1->setFocus();
}

void TFormParcelaVendas::pesquisar()
{
    const QString texto = SearchBox1->text();
    // An empty box leaves the current list alone; it does not list everything.
    if (texto.isEmpty())
        return;
    // The text is sent in capitals, so typing "ana" searches for "ANA".
    FEntity->getCampo(PesquisaPorCampo::coluna(cbPesquisar)).getValor(texto.toUpper()).sqlPesquisa();
    FEntity->listarGrid(DataSource1);
    // The new result has other rows, so the earlier choice no longer counts and the buttons go off
    // until the next click.
    semLinhaEscolhida();
}

void TFormParcelaVendas::pesquisarData()
{
    PesquisaPeriodoVendas::exigirDatas(edtDataInicial, edtDataFinal);
    // The period is matched against the due date, and the two ends go to the entity as the text of
    // the boxes.
    FEntity->getCampo(QStringLiteral("DATA_VENCIMENTO"))
        .getDataInicial(edtDataInicial->text())
        .getDataFinal(edtDataFinal->text())
        .sqlPesquisaData();
    FEntity->listarGrid(DataSource1);
    semLinhaEscolhida();
}

int TFormParcelaVendas::idAtual()
{
    // Gives 0 when there is no usable row: dataset closed, no records, or no current record. The
    // click handlers take 0 as nothing to act on and test it before they read fields.
    SqlDataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty() || ds.recNo() == 0)
        return 0;
    return ds.fieldByName(QStringLiteral("ID")).asInteger();
}

void TFormParcelaVendas::DBGrid1CellClick(const QModelIndex &indice)
{
    SqlDataSet &ds = FEntity->dados();
    if (!ds.active() || ds.isEmpty() || !indice.isValid())
        return;
    // Record numbers start at 1 and model rows at 0, so a click on the first row goes to record 1.
    // The dataset has to move before botoesPelaLinha, which reads the situation from the current
    // record.
    ds.setRecNo(indice.row() + 1);
    FLinhaEscolhida = true;
    botoesPelaLinha();
}

void TFormParcelaVendas::semLinhaEscolhida()
{
    FLinhaEscolhida = false;
    for (QPushButton *b : {sbQuitar, sbEstornar, sbAdicionar, sbExcluir, sbCancelar})
        b->setEnabled(false);
}

void TFormParcelaVendas::botoesPelaLinha()
{
    SqlDataSet &ds = FEntity->dados();
    // Stays empty when there is no current record, and an empty text matches neither situation, so
    // the five buttons go off together. A paid row enables Estornar but not Quitar, an open row
    // the reverse, and both enable the other three.
    QString situacao;
    if (ds.active() && !ds.isEmpty() && ds.recNo() > 0)
        situacao = ds.fieldByName(QStringLiteral("SITUACAO")).asString();
    const bool pago = situacao == kPago, aberto = situacao == kAReceber;
    sbQuitar->setEnabled(aberto);
    sbEstornar->setEnabled(pago);
    for (QPushButton *b : {sbAdicionar, sbExcluir, sbCancelar})
        b->setEnabled(pago || aberto);
}

void TFormParcelaVendas::recarregar(int id)
{
    SqlDataSet &ds = FEntity->dados();
    // An edit left open by a failed or abandoned action is dropped first, so that the reload
    // starts from a dataset that is merely being browsed.
    if (ds.state() != DataSet::State::Browse && ds.active())
        ds.cancel();
    FEntity->atualizar();
    FEntity->listarGrid(DataSource1);
    // The reload may change the order or the number of rows, so the old position is no guide and
    // the instalment is found again by its code. If it was deleted, locate fails and no row is
    // selected here. Record 3 is grid row 2, hence the subtraction.
    if (id != 0 && ds.active() && ds.locate(QStringLiteral("ID"), id))
        DBGrid1->selectRow(ds.recNo() - 1);
    botoesPelaLinha();
}

template <class F> void TFormParcelaVendas::agir(F acao)
{
    // The code is taken before the action runs, since the action may delete the row or move the
    // dataset.
    const int id = idAtual();
    try {
        acao();
    } catch (...) {
        // A row another desk changed, or a refusal: the list shows the rows
        // as they stand and the buttons follow them.
        recarregar(id);
        // Thrown again after the reload so that the error still reaches whoever reports it;
        // swallowing it here would make a failed action look like a finished one.
        throw;
    }
    recarregar(id);
}

void TFormParcelaVendas::sbQuitarClick()
{
    SqlDataSet &ds = FEntity->dados();
    if (idAtual() == 0)
        return;
    // The dialog is filled and run inside agir, so the list is reloaded even when the user backs
    // out. The fields are read while the dataset still stands on the chosen row, before exec.
    agir([&] {
        TFormPagamentoParcelaVenda pagamento(this);
        pagamento.Parcela(ds.fieldByName(QStringLiteral("ID")).asInteger());
        pagamento.ValorParcela(ds.fieldByName(QStringLiteral("VALOR_PARCELA")).asMoney());
        pagamento.DataVencimento(ds.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate());
        pagamento.cliente(ds.fieldByName(QStringLiteral("NOME_CLIENTE")).asString());
        // The dialog works on the list's own entity, not a new one. It passes no instalment code
        // when it settles, so the entity must still stand on the selected row at that point.
        pagamento.Entity(FEntity);
        pagamento.exec();
    });
}

void TFormParcelaVendas::sbEstornarClick()
{
    SqlDataSet &ds = FEntity->dados();
    // The order matters: SITUACAO is read only after idAtual has confirmed that there is a row.
    // The situation is tested again here, besides the enabling of the button.
    if (idAtual() == 0 || ds.fieldByName(QStringLiteral("SITUACAO")).asString() != kPago)
        return;
    // A customer code of 0 marks a sale without a customer. The code counts on the refusal leaving
    // the method, as nothing else stops the reversal below. It comes before agir, so the list is
    // not reloaded.
    if (ds.fieldByName(QStringLiteral("ID_CLIENTE")).asInteger() == 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Esta venda não possui um cliente/aluno selecionado. Você deve cancelar "
                                     "a venda pela opção \"Estornar Venda\" ou excluir a parcela selecionada"));
    agir([this] { FEntity->estornarParcela(); });
}

void TFormParcelaVendas::sbAdicionarClick()
{
    if (idAtual() == 0)
        return;
    // The sale's code is copied out first and passed by value, so the dialog doesn't depend on the
    // dataset's current row.
    const int venda = FEntity->dados().fieldByName(QStringLiteral("ID_VENDA")).asInteger();
    agir([&] {
        TFormAdicionarParcelaVenda adicionar(this);
        adicionar.IDVenda(venda);
        adicionar.exec();
    });
}

void TFormParcelaVendas::sbExcluirClick()
{
    if (idAtual() == 0)
        return;
    // After a deletion recarregar no longer finds the code, so the buttons follow whichever record
    // the reloaded dataset stands on.
    agir([this] { FEntity->deletar(); });
}

void TFormParcelaVendas::sbCancelarClick()
{
    agir([this] { FEntity->cancelar(); });
}

void TFormParcelaVendas::sbImprimirCarneClick()
{
    // No row, no sale: the search the booklet needs has nothing to look for.
    if (idAtual() == 0)
        Recusa::erro(QStringLiteral("ERRO! Digite qual informação deseja buscar"));
    // The booklet is requested by the sale's code, not the instalment's, so any instalment of a
    // sale leads to the same one. Nothing is changed in the list, hence no agir.
    CarneVendas::imprimir(FEntity->dados().fieldByName(QStringLiteral("ID_VENDA")).asInteger(), this);
}

// --- settling one instalment

TFormPagamentoParcelaVenda::TFormPagamentoParcelaVenda(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormPagamentoParcelaVenda"));
    setWindowTitle(QStringLiteral("Quitar parcela venda"));
    auto *c = corpo();
    auto *grade = new QGridLayout(c);
    // Creates an amount box; the second argument makes it read-only, as for the instalment's value
    // and the total, which are shown but not typed.
    auto moeda = [c](const char *nome, bool leitura) {
        auto *e = new TEditMoeda(c);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        return e;
    };
    edtParcela = new QLineEdit(c);
    edtParcela->setObjectName(QStringLiteral("edtParcela"));
    edtParcela->setReadOnly(true);
    edtValorParcela = moeda("edtValorParcela", true);
    edtJuros = moeda("edtJuros", false);
    edtMulta = moeda("edtMulta", false);
    edtDesconto = moeda("edtDesconto", false);
    edtAcrescimo = moeda("edtAcrescimo", false);
    edtValorPagar = moeda("edtValorPagar", true);
    edtVencimento = new TEditData(c);
    edtVencimento->setObjectName(QStringLiteral("edtVencimento"));
    edtVencimento->setReadOnly(true);
    edtDataPagamento = new TEditData(c);
    edtDataPagamento->setObjectName(QStringLiteral("edtDataPagamento"));
    cbFormaPagamento = new QComboBox(c);
    cbFormaPagamento->setObjectName(QStringLiteral("cbFormaPagamento"));
    edtObs = new QLineEdit(c);
    edtObs->setObjectName(QStringLiteral("edtObs"));
    // The limit comes from the column's own size, so a longer note is stopped at the keyboard
    // instead of at the database.
    edtObs->setMaxLength(TEntityParcelaVenda::colunas()[QStringLiteral("OBS")].tamanho);
    edtHorario = new QLineEdit(c);
    edtHorario->setObjectName(QStringLiteral("edtHorario"));
    edtHorario->setInputMask(QStringLiteral("00:00:00"));
    lblCliente = new QLabel(QStringLiteral("Cliente: "), c);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));

    grade->addWidget(lblCliente, 0, 0, 1, 4);
    rotular(grade, 1, 0, QStringLiteral("Parcela"), edtParcela);
    rotular(grade, 1, 1, QStringLiteral("Valor da parcela"), edtValorParcela);
    rotular(grade, 1, 2, QStringLiteral("Data de vencimento"), edtVencimento);
    rotular(grade, 2, 0, QStringLiteral("Juros"), edtJuros);
    rotular(grade, 2, 1, QStringLiteral("Multa"), edtMulta);
    rotular(grade, 2, 2, QStringLiteral("Desconto"), edtDesconto);
    rotular(grade, 2, 3, QStringLiteral("Acréscimo"), edtAcrescimo);
    rotular(grade, 3, 0, QStringLiteral("Valor a ser pago"), edtValorPagar);
    rotular(grade, 3, 1, QStringLiteral("Data de pagamento"), edtDataPagamento);
    rotular(grade, 3, 2, QStringLiteral("Horário"), edtHorario);
    rotular(grade, 3, 3, QStringLiteral("Forma de pagamento"), cbFormaPagamento);
    rotular(grade, 4, 0, QStringLiteral("OBS"), edtObs, 4);

    const BotoesDialogo rodape(this, Panel2, layoutBotoes(), BotoesDialogo::Enter::PressionaFocado);
    sbQuitar = rodape(QStringLiteral("Quitar"), "sbQuitar");
    sbCancelar = rodape(QStringLiteral("Cancelar"), "sbCancelar");
    sbVoltar = rodape(QStringLiteral("Voltar"), "sbVoltar");
    rodape.colocar(BotoesDialogo::Lado::Esquerda, {sbQuitar, sbCancelar, sbVoltar});
    rodape.cancelar(sbCancelar, BotoesDialogo::Cancelar::Rejeita);

    // Leaving a charge, or Enter in it, works the amount out again.
    for (TEditMoeda *e : {edtJuros, edtMulta, edtDesconto, edtAcrescimo})
        conectar(e, &QLineEdit::editingFinished, this, [this] { atualizarTotal(); });
    conectar(sbQuitar, &QPushButton::clicked, this, &TFormPagamentoParcelaVenda::sbQuitarClick);
    conectar(sbVoltar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormPagamentoParcelaVenda::Parcela(int id) { edtParcela->setText(QString::number(id)); }
// Kept in a member as well as shown later, because atualizarTotal starts from this exact amount
// and not from the text of a box.
void TFormPagamentoParcelaVenda::ValorParcela(Money valor) { FValor = valor; }
void TFormPagamentoParcelaVenda::DataVencimento(const QDate &dia) { edtVencimento->setDate(dia); }
void TFormPagamentoParcelaVenda::cliente(const QString &nome)
{
    lblCliente->setText(QStringLiteral("Cliente: ") + nome);
}
// The pointer arrives by value and is moved into place. The dialog shares ownership with the list
// for as long as it exists.
void TFormPagamentoParcelaVenda::Entity(std::shared_ptr<iParcelaVendas> entidade) { FEntity = std::move(entidade); }

void TFormPagamentoParcelaVenda::FormShow()
{
    TFormModeloBase::FormShow();
    // The boxes are filled on showing, after the caller has used the setters. The charges start at
    // zero, so the amount to pay starts equal to the instalment's value.
    edtValorParcela->setValor(FValor);
    edtValorPagar->setValor(FValor);
    for (TEditMoeda *e : {edtJuros, edtMulta, edtDesconto, edtAcrescimo})
        e->setValor(Money());
    edtDataPagamento->setDate(Clock::today());
    edtHorario->setText(Clock::time().toString(QStringLiteral("hh:mm:ss")));
    // None chosen: the operator picks one.
    FormasPagamento::preencher(cbFormaPagamento);
}

Money TFormPagamentoParcelaVenda::atualizarTotal()
{
    // Starting again from the instalment's value keeps repeated calls from piling charges up. For
    // an instalment of 100.00 with interest 2.00, surcharge 0.00, fine 5.00 and discount 10.00,
    // the total goes 102.00, 102.00, 107.00 and ends at 97.00.
    Money total = FValor;
    const std::pair<TEditMoeda *, const char *> parcelas[] = {
        {edtJuros, "Juros"}, {edtAcrescimo, "Acréscimo"}, {edtMulta, "Multa"}, {edtDesconto, "Desconto"}};
    // The order of the table doesn't affect the sum, but it decides which field is reported first
    // when several are wrong.
    for (const auto &[campo, rotulo] : parcelas) {
        Money v;
        // The text is parsed afresh, so unreadable input is refused rather than counted as zero.
        // Negative amounts are refused too, as a negative discount would raise the total.
        if (!TEditMoeda::lerValor(campo->text(), &v) || v < Money())
            Recusa::erro(
                QStringLiteral("ERRO! Informe um valor valido para o campo ") + QString::fromUtf8(rotulo), campo);
        total = campo == edtDesconto ? total - v : total + v;
    }
    // Reached only when the four charges are valid, so after a refusal the box still shows the
    // last good total.
    edtValorPagar->setValor(total);
    return total;
}

void TFormPagamentoParcelaVenda::sbQuitarClick()
{
    const QDate pagamento = edtDataPagamento->date();
    if (!pagamento.isValid())
        Recusa::erro(QStringLiteral("Digite uma data valida."), edtDataPagamento);
    // The list opens with nothing chosen, so an empty text means that the operator has not picked
    // a payment method yet.
    if (cbFormaPagamento->currentText().isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Selecione a forma de pagamento!"), cbFormaPagamento);
    // What is paid is what the charges on screen add up to now.
    const Money total = atualizarTotal();
    // Each charge may be valid and the total still negative: 100.00 with a discount of 120.00
    // gives -20.00 and is refused, with the discount field passed along. A discount of exactly
    // 100.00 gives zero and goes through.
    if (total < Money())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Valor a ser pago"), edtDesconto);
    // Without an entity nothing can be stored, so the dialog stays open instead of closing as if
    // it had settled.
    if (!FEntity)
        return;
    // The entity collects the values first and quitarParcela then uses them. The total is the one
    // just worked out, not the text of its box.
    FEntity->getJUROS(edtJuros->valor())
        .getMULTA(edtMulta->valor())
        .getACRESCIMO(edtAcrescimo->valor())
        .getDESCONTO(edtDesconto->valor())
        .getVALOR_TOTAL_PAGAMENTO(total)
        .getDATA_PAGAMENTO(pagamento)
        .getFORMA_PAGAMENTO(cbFormaPagamento->currentText())
        .getOBS(edtObs->text());
    FEntity->quitarParcela();
    // Comes after the settlement, so an exception from it skips the accept and the dialog does not
    // report success.
    accept();
}

// --- adding instalments to a sale

TFormAdicionarParcelaVenda::TFormAdicionarParcelaVenda(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormAdicionarParcelaVenda"));
    setWindowTitle(QStringLiteral("Adicionar parcelas"));
    auto *c = corpo();
    auto *grade = new QGridLayout(c);
    edtQuantidade = new QLineEdit(c);
    edtQuantidade->setObjectName(QStringLiteral("edtQuantidade"));
    // Lets in digits or nothing, so neither a sign nor a decimal mark can be typed. An empty box
    // passes the pattern and is caught in sbGerarClick, and the pattern sets no limit on the
    // number of digits.
    edtQuantidade->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtQuantidade));
    edtValor = new TEditMoeda(c);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtVencimento = new TEditData(c);
    edtVencimento->setObjectName(QStringLiteral("edtVencimento"));
    edtVencimento->setCalendarPopup(true);
    edtObs = new QLineEdit(c);
    edtObs->setObjectName(QStringLiteral("edtObs"));
    edtObs->setMaxLength(TEntityParcelaVenda::colunas()[QStringLiteral("OBS")].tamanho);
    lblCliente = new QLabel(c);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    grade->addWidget(lblCliente, 0, 0, 1, 3);
    rotular(grade, 1, 0, QStringLiteral("Quantidade de parcelas"), edtQuantidade);
    rotular(grade, 1, 1, QStringLiteral("Valor por parcela"), edtValor);
    rotular(grade, 1, 2, QStringLiteral("Data de vencimento"), edtVencimento);
    rotular(grade, 2, 0, QStringLiteral("Observação"), edtObs, 3);
    const BotoesDialogo rodape(this, Panel2, layoutBotoes(), BotoesDialogo::Enter::PressionaFocado);
    // The helper returns both buttons at once and tie spreads them over the two members. Only
    // sbGerar is connected here, as the helper is told what Cancelar does.
    std::tie(sbGerar, sbCancelar) =
        rodape.par(QStringLiteral("Gerar"), "sbGerar", BotoesDialogo::Lado::Esquerda, BotoesDialogo::Cancelar::Rejeita);
    conectar(sbGerar, &QPushButton::clicked, this, &TFormAdicionarParcelaVenda::sbGerarClick);
}

void TFormAdicionarParcelaVenda::FormShow()
{
    TFormModeloBase::FormShow();
    // The amount and the customer of the sale's first instalment.
    SqlDataSet ds;
    ds.setSQL(QStringLiteral("select first 1 VALOR_PARCELA, NOME_CLIENTE from PARCELAS_VENDAS where ID_VENDA = :id "
                             "order by ID"));
    // FVenda must be set through IDVenda before the dialog is shown, or the query looks for the
    // wrong sale. The query has its own dataset, so the list behind keeps its current row.
    ds.setParam(QStringLiteral("id"), FVenda);
    ds.open();
    // A sale with no instalments left brings no row; the amount and the customer then stay as the
    // constructor made them, and the operator types the amount.
    if (!ds.isEmpty()) {
        edtValor->setValor(ds.fieldByName(QStringLiteral("VALOR_PARCELA")).asMoney());
        lblCliente->setText(ds.fieldByName(QStringLiteral("NOME_CLIENTE")).asString());
    }
    // Today is a starting point that the operator can change in the calendar.
    edtVencimento->setDate(Clock::today());
    edtQuantidade->setFocus();
}

void TFormAdicionarParcelaVenda::sbGerarClick()
{
    if (edtQuantidade->text().trimmed().isEmpty())
        Recusa::aviso(
            QStringLiteral("ATENÇÃO! Informe um valor valido para o campo Quantidade de Parcelas"), edtQuantidade);
    Money valor;
    // Zero is accepted and a negative or unreadable amount is refused. The amount is parsed from
    // the text into a local value, and that value is what goes on to the operation.
    if (!TEditMoeda::lerValor(edtValor->text(), &valor) || valor < Money())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo Valor por parcela"), edtValor);
    // The quantity travels as text, as typed, so turning it into a number is left to
    // adicionarParcelas.
    OperacoesVendas::adicionarParcelas({.venda = FVenda,
        .quantidade = edtQuantidade->text(),
        .valorParcela = valor,
        .vencimento = edtVencimento->date(),
        .obs = edtObs->text()});
    // Closes the dialog only when the call above returns normally; after an exception it remains
    // open with what was typed.
    accept();
}
