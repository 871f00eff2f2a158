/*
 * Takes one enrolment instalment from lookup to payment or reversal. SelecionarMensalidade loads
 * it into the grid; clicking an open row there puts the dataset in edit and works out late
 * charges, and sbQuitarClick turns the fields into a request for OperacoesMensalidades. The
 * entity's dataset is shared state: its current row feeds the fields, and its edit state marks the
 * instalment waiting to be paid. Payment and reversal are stored through OperacoesMensalidades,
 * not by posting that dataset, so both drop the edit and then reload.
 */
#include "Form.Quitar.Mensalidades.h"
#include "Colunas.Banco.h"
#include "Sessao.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Formas.Pagamento.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Clock.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Edit.Moeda.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Form.Caixa.Comum.h"
#include "Form.Localizar.Mensalidades.h"
#include "Form.Mensalidades.Comum.h"
#include "Operacoes.Mensalidades.h"
#include "Sinais.h"
#include "UClasse.Encargos.Atraso.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormQuitarMensalidade::TFormQuitarMensalidade(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormQuitarMensalidade"));
    setWindowTitle(QStringLiteral("Quitar mensalidade"));
    resize(1100, 660);

    auto *layout = new QVBoxLayout(corpo());
    // Also sets DBGrid1, which has no value before this call, so it must come before every use of
    // the grid.
    DataSource1 = MensalidadesUi::gradeMensalidades(this, corpo(), DBGrid1);
    DBGrid1->setMinimumHeight(160);
    layout->addWidget(DBGrid1, 1);

    const Colunas::Tabela &colunas = TClasseEntityMensalidadeMatriculas::colunas();
    QWidget *c = corpo();
    edtParcela = CaixaUi::campo(c, QStringLiteral("edtParcela"), true);
    edtMatricula = CaixaUi::campo(c, QStringLiteral("edtMatricula"), true);
    edtNome = CaixaUi::campo(c, QStringLiteral("edtNome"), true);
    edtNumParcela = CaixaUi::campo(c, QStringLiteral("edtNumParcela"), true);
    edtVencimento = CaixaUi::campo(c, QStringLiteral("edtVencimento"), true);
    edtValorDaParcela = CaixaUi::campoMoeda(c, QStringLiteral("edtValorDaParcela"), true);
    edtJuros = CaixaUi::campoMoeda(c, QStringLiteral("edtJuros"), false);
    edtMulta = CaixaUi::campoMoeda(c, QStringLiteral("edtMulta"), false);
    edtDesconto = CaixaUi::campoMoeda(c, QStringLiteral("edtDesconto"), false);
    edtAcrescimo = CaixaUi::campoMoeda(c, QStringLiteral("edtAcrescimo"), false);
    // Always the sum of the charges above: what is paid is what is recorded.
    edtTotalDaParcela = CaixaUi::campoMoeda(c, QStringLiteral("edtTotalDaParcela"), true);
    edtMotivoDesconto = CaixaUi::campo(c, QStringLiteral("edtMotivoDesconto"), false);
    edtMotivoAcrescimo = CaixaUi::campo(c, QStringLiteral("edtMotivoAcrescimo"), false);
    edtObservacao = CaixaUi::campo(c, QStringLiteral("edtObservacao"), false);
    Colunas::limitar(edtMotivoDesconto, colunas[QStringLiteral("MOTIVO_DESCONTO")]);
    Colunas::limitar(edtMotivoAcrescimo, colunas[QStringLiteral("MOTIVO_ACRESCIMO")]);
    Colunas::limitar(edtObservacao, colunas[QStringLiteral("OBS")]);
    for (QLineEdit *e : {edtMotivoDesconto, edtMotivoAcrescimo, edtObservacao})
        MensalidadesUi::maiusculas(e);
    edtDataDePagamento = CaixaUi::campo(c, QStringLiteral("edtDataDePagamento"), false, QStringLiteral("00/00/0000"));
    edtHorario = CaixaUi::campo(c, QStringLiteral("edtHorario"), false, QStringLiteral("00:00:00"));
    edtFormaDePagamento = new QComboBox(c);
    edtFormaDePagamento->setObjectName(QStringLiteral("edtFormaDePagamento"));
    edtSituacao = new QComboBox(c);
    edtSituacao->setObjectName(QStringLiteral("edtSituacao"));
    edtSituacao->setEditable(true);
    edtSituacao->addItems({QStringLiteral("Pago"), QStringLiteral("Nao paga")});
    edtSituacao->setEditText(QString());
    edtSituacao->setEnabled(false); // shows the state, never sets it

    auto *campos = new QGridLayout;
    // This order is both the reading order on screen and the input to the placement loop, so
    // moving an entry shifts the fields after it.
    const QList<QPair<const char *, QWidget *>> ordem{{"Parcela", edtParcela}, {"Matrícula", edtMatricula},
        {"Nome", edtNome}, {"Número da parcela", edtNumParcela}, {"Vencimento", edtVencimento},
        {"Valor da parcela", edtValorDaParcela}, {"Juros", edtJuros}, {"Multa", edtMulta}, {"Desconto", edtDesconto},
        {"Acréscimo", edtAcrescimo}, {"Total", edtTotalDaParcela}, {"Motivo do desconto", edtMotivoDesconto},
        {"Motivo do acréscimo", edtMotivoAcrescimo}, {"Pagamento", edtDataDePagamento}, {"Horário", edtHorario},
        {"Forma de pagamento", edtFormaDePagamento}, {"Situação", edtSituacao}, {"Observação", edtObservacao}};
    // Three columns of labelled fields; the name and the note take a row each.
    int linha = 0, coluna = 0;
    for (const auto &[rotulo, campo] : ordem) {
        const bool largo = campo == edtNome || campo == edtObservacao;
        if (largo && coluna > 0) {
            ++linha;
            coluna = 0;
        }
        auto *label = new QLabel(QString::fromUtf8(rotulo), c);
        label->setBuddy(campo);
        campos->addWidget(label, linha * 2, coluna);
        campos->addWidget(campo, linha * 2 + 1, coluna, 1, largo ? 3 : 1);
        coluna = largo ? 3 : coluna + 1;
        if (coluna >= 3) {
            ++linha;
            coluna = 0;
        }
    }
    layout->addLayout(campos);
    lblOperacao = new QLabel(c);
    lblOperacao->setObjectName(QStringLiteral("lblOperacao"));
    lblOperacao->hide();

    const BotoesDialogo rodape = CaixaUi::botoes(this, Panel2, layoutBotoes());
    sbLocalizar = rodape(QStringLiteral("Localizar mensalidade"), "sbLocalizar");
    sbQuitar = rodape(QStringLiteral("Quitar mensalidade"), "sbQuitar");
    sbCancelarPagamento = rodape(QStringLiteral("Cancelar pagamento"), "sbCancelarPagamento");
    sbCancelar = rodape(QStringLiteral("Cancelar"), "sbCancelar");
    rodape.colocar(BotoesDialogo::Lado::Esquerda, {sbLocalizar, sbQuitar, sbCancelarPagamento, sbCancelar});
    // Nothing can be paid or reversed until a row is clicked, so only the lookup starts enabled.
    botoes(true, false, false, false);

    conectar(sbLocalizar, &QPushButton::clicked, this, &TFormQuitarMensalidade::sbLocalizarClick);
    conectar(sbQuitar, &QPushButton::clicked, this, &TFormQuitarMensalidade::sbQuitarClick);
    conectar(sbCancelarPagamento, &QPushButton::clicked, this, &TFormQuitarMensalidade::sbCancelarPagamentoClick);
    conectar(sbCancelar, &QPushButton::clicked, this, &TFormQuitarMensalidade::sbCancelarClick);
    conectar(DBGrid1, &QTableView::clicked, this, &TFormQuitarMensalidade::DBGrid1CellClick);
    // Moving through the grid by any means refreshes the fields; only a click also prepares a
    // payment, in DBGrid1CellClick.
    conectar(DataSource1, &GridModel::currentRowChanged, this, [this] { preencherCampos(); });
    // Leaving a charge, or Enter in it, works the total out again.
    for (TEditMoeda *e : {edtJuros, edtMulta, edtDesconto, edtAcrescimo})
        conectar(e, &QLineEdit::editingFinished, this, &TFormQuitarMensalidade::atualizarTotal);

    FEntityMensalidade = TClasseEntityMensalidadeMatriculas::New();
    FEntityConfig = TClasseEntityCadastroConfMensalidade::New();
    F_DataSourceEmpresa = std::make_unique<MensalidadesUi::EmpresaRecibo>();
}

