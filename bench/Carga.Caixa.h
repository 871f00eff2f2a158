#pragma once
// Many cash desks at once on one database: each desk a thread with its own
// connection, running the program's own operations for a while (70 %
// instalment payments, 15 % sales, 10 % enrolments, 5 % renegotiations) and
// refreshing the dashboard every few seconds and folding the fee
// summaries' deltas every minute, as workstations at a school's front desk
// do (their main window does both). Used by the load test and by bench_carga_caixa: the figures
// (payment latency, throughput, refusals and their latency) and the checks
// afterwards (every committed payment and sale in the desk's sums and in the
// closing that follows, no deadlock, every refusal in Portuguese).
#include "Classe.Controle.Caixa.h"
#include "Clock.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Firebird.h"
#include "Interface.Controle.Caixa.h"
#include "Operacoes.Caixa.h"
#include "Operacoes.Matricula.h"
#include "Operacoes.Mensalidades.h"
#include "Operacoes.Vendas.h"
#include "Painel.Contadores.h"
#include "Resumo.Matriculas.h"
#include "Resumo.Mensalidades.h"
#include "Sessao.h"
#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <cmath>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace CargaCaixa {

constexpr int kParcelasPorAluno = 12;
constexpr int kProdutos = 50;
constexpr int kBaseCaixa = 100; // the amount counted at the desk's opening
constexpr qint64 kDobraMs = 60 * 1000; // how often a main window folds the summaries

