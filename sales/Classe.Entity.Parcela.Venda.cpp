/*
 * Collects the values of sale instalments in F through chained setters, then writes them as a
 * single row, as a numbered monthly series, or as a settlement or reversal of the list's current
 * row. Whole rows pass through escreverLinha, while settling and reversing share operarParcela,
 * which checks the stored state before it edits. The writing methods each begin with a Recomecar
 * guard, so F is emptied on success, refusal and exception alike. The setters must therefore be
 * called again before the next write.
 */
#include "Classe.Entity.Parcela.Venda.h"
#include "Colunas.Montar.h"
#include "Avisos.h"
#include "Colunas.Banco.h"
#include "Database.h"
#include "Dialogs.h"
#include "Factory.h"
#include "FieldType.h"
#include "Interface.Controle.Caixa.h"
#include "Recusa.h"
#include "Serie.Parcelas.h"
#include "Sessao.h"

namespace {
// These texts are both stored in SITUACAO and compared exactly by conferirParcela, so rewording
// one would make the rows already saved with it count as changed.
const QString kAReceber = QStringLiteral("A receber");
const QString kPago = QStringLiteral("Pago");
const QString kAlterada =
    QStringLiteral("ATENÇÃO! Esta parcela foi alterada em outro computador. Atualize a pesquisa e tente novamente.");
const QString kQuantidade = QStringLiteral("ERRO! Informe quantidade maior que 0(zero)");

// The row is no longer in the state the operation needs.
class EParcelaAlterada : public Exception
{
public:
    // Having its own type lets operarParcela name this case to SerieParcelas::operar, apart from
    // the other failures, which get a different text.
    EParcelaAlterada() : Exception(kAlterada) { }
};

// Whatever the write did, the held values start again empty.
struct Recomecar
{
    // Must hold a callable, since the destructor calls it without testing.
    std::function<void()> acao;
    // Runs on every way out of the scope, exceptions included. The action must not throw: an
    // exception leaving this destructor would end the program.
    ~Recomecar() { acao(); }
};

QVariant comoValor(Money m) { return QVariant::fromValue(m); }
// Turns a "no date" into a null variant, so the marker date itself is not passed on as a real day.
QVariant comoData(const QDate &d) { return ZeroDate::isNoDate(d) ? QVariant() : QVariant(d); }
} // namespace

const Colunas::Tabela &TEntityParcelaVenda::colunas()
{
    using Colunas::coluna;
    using Colunas::oculta;
    const FieldType T = FieldType::String, I = FieldType::Integer, M = FieldType::Money, D = FieldType::Date;
    // Built on the first call and then shared by all instances. The names listed here are the keys
    // that escreverLinha, quitarParcela and estornarParcela use, so a rename has to be made in
    // those methods too.
    static const Colunas::Tabela tabela(QStringLiteral("PARCELAS_VENDAS"),
        {
            coluna("ID", I, "parcela"),
            coluna("ID_VENDA", I, "Venda"),
            coluna("ID_CLIENTE", I, "Cód. Cli/Aluno"),
            coluna("NOME_CLIENTE", T, "Cliente / Aluno", 150, 30),
            oculta(coluna("QUANTIDADE_PARCELAS", I, "Qtde. Parcelas")),
            coluna("NUMERO_PARCELAS", I, "Num. Parcelas"),
            coluna("VALOR_PARCELA", M, "Valor por parcela"),
            coluna("JUROS", M, "Juros"),
            coluna("MULTA", M, "Multa"),
            coluna("ACRESCIMO", M, "Acréscimo"),
            coluna("DESCONTO", M, "Desconto"),
            coluna("VALOR_TOTAL_PAGAMENTO", M, "Valor total pagamento"),
            oculta(coluna("ID_FORMA_PAGAMENTO", I, "Cód. Forma pagamento")),
            coluna("FORMA_PAGAMENTO", T, "Forma pagamento", 100, 20),
            coluna("SITUACAO", T, "Situação", 20),
            oculta(coluna("ID_FUNCIONARIO", I, "")),
            oculta(coluna("NOME_FUNCIONARIO", T, "", 100)),
            coluna("OBS", T, "Observação", 500, 50),
            coluna("DATA_VENCIMENTO", D, "Vencimento"),
            coluna("DATA_PAGAMENTO", D, "Data de pagamento"),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME_CLIENTE"), QStringLiteral("VALOR_PARCELA"),
            QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("SITUACAO"), QStringLiteral("VALOR_TOTAL_PAGAMENTO")});
    return tabela;
}

