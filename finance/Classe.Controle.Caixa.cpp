#include "Classe.Controle.Caixa.h"
#include "Colunas.Banco.h"
#include "Colunas.Montar.h"
#include "Sessao.h"
#include "Database.h"
#include "Classe.Entity.Cadastro.h"
#include "Classe.Query.h"
#include "Clock.h"
#include "Colunas.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "Firebird.h"
#include "GridModel.h"
#include "Recusa.h"
#include <QElapsedTimer>

namespace {

// Opening or reopening a desk on a day whose desk another workstation has
// just opened: the database keeps one open desk a day.
QString caixaJaAberto() { return QStringLiteral("ATENÇÃO! O caixa de hoje já foi aberto em outro computador."); }

// The factory hands out this cash control wherever this subsystem is linked.
const bool g_registrado = (TFactory::registrarControleCaixa(&TClasseEntityContrleCaixa::New), true);

// Locks a desk row for the running operation: only the operations that
// change the desk itself (closing, reopening) take it, so they run one after
// the other. Another workstation's lock is waited for by the engine; once
// that operation has committed, the lock is asked again on the row as it
// left it (a READ COMMITTED write sees its last committed state). Past
// Fb::kEsperaBloqueio seconds the operation is refused with the
// other-workstation message.
void travarLinha(const QVariant &id)
{
    QElapsedTimer espera;
    espera.start();
    for (;;) {
        try {
            Database::scalar(
                QStringLiteral("SELECT ID FROM CONTROLE_CAIXA WHERE ID = :i WITH LOCK"), {{QStringLiteral("i"), id}});
            return;
        } catch (const EDatabaseError &e) {
            const bool deNovo = e.hasCode(Fb::Codigo::update_conflict) && !e.hasCode(Fb::Codigo::lock_timeout)
                && espera.elapsed() < Fb::kEsperaBloqueio * 1000;
            if (deNovo)
                continue;
            if (Fb::conflito(e))
                Recusa::aviso(EConcorrencia().message());
            throw;
        }
    }
}

// The places on the desk (CONTROLE_CAIXA_VAGAS). An operation that moves
// money holds one place until it ends, a closing holds them all: two
// payments on two workstations take two places and never wait for each
// other, while a closing waits for every payment already holding a place
// and every payment that asks for a place after the closing took it waits
// for the closing to end, then reads the desk closed.
constexpr int kVagas = 64;

// Whether the running operation of this thread already holds a place (an
// operation asks the desk more than once: a sale and its instalments).
thread_local bool t_vagaOcupada = false;

// Takes the place `vaga` (NULL: the next place in turn) for the running
// operation: the row is made on first use, and an update of it is the lock.
// Writing the row of a place another operation holds waits for that
// operation (the engine's own wait, at most Fb::kEsperaBloqueio seconds);
// when it committed meanwhile, or made the same place first, the place is
// asked again.
void ocupar(const QVariant &vaga)
{
    QElapsedTimer espera;
    espera.start();
    for (;;) {
        try {
            if (!vaga.isNull()) {
                Database::execute(
                    QStringLiteral("UPDATE OR INSERT INTO CONTROLE_CAIXA_VAGAS (ID) VALUES (:v) MATCHING (ID)"),
                    {{QStringLiteral("v"), vaga}});
                return;
            }
            // The place in turn is drawn into a variable, in the same round
            // trip: the engine works the values of UPDATE OR INSERT out once
            // to match, again to write, so the sequence may not be among them.
            Database::execute(QStringLiteral("EXECUTE BLOCK AS DECLARE V INTEGER; BEGIN "
                                             "V = MOD(GEN_ID(GEN_CONTROLE_CAIXA_VAGAS_ID, 1), %1); "
                                             "UPDATE OR INSERT INTO CONTROLE_CAIXA_VAGAS (ID) VALUES (:V) MATCHING (ID); "
                                             "END")
                                  .arg(kVagas));
            return;
        } catch (const EDatabaseError &e) {
            const bool corrida = e.hasCode(Fb::Codigo::update_conflict) || e.hasCode(Fb::Codigo::unique_key_violation)
                || e.hasCode(Fb::Codigo::no_dup);
            if (corrida && !e.hasCode(Fb::Codigo::lock_timeout) && espera.elapsed() < Fb::kEsperaBloqueio * 1000)
                continue;
            if (Fb::conflito(e) || corrida)
                Recusa::aviso(EConcorrencia().message());
            throw;
        }
    }
}

// One place for an operation that moves money, held until it ends.
void ocuparVaga()
{
    if (t_vagaOcupada)
        return;
    ocupar(QVariant());
    t_vagaOcupada = true;
    Database::Transaction::afterEnd([] { t_vagaOcupada = false; });
}

// Every place, in order, for a closing: returns once each operation that
// held one has ended. Operations that ask after the closing took their place
// wait for the closing (and then find the desk closed); none holds a place
// and waits for the closing's, so the two never wait on each other.
void ocuparTodas()
{
    for (int vaga = 0; vaga < kVagas; ++vaga)
        ocupar(vaga);
    t_vagaOcupada = true;
    Database::Transaction::afterEnd([] { t_vagaOcupada = false; });
}

QTime semMilissegundos(const QTime &t) { return t.isValid() ? QTime(t.hour(), t.minute(), t.second()) : t; }

} // namespace