// The boxes the operations show, per thread: the load needs the refusals'
// texts, and answers every question no (a receipt is not printed).
class Caixas : public Dialogs
{
public:
    void message(Kind, const QString &, const QString &text) override { ultimas().append(text); }
    bool question(const QString &, const QString &) override { return false; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    static QStringList &ultimas()
    {
        thread_local QStringList l;
        return l;
    }
};

// What a refusal may say: the program's own Portuguese texts, never the
// engine's.
inline bool emPortugues(const QString &texto)
{
    if (!(texto.startsWith(QStringLiteral("ATENÇÃO!")) || texto.startsWith(QStringLiteral("ERRO!"))
            || texto.startsWith(QStringLiteral("AVISO!"))))
        return false;
    for (const char *ingles : {"conflict", "deadlock", "lock", "violation", "update", "transaction"})
        if (texto.contains(QLatin1String(ingles), Qt::CaseInsensitive))
            return false;
    return true;
}

// The school the desks work on, made on the calling thread's connection:
// per desk, students with open instalments to pay and one enrolment to
// renegotiate; products with stock enough for any sale; the package and
// material a new enrolment takes; today's desk open (unless `abrirCaixa`
// is false: a later round on a desk already open).
struct Escola
{
    QList<QPair<int, Money>> abertas; // instalments to pay, in the order desks take them
    QList<int> renegociar; // an enrolment per desk, with 3 open instalments of 150
    QList<int> alunosRenegociar;
    int pacote = 0;
};

// The rows of a select on the calling thread's connection.
inline QList<QVector<QVariant>> linhas(const QString &sql, const QVariantHash &params = {})
{
    QList<QVector<QVariant>> l;
    Fb::Transacao tr(Database::connection(), Fb::Modo::Leitura);
    Fb::Comando c(tr, sql, params);
    c.executar();
    QVector<QVariant> linha;
    while (c.proxima(linha))
        l << linha;
    tr.commit();
    return l;
}

inline int proximo(const char *sequencia)
{
    return Database::scalar(QStringLiteral("select next value for %1 from RDB$DATABASE").arg(QLatin1String(sequencia)))
        .toInt();
}

inline Escola preparar(int caixas, int alunosPorCaixa, bool abrirCaixa = true)
{
    Escola e;
    const QDate hoje = Clock::today();
    // Only this call's students: a later round adds its own beside the ones
    // earlier rounds paid and enrolled.
    const int antes = Database::scalar(QStringLiteral("select coalesce(max(ID), 0) from MATRICULA")).toInt();
    Database::Transaction t;
    Database::execute(QStringLiteral(
        "execute block as declare i integer = 1; declare a integer; declare m integer; declare n integer; "
        "begin while (i <= %1) do begin "
        "  a = next value for GEN_CADASTRO_ALUNO_ID; m = next value for GEN_MATRICULA_ID; "
        "  insert into CADASTRO_ALUNO (ID, NOME) values (:a, 'ALUNO CARGA ' || :a); "
        "  insert into MATRICULA (ID, ID_ALUNO, NOME_ALUNO, SITAUCAO_MATRICULA, DATA_MATRICULA, QUANTIDADE_PARCELAS) "
        "    values (:m, :a, 'ALUNO CARGA ' || :a, 'ATIVA', current_date, %2); "
        "  n = 1; while (n <= %2) do begin "
        "    insert into MENSALIDADES (ID, ID_ALUNO, NOME_ALUNO, ID_MATRICULA, QUANTIDADE_PARCELAS, VALOR_PARCELA, "
        "      NUMERO_PARCELA, DATA_VENCIMENTO, SITUACAO) values (next value for GEN_MENSALIDADES_ID, :a, "
        "      'ALUNO CARGA ' || :a, :m, %2, 150, :n, dateadd(:n month to current_date), 'Nao'); "
        "    n = n + 1; end "
        "  i = i + 1; end end")
                          .arg(caixas * (alunosPorCaixa + 1))
                          .arg(kParcelasPorAluno));
    for (int p = 1; p <= kProdutos; ++p)
        Database::execute(
            QStringLiteral("insert into PRODUTOS (ID, PRODUTO, VALOR_VENDA, QUANTIDADE_MINIMA, "
                           "QUANTIDADE_ATUAL, UNIDADE_MEDIDA, VENDER_COM_EST_BAIXO) values "
                           "(next value for GEN_PRODUTOS_ID, 'PRODUTO CARGA', 10, 0, 100000000, 'UN', 'Nao')"));
    e.pacote = proximo("GEN_PACOTE_ID");
    Database::execute(
        QStringLiteral("insert into PACOTE (ID, NOME_PACOTE, DURACAO_MESES) values (:p, 'PACOTE CARGA', 12)"),
        {{QStringLiteral("p"), e.pacote}});
    Database::execute(QStringLiteral("insert into MATERIAIS_ESCOLARES (ID, PRODUTO, QUANTIDADE, VALOR_VENDA) values "
                                     "(:p, 'APOSTILA CARGA', 100000000, 45)"),
        {{QStringLiteral("p"), e.pacote}});
    if (abrirCaixa)
        Database::execute(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, HORA_ABERTURA, SITUACAO, "
                                         "VALOR_CAIXA, VALOR_INFORMADO) values (next value for GEN_CONTROLE_CAIXA_ID, "
                                         ":d, '07:00', 'aberto', :b, :b)"),
            {{QStringLiteral("d"), hoje}, {QStringLiteral("b"), kBaseCaixa}});
    t.commit();

    // The first enrolment of each desk's share is renegotiated; the others'
    // instalments are paid, one of each student in turn, so that two desks
    // rarely pay the same enrolment at once.
    const QList<QVector<QVariant>> matriculas =
        linhas(QStringLiteral("select ID, ID_ALUNO from MATRICULA where ID > :antes order by ID"),
            {{QStringLiteral("antes"), antes}});
    QStringList fora;
    for (qsizetype i = 0; i < matriculas.size(); i += alunosPorCaixa + 1) {
        e.renegociar << matriculas.at(i).at(0).toInt();
        e.alunosRenegociar << matriculas.at(i).at(1).toInt();
        fora << QString::number(e.renegociar.last());
    }
    for (const QVector<QVariant> &l :
        linhas(QStringLiteral("select ID, VALOR_PARCELA from MENSALIDADES where ID_MATRICULA > :antes "
                              "and ID_MATRICULA not in (%1) order by NUMERO_PARCELA, ID")
                   .arg(fora.join(QLatin1Char(','))),
            {{QStringLiteral("antes"), antes}}))
        e.abertas << qMakePair(l.at(0).toInt(), l.at(1).value<Money>());
    return e;
}

