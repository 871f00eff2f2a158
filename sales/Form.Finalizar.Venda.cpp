/*
 * Closes a sale, either paid at once or in instalments. TFormFinalizarVendaComum holds the
 * amounts, the buttons and the sequence: callers fill it through chained setters, recalcular keeps
 * the total current, and finalizar builds the request, lets the derived window add its payment
 * terms in completar, stores the sale and offers the receipt. TFormFinalizarVenda adds the amount
 * received, change, payment method and situation; TFormFinalizarVendaParcelada adds the instalment
 * count, share, first due date and booklet. The sale code and finished status, set once the sale
 * is stored, are what printing depends on.
 */
#include "Form.Finalizar.Venda.h"
#include "Botoes.Dialogo.h"
#include "Carne.Vendas.h"
#include "Dialogs.h"
#include "Form.Selecionar.Tipo.Impressao.Venda.h"
#include "Formas.Pagamento.h"
#include "Clock.h"
#include "Controles.h"
#include "Edit.Data.h"
#include "Edit.Moeda.h"
#include "Recusa.h"
#include "Sinais.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
const QString kFinalizada = QStringLiteral("finalizada");
const QString kQuantidadeParcelas = QStringLiteral("ERRO! Informe quantidade maior que 0(zero)");
} // namespace

TFormFinalizarVendaComum::TFormFinalizarVendaComum(QWidget *parent) : TFormModeloBase(parent)
{
    resize(460, 420);
    auto *coluna = new QVBoxLayout(corpo());
    lblCliente = new QLabel(corpo());
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    coluna->addWidget(lblCliente);
    m_campos = new QFormLayout;
    coluna->addLayout(m_campos);
    coluna->addStretch();

    edtValorVenda = moeda(QStringLiteral("edtValorVenda"));
    edtDesconto = moeda(QStringLiteral("edtDesconto"));
    edtAcrescimo = moeda(QStringLiteral("edtAcrescimo"));
    edtTotalPagar = moeda(QStringLiteral("edtTotalPagar"));
    m_campos->addRow(QStringLiteral("Valor da venda"), edtValorVenda);
    m_campos->addRow(QStringLiteral("Desconto"), edtDesconto);
    m_campos->addRow(QStringLiteral("Acréscimo"), edtAcrescimo);
    m_campos->addRow(QStringLiteral("Total a pagar"), edtTotalPagar);
    for (TEditMoeda *e : {edtDesconto, edtAcrescimo})
        conectar(e, &QLineEdit::editingFinished, this, [this] { recalcular(); });

    const BotoesDialogo botao(this, Panel2, layoutBotoes(), BotoesDialogo::Enter::Nunca);
    sbFinalizar = botao(QStringLiteral("Finalizar venda"), "sbFinalizar");
    sbCancelar = botao(QStringLiteral("Cancelar"), "sbCancelar");
    sbImprimirComprovante = botao(QStringLiteral("Imprimir comprovante"), "sbImprimirComprovante");
    botao.colocar(BotoesDialogo::Lado::Esquerda, {sbFinalizar, sbCancelar, sbImprimirComprovante});
    botao.cancelar(sbCancelar, BotoesDialogo::Cancelar::Rejeita);
    conectar(sbFinalizar, &QPushButton::clicked, this, [this] { finalizar(); });
    conectar(sbImprimirComprovante, &QPushButton::clicked, this, [this] { imprimirComprovante(); });
}

// Only creates and names the edit; the caller adds it to the form layout, so the order of rows is
// decided there.
TEditMoeda *TFormFinalizarVendaComum::moeda(const QString &nome)
{
    auto *e = new TEditMoeda(corpo());
    e->setObjectName(nome);
    return e;
}

// Like the setters below, this returns the window so that calls can be chained. The name has to be
// set before the window is shown, because FormShow builds the client label from it.
TFormFinalizarVendaComum &TFormFinalizarVendaComum::nomeCliente(const QString &value)
{
    FNome = value;
    return *this;
}

TFormFinalizarVendaComum &TFormFinalizarVendaComum::cpfCliente(const QString &value)
{
    FCpf = value;
    return *this;
}