// The entity pointer is released after this body, while child objects are deleted later still, by
// the QObject base. Detaching here keeps the model from reaching a dataset that has already gone.
TFormQuitarMensalidade::~TFormQuitarMensalidade()
{
    // The grid's model points into the entity's dataset.
    DataSource1->setDataSet(nullptr);
}

// The payment methods must be in the combo before a row is shown, because preencherCampos looks
// the stored one up by text. The fine and interest rates are read once per showing and kept for
// DBGrid1CellClick, so a change in the settings takes effect here the next time the window is
// shown.
void TFormQuitarMensalidade::FormShow()
{
    TFormModeloBase::FormShow();
    lblOperacao->setText(QStringLiteral("Operação -> Mensalidades"));
    FEntityMensalidade->listarGridQuitar(DataSource1);
    FormasPagamento::preencher(edtFormaDePagamento);
    FMultaAtraso = FEntityConfig->returMultaAtraso();
    FJurosAtraso = FEntityConfig->returnJurosAtraso();
}

// Runs the search by ID, binds the result to the grid and then fills the fields; the fields read
// the dataset, so they come last. The buttons are left alone: paying still needs a click on the
// listed row.
void TFormQuitarMensalidade::SelecionarMensalidade(const QString &parcela)
{
    FEntityMensalidade->getCampo(QStringLiteral("ID")).getValor(parcela).sqlPesquisaEstatica();
    FEntityMensalidade->listarGridQuitar(DataSource1);
    preencherCampos();
}