struct Resultado
{
    std::vector<double> pagamentosMs; // each payment that committed
    std::vector<double> recusasMs; // each operation refused
    QStringList recusas; // their texts, distinct
    QHash<QString, double> piorPorTexto; // the slowest refusal of each text, in ms
    QStringList foraDoPortugues; // texts that were not the program's
    qint64 pagamentos = 0, vendas = 0, matriculas = 0, renegociacoes = 0, paineis = 0;
    qint64 deadlocks = 0;
    qint64 outrasFalhas = 0; // an exception that was no refusal
    Money pago; // what the committed payments took in
    Money vendido; // what the committed cash sales took in
    QList<int> pagas; // the instalments paid
    double segundos = 0;
    // When the first desk found no instalment left to pay (seconds into the
    // run; 0: never). From then on the desks stop, so a rate is only true
    // over the time before it.
    double esgotouEm = 0;
    // Where the desks' time went: every operation's time by kind ("pagamento",
    // "venda", "matrícula", "renegociação", "painel"), refusals included, and
    // each one over a second with the moment it began (seconds into the
    // run), to be matched against the server's own trace of that moment.
    QHash<QString, std::vector<double>> msPorTipo;
    struct Lenta
    {
        QString tipo;
        double inicio = 0; // s
        double ms = 0;
    };
    QList<Lenta> lentas;

    // Adds another desk's, or another run's, figures to these.
    void somar(const Resultado &o)
    {
        pagamentosMs.insert(pagamentosMs.end(), o.pagamentosMs.begin(), o.pagamentosMs.end());
        recusasMs.insert(recusasMs.end(), o.recusasMs.begin(), o.recusasMs.end());
        for (const QString &s : o.recusas)
            if (!recusas.contains(s))
                recusas << s;
        for (auto i = o.piorPorTexto.cbegin(); i != o.piorPorTexto.cend(); ++i)
            piorPorTexto[i.key()] = std::max(piorPorTexto.value(i.key()), i.value());
        for (const QString &s : o.foraDoPortugues)
            if (!foraDoPortugues.contains(s))
                foraDoPortugues << s;
        pagamentos += o.pagamentos;
        vendas += o.vendas;
        matriculas += o.matriculas;
        renegociacoes += o.renegociacoes;
        paineis += o.paineis;
        deadlocks += o.deadlocks;
        outrasFalhas += o.outrasFalhas;
        pago += o.pago;
        vendido += o.vendido;
        pagas << o.pagas;
        for (auto i = o.msPorTipo.cbegin(); i != o.msPorTipo.cend(); ++i) {
            std::vector<double> &todos = msPorTipo[i.key()];
            todos.insert(todos.end(), i.value().begin(), i.value().end());
        }
        lentas << o.lentas;
    }
};

inline double percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = size_t(std::clamp(std::ceil(p * double(v.size())) - 1, 0.0, double(v.size() - 1)));
    return v.at(i);
}