TFormFinalizarVendaComum &TFormFinalizarVendaComum::codigoAluno(int value)
{
    FCodigoAluno = value;
    return *this;
}

TFormFinalizarVendaComum &TFormFinalizarVendaComum::itens(const QList<OperacoesVendas::Item> &value)
{
    FItens = value;
    return *this;
}

// A new sale value clears discount and surcharge, so the total starts equal to the sale.
TFormFinalizarVendaComum &TFormFinalizarVendaComum::valorVenda(Money value)
{
    edtValorVenda->setValor(value);
    edtTotalPagar->setValor(value);
    edtDesconto->setValor(Money());
    edtAcrescimo->setValor(Money());
    return *this;
}

void TFormFinalizarVendaComum::FormShow()
{
    TFormModeloBase::FormShow();
    lblCaption->setText(windowTitle());
    // A blank name is replaced by the text for a sale without client; finalizar compares against
    // the same text and turns it back into an empty name, so the placeholder is not sent as a
    // client's name.
    if (FNome.trimmed().isEmpty())
        FNome = OperacoesVendas::semCliente();
    lblCliente->setText(QStringLiteral("Cliente: ") + FNome);
    edtDesconto->setFocus();
}

void TFormFinalizarVendaComum::keyPressEvent(QKeyEvent *event)
{
    QPushButton *botao = event->key() == Qt::Key_F2 ? sbFinalizar
        : event->key() == Qt::Key_F3                ? sbCancelar
        : event->key() == Qt::Key_F4                ? sbImprimirComprovante
                                                    : nullptr;
    if (botao) {
        // The key is consumed even when its button is disabled, so F2 after a finished sale does
        // nothing and does not reach the base window.
        if (botao->isEnabled())
            botao->click();
        return;
    }
    TFormModeloBase::keyPressEvent(event);
}

// Reads an amount for the request. Unreadable or negative text is refused with the field's name in
// the message; zero passes. The return relies on Recusa::erro not coming back.
Money TFormFinalizarVendaComum::ler(TEditMoeda *edit, const QString &campo)
{
    Money m;
    if (!TEditMoeda::lerValor(edit->text(), &m) || m < Money())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo ") + campo, edit);
    return edit->valor();
}

void TFormFinalizarVendaComum::recalcular()
{
    Money venda, desconto, acrescimo;
    // A box that holds no amount yet changes nothing: the finishing names it.
    if (!TEditMoeda::lerValor(edtValorVenda->text(), &venda) || !TEditMoeda::lerValor(edtDesconto->text(), &desconto)
        || !TEditMoeda::lerValor(edtAcrescimo->text(), &acrescimo))
        return;
    // For example, a sale of 100.00 with a surcharge of 5.00 and a discount of 10.00 gives 95.00
    // to pay.
    edtTotalPagar->setValor(edtValorVenda->valor() + edtAcrescimo->valor() - edtDesconto->valor());
}

// Everything is read and checked before the operation is called, and the window changes only after
// it returns. A refusal on the way therefore leaves the buttons enabled and the boxes as typed,
// ready for another try.
void TFormFinalizarVendaComum::finalizar()
{
    OperacoesVendas::Venda pedido;
    pedido.cliente = FCodigoAluno;
    pedido.nomeCliente = FNome == OperacoesVendas::semCliente() ? QString() : FNome;
    pedido.cpf = FCpf;
    pedido.itens = FItens;
    pedido.valorVenda = ler(edtValorVenda, QStringLiteral("Valor da venda"));
    pedido.desconto = ler(edtDesconto, QStringLiteral("Desconto"));
    pedido.acrescimo = ler(edtAcrescimo, QStringLiteral("Acréscimo"));
    pedido.totalAPagar = ler(edtTotalPagar, QStringLiteral("Total a pagar"));
    // The derived window completes the request last, and may refuse it as well, still before
    // anything is stored.
    completar(pedido);
    FCodigoVenda = OperacoesVendas::finalizar(pedido);
    // Disabling the button also silences F2, since keyPressEvent checks isEnabled(); the same sale
    // cannot be finished twice from this window. F3 goes quiet with sbCancelar in the same way.
    sbFinalizar->setEnabled(false);
    sbCancelar->setEnabled(false);
    lblCliente->setText(lblCaption->text() + QStringLiteral(" - Venda Finalizada"));
    // The status is set before the question because imprimirComprovante returns at once while
    // finalizada() is false.
    FStatus = kFinalizada;
    // Asked once the sale is committed: nothing is held while it is up.
    if (Msg::ask(QStringLiteral("Deseja imprimir o recibo da venda?"), QStringLiteral("Pergunta do sistema!")))
        imprimirComprovante();
}

