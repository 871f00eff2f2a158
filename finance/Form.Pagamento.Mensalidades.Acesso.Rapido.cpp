/*
 * Pays one instalment in a dialog. FormShow reads the instalment given through Parcela, puts an
 * open one in edit and fills the boxes, late charges included; that edit state later tells
 * sbParcelaQuitarClick which row may be paid. Changes to the charges go through atualizarTotal,
 * which rewrites the amount to pay. Paying gathers the boxes into one request for
 * OperacoesMensalidades::quitar, then reads the row again, offers the receipt and closes. Parcela
 * and NomePacote have to be set first, because FormShow uses the one and the receipt the other.
 */
#include "Form.Pagamento.Mensalidades.Acesso.Rapido.h"
#include "Colunas.Banco.h"
#include "Recusa.h"
#include "Sessao.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Entity.Cadastro.Config.Mensalidades.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Formas.Pagamento.h"
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include "Clock.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Edit.Moeda.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Form.Caixa.Comum.h"
#include "Form.Mensalidades.Comum.h"
#include "Operacoes.Mensalidades.h"
#include "Sinais.h"
#include "UClasse.Encargos.Atraso.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

// Builds the controls and the entities but reads no instalment: FParcela is still 0 here, so the
// reading waits for FormShow. The boxes have to exist before the layout that places them and the
// signals that point at them.
TFormPagamentoMensalidadeAcessoRapido::TFormPagamentoMensalidadeAcessoRapido(QWidget *parent) : TFormModeloBase(parent)
{
    setObjectName(QStringLiteral("FormPagamentoMensalidadeAcessoRapido"));
    setWindowTitle(QStringLiteral("Quitar Mensalidade"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Panel1->show(); // the title, which drags the window
    ImgClose->hide();
    resize(760, 420);

    QWidget *c = corpo();
    const Colunas::Tabela &colunas = TClasseEntityMensalidadeMatriculas::colunas();
    edtParcelaNumero = CaixaUi::campo(c, QStringLiteral("edtParcelaNumero"), true);
    edtParcelaValor = CaixaUi::campoMoeda(c, QStringLiteral("edtParcelaValor"), true);
    edtParcelaJuros = CaixaUi::campoMoeda(c, QStringLiteral("edtParcelaJuros"), false);
    edtParcelaMulta = CaixaUi::campoMoeda(c, QStringLiteral("edtParcelaMulta"), false);
    edtParcelaDesconto = CaixaUi::campoMoeda(c, QStringLiteral("edtParcelaDesconto"), false);
    edtParcelaAcrescimo = CaixaUi::campoMoeda(c, QStringLiteral("edtParcelaAcrescimo"), false);
    // Always the sum of the charges: what is paid is what is recorded.
    edtParcelaValorPago = CaixaUi::campoMoeda(c, QStringLiteral("edtParcelaValorPago"), true);
    edtParcelaMotivoDesconto = CaixaUi::campo(c, QStringLiteral("edtParcelaMotivoDesconto"), false);
    edtParcelaMotivoAcrescimo = CaixaUi::campo(c, QStringLiteral("edtParcelaMotivoAcrescimo"), false);
    edtParcelaVencimento = CaixaUi::campo(c, QStringLiteral("edtParcelaVencimento"), true);
    edtParcelaDataPagamento =
        CaixaUi::campo(c, QStringLiteral("edtParcelaDataPagamento"), false, QStringLiteral("00/00/0000"));
    edtHorario = CaixaUi::campo(c, QStringLiteral("edtHorario"), false, QStringLiteral("00:00:00"));
    edtParcelaFormaPagamento = new QComboBox(c);
    edtParcelaFormaPagamento->setObjectName(QStringLiteral("edtParcelaFormaPagamento"));
    edtParcelaSituacao = new QComboBox(c);
    edtParcelaSituacao->setObjectName(QStringLiteral("edtParcelaSituacao"));
    edtParcelaSituacao->setEnabled(false);
    edtParcelaPagamentoEfeutadoPor = CaixaUi::campo(c, QStringLiteral("edtParcelaPagamentoEfeutadoPor"), false);
    edtParcelaObservacao = CaixaUi::campo(c, QStringLiteral("edtParcelaObservacao"), false);
    // The limits of these four boxes come from the table's column definitions, so a change to a
    // column is followed here without a number to keep in step.
    Colunas::limitar(edtParcelaMotivoDesconto, colunas[QStringLiteral("MOTIVO_DESCONTO")]);
    Colunas::limitar(edtParcelaMotivoAcrescimo, colunas[QStringLiteral("MOTIVO_ACRESCIMO")]);
    Colunas::limitar(edtParcelaPagamentoEfeutadoPor, colunas[QStringLiteral("PAGAMENTO_FEITO_POR")]);
    Colunas::limitar(edtParcelaObservacao, colunas[QStringLiteral("OBS")]);

    auto *campos = new QGridLayout(c);
    const QList<QPair<const char *, QWidget *>> ordem{{"Parcela", edtParcelaNumero},
        {"Valor da parcela", edtParcelaValor}, {"Data de vencimento", edtParcelaVencimento}, {"Juros", edtParcelaJuros},
        {"Multa", edtParcelaMulta}, {"Valor a ser pago", edtParcelaValorPago}, {"Desconto", edtParcelaDesconto},
        {"Motivo do desconto", edtParcelaMotivoDesconto}, {nullptr, nullptr}, {"Acréscimo", edtParcelaAcrescimo},
        {"Motivo do acréscimo", edtParcelaMotivoAcrescimo}, {nullptr, nullptr},
        {"Data de pagamento", edtParcelaDataPagamento}, {"Horário", edtHorario},
        {"Forma de pagamento", edtParcelaFormaPagamento}, {"Pago", edtParcelaSituacao},
        {"Pagamento efetuado por:", edtParcelaPagamentoEfeutadoPor}, {nullptr, nullptr}, {"OBS", edtParcelaObservacao}};
    int i = 0;
    for (const auto &[rotulo, campo] : ordem) {
        // Each line of fields takes two grid rows, the label above its box: entry 7 has its label
        // in row 4 and its box in row 5.
        const int linha = i / 3, coluna = i % 3;
        ++i;
        if (!campo)
            continue;
        // The labels hold accented letters as UTF-8 bytes, which a Latin-1 conversion would
        // garble.
        auto *label = new QLabel(QString::fromUtf8(rotulo), c);
        label->setBuddy(campo);
        campos->addWidget(label, linha * 2, coluna);
        // A reason, the payer and the note take the rest of their row.
        const bool largo = campo == edtParcelaMotivoDesconto || campo == edtParcelaMotivoAcrescimo
            || campo == edtParcelaPagamentoEfeutadoPor || campo == edtParcelaObservacao;
        campos->addWidget(campo, linha * 2 + 1, coluna, 1, largo ? 3 - coluna : 1);
    }
    // The first row below the fields takes the spare height, so the boxes stay together at the
    // top. With 19 entries, i / 3 is 6 and the row is 14; the note's box is in row 13.
    campos->setRowStretch((i / 3 + 1) * 2, 1);

    const BotoesDialogo rodape = CaixaUi::botoes(this, Panel2, layoutBotoes());
    std::tie(sbParcelaQuitar, sbParcelaCancelar) = rodape.par(QStringLiteral("Quitar"), "sbParcelaQuitar",
        BotoesDialogo::Lado::Esquerda, BotoesDialogo::Cancelar::DoDialogo, "sbParcelaCancelar");
    sbParcelaQuitar->setToolTip(QStringLiteral("Quitar mensalidade selecionada"));
    sbParcelaCancelar->setToolTip(QStringLiteral("Cancelar a operação em andamento"));
    sbVoltar = rodape(QStringLiteral("Voltar"), "sbVoltar");
    layoutBotoes()->addWidget(sbVoltar);
    conectar(
        sbParcelaQuitar, &QPushButton::clicked, this, &TFormPagamentoMensalidadeAcessoRapido::sbParcelaQuitarClick);
    connect(sbVoltar, &QPushButton::clicked, this, &QDialog::close);
    // The window sees these keys before any of its controls.
    for (const auto &[tecla, botao] : {std::pair{Qt::Key_F2, sbParcelaQuitar}, {Qt::Key_F6, sbParcelaCancelar}}) {
        auto *atalho = new QShortcut(QKeySequence(tecla), this);
        atalho->setContext(Qt::WindowShortcut);
        // The lambda keeps its own copy of the button's pointer, since the pair it comes from is
        // gone once the loop ends.
        QPushButton *alvo = botao;
        conectar(atalho, &QShortcut::activated, this, [alvo] {
            if (alvo->isEnabled())
                alvo->click();
        });
    }
    // editingFinished comes on Enter or when the box loses the focus, not at each key. F2 is a
    // shortcut and moves no focus, so a charge may still be unsummed when the payment starts;
    // sbParcelaQuitarClick sums again for that reason.
    for (TEditMoeda *e : {edtParcelaJuros, edtParcelaMulta, edtParcelaDesconto, edtParcelaAcrescimo})
        conectar(e, &QLineEdit::editingFinished, this, &TFormPagamentoMensalidadeAcessoRapido::atualizarTotal);

    DataSource1 = new GridModel(nullptr, this);
    FEntityMensalidade = TClasseEntityMensalidadeMatriculas::New();
    FEntityConfig = TClasseEntityCadastroConfMensalidade::New();
    F_DataSourceEmpresa = std::make_unique<MensalidadesUi::EmpresaRecibo>();
}

// The model is a child of the window and is destroyed after the window's members. It lets go of
// the data set here, while FEntityMensalidade is still held, so it is not left pointing at a set
// that went with the entity.
TFormPagamentoMensalidadeAcessoRapido::~TFormPagamentoMensalidadeAcessoRapido() { DataSource1->setDataSet(nullptr); }

// Reads the late-charge settings before the instalment, because the charges are worked out from
// both. An instalment that is not open still fills the number, amount and due date, but it is not
// put in edit and gets no amount to pay.
void TFormPagamentoMensalidadeAcessoRapido::FormShow()
{
    TFormModeloBase::FormShow();
    FJurosAtraso = FEntityConfig->returnJurosAtraso();
    FMultaAtraso = FEntityConfig->returMultaAtraso();
    FormasPagamento::preencher(edtParcelaFormaPagamento);
    // getCampo and getValor set the column and the value to search by; the search by ID then
    // brings the one row wanted, or none if it is gone.
    FEntityMensalidade->getCampo(QStringLiteral("ID")).getValor(QString::number(FParcela)).sqlPesquisaEstatica();
    FEntityMensalidade->listarGrid(DataSource1);
    SqlDataSet &ds = FEntityMensalidade->dados();
    // With no row the boxes stay blank and the window stays open; the refusal comes when the user
    // tries to pay.
    if (ds.isEmpty())
        return;
    const Money valor = ds.fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).asMoney();
    const QDate vencimento = ds.fieldByName(Tab::MENSALIDADES::DATA_VENCIMENTO).asDate();
    const QString situacao = ds.fieldByName(Tab::MENSALIDADES::SITUACAO).asString();
    if (situacao == SituacaoParcela::aberta()) {
        lblCaption->setText(windowTitle() + QStringLiteral(" -> PRONTO PARA QUITAR A MENSALIDADE**"));
        FEntityMensalidade->editar();
        // An instalment on time is paid at its plain amount. This is set first and replaced below
        // when there are late charges, since setting a box from code does not raise
        // editingFinished and so does not run atualizarTotal.
        edtParcelaValorPago->setValor(valor);
        const EncargosAtraso encargos =
            TCalcularEncargosAtraso(FJurosAtraso, FMultaAtraso).calcular(valor, vencimento, situacao);
        if (encargos.atrasada) {
            edtParcelaJuros->setValor(encargos.juros);
            edtParcelaMulta->setValor(encargos.multa);
            edtParcelaValorPago->setValor(encargos.valorAPagar);
        }
    }
    edtParcelaNumero->setText(ds.fieldByName(Tab::MENSALIDADES::ID).asString());
    edtParcelaValor->setValor(valor);
    edtParcelaVencimento->setText(Datas::paraTexto(vencimento));
    edtParcelaDataPagamento->setText(Datas::paraTexto(Clock::today()));
    edtHorario->setText(Clock::time().toString(QStringLiteral("hh:mm:ss")));
}

void TFormPagamentoMensalidadeAcessoRapido::atualizarTotal()
{
    // The boxes go in by position and share one type, so a swap would still compile: the discount
    // is fourth and the surcharge fifth. For an instalment of 200 with interest 4, fine 6,
    // discount 10 and surcharge 5, the amount to pay is 205.
    edtParcelaValorPago->setValor(MensalidadesUi::somarTotal(
        {edtParcelaValor, edtParcelaJuros, edtParcelaMulta, edtParcelaDesconto, edtParcelaAcrescimo}));
}

// The checks run before anything is gathered or paid. No return follows a refusal, so the method
// counts on Recusa::aviso and Sessao::exigir to leave it themselves.
void TFormPagamentoMensalidadeAcessoRapido::sbParcelaQuitarClick()
{
    // Asked at the moment of paying: the desk may have closed since the
    // window opened.
    if (TClasseEntityContrleCaixa::New()->statusCaixa() != StatusCaixa::aberto())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Não é possível quitar mensalidades enquanto o caixa estiver fechado"));
    // The right is asked after the desk's state, so a closed desk is reported first, whatever
    // rights the user has.
    Sessao::exigir(Direito::FIN_QUITAR_MENSALIDADE, AvisosAcesso::quitarMensalidade);
    // Opened on an instalment another desk removed before this window read
    // it (renegotiated away): said so, not "nothing selected" nor a field
    // the empty window could not fill.
    if (FParcela > 0 && FEntityMensalidade->dados().active() && FEntityMensalidade->dados().isEmpty())
        Recusa::aviso(OperacoesMensalidades::textoAlterada());
    // The amount paid is what the charges on screen add up to, typed a moment
    // ago or not: it always matches the charges recorded.
    atualizarTotal();
    SqlDataSet &ds = FEntityMensalidade->dados();
    OperacaoMensalidade::Pagamento pedido;
    // Only an instalment shown open (put ready to pay) is paid.
    if (ds.active() && !ds.isEmpty() && ds.state() == DataSet::State::Edit) {
        // For a row that is not in edit, the id and the amount read keep the values a new
        // Pagamento starts with, and the request still goes on to quitar.
        pedido.idParcela = ds.fieldByName(Tab::MENSALIDADES::ID).asInteger();
        pedido.valorLido = ds.fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).asMoney();
    }
    // An empty optional stands for text that is no amount, which is different from a charge of
    // zero.
    pedido.juros = MensalidadesUi::valorDigitado(edtParcelaJuros);
    pedido.multa = MensalidadesUi::valorDigitado(edtParcelaMulta);
    pedido.desconto = MensalidadesUi::valorDigitado(edtParcelaDesconto);
    pedido.acrescimo = MensalidadesUi::valorDigitado(edtParcelaAcrescimo);
    pedido.motivoDesconto = edtParcelaMotivoDesconto->text();
    pedido.motivoAcrescimo = edtParcelaMotivoAcrescimo->text();
    pedido.data = MensalidadesUi::dataPagamento(edtParcelaDataPagamento);
    pedido.horario = MensalidadesUi::horario(edtHorario);
    pedido.formaPagamento = edtParcelaFormaPagamento->currentText();
    pedido.pagoPor = edtParcelaPagamentoEfeutadoPor->text();
    pedido.obs = edtParcelaObservacao->text();
    pedido.origem = OperacaoMensalidade::Origem::AcessoRapido;
    // No result is looked at, so the steps below count on quitar coming back only when the payment
    // was made.
    OperacoesMensalidades::quitar(pedido);
    // The row as stored now, for the receipt.
    ds.cancel();
    FEntityMensalidade->atualizar();
    lblCaption->setText(windowTitle() + QStringLiteral(" -> MENSALIDADE QUITADA!!!"));
    // Taken before the receipt is offered, while ds is on the paid row, and kept for the check
    // that follows the receipt.
    const int matricula = ds.fieldByName(Tab::MENSALIDADES::ID_MATRICULA).asInteger();
    DataSet &empresa = F_DataSourceEmpresa->carregar();
    MensalidadesUi::oferecerComprovante(
        this, ds, FNomePacote, empresa, QStringLiteral("Deseja imprimir o comprovante de pagamento"));
    // Runs whether the receipt was accepted or declined, as it depends on the payment and not on
    // the printing.
    FEntityMensalidade->verificarUltimaParcelaQuitada(matricula);
    close();
}