const Colunas::Tabela &TClasseEntityContrleCaixa::colunas()
{
    using Colunas::coluna;
    const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date, H = FieldType::Time,
                    M = FieldType::Money;
    // Labels as the cash windows show the desk.
    static const Colunas::Tabela tabela(QStringLiteral("CONTROLE_CAIXA"),
        {
            coluna("ID", I, "Código"),
            coluna("DATA_ABERTURA", D, "Data"),
            coluna("HORA_ABERTURA", H, "Hora"),
            coluna("ID_FUNCIONARIO_ABERTURA", I, ""),
            coluna("FUNCIONARIO_ABERTURA", T, "Funcionário", 100),
            coluna("VALOR_CAIXA", M, "Valor em caixa"),
            coluna("VALOR_INFORMADO", M, "Valor informado"),
            coluna("SITUACAO", T, "Situação", 10),
            coluna("OBS", T, "Observação", 500),
            coluna("DATA_ENCERRAMENTO", D, "Data encerramento"),
            coluna("HORA_ENCERRAMETO", H, "Hora encerramento"),
            coluna("ID_FUNCIONARIO_ENCERRAMENTO", I, ""),
            coluna("FUNCIONARIO_ENCERRAMENTO", T, "Funcionário", 100),
            coluna("VALOR_CAIXA_ENCERRAMENTO", M, "Valor de encerramento"),
        });
    return tabela;
}

TClasseEntityContrleCaixa::TClasseEntityContrleCaixa()
    : FQueryCaixa(TclasseQuery::New()),
      FQueryMensalidades(TclasseQuery::New()),
      FQueryVenda(TclasseQuery::New()),
      FQuerySaida(TclasseQuery::New()),
      FQueryContas(TclasseQuery::New())
{
    (void)g_registrado;
    // The desk query lists the desks newest first until the first status
    // call, read only if asked for before it: an operation that moves money
    // asks the status first, which replaces the list unread. The sum
    // queries get their statement when a sum is asked for.
    FQueryCaixa->abrirSqlQuandoLido(
        QStringLiteral("select * from CONTROLE_CAIXA order by id desc"), colunas().nome(), {});
}

TClasseEntityContrleCaixa::~TClasseEntityContrleCaixa() = default;

std::shared_ptr<iControleCaixa> TClasseEntityContrleCaixa::New()
{
    return std::make_shared<TClasseEntityContrleCaixa>();
}