// The arguments follow the order of the buttons on screen: find, pay, reverse, cancel. Each call
// sets all four, so no button keeps its state from an earlier step.
void TFormQuitarMensalidade::botoes(bool localizar, bool quitar, bool cancelarPagamento, bool cancelar)
{
    sbLocalizar->setEnabled(localizar);
    sbQuitar->setEnabled(quitar);
    sbCancelarPagamento->setEnabled(cancelarPagamento);
    sbCancelar->setEnabled(cancelar);
}

void TFormQuitarMensalidade::preencherCampos()
{
    SqlDataSet &ds = FEntityMensalidade->dados();
    // Record numbers start at 1, so 0 means there is no current row. In that case the fields keep
    // what they last showed instead of being cleared.
    if (!ds.active() || ds.isEmpty() || ds.recNo() == 0)
        return;
    auto campo = [&ds](const char *nome) -> const Field & { return ds.fieldByName(QString::fromLatin1(nome)); };
    edtParcela->setText(campo("ID").asString());
    edtNome->setText(campo("NOME_ALUNO").asString());
    edtMatricula->setText(campo("ID_MATRICULA").asString());
    edtValorDaParcela->setValor(campo("VALOR_PARCELA").asMoney());
    edtNumParcela->setText(campo("NUMERO_PARCELA").asString());
    edtJuros->setValor(campo("JUROS").asMoney());
    edtMulta->setValor(campo("MULTA").asMoney());
    edtDesconto->setValor(campo("DESCONTO").asMoney());
    edtAcrescimo->setValor(campo("ACRESCIMO").asMoney());
    edtMotivoDesconto->setText(campo("MOTIVO_DESCONTO").asString());
    edtMotivoAcrescimo->setText(campo("MOTIVO_ACRESCIMO").asString());
    // This is the amount stored as paid, not a sum of the charges; for an open row
    // DBGrid1CellClick then replaces it with the amount due.
    edtTotalDaParcela->setValor(campo("VALOR_PAGO").asMoney());
    // A stored method that is not in the list gives index -1, which leaves the combo with nothing
    // selected.
    edtFormaDePagamento->setCurrentIndex(edtFormaDePagamento->findText(campo("FORMA_PAGAMENTO").asString()));
    edtSituacao->setEditText(campo("SITUACAO").asString());
    edtObservacao->setText(campo("OBS").asString());
    // A date the row does not have leaves the field as it was.
    const QDate vencimento = campo("DATA_VENCIMENTO").asDate();
    if (!ZeroDate::isNoDate(vencimento))
        edtVencimento->setText(Datas::paraTexto(vencimento));
    // Date and time go together: without a payment date the stored time is not shown either, and
    // both fields keep their text.
    const QDate pagamento = campo("DATA_PAGAMENTO").asDate();
    if (!ZeroDate::isNoDate(pagamento)) {
        edtDataDePagamento->setText(Datas::paraTexto(pagamento));
        edtHorario->setText(campo("HORARIO").asTime().toString(QStringLiteral("hh:mm:ss")));
    }
}