TEntityParcelaVenda::TEntityParcelaVenda() : TEntidadeCadastro(colunas()) { FExporta = false; }

std::shared_ptr<iParcelaVendas> TEntityParcelaVenda::New() { return std::make_shared<TEntityParcelaVenda>(); }

void TEntityParcelaVenda::recomecarValores()
{
    // Two sets of values are reset: those the base class holds and this class's own F. A fresh
    // Valores brings back zero ids and counts, empty texts, null dates and no separate last
    // instalment.
    TEntidadeCadastro::recomecarValores();
    F = Valores();
}

iParcelaVendas &TEntityParcelaVenda::dinheiro(Money &destino, Money valor, const char *coluna)
{
    // Checked before the assignment, so a refused amount leaves the held one untouched. Zero is
    // accepted. The column name serves only to put the field's label in the message.
    if (valor < Money())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para o campo ")
            + colunas()[QString::fromLatin1(coluna)].nomeDoCampo());
    destino = valor;
    return *this;
}

// The id is not held: new rows draw theirs from the id procedure at the moment of writing.
iParcelaVendas &TEntityParcelaVenda::getID(int) { return *this; }
iParcelaVendas &TEntityParcelaVenda::getID_VENDA(int value)
{
    F.idVenda = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getID_CLIENTE(int value)
{
    F.idCliente = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getNOME_CLIENTE(const QString &value)
{
    F.nomeCliente = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getQUANTIDADE_PARCELAS(int value)
{
    F.quantidade = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getNUMERO_PARCELAS(int value)
{
    F.numero = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getDATA_VENCIMENTO(const QDate &value)
{
    F.vencimento = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getVALOR_PARCELA(Money value)
{
    return dinheiro(F.valorParcela, value, "VALOR_PARCELA");
}
iParcelaVendas &TEntityParcelaVenda::getVALOR_ULTIMA_PARCELA(Money value)
{
    // dinheiro needs a plain Money to write to, while valorUltima is optional, so the amount is
    // checked in a local first. Once assigned, even zero counts as given, because escreverSerie
    // tests for presence and not for the amount. The refusal uses the label of VALOR_PARCELA, the
    // column this value ends up in.
    Money ultima;
    dinheiro(ultima, value, "VALOR_PARCELA");
    F.valorUltima = ultima;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getJUROS(Money value) { return dinheiro(F.juros, value, "JUROS"); }
iParcelaVendas &TEntityParcelaVenda::getMULTA(Money value) { return dinheiro(F.multa, value, "MULTA"); }
iParcelaVendas &TEntityParcelaVenda::getACRESCIMO(Money value) { return dinheiro(F.acrescimo, value, "ACRESCIMO"); }
iParcelaVendas &TEntityParcelaVenda::getDESCONTO(Money value) { return dinheiro(F.desconto, value, "DESCONTO"); }
iParcelaVendas &TEntityParcelaVenda::getVALOR_TOTAL_PAGAMENTO(Money value)
{
    return dinheiro(F.valorPago, value, "VALOR_TOTAL_PAGAMENTO");
}
iParcelaVendas &TEntityParcelaVenda::getDATA_PAGAMENTO(const QDate &value)
{
    F.pagamento = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getID_FORMA_PAGAMENTO(int value)
{
    F.idForma = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getFORMA_PAGAMENTO(const QString &value)
{
    // Of the text setters that hold a value, this is the one that refuses blanks. The text is kept
    // untrimmed.
    if (value.trimmed().isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe a situação do pagamento"));
    F.forma = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getSITUACAO(const QString &value)
{
    F.situacao = value;
    return *this;
}
iParcelaVendas &TEntityParcelaVenda::getID_FUNCIONARIO(int) { return *this; }
iParcelaVendas &TEntityParcelaVenda::getNOME_FUNCIONARIO(const QString &) { return *this; }
iParcelaVendas &TEntityParcelaVenda::getOBS(const QString &value)
{
    F.obs = value;
    return *this;
}

// Count, number and due date are parameters because they are not always the held ones: a series
// changes number and date from row to row. The rest comes from F and is the same in each row. The
// caller must already have the dataset in insert or edit state, set the ID of a new row, and post
// afterwards.
void TEntityParcelaVenda::escreverLinha(DataSet &ds, int quantidade, int numero, const QDate &vencimento)
{
    const Colunas::Tabela &t = colunas();
    t.escrever(ds, QStringLiteral("ID_VENDA"), F.idVenda);
    t.escrever(ds, QStringLiteral("ID_CLIENTE"), F.idCliente);
    t.escrever(ds, QStringLiteral("NOME_CLIENTE"), F.nomeCliente);
    t.escrever(ds, QStringLiteral("QUANTIDADE_PARCELAS"), quantidade);
    t.escrever(ds, QStringLiteral("NUMERO_PARCELAS"), numero);
    t.escrever(ds, QStringLiteral("VALOR_PARCELA"), comoValor(F.valorParcela));
    t.escrever(ds, QStringLiteral("JUROS"), comoValor(F.juros));
    t.escrever(ds, QStringLiteral("MULTA"), comoValor(F.multa));
    t.escrever(ds, QStringLiteral("ACRESCIMO"), comoValor(F.acrescimo));
    t.escrever(ds, QStringLiteral("DESCONTO"), comoValor(F.desconto));
    t.escrever(ds, QStringLiteral("VALOR_TOTAL_PAGAMENTO"), comoValor(F.valorPago));
    t.escrever(ds, QStringLiteral("ID_FORMA_PAGAMENTO"), F.idForma);
    t.escrever(ds, QStringLiteral("FORMA_PAGAMENTO"), F.forma);
    t.escrever(ds, QStringLiteral("SITUACAO"), F.situacao);
    // Taken from the session at the time of writing, so saving an existing row again replaces the
    // employee recorded on it.
    t.escrever(ds, QStringLiteral("ID_FUNCIONARIO"), Sessao::idFuncionario());
    t.escrever(ds, QStringLiteral("NOME_FUNCIONARIO"), Sessao::usuario());
    t.escrever(ds, QStringLiteral("OBS"), F.obs);
    // No date held: the column is left as it is (empty on a new row).
    if (!ZeroDate::isNoDate(vencimento))
        t.escrever(ds, QStringLiteral("DATA_VENCIMENTO"), vencimento);
    // The payment date follows the same rule, so saving without one cannot erase a stored date;
    // estornarParcela clears the column explicitly.
    if (!ZeroDate::isNoDate(F.pagamento))
        t.escrever(ds, QStringLiteral("DATA_PAGAMENTO"), F.pagamento);
}

iParcelaVendas &TEntityParcelaVenda::gravar()
{
    // Declared first, so that it also covers a failure while the record or the operation is being
    // set up.
    Recomecar recomecar{[this] { recomecarValores(); }};
    SqlDataSet &ds = registro();
    SerieParcelas::operar(
        [&] {
            // Only a new row draws an id; a row being edited keeps the one it has.
            if (ds.state() == DataSet::State::Insert)
                ds.fieldByName(Tab::PARCELAS_VENDAS::ID).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
            escreverLinha(ds, F.quantidade, F.numero, F.vencimento);
            // Read while the dataset is still on the row being written, but published in
            // FUltimoIdGravado only after post, so a failed post leaves the previous id there.
            const int id = ds.fieldByName(Tab::PARCELAS_VENDAS::ID).asInteger();
            ds.post();
            FUltimoIdGravado = id;
        },
        QString(), FTextoFalhaGravar);
    return *this;
}

// `quantidade` is how many rows to write, `numeroAntes` the number the series continues from, and
// `total` the count stamped on each row. The last two are separate because added instalments
// neither start at 1 nor carry the number of rows written.
void TEntityParcelaVenda::escreverSerie(int quantidade, int numeroAntes, int total, const QString &falha)
{
    // The series is one operation, the caller's when it runs in one (the
    // finishing of a sale).
    SerieParcelas::gravar(
        dados(), quantidade, F.vencimento,
        [&](DataSet &ds, int k, const QDate &vencimento) {
            ds.fieldByName(Tab::PARCELAS_VENDAS::ID).setAsInteger(FQuery->codigoCadatro(procedimentoId()));
            // k counts from 1, so with numeroAntes at 0 the first row is number 1.
            escreverLinha(ds, total, numeroAntes + k, vencimento);
            // Has to come after escreverLinha, which has just written the common amount in the
            // same column. For a total of 100,00 in three, a caller can hold 33,33 as the common
            // amount and 33,34 as the last: rows 1 and 2 get 33,33 and row 3 gets 33,34.
            if (k == quantidade && F.valorUltima)
                colunas().escrever(ds, QStringLiteral("VALOR_PARCELA"), comoValor(*F.valorUltima));
        },
        falha);
}

iParcelaVendas &TEntityParcelaVenda::gerarParcelas()
{
    Recomecar recomecar{[this] { recomecarValores(); }};
    // Refused before any id is drawn or row written. The count starts at zero, so forgetting
    // getQUANTIDADE_PARCELAS ends here too.
    if (F.quantidade < 1)
        Recusa::erro(kQuantidade);
    escreverSerie(F.quantidade, 0, F.quantidade, QStringLiteral("ERRO! Não foi possível gerar as parcelas. "));
    return *this;
}

// With 5 existing and 3 new, the rows are numbered 6, 7 and 8, each with the count 4. The stored
// rows are not read here: the caller supplies how many there are and, through getDATA_VENCIMENTO,
// the due date the new ones start from.
iParcelaVendas &TEntityParcelaVenda::adicionarParcelas(int existentes, int novas)
{
    Recomecar recomecar{[this] { recomecarValores(); }};
    // No existing rows is acceptable, and numbering then starts at 1; at least one new row is
    // required.
    if (novas < 1 || existentes < 0)
        Recusa::erro(kQuantidade);
    F.quantidade = novas;
    // Each added row carries the count it was added with, plus one.
    escreverSerie(novas, existentes, novas + 1, QStringLiteral("ERRO! Não foi possível salvar as informações. "));
    return *this;
}

// Must run inside the operation that does the write, because the lock taken on the stored row
// lasts only until that operation ends.
void TEntityParcelaVenda::conferirParcela(SqlDataSet &ds, const QString &situacao)
{
    // The list's row as it was read: a button left on from another row is
    // no instalment to act on.
    ds.cancel();
    // Compares what the list shows first, which settles the plain case without a query. The list
    // may be out of date, so passing here is not enough.
    if (ds.fieldByName(Tab::PARCELAS_VENDAS::SITUACAO).asString() != situacao)
        throw EParcelaAlterada();
    const QVariant guardada = SerieParcelas::situacaoTravada(
        QStringLiteral("PARCELAS_VENDAS"), ds.fieldByName(Tab::PARCELAS_VENDAS::ID).asInteger());
    // The stored state decides. A null answer counts as changed, just like a different state.
    if (guardada.isNull() || guardada.toString() != situacao)
        throw EParcelaAlterada();
}

void TEntityParcelaVenda::operarParcela(const QString &situacao, const std::function<void(SqlDataSet &)> &escrever,
    const QString &sucesso, const QString &falha)
{
    // Placed before the test for a current row, so the held values are dropped even when there is
    // nothing to act on.
    Recomecar recomecar{[this] { recomecarValores(); }};
    SqlDataSet &ds = dados();
    if (!ds.active() || ds.isEmpty())
        Abort();
    SerieParcelas::operar<EParcelaAlterada>(
        [&] {
            // A place on the desk first, as every payment takes one: a
            // closing on another desk counts this payment or runs after it.
            // The desk need not be open: the list of sale instalments has no
            // cash guard.
            TFactory::New()->controleCaixa()->travarStatus();
            // Comes after the desk's lock and before edit. The row is locked from this check until
            // the write ends, so two desks settling the same instalment cannot both find it "A
            // receber".
            conferirParcela(ds, situacao);
            ds.edit();
            // The callback only sets columns; edit and post belong here, so it must not post or
            // move to another row.
            escrever(ds);
            ds.post();
            // The cash desk's sums count what was paid.
            Avisos::caixa();
        },
        sucesso, kAlterada, falha);
}

// Charges, amount, method and note are all written, given or not. With only a discount held,
// interest, fine and surcharge are stored with their empty values over whatever the row had. The
// instalment's own amount, number and due date stay as they are.
iParcelaVendas &TEntityParcelaVenda::quitarParcela()
{
    operarParcela(
        kAReceber,
        [this](SqlDataSet &ds) {
            const Colunas::Tabela &t = colunas();
            t.escrever(ds, QStringLiteral("JUROS"), comoValor(F.juros));
            t.escrever(ds, QStringLiteral("MULTA"), comoValor(F.multa));
            t.escrever(ds, QStringLiteral("ACRESCIMO"), comoValor(F.acrescimo));
            t.escrever(ds, QStringLiteral("DESCONTO"), comoValor(F.desconto));
            // The amount paid is stored as given; it is not worked out from the instalment and its
            // charges.
            t.escrever(ds, QStringLiteral("VALOR_TOTAL_PAGAMENTO"), comoValor(F.valorPago));
            t.escrever(ds, QStringLiteral("ID_FORMA_PAGAMENTO"), F.idForma);
            t.escrever(ds, QStringLiteral("FORMA_PAGAMENTO"), F.forma);
            // The new state is fixed here, so a value given to getSITUACAO has no effect on a
            // settlement.
            t.escrever(ds, QStringLiteral("SITUACAO"), kPago);
            t.escrever(ds, QStringLiteral("ID_FUNCIONARIO"), Sessao::idFuncionario());
            t.escrever(ds, QStringLiteral("NOME_FUNCIONARIO"), Sessao::usuario());
            t.escrever(ds, QStringLiteral("OBS"), F.obs);
            if (!ZeroDate::isNoDate(F.pagamento))
                t.escrever(ds, QStringLiteral("DATA_PAGAMENTO"), comoData(F.pagamento));
        },
        QStringLiteral("Parcela quitada com sucesso!!!"), QStringLiteral("ERRO! Não foi possível quitar a parcela. "));
    return *this;
}

iParcelaVendas &TEntityParcelaVenda::estornarParcela()
{
    operarParcela(
        kPago,
        [this](SqlDataSet &ds) {
            const Colunas::Tabela &t = colunas();
            // These are the columns quitarParcela fills, apart from SITUACAO and OBS, which are
            // rewritten below. A column added to the settlement has to be added here as well, or
            // its value would outlive the reversal.
            for (const char *c : {"JUROS", "MULTA", "ACRESCIMO", "DESCONTO", "VALOR_TOTAL_PAGAMENTO",
                     "ID_FORMA_PAGAMENTO", "FORMA_PAGAMENTO", "ID_FUNCIONARIO", "NOME_FUNCIONARIO", "DATA_PAGAMENTO"})
                t.limpar(ds, QString::fromLatin1(c));
            t.escrever(ds, QStringLiteral("SITUACAO"), kAReceber);
            // The note is replaced, not kept: without a call to getOBS, the settlement's note
            // gives way to an empty text.
            t.escrever(ds, QStringLiteral("OBS"), F.obs);
        },
        QStringLiteral("Pagamento estornado com sucesso!!!"),
        QStringLiteral("ERRO! Não foi possível estornar a parcela. "));
    return *this;
}