QString TClasseEntityContrleCaixa::statusCaixa()
{
    // The desk query is left holding only desk rows: a window may be bound to it.
    // The newest desk found and read in one statement (the descending index
    // gives the greatest id at once).
    FQueryCaixa->executeSQL(
        QStringLiteral("SELECT * FROM CONTROLE_CAIXA WHERE ID = (SELECT MAX(ID) FROM CONTROLE_CAIXA)"));
    SqlDataSet &ds = FQueryCaixa->TQuery();
    FCodigoCaixa = ds.isEmpty() ? 0 : ds.fieldByName(Tab::CONTROLE_CAIXA::ID).asInteger();
    if (ds.isEmpty())
        return StatusCaixa::naoIniciado();

    const QDate abertura = ds.fieldByName(Tab::CONTROLE_CAIXA::DATA_ABERTURA).asDate();
    const bool mesmoDia = abertura.isValid() && abertura == Clock::today();
    const QString situacao = ds.fieldByName(Tab::CONTROLE_CAIXA::SITUACAO).asString();
    if (situacao == StatusCaixa::fechado()) {
        FValorUltimoCaixa = ds.fieldByName(Tab::CONTROLE_CAIXA::VALOR_CAIXA_ENCERRAMENTO).asMoney();
        return mesmoDia ? StatusCaixa::fechado() : StatusCaixa::iniciarCaixa();
    }
    FDataUltimoCaixa = abertura;
    FValorUltimoCaixa = ds.fieldByName(Tab::CONTROLE_CAIXA::VALOR_INFORMADO).asMoney();
    if (!mesmoDia && situacao == StatusCaixa::aberto())
        return StatusCaixa::naoFoiFechado();
    return StatusCaixa::aberto();
}

QString TClasseEntityContrleCaixa::travarStatus()
{
    if (!Database::Transaction::active())
        throw Exception(QStringLiteral("ERRO! O caixa só é travado dentro de uma operação."));
    ocuparVaga();
    // Read after the place is held: a closing that took it first has
    // committed by now, and this reads the desk as it closed it.
    return statusCaixa();
}

void TClasseEntityContrleCaixa::exigirAberto(const QString &recusa)
{
    // A desk already closed is refused at once, before any wait.
    if (!Database::Transaction::active())
        throw Exception(QStringLiteral("ERRO! O caixa só é travado dentro de uma operação."));
    if (statusCaixa() != StatusCaixa::aberto() || travarStatus() != StatusCaixa::aberto())
        Recusa::aviso(recusa);
}

QString TClasseEntityContrleCaixa::travarCaixa(bool fechamento)
{
    if (!Database::Transaction::active())
        throw Exception(QStringLiteral("ERRO! O caixa só é travado dentro de uma operação."));
    const QVariant atual = Database::scalar(QStringLiteral("SELECT MAX(ID) FROM CONTROLE_CAIXA"));
    if (!atual.isNull())
        travarLinha(atual);
    if (fechamento)
        ocuparTodas();
    // Read again now that nobody else can change it and no money is moving.
    return statusCaixa();
}

Money TClasseEntityContrleCaixa::somar(
    iQueryFireDac &query, const QString &sql, const QDate &dia, const QString &situacao)
{
    QVariantHash params{{QStringLiteral("D"), dia}};
    if (!situacao.isEmpty())
        params.insert(QStringLiteral("S"), situacao);
    query.executeSQL(sql, params);
    return query.TQuery().field(0).asMoney(); // NULL (no row) is 0
}

Money TClasseEntityContrleCaixa::somarMensalidades() { return somarMensalidades(Clock::today()); }
Money TClasseEntityContrleCaixa::somarMensalidades(const QDate &value)
{
    return somar(*FQueryMensalidades,
        QStringLiteral("SELECT SUM(VALOR_PAGO) FROM MENSALIDADES WHERE DATA_PAGAMENTO =:D AND SITUACAO =:S"), value,
        QStringLiteral("Sim"));
}

Money TClasseEntityContrleCaixa::somarVendas() { return somarVendas(Clock::today()); }
Money TClasseEntityContrleCaixa::somarVendas(const QDate &value)
{
    return somar(*FQueryVenda,
        QStringLiteral(
            "SELECT SUM(VALOR_TOTAL_PAGAMENTO) FROM PARCELAS_VENDAS WHERE DATA_PAGAMENTO =:D AND SITUACAO =:S"),
        value, QStringLiteral("Pago"));
}

Money TClasseEntityContrleCaixa::somarSaidas() { return somarSaidas(Clock::today()); }
Money TClasseEntityContrleCaixa::somarSaidas(const QDate &value)
{
    return somar(*FQuerySaida, QStringLiteral("SELECT SUM(VALOR) FROM SAIDA_VALORES WHERE DATA =:D"), value, QString());
}

