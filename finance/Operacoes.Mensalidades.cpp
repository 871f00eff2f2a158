/*
 * Carries out the user's actions on instalments: paying, reversing, adding, editing one or many,
 * and renegotiating. Each action first refuses bad input through Recusa, reads or prepares the
 * entity, and opens a Database::Transaction in which the writes and the Avisos calls come before
 * commit(). Paying and reversing check that the re-read row is still in the state they need, and
 * they alone ask for an open cash desk. The functions keep no state between calls, and a small
 * class at the end puts them behind the interface.
 */
#include "Operacoes.Mensalidades.h"
#include "Avisos.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Classe.Entity.Renegociacao.Mensalidade.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "DataSet.h"
#include "Database.h"
#include "Datas.h"
#include "Divisao.Parcelas.h"
#include "Limites.h"
#include "Recusa.h"
#include "Registrar.Evento.h"
#include <QSet>

using namespace OperacaoMensalidade;

namespace {

const QString kNenhumaParcela = QStringLiteral("Nenhuma parcela foi selecionada.");
// The three kFalha texts end in a space because kNenhumaParcela is appended to them; without it
// the sentences would run together.
const QString kFalhaQuitar = QStringLiteral("ERRO! Não foi possível quitar a mensalidade selecionada. ");
const QString kFalhaEstornar = QStringLiteral("ERRO! Não foi possível alterar as informações da parcela. ");
const QString kFalhaEditar =
    QStringLiteral("ERRO! Não foi possível alterar as informações da parcela no banco de dados. ");
const QString kAlterada = QStringLiteral(
    "ATENÇÃO! Esta mensalidade foi alterada em outro computador. Atualize a pesquisa e tente novamente.");
const QString kCaixaFechadoQuitar =
    QStringLiteral("ATENÇÃO! Não é possível quitar mensalidades enquanto o caixa estiver fechado");
const QString kCaixaFechadoEstornar =
    QStringLiteral("ATENÇÃO! Não é possível Cancelar um pagamento enquanto o caixa estiver fechado!");
const QString kSemAluno = QStringLiteral("ERRO! Nenhum aluno foi localizado para a parcela");
const QString kSemMatricula = QStringLiteral("ERRO! Nenhuma matricula foi localizado para a parcela");
const QString kVencimentoInvalido = QStringLiteral("ERRO! Informe uma data de vencimento valida");
const QString kValorInvalido = QStringLiteral("ERRO! Infomer um valor valido para o campo Valor da parcela");
const QString kQuantidade = QStringLiteral("ERRO! Informe o número de parcelas maior que 0(zero)");
const QString kQuantidadeRenegociacao =
    QStringLiteral("ATENÇÃO! Informe em quantas parcelas deseja renegociar (no mínimo 1)");
const QString kValorRenegociacao =
    QStringLiteral("ATENÇÃO! Informe o valor de cada nova parcela no campo \"Total por parcela\"");
const QString kSomaRenegociacao =
    QStringLiteral("ATENÇÃO! Informe um valor válido no campo \"Soma de todas as parcelas não pagas\"");
const QString kMaximoRenegociacao =
    QStringLiteral("ATENÇÃO! Informe em quantas parcelas deseja renegociar (no máximo %1)")
        .arg(OperacoesMensalidades::kMaximoParcelas);
const QString kDescontoMaior =
    QStringLiteral("ERRO! O valor do campo Desconto não pode ser maior do que o valor a ser pago");
const QString kValorPagoZero = QStringLiteral("ERRO! O campo Valor a ser pago deve ser maior que 0(zero)");
const QString kValorPagoMaximo =
    QStringLiteral("ERRO! O campo Valor a ser pago aceita no máximo ") + OperacoesMensalidades::kValorMaximo.toBrl();

// An amount typed: one that cannot be read, a negative one and one above
// what a school's fee can be are refused with the field's own text.
Money exigirValor(const Valor &valor, const QString &mensagem)
{
    // Both ends are allowed: 0.00 passes and so does 9,999,999.99, while 10,000,000.00 is refused.
    // A caller that needs more than zero checks that itself, as quitar and renegociar do. The
    // empty optional is tested first because *valor needs a value.
    if (!valor || *valor < Money() || *valor > OperacoesMensalidades::kValorMaximo)
        Recusa::erro(mensagem);
    // Reached only with a readable amount: the dereference relies on Recusa::erro not returning.
    return *valor;
}

QString campo(DataSet &ds, const char *nome) { return ds.fieldByName(QString::fromLatin1(nome)).asString(); }

// The instalment's row in a list of its own (nothing else listed). No id
// is nothing chosen, refused with the action's text; an id the window read
// whose row is gone now was removed at another desk (a renegotiation, a
// deletion committed since the list was read): the concurrent-change text.
std::shared_ptr<TClasseEntityMensalidadeMatriculas> lerParcela(int id, const QString &falha)
{
    if (id <= 0)
        Recusa::erro(falha + kNenhumaParcela);
    // Only the one instalment is read: the search comes before the entity's
    // paid list is ever read, which on every payment would be read along the
    // whole key.
    auto parcela = std::make_shared<TClasseEntityMensalidadeMatriculas>();
    parcela->getCampo(QStringLiteral("ID")).getValor(QString::number(id)).sqlPesquisaEstatica();
    if (parcela->dados().isEmpty())
        Recusa::aviso(kAlterada);
    // Callers take a reference to the list with dados(), so they have to hold this pointer for as
    // long as they use that reference.
    return parcela;
}

QString linhaPagamento(Origem origem)
{
    return origem == Origem::Quitar ? QStringLiteral("Quitou a parcela: %1 da Matrícula: %2 Aluno: %3")
                                    : QStringLiteral("Quitou a parcela: %1 Matrícula: %2 Aluno: %3");
}

QString linhaEstorno(Origem origem)
{
    // There is no default, so a compiler that warns about unhandled enumerators points here when
    // an Origem is added. AcessoRapido and Aluno share the text after the switch.
    switch (origem) {
    case Origem::Quitar:
        return QStringLiteral("Cancelou o pagamento da parcela: %1 da Matrícula: %2 Aluno: %3");
    case Origem::Lista:
        return QStringLiteral("Cancelou o pagamento da parcela : %1 Matrícula: %2 Aluno: %3");
    case Origem::AcessoRapido:
    case Origem::Aluno:
        break;
    }
    return QStringLiteral("Estornou o pagamento da parcela: %1 Matrícula: %2 Aluno: %3");
}

} // namespace