// Runs `caixas` desks for `segundos` seconds against the database the
// connection is configured for; the desks take the school's open
// instalments in turn. `durante`, when given, runs on the calling thread
// `aos` seconds in, while the desks work (a closing racing them) — or
// sooner, once two thirds of the instalments are taken, so that on a fast
// machine the desks still have payments to try after it.
inline Resultado rodar(
    int caixas, int segundos, const Escola &escola, const std::function<void()> &durante = {}, int aos = 0)
{
    Resultado r;
    std::mutex m;
    std::atomic<qsizetype> proxima{0};
    std::atomic<bool> fim{false};
    std::atomic<qint64> esgotouMs{0};
    QElapsedTimer relogio;
    relogio.start();
    auto caixa = [&](int numero) {
        Database::ThreadConnection conexao;
        std::mt19937 sorte(unsigned(numero * 7919 + 17));
        std::uniform_int_distribution<int> cem(0, 99);
        Resultado meu;
        QElapsedTimer painel, dobra;
        painel.start();
        dobra.start();
        (void)PainelContadores::calcular();
        int rodada = 0;
        while (!fim.load()) {
            // Every desk tries; the first folds, the others find the fold
            // taken and go on.
            if (dobra.hasExpired(kDobraMs)) {
                QElapsedTimer p;
                p.start();
                (void)ResumoMensalidades::dobrar();
                (void)ResumoMatriculas::dobrar();
                dobra.restart();
                meu.msPorTipo[QStringLiteral("dobra")].push_back(double(p.nsecsElapsed()) / 1e6);
            }
            if (painel.elapsed() > 2000) {
                QElapsedTimer p;
                p.start();
                const double inicio = double(relogio.elapsed()) / 1000.0;
                (void)PainelContadores::calcular();
                ++meu.paineis;
                painel.restart();
                const double gasto = double(p.nsecsElapsed()) / 1e6;
                meu.msPorTipo[QStringLiteral("painel")].push_back(gasto);
                if (gasto > 1000.0)
                    meu.lentas.append({QStringLiteral("painel"), inicio, gasto});
            }
            const int sorteio = cem(sorte);
            const QString tipo = QString::fromUtf8(sorteio < 70 ? "pagamento: "
                    : sorteio < 85                              ? "venda: "
                    : sorteio < 95                              ? "matrícula: "
                                                                : "renegociação: ");
            Caixas::ultimas().clear();
            QElapsedTimer t;
            t.start();
            const double inicio = double(relogio.elapsed()) / 1000.0;
            ++rodada;
            // Every way out of the attempt below records its time by kind.
            struct Anotar
            {
                Resultado &r;
                const QString tipo;
                const QElapsedTimer &t;
                double inicio;
                bool feito = true;
                ~Anotar()
                {
                    if (!feito)
                        return;
                    const double gasto = double(t.nsecsElapsed()) / 1e6;
                    r.msPorTipo[tipo].push_back(gasto);
                    if (gasto > 1000.0)
                        r.lentas.append({tipo, inicio, gasto});
                }
            } anotar{meu, tipo.chopped(2), t, inicio};
            try {
                if (sorteio < 70) {
                    const qsizetype i = proxima.fetch_add(1);
                    if (i >= escola.abertas.size()) {
                        anotar.feito = false;
                        qint64 nunca = 0;
                        esgotouMs.compare_exchange_strong(nunca, std::max<qint64>(1, relogio.elapsed()));
                        break;
                    }
                    const auto [id, valor] = escola.abertas.at(i);
                    const OperacaoMensalidade::Pago pago = OperacoesMensalidades::quitar({.idParcela = id,
                        .valorLido = valor,
                        .data = Clock::today(),
                        .horario = QTime::currentTime(),
                        .formaPagamento = QStringLiteral("DINHEIRO"),
                        .pagoPor = QStringLiteral("RESPONSÁVEL")});
                    meu.pagamentosMs.push_back(double(t.nsecsElapsed()) / 1e6);
                    ++meu.pagamentos;
                    meu.pago += pago.valorPago;
                    meu.pagas << id;
                } else if (sorteio < 85) {
                    OperacoesVendas::Venda v;
                    const int produto = 1 + (numero * 13 + rodada) % kProdutos;
                    v.itens << OperacoesVendas::Item{
                        produto, QStringLiteral("PRODUTO CARGA"), Money::fromInt(10), 2, Money::fromInt(20), false};
                    v.valorVenda = v.totalAPagar = Money::fromInt(20);
                    v.formaPagamento = QStringLiteral("DINHEIRO");
                    v.pago = true;
                    OperacoesVendas::finalizar(v);
                    ++meu.vendas;
                    meu.vendido += Money::fromInt(20);
                } else if (sorteio < 95) {
                    OperacoesMatricula::PedidoMatricula p;
                    p.idAluno = escola.alunosRenegociar.at(numero % escola.alunosRenegociar.size());
                    p.nomeAluno = QStringLiteral("ALUNO CARGA");
                    p.tipoMatricula = QStringLiteral("NOVA MATRÍCULA");
                    p.idPacote = escola.pacote;
                    p.pacote = QStringLiteral("PACOTE CARGA");
                    p.dataMatricula = Clock::today();
                    p.valorTotalPacote = p.valorTotalPacoteDesconto = p.valorTotalParcelado = Money::fromInt(1200);
                    p.valorPorParcela = Money::fromInt(100);
                    p.quantidadeParcelas = 12;
                    p.dataInicio = Clock::today();
                    p.dataTermino = Clock::today().addYears(1);
                    p.vencimentoAPartir = Clock::today().addMonths(1);
                    p.duracaoMediaCurso = 12.0;
                    p.valorMatricula = Money::fromInt(80);
                    p.vencimentoMatricula = Clock::today();
                    p.materiaisIncluir = {
                        {escola.pacote, QStringLiteral("APOSTILA CARGA"), Money::fromInt(45), Money::fromInt(45), 1}};
                    OperacoesMatricula::gravar(p);
                    ++meu.matriculas;
                } else {
                    const int matricula = escola.renegociar.at(numero % escola.renegociar.size());
                    const int aluno = escola.alunosRenegociar.at(numero % escola.alunosRenegociar.size());
                    QList<int> ids;
                    Money total;
                    for (const QVector<QVariant> &l :
                        linhas(QStringLiteral("select ID, VALOR_PARCELA from MENSALIDADES where ID_MATRICULA = :m "
                                              "and SITUACAO = 'Nao' order by ID"),
                            {{QStringLiteral("m"), matricula}})) {
                        ids << l.at(0).toInt();
                        total += l.at(1).value<Money>();
                    }
                    if (ids.isEmpty()) {
                        anotar.feito = false;
                        continue;
                    }
                    OperacoesMensalidades::renegociar({.idAluno = aluno,
                        .nomeAluno = QStringLiteral("ALUNO CARGA"),
                        .idMatricula = matricula,
                        .motivo = QStringLiteral("DESEMPREGO"),
                        .parcelas = ids,
                        .quantidadeAnterior = int(ids.size()),
                        .valorParcelaAnterior = Money::fromInt(150),
                        .valorTotalAnterior = total,
                        .quantidade = 3,
                        .valorTotal = total,
                        .vencimento = Clock::today().addDays(30)});
                    ++meu.renegociacoes;
                }
            } catch (const EAbort &) {
                const double gasto = double(t.nsecsElapsed()) / 1e6;
                meu.recusasMs.push_back(gasto);
                for (const QString &texto : Caixas::ultimas()) {
                    const QString chave = tipo + texto;
                    meu.piorPorTexto[chave] = std::max(meu.piorPorTexto.value(chave), gasto);
                    if (!meu.recusas.contains(texto))
                        meu.recusas << texto;
                    if (!emPortugues(texto) && !meu.foraDoPortugues.contains(tipo + texto))
                        meu.foraDoPortugues << tipo + texto;
                    if (texto.contains(QLatin1String("deadlock"), Qt::CaseInsensitive))
                        ++meu.deadlocks;
                }
            } catch (const EDatabaseError &e) {
                if (e.hasCode(Fb::Codigo::deadlock))
                    ++meu.deadlocks;
                ++meu.outrasFalhas;
                meu.foraDoPortugues << tipo + e.message();
            } catch (const Exception &e) {
                ++meu.outrasFalhas;
                meu.foraDoPortugues << tipo + e.message();
            }
        }
        std::lock_guard g(m);
        r.somar(meu);
    };
    std::vector<std::thread> caixasEmUso;
    for (int i = 0; i < caixas; ++i)
        caixasEmUso.emplace_back(caixa, i);
    if (durante) {
        const qsizetype doisTercos = escola.abertas.size() * 2 / 3;
        while (relogio.elapsed() < qint64(aos) * 1000 && proxima.load() < doisTercos)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        durante();
        const qint64 resta = qint64(segundos) * 1000 - relogio.elapsed();
        if (resta > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(resta));
    } else {
        std::this_thread::sleep_for(std::chrono::seconds(segundos));
    }
    fim = true;
    for (std::thread &t : caixasEmUso)
        t.join();
    r.segundos = double(relogio.elapsed()) / 1000.0;
    r.esgotouEm = double(esgotouMs.load()) / 1000.0;
    return r;
}

} // namespace CargaCaixa