Money TClasseEntityContrleCaixa::somarContas() { return somarContas(Clock::today()); }
Money TClasseEntityContrleCaixa::somarContas(const QDate &value)
{
    return somar(*FQueryContas,
        QStringLiteral("SELECT SUM(VALOR_TOTAL) FROM CONTAS_A_PAGAR WHERE DATA_PAGAMENTO =:D AND SITUACAO =:S"), value,
        QStringLiteral("SIM"));
}

Money TClasseEntityContrleCaixa::obtemUltimoValorDoCaixa() { return FValorUltimoCaixa; }
Money TClasseEntityContrleCaixa::obtemUltimoValorDoCaixa(const QDate &) { return FValorUltimoCaixa; }
QDate TClasseEntityContrleCaixa::dataUltimoCaixa() { return FDataUltimoCaixa; }

iControleCaixa &TClasseEntityContrleCaixa::listarGridControle_Caixa(GridModel *value)
{
    value->setDataSet(&FQueryCaixa->TQuery());
    return *this;
}

iControleCaixa &TClasseEntityContrleCaixa::iniciarCaixa(
    const QDate &DataAbertura, const QTime &hora, Money valorEmCaixa, Money ValorInformado, const QString &obs)
{
    auto query = TclasseQuery::New();
    try {
        Database::Transaction operacao;
        // Only the columns are needed to add the row.
        query->executeSQL(QStringLiteral("SELECT * FROM CONTROLE_CAIXA WHERE ID IS NULL"));
        SqlDataSet &ds = query->TQuery();
        ds.append();
        const Colunas::Tabela &t = colunas();
        ds.fieldByName(Tab::CONTROLE_CAIXA::ID)
            .setAsInteger(query->codigoCadatro(QStringLiteral("SP_GEN_CONTROLE_CAIXA_ID")));
        t.escrever(ds, QStringLiteral("DATA_ABERTURA"), DataAbertura);
        t.escrever(ds, QStringLiteral("HORA_ABERTURA"), semMilissegundos(hora));
        t.escrever(ds, QStringLiteral("ID_FUNCIONARIO_ABERTURA"), Sessao::idFuncionario());
        t.escrever(ds, QStringLiteral("FUNCIONARIO_ABERTURA"), Sessao::usuario());
        t.escrever(ds, QStringLiteral("VALOR_CAIXA"), QVariant::fromValue(valorEmCaixa));
        t.escrever(ds, QStringLiteral("VALOR_INFORMADO"), QVariant::fromValue(ValorInformado));
        t.escrever(ds, QStringLiteral("SITUACAO"), StatusCaixa::aberto());
        t.escrever(ds, QStringLiteral("OBS"), obs);
        ds.post();
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Caixa iniciado com sucesso!")); });
        operacao.commit();
    } catch (const EDatabaseError &e) {
        // Another workstation opened today's desk first: there is one a day.
        if (e.hasCode(Fb::Codigo::unique_key_violation) || e.hasCode(Fb::Codigo::no_dup))
            Recusa::aviso(caixaJaAberto());
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível inicar o caixa. "), e);
        Abort();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível inicar o caixa. "), e);
        Abort();
    }
    return *this;
}

Money TClasseEntityContrleCaixa::valorEncerramento(const QDate &dia)
{
    const Money mensalidades = somarMensalidades(dia);
    const Money vendas = somarVendas(dia);
    const Money contas = somarContas(dia);
    const Money saidas = somarSaidas(dia);
    const Money valor = FValorUltimoCaixa + mensalidades + vendas - (contas + saidas);
    return valor < Money() ? Money() : valor;
}