// The reference stays valid while the program runs, but must not be used during another file's
// static initialisation, when kAlterada may not be built yet.
const QString &OperacoesMensalidades::textoAlterada() { return kAlterada; }

Pago OperacoesMensalidades::quitar(const Pagamento &pedido)
{
    const Money juros = exigirValor(pedido.juros, QStringLiteral("ERRO! Informe um valor valido para o campo Juros"));
    const Money multa = exigirValor(pedido.multa, QStringLiteral("ERRO! Informe um valor valido para o campo Multa"));
    const Money desconto =
        exigirValor(pedido.desconto, QStringLiteral("ERRO! Informe um valor valido para o campo Desconto"));
    const Money acrescimo =
        exigirValor(pedido.acrescimo, QStringLiteral("ERRO! Informe um valor valido para o campo acréscimo"));
    if (!pedido.data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data de pagamento valida"));
    if (pedido.formaPagamento.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Escolha um forma de pagamento da mensalidade"));
    if (!pedido.horario.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário de pagamento valido"));
    auto parcela = lerParcela(pedido.idParcela, kFalhaQuitar);
    SqlDataSet &ds = parcela->dados();
    // Still as the window read it: open, at the amount its charges were
    // worked out on.
    const Money valor = ds.fieldByName(Tab::MENSALIDADES::VALOR_PARCELA).asMoney();
    // If the window showed 100.00 and worked out a fine on it, and another desk has since changed
    // the value to 120.00, valorLido no longer matches and the payment is refused instead of
    // booked with charges for the old amount.
    if (campo(ds, "SITUACAO") != SituacaoParcela::aberta() || valor != pedido.valorLido)
        Recusa::aviso(kAlterada);
    Pago pago;
    pago.idMatricula = ds.fieldByName(Tab::MENSALIDADES::ID_MATRICULA).asInteger();
    // What is paid is what the charges add up to: a discount takes off at
    // most what is due, and something is always paid.
    const Money devido = valor + juros + multa + acrescimo;
    // With 100.00 plus 1.00 interest, a 2.00 fine and no surcharge, devido is 103.00. A discount
    // of 3.00 leaves 100.00 to pay; 103.01 is refused here, while exactly 103.00 passes and is
    // stopped by the zero check below.
    if (desconto > devido)
        Recusa::erro(kDescontoMaior);
    pago.valorPago = devido - desconto;
    if (pago.valorPago <= Money())
        Recusa::erro(kValorPagoZero);
    // Each charge was within the limit alone, but the sum need not be: 9,000,000.00 plus a
    // surcharge of 2,000,000.00 is refused here.
    if (pago.valorPago > kValorMaximo)
        Recusa::erro(kValorPagoMaximo);
    // Composed from the row as it was read, before the edit. The three-argument arg() replaces all
    // placeholders in one pass, so a student name that contains %1 is written as it stands.
    const QString linha =
        linhaPagamento(pedido.origem).arg(campo(ds, "ID"), campo(ds, "ID_MATRICULA"), campo(ds, "NOME_ALUNO"));
    // editar() comes before the new values are handed over. Despite their names, the getX calls
    // with an argument set a value and return the entity for chaining.
    parcela->editar();
    parcela->getJUROS(juros)
        .getMULTA(multa)
        .getDESCONTO(desconto)
        .getACRESCIMO(acrescimo)
        .getMOTIVO_DESCONTO(pedido.motivoDesconto)
        .getMOTIVO_ACRESCIMO(pedido.motivoAcrescimo)
        .getVALOR_PAGO(pago.valorPago)
        .getDATA_PAGAMENTO(pedido.data)
        .getFORMA_PAGAMENTO(pedido.formaPagamento)
        .getPAGAMENTO_FEITO_POR(pedido.pagoPor)
        .getHORARIO(pedido.horario)
        .getOBS(pedido.obs);
    // Nothing is final until commit(): when the desk is closed or a write throws, the function
    // leaves before that line, and neither payment nor event is kept.
    Database::Transaction operacao;
    // The desk first: a closing on another workstation waits for this
    // payment, or this payment finds the desk closed.
    TClasseEntityContrleCaixa::New()->exigirAberto(kCaixaFechadoQuitar);
    parcela->quitarParcela();
    registrarEvento(linha);
    Avisos::mensalidades(pago.idMatricula);
    Avisos::caixa();
    operacao.commit();
    return pago;
}

// The mirror of quitar, without amounts. If another desk has already reversed the payment,
// SITUACAO is no longer the paid one and the user gets the concurrent-change text.
void OperacoesMensalidades::estornar(const Estorno &pedido)
{
    auto parcela = lerParcela(pedido.idParcela, kFalhaEstornar);
    SqlDataSet &ds = parcela->dados();
    if (campo(ds, "SITUACAO") != SituacaoParcela::paga())
        Recusa::aviso(kAlterada);
    const int matricula = ds.fieldByName(Tab::MENSALIDADES::ID_MATRICULA).asInteger();
    const QString linha =
        linhaEstorno(pedido.origem).arg(campo(ds, "ID"), campo(ds, "ID_MATRICULA"), campo(ds, "NOME_ALUNO"));
    Database::Transaction operacao;
    // Inside the transaction and ahead of the write, as in quitar, so a closing elsewhere cannot
    // slip in between check and reversal.
    TClasseEntityContrleCaixa::New()->exigirAberto(kCaixaFechadoEstornar);
    parcela->estornarParcela();
    registrarEvento(linha);
    Avisos::mensalidades(matricula);
    Avisos::caixa();
    operacao.commit();
}

void OperacoesMensalidades::adicionar(const Serie &pedido)
{
    if (pedido.idAluno <= 0 || pedido.nomeAluno.isEmpty())
        Recusa::erro(kSemAluno);
    if (pedido.idMatricula <= 0)
        Recusa::erro(kSemMatricula);
    if (pedido.quantidade < 1 || pedido.existentes < 0)
        Recusa::erro(kQuantidade);
    // The Limites:: prefix matters: a bare kMaximoParcelas in this function would mean the one in
    // OperacoesMensalidades, the 120 that caps renegotiations.
    if (pedido.quantidade > Limites::kMaximoParcelas)
        Recusa::erro(Limites::acimaDoMaximo(
            QStringLiteral("Quantidade de parcelas"), Limites::kMaximoParcelas, QStringLiteral("parcelas")));
    const Money valor = exigirValor(pedido.valor, kValorInvalido);
    if (!Datas::plausivel(pedido.vencimento))
        Recusa::erro(kVencimentoInvalido);
    if (Database::scalar(
            QStringLiteral("SELECT ID FROM MATRICULA WHERE ID = :m"), {{QStringLiteral("m"), pedido.idMatricula}})
            .isNull())
        Recusa::erro(kSemMatricula);
    auto parcelas = std::make_shared<TClasseEntityMensalidadeMatriculas>();
    // The list holds only what this series adds.
    parcelas->getCampo(QStringLiteral("ID")).getValor(QStringLiteral("0")).sqlPesquisaEstatica();
    // The due date goes in as text here, while renegociar hands over the date itself: 5 March
    // becomes 05/03 and the four-digit year. Keep the format in step with the entity.
    parcelas->getID_ALUNO(pedido.idAluno)
        .getID_MATRICULA(pedido.idMatricula)
        .getNOME_ALUNO(pedido.nomeAluno)
        .getQUANTIDADE_PARCELAS(pedido.quantidade)
        .getVALOR_PARCELA(valor)
        .getDATA_VENCIMENTO(pedido.vencimento.toString(QStringLiteral("dd/MM/yyyy")))
        .getOBS(pedido.obs);
    Database::Transaction operacao;
    parcelas->gerarParcelas(pedido.existentes);
    registrarEvento(QStringLiteral("Adicionou ") + QString::number(pedido.quantidade)
        + QStringLiteral(" parcelas para a matrícula: ") + QString::number(pedido.idMatricula)
        + QStringLiteral(" Aluno:") + pedido.nomeAluno);
    Avisos::mensalidades(pedido.idMatricula);
    operacao.commit();
}

// A row that is gone raises the concurrent-change refusal, but a row no longer open ends the call
// quietly, with no event and no notice. A normal return therefore does not prove that something
// was saved.
void OperacoesMensalidades::editar(const Edicao &pedido)
{
    const Money valor = exigirValor(pedido.valor, kValorInvalido);
    if (!Datas::plausivel(pedido.vencimento))
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o campo Data de vencimento"));
    auto parcela = lerParcela(pedido.idParcela, kFalhaEditar);
    SqlDataSet &ds = parcela->dados();
    // Only an open instalment changes; any other is left as it is.
    if (campo(ds, "SITUACAO") != SituacaoParcela::aberta())
        return;
    const int matricula = ds.fieldByName(Tab::MENSALIDADES::ID_MATRICULA).asInteger();
    const QString linha = QStringLiteral("Alterou a parcela: ") + campo(ds, "ID") + QStringLiteral(" do aluno ")
        + campo(ds, "ID_ALUNO") + QStringLiteral(" | Matricula: ") + campo(ds, "ID_MATRICULA") + QStringLiteral(" | ")
        + campo(ds, "NOME_ALUNO");
    Database::Transaction operacao;
    parcela->editar();
    parcela->editarParcela(valor, pedido.vencimento, pedido.obs);
    registrarEvento(linha);
    Avisos::mensalidades(matricula);
    operacao.commit();
}

void OperacoesMensalidades::editarEmMassa(const EdicaoEmMassa &pedido)
{
    const Money valor = exigirValor(pedido.valor, kValorInvalido);
    if (pedido.idMatricula <= 0)
        Recusa::erro(kSemMatricula);
    if (pedido.parcelas.isEmpty())
        Recusa::erro(kFalhaEditar + kNenhumaParcela);
    auto parcelas = std::make_shared<TClasseEntityMensalidadeMatriculas>();
    parcelas->getCampo(QStringLiteral("ID_MATRICULA"))
        .getValor(QString::number(pedido.idMatricula))
        .sqlPesquisaEstatica();
    SqlDataSet &ds = parcelas->dados();
    if (ds.isEmpty())
        Recusa::erro(kFalhaEditar + kNenhumaParcela);
    // A set drops repeated ids and makes each lookup cheap. The loop walks the enrolment's own
    // rows, so an id from elsewhere never matches: with 11, 12 and 99 chosen and rows 10 open, 11
    // open and 12 paid, only 11 is edited.
    const QSet<int> escolhidas(pedido.parcelas.cbegin(), pedido.parcelas.cend());
    // Serves two uses: the event text takes the student's id and name from the first row, and the
    // loop starts from there.
    ds.first();
    const QString linha = QStringLiteral("Alterou os dados da parcelas do aluno ") + campo(ds, "ID_ALUNO")
        + QStringLiteral(" | Matricula: ") + QString::number(pedido.idMatricula) + QStringLiteral(" | ")
        + campo(ds, "NOME_ALUNO");
    Database::Transaction operacao;
    for (; !ds.eof(); ds.next()) {
        if (!escolhidas.contains(ds.fieldByName(Tab::MENSALIDADES::ID).asInteger())
            || campo(ds, "SITUACAO") != SituacaoParcela::aberta())
            continue;
        parcelas->editar();
        parcelas->editarParcela(valor, pedido.obs);
    }
    // Queued before commit() so that it runs after it: one message for the whole batch, not shown
    // while the transaction is open.
    Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Parcela alterada com sucesso!!!")); });
    registrarEvento(linha);
    Avisos::mensalidades(pedido.idMatricula);
    operacao.commit();
}

QList<Money> OperacoesMensalidades::dividir(Money total, int quantidade)
{
    return DivisaoParcelas::emCentavos(total, quantidade);
}

void OperacoesMensalidades::renegociar(const Renegociacao &pedido)
{
    // Besides giving the message, this keeps the series from being empty, which serie.first() and
    // serie.last() further down depend on.
    if (pedido.quantidade < 1)
        Recusa::aviso(kQuantidadeRenegociacao);
    if (pedido.quantidade > kMaximoParcelas)
        Recusa::aviso(kMaximoRenegociacao);
    // Nothing listed (a sum of zero) is renegotiated only at a value typed
    // for each instalment; no new instalment is of no value.
    const Money valorTotal = exigirValor(pedido.valorTotal, kSomaRenegociacao);
    // The series follows the total and the count, unless the desk typed the
    // value of each instalment itself after the last working out.
    QList<Money> serie;
    // A typed value wins over the total: three instalments at 50.00 make 150.00 whatever
    // valorTotal says, though valorTotal must still be a valid amount. Rounding comes before the
    // checks, so the value tested is the value recorded.
    if (pedido.valorDigitado)
        serie = QList<Money>(pedido.quantidade, exigirValor(pedido.valorParcela, kValorRenegociacao).roundedToCents());
    else
        serie = dividir(valorTotal, pedido.quantidade);
    Money somaSerie;
    for (const Money &v : serie) {
        // Catches a total too small to give each instalment a cent, such as 0.02 over three, and a
        // typed value that is zero or rounds to it.
        if (v <= Money())
            Recusa::aviso(kValorRenegociacao);
        somaSerie += v;
    }
    // Typed values pass one by one and can still add up to too much: twelve at 1,000,000.00 make
    // 12,000,000.00.
    if (somaSerie > kValorMaximo)
        Recusa::aviso(kSomaRenegociacao);
    if (!Datas::plausivel(pedido.vencimento))
        Recusa::erro(kVencimentoInvalido);
    auto renegociacao = std::make_shared<TClasseEntityRenegociacaoMensalidade>();
    // The record's own values refuse before anything is written.
    renegociacao->getID_ALUNO(pedido.idAluno)
        .getMATRICULA(pedido.idMatricula)
        .getMOTIVO(pedido.motivo)
        .getNOME_ALUNO(pedido.nomeAluno);
    // The current value recorded is that of the first instalment, and VALOR_ULTIMA_PARCELA keeps
    // the last: for 100.00 in three, 33.33 and 33.34. The current total is the sum of the series,
    // not the total received, so record and instalments agree.
    renegociacao->getQTDE_PARCELAS_ANTERIOR(pedido.quantidadeAnterior)
        .getQTDE_PARCELAS_ATUAL(pedido.quantidade)
        .getVALOR_PARCELA_ANTERIOR(pedido.valorParcelaAnterior)
        .getVALOR_PARCELA_ATUAL(serie.first())
        .getVALOR_TOTAL_ANTERIOR(pedido.valorTotalAnterior)
        .getVALOR_TOTAL_ATUAL(somaSerie)
        .getDATA_VENCIMENTO(pedido.vencimento);
    renegociacao->getVALOR_ULTIMA_PARCELA(serie.last());
    // The record, the deletions and the new series: all kept, or none.
    Database::Transaction operacao;
    renegociacao->inserir();
    // The record is saved, the listed old instalments are deleted, then the new ones are made.
    // gerarParcelas() gets no arguments here and works from the entity's own values, so those have
    // to be complete by now.
    renegociacao->gravar().deletarParcelas(pedido.parcelas).gerarParcelas();
    Avisos::mensalidades(pedido.idMatricula);
    operacao.commit();
}

namespace {
class Operacoes final : public iOperacoesMensalidades
{
public:
    // The namespace prefix keeps each override from calling itself, since a bare quitar(pedido)
    // would find the member first.
    Pago quitar(const Pagamento &pedido) override { return OperacoesMensalidades::quitar(pedido); }
    void estornar(const Estorno &pedido) override { OperacoesMensalidades::estornar(pedido); }
    void adicionar(const Serie &pedido) override { OperacoesMensalidades::adicionar(pedido); }
    void editar(const Edicao &pedido) override { OperacoesMensalidades::editar(pedido); }
    void editarEmMassa(const EdicaoEmMassa &pedido) override { OperacoesMensalidades::editarEmMassa(pedido); }
    void renegociar(const Renegociacao &pedido) override { OperacoesMensalidades::renegociar(pedido); }
};
} // namespace

std::shared_ptr<iOperacoesMensalidades> OperacoesMensalidades::New() { return std::make_shared<Operacoes>(); }