// Reached from the button, from F4 and from a yes to the question after finishing.
void TFormFinalizarVendaComum::imprimirComprovante()
{
    // Before the sale is stored there is no receipt to print.
    if (!finalizada())
        return;
    TFormSelecionarTipoImpressaoVenda::imprimir(FCodigoVenda, this);
}

TFormFinalizarVenda::TFormFinalizarVenda(QWidget *parent) : TFormFinalizarVendaComum(parent)
{
    setObjectName(QStringLiteral("FormFinalizarVenda"));
    setWindowTitle(QStringLiteral("Finalizar venda"));
    edtValorRecebido = moeda(QStringLiteral("edtValorRecebido"));
    edtTroco = moeda(QStringLiteral("edtTroco"));
    cbFormaPagamento = new QComboBox(corpo());
    cbFormaPagamento->setObjectName(QStringLiteral("cbFormaPagamento"));
    cbSituacao = new QComboBox(corpo());
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    // completar compares the chosen text with "Pago", so a change to that label has to be made in
    // both places.
    cbSituacao->addItems({QStringLiteral("Pago"), QStringLiteral("Não pago")});
    campos()->addRow(QStringLiteral("Valor recebido"), edtValorRecebido);
    campos()->addRow(QStringLiteral("Troco"), edtTroco);
    campos()->addRow(QStringLiteral("Forma de pagamento"), cbFormaPagamento);
    campos()->addRow(QStringLiteral("Situação"), cbSituacao);
    conectar(edtValorRecebido, &QLineEdit::editingFinished, this, [this] { recalcular(); });
}

void TFormFinalizarVenda::FormShow()
{
    TFormFinalizarVendaComum::FormShow();
    // The payment methods are loaded when the window is shown, not when it is built, and the
    // situation goes back to "Pago" at the same time.
    FormasPagamento::preencher(cbFormaPagamento, FormasPagamento::Escolha::Primeira);
    cbSituacao->setCurrentIndex(0);
}

void TFormFinalizarVenda::recalcular()
{
    // The base runs first because the change is worked out from the total it has just updated.
    TFormFinalizarVendaComum::recalcular();
    Money recebido, total;
    // With 95.00 to pay, 120.00 received gives 25.00 of change. A blank received box leaves the
    // change untouched, as does text that is not an amount.
    if (TEditMoeda::lerValor(edtValorRecebido->text(), &recebido) && TEditMoeda::lerValor(edtTotalPagar->text(), &total)
        && !edtValorRecebido->text().trimmed().isEmpty())
        edtTroco->setValor(edtValorRecebido->valor() - edtTotalPagar->valor());
}

void TFormFinalizarVenda::completar(OperacoesVendas::Venda &pedido)
{
    pedido.parcelada = false;
    pedido.formaPagamento = cbFormaPagamento->currentText();
    pedido.pago = cbSituacao->currentText() == QLatin1String("Pago");
}