void TFormQuitarMensalidade::sbLocalizarClick()
{
    // Zero stands for nothing chosen. The inner block destroys the lookup dialog before the search
    // runs, keeping only the code it returned.
    int parcela = 0;
    {
        TFormLocalizarMensalidade localizar(this);
        localizar.exec();
        parcela = localizar.retornarCodigo();
    }
    if (parcela != 0) {
        SelecionarMensalidade(QString::number(parcela));
        // The instalment is listed but not yet ready to pay; clicking its row is what enables
        // paying or reversing. Until then only cancelling is open.
        botoes(false, false, false, true);
        lblOperacao->setText(QStringLiteral("Operação -> Mensalidade"));
    } else {
        botoes(true, false, false, false);
    }
}

// Prepares the clicked row. An open instalment enters edit, with today's date, the current time
// and any late charges proposed; one in another state only gets the reversal button.
void TFormQuitarMensalidade::DBGrid1CellClick(const QModelIndex &indice)
{
    SqlDataSet &ds = FEntityMensalidade->dados();
    if (!ds.active() || ds.isEmpty() || !indice.isValid())
        return;
    // Another row chosen while one waits to be paid: that one is let go.
    if (ds.state() != DataSet::State::Browse)
        ds.cancel();
    // Grid rows count from 0 and records from 1, so a click on the third row (row 2) goes to
    // record 3.
    ds.setRecNo(indice.row() + 1);
    if (ds.fieldByName(Tab::CONTAS_A_PAGAR::SITUACAO).asString() != SituacaoParcela::aberta()) {
        botoes(true, false, true, true);
        return;
    }
    botoes(false, true, false, true);
    // Must follow setRecNo, so that the clicked row is the one edited. The edit state is also what
    // sbQuitarClick checks before it takes an instalment from the dataset.
    FEntityMensalidade->editar();
    const Money valor = ds.fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).asMoney();
    edtTotalDaParcela->setValor(valor);
    edtDataDePagamento->setText(Datas::paraTexto(Clock::today()));
    edtHorario->setText(Clock::time().toString(QStringLiteral("hh:mm:ss")));
    // The rates come from FormShow. The total already holds the plain instalment value, so a fee
    // that is not late keeps it; a late one has interest, fine and total replaced by the
    // calculated amounts.
    const EncargosAtraso encargos =
        TCalcularEncargosAtraso(FJurosAtraso, FMultaAtraso)
            .calcular(valor, ds.fieldByName(Tab::MENSALIDADES::DATA_VENCIMENTO).asDate(), SituacaoParcela::aberta());
    if (encargos.atrasada) {
        edtJuros->setValor(encargos.juros);
        edtMulta->setValor(encargos.multa);
        edtTotalDaParcela->setValor(encargos.valorAPagar);
    }
    lblOperacao->setText(QStringLiteral("Operação -> Mensalidades -> Pronto para quitar"));
}

// The fields are passed with no mark saying which one is the discount, so keep their order: value,
// interest, fine, discount, surcharge.
void TFormQuitarMensalidade::atualizarTotal()
{
    edtTotalDaParcela->setValor(
        MensalidadesUi::somarTotal({edtValorDaParcela, edtJuros, edtMulta, edtDesconto, edtAcrescimo}));
}