void TClasseEntityContrleCaixa::gravarEncerramento(Money valor)
{
    SqlDataSet &ds = FQueryCaixa->TQuery();
    try {
        Database::Transaction operacao;
        ds.edit();
        const Colunas::Tabela &t = colunas();
        t.escrever(ds, QStringLiteral("DATA_ENCERRAMENTO"), Clock::today());
        t.escrever(ds, QStringLiteral("HORA_ENCERRAMETO"), semMilissegundos(Clock::time()));
        t.escrever(ds, QStringLiteral("ID_FUNCIONARIO_ENCERRAMENTO"), Sessao::idFuncionario());
        t.escrever(ds, QStringLiteral("FUNCIONARIO_ENCERRAMENTO"), Sessao::usuario());
        t.escrever(ds, QStringLiteral("VALOR_CAIXA_ENCERRAMENTO"), QVariant::fromValue(valor));
        t.escrever(ds, QStringLiteral("SITUACAO"), StatusCaixa::fechado());
        ds.post();
        operacao.commit();
    } catch (...) {
        ds.cancel(); // the row keeps its previous values
        throw;
    }
}

iControleCaixa &TClasseEntityContrleCaixa::encerrarUltimoCaixa()
{
    // Told before the closing's operation opens: nothing is locked while
    // the notice waits.
    Msg::warning(
        QStringLiteral("AVISO! O caixa anterior não foi encerrado. O sistema irá encerrar o caixa automaticamente"));
    try {
        Database::Transaction operacao;
        // Under the desk's lock, as every closing: what another workstation
        // took in on that desk until now is counted; a desk it has closed
        // meanwhile stays as it closed it.
        if (travarCaixa(true) == StatusCaixa::naoFoiFechado())
            gravarEncerramento(valorEncerramento(FDataUltimoCaixa));
        operacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. "), e);
        Abort();
    }
    return *this;
}

void TClasseEntityContrleCaixa::fecharTravado()
{
    // The movements of the desk's own day: for today's desk that is today;
    // a desk left open on an earlier day is closed with that day's figures,
    // as the automatic closing does, so its receipts are not lost from the
    // amount the next desk starts from.
    const QDate abertura = FQueryCaixa->TQuery().active()
        ? FQueryCaixa->TQuery().fieldByName(Tab::CONTROLE_CAIXA::DATA_ABERTURA).asDate()
        : QDate();
    gravarEncerramento(valorEncerramento(abertura.isValid() ? abertura : Clock::today()));
}

iControleCaixa &TClasseEntityContrleCaixa::encerrarCaixa()
{
    // Asked before the operation opens: nothing is locked while it waits.
    if (!Msg::ask(QStringLiteral(
            "Deseja encerrar o caixa em andamento? Não será possível realizar vendas e nem quitar mensalidades")))
        return *this;
    try {
        Database::Transaction operacao;
        // Payments on other workstations finish first and are counted.
        travarCaixa(true);
        fecharTravado();
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Operação realizada com sucesso!!!")); });
        operacao.commit();
    } catch (const Exception &e) {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível atualzar as informações do caixa. "), e);
        Abort();
    }
    return *this;
}

iControleCaixa &TClasseEntityContrleCaixa::reaberturaDeCaixa()
{
    SqlDataSet &ds = FQueryCaixa->TQuery();
    try {
        Database::Transaction operacao;
        ds.edit();
        const Colunas::Tabela &t = colunas();
        t.limpar(ds, QStringLiteral("DATA_ENCERRAMENTO"));
        t.limpar(ds, QStringLiteral("HORA_ENCERRAMETO"));
        t.escrever(ds, QStringLiteral("ID_FUNCIONARIO_ENCERRAMENTO"), 0);
        t.escrever(ds, QStringLiteral("FUNCIONARIO_ENCERRAMENTO"), QString());
        t.escrever(ds, QStringLiteral("VALOR_CAIXA_ENCERRAMENTO"), QVariant::fromValue(Money()));
        t.escrever(ds, QStringLiteral("SITUACAO"), StatusCaixa::aberto());
        ds.post();
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Caixa reaberto com sucesso!")); });
        operacao.commit();
    } catch (const EDatabaseError &e) {
        ds.cancel();
        if (e.hasCode(Fb::Codigo::unique_key_violation) || e.hasCode(Fb::Codigo::no_dup))
            Recusa::aviso(caixaJaAberto());
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível reabrir o caixa selecionado. "), e);
        Abort();
    } catch (const Exception &e) {
        ds.cancel();
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível reabrir o caixa selecionado. "), e);
        Abort();
    }
    return *this;
}