TFormFinalizarVendaParcelada::TFormFinalizarVendaParcelada(QWidget *parent) : TFormFinalizarVendaComum(parent)
{
    setObjectName(QStringLiteral("FormFinalizarVendaParcelada"));
    // No caption of its own: the title and the finished mark read alone.
    setWindowTitle(QString());
    edtQtdeParcelas = new QLineEdit(corpo());
    edtQtdeParcelas->setObjectName(QStringLiteral("edtQtdeParcelas"));
    // Up to three digits, so 999 at most. The pattern also matches an empty box and 0, which is
    // why the count is checked again wherever it is used.
    edtQtdeParcelas->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edtQtdeParcelas));
    edtTotalParcelas = moeda(QStringLiteral("edtTotalParcelas"));
    edtVencimento = new TEditData(corpo());
    edtVencimento->setObjectName(QStringLiteral("edtVencimento"));
    edtVencimento->setCalendarPopup(true);
    campos()->addRow(QStringLiteral("Qtde. Parcelas"), edtQtdeParcelas);
    campos()->addRow(QStringLiteral("Total por parcelas"), edtTotalParcelas);
    campos()->addRow(QStringLiteral("Data de vencimento"), edtVencimento);
    conectar(edtQtdeParcelas, &QLineEdit::editingFinished, this, [this] { recalcular(); });
    sbImprimirCarne = Controles::botao(Panel2, QStringLiteral("sbImprimirCarne"), QStringLiteral("Imprimir carnê"));
    // The position is looked up from the receipt button, so the booklet button stays right after
    // it even if the buttons before them change.
    layoutBotoes()->insertWidget(layoutBotoes()->indexOf(sbImprimirComprovante) + 1, sbImprimirCarne);
    // Only the stored sale's booklet: before that there is none to print.
    conectar(sbImprimirCarne, &QPushButton::clicked, this, [this] {
        if (finalizada())
            CarneVendas::imprimir(codigoVenda(), this);
    });
}

// Starts the sale as a single instalment worth the whole amount. FParcelasDivididas records the
// count for which the share on screen was calculated, and has to change together with that share.
TFormFinalizarVendaComum &TFormFinalizarVendaParcelada::valorVenda(Money value)
{
    TFormFinalizarVendaComum::valorVenda(value);
    edtQtdeParcelas->setText(QStringLiteral("1"));
    edtTotalParcelas->setValor(value);
    FParcelasDivididas = 1;
    return *this;
}

void TFormFinalizarVendaParcelada::FormShow()
{
    TFormFinalizarVendaComum::FormShow();
    // The first due date starts as today each time the window is shown.
    edtVencimento->setDate(Clock::today());
}

// The strict reading of the count, used when finishing: empty text, 0 or a non-number is refused,
// whereas recalcular passes over the same input silently while the user is still typing.
int TFormFinalizarVendaParcelada::quantidade() const
{
    bool ok = false;
    const int n = edtQtdeParcelas->text().trimmed().toInt(&ok);
    if (!ok || n < 1)
        Recusa::erro(kQuantidadeParcelas, edtQtdeParcelas);
    return n;
}

void TFormFinalizarVendaParcelada::recalcular()
{
    // The total is updated first, since the share is divided from it.
    TFormFinalizarVendaComum::recalcular();
    Money total;
    bool ok = false;
    const int n = edtQtdeParcelas->text().trimmed().toInt(&ok);
    // No count yet: nothing to divide (the finishing refuses it).
    if (!ok || n < 1 || !TEditMoeda::lerValor(edtTotalPagar->text(), &total))
        return;
    dividir(n);
}

// Needs n to be at least 1, which both callers ensure. A total of 100.00 in 3 instalments shows
// 33.33, the first share; the last would be 33.34.
void TFormFinalizarVendaParcelada::dividir(int n)
{
    // Each instalment's share in whole cents; the last one takes what the
    // split leaves over, so the series adds up to the total.
    edtTotalParcelas->setValor(OperacoesVendas::dividirParcelas(edtTotalPagar->valor(), n).first());
    FParcelasDivididas = n;
}

void TFormFinalizarVendaParcelada::completar(OperacoesVendas::Venda &pedido)
{
    pedido.parcelada = true;
    pedido.parcelas = quantidade();
    // A count typed and finished with F2, without leaving its box: the share
    // shown was worked out for another count.
    Money total;
    // For example, the share was worked out for 1 and the box now says 3: it is divided again
    // before being read. When the counts match, the share is left alone, so an amount typed over
    // it is kept.
    if (pedido.parcelas != FParcelasDivididas && TEditMoeda::lerValor(edtTotalPagar->text(), &total))
        dividir(pedido.parcelas);
    pedido.valorParcela = ler(edtTotalParcelas, QStringLiteral("Total por parcelas"));
    // The field's label is passed along for the date check, as ler does with the amounts.
    pedido.primeiroVencimento = edtVencimento->dataValida(QStringLiteral("Data de vencimento"));
}