// Pays the prepared instalment, reloads the stored row and then offers the receipt. The access
// right is demanded before anything else happens.
void TFormQuitarMensalidade::sbQuitarClick()
{
    Sessao::exigir(Direito::FIN_QUITAR_MENSALIDADE, AvisosAcesso::recursoDoSistema);
    // The total is what the charges on screen add up to, typed a moment ago
    // or not: the amount paid always matches the charges recorded.
    atualizarTotal();
    SqlDataSet &ds = FEntityMensalidade->dados();
    // Without a row in edit, the instalment id and the value read keep their defaults in the
    // request.
    OperacaoMensalidade::Pagamento pedido;
    // Only the open instalment put ready to pay here is paid.
    if (ds.active() && !ds.isEmpty() && ds.state() == DataSet::State::Edit) {
        pedido.idParcela = ds.fieldByName(Tab::FORMAS_PAGAMENTOS::ID).asInteger();
        // Taken from the row, not from the screen field, so the request carries the value as this
        // window loaded it.
        pedido.valorLido = ds.fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).asMoney();
    }
    pedido.juros = MensalidadesUi::valorDigitado(edtJuros);
    pedido.multa = MensalidadesUi::valorDigitado(edtMulta);
    pedido.desconto = MensalidadesUi::valorDigitado(edtDesconto);
    pedido.acrescimo = MensalidadesUi::valorDigitado(edtAcrescimo);
    pedido.motivoDesconto = edtMotivoDesconto->text();
    pedido.motivoAcrescimo = edtMotivoAcrescimo->text();
    pedido.data = MensalidadesUi::dataPagamento(edtDataDePagamento);
    pedido.horario = MensalidadesUi::horario(edtHorario);
    pedido.formaPagamento = edtFormaDePagamento->currentText();
    pedido.obs = edtObservacao->text();
    pedido.origem = OperacaoMensalidade::Origem::Quitar;
    // If this throws, nothing below runs: the row stays in edit and the typed values stay on
    // screen for another try. The enrolment it returns serves the last-instalment check and the
    // package name on the receipt.
    const int matricula = OperacoesMensalidades::quitar(pedido).idMatricula;
    // The row as stored now, for the fields and the receipt.
    ds.cancel();
    FEntityMensalidade->atualizar();
    // The row just paid is still current, so it can be reversed at once without another click.
    botoes(true, false, true, false);
    lblOperacao->setText(QStringLiteral("Operação -> Mensalidade quitada"));
    preencherCampos();
    FEntityMensalidade->verificarUltimaParcelaQuitada(matricula);
    DataSet &empresa = F_DataSourceEmpresa->carregar();
    MensalidadesUi::oferecerComprovante(this, FEntityMensalidade->dados(),
        FEntityMensalidade->retornarNomePacote(matricula), empresa,
        QStringLiteral("Deseja imprimir o comprovante de pagamento"));
}

// Reverses the payment of the current row. With no row, or with an instalment already cancelled,
// it leaves everything as it is.
void TFormQuitarMensalidade::sbCancelarPagamentoClick()
{
    Sessao::exigir(Direito::ESTORNAR_MENSALIDADE, AvisosAcesso::recursoDoSistema);
    SqlDataSet &ds = FEntityMensalidade->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    if (ds.fieldByName(Tab::CONTAS_A_PAGAR::SITUACAO).asString() == SituacaoParcela::cancelada())
        return;
    ds.cancel(); // a payment begun on another row is let go
    // The id is read after the cancel, from the row that is current at that point. Request members
    // not named here keep their defaults.
    OperacoesMensalidades::estornar({.idParcela = ds.fieldByName(Tab::FORMAS_PAGAMENTOS::ID).asInteger(),
        .origem = OperacaoMensalidade::Origem::Quitar});
    FEntityMensalidade->atualizar();
    // Both paying and reversing are switched off until the row is clicked again, which judges it
    // by its reloaded state.
    botoes(true, false, false, false);
    lblOperacao->setText(QStringLiteral("Operação -> Mensalidade Estornada"));
    preencherCampos();
}

// Abandons the payment being prepared and goes back to the lookup state. The fields are refilled
// after the cancel, so typed charges give way to the row's own values.
void TFormQuitarMensalidade::sbCancelarClick()
{
    FEntityMensalidade->cancelar();
    botoes(true, false, false, false);
    lblOperacao->setText(QStringLiteral("Operação -> Mensalidades"));
    preencherCampos();
}
