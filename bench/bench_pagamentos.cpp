// The instalment list ("Quitar uma mensalidade") on the benchmark school of
// 1 000 000 instalments: opening the window to its first screen, and prefix
// searches by enrolment and by student name, each beside the plain SQL that
// reads the same first screen on the same connection. Then paying one
// instalment: through the payment operation (the desk locked and checked in
// the payment's transaction), through the instalment entity alone as the
// windows paid before, and as plain SQL; and the desk's locked check alone.
#include "Bench.Comum.h"
#include "Bench.Escola.h"
#include "Classe.Controle.Caixa.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Classe.Entity.Log.Eventos.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Factory.h"
#include "Form.Pagar.Mensalidade.h"
#include "Operacoes.Mensalidades.h"
#include "Registro.Subsistemas.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QFile>
#include <QTableView>
#include <QToolButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

const int kTela = 50; // the rows a first screen shows

void report(const char *what, int linhas, double ours, double raw)
{
    std::printf(
        "%-44s %6d rows   program %8.2f ms   plain SQL %8.2f ms   ratio %5.2f\n", what, linhas, ours, raw, ours / raw);
    Bench::meta(QByteArray("Quitar uma mensalidade: ") + what, ours, 0, raw);
}

// The window as the user opens it: made, shown, its first screen drawn.
int abrirJanela()
{
    TFormPagarMensalidade janela;
    janela.show();
    QCoreApplication::processEvents();
    return janela.DBGrid1->model()->rowCount();
}

// A search typed and confirmed with Enter; the rows of its first screen.
int buscar(TFormPagarMensalidade &janela, const QString &campo, const QString &texto)
{
    janela.cbPesquisar->setCurrentText(campo);
    janela.SearchBox1->setText(texto);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(janela.SearchBox1, &enter);
    QCoreApplication::processEvents();
    return janela.DBGrid1->model()->rowCount();
}

// Every column of the first screen's rows, as the grid reads them.
int plano(const QString &sql, const QVariantHash &params = {}) { return Bench::ler(sql, params, kTela, 23); }

// The enrolment numbers that start with the digits, as ranges.
QString faixas(const QString &digitos, QVariantHash &params)
{
    QStringList f;
    qint64 base = digitos.toLongLong(), escala = 1;
    for (int casas = int(digitos.size()); casas <= 10 && base * escala <= 2147483647LL; ++casas, escala *= 10) {
        const QString n = QString::number(f.size());
        params.insert(QStringLiteral("a") + n, base * escala);
        params.insert(QStringLiteral("b") + n, std::min<qint64>(2147483647LL, base * escala + escala - 1));
        f << QStringLiteral("ID_MATRICULA between :a%1 and :b%1").arg(n);
    }
    return f.join(QStringLiteral(" or "));
}

// Only the payment's success message is expected.
class Silencio : public Dialogs
{
public:
    void message(Kind, const QString &, const QString &text) override
    {
        if (text != QStringLiteral("Mensalidade quitada com sucesso!!!"))
            std::printf("unexpected message: %s\n", qPrintable(text));
    }
    bool question(const QString &, const QString &) override { return false; }
    QString openFileName(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// Open instalments to pay, each paid once: their ids and amounts.
QList<QPair<int, Money>> abertas(int quantas)
{
    QList<QPair<int, Money>> l;
    SqlDataSet ds;
    ds.setSQL(
        QStringLiteral("select first %1 ID, VALOR_PARCELA from MENSALIDADES where SITUACAO = 'Nao'").arg(quantas));
    ds.open();
    for (ds.first(); !ds.eof(); ds.next())
        l << qMakePair(ds.field(0).asInteger(), ds.field(1).asMoney());
    return l;
}

OperacaoMensalidade::Pagamento pedido(const QPair<int, Money> &parcela)
{
    OperacaoMensalidade::Pagamento p;
    p.idParcela = parcela.first;
    p.valorLido = parcela.second;
    p.data = Clock::today();
    p.horario = QTime(10, 0);
    p.formaPagamento = QStringLiteral("PIX");
    return p;
}

// The payment as the windows wrote it before: the entity on the row, its
// setters, the payment and the log line in one transaction; no desk check.
void pagarPelaEntidade(const QPair<int, Money> &parcela)
{
    auto e = std::make_shared<TClasseEntityMensalidadeMatriculas>();
    e->getCampo(QStringLiteral("ID")).getValor(QString::number(parcela.first)).sqlPesquisaEstatica();
    e->editar();
    e->getJUROS(Money())
        .getMULTA(Money())
        .getDESCONTO(Money())
        .getACRESCIMO(Money())
        .getVALOR_PAGO(parcela.second)
        .getDATA_PAGAMENTO(Clock::today())
        .getFORMA_PAGAMENTO(QStringLiteral("PIX"))
        .getHORARIO(QTime(10, 0));
    Database::Transaction operacao;
    e->quitarParcela();
    TFactory::New()->logEventos()->gravarLog(QStringLiteral("Quitou a parcela: %1").arg(parcela.first));
    operacao.commit();
}

// The same two writes as plain statements in one transaction.
void pagarEmSql(const QPair<int, Money> &parcela)
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Escrita);
    {
        Fb::Comando c(t,
            QStringLiteral("update MENSALIDADES set JUROS = 0, MULTA = 0, DESCONTO = 0, ACRESCIMO = 0, VALOR_PAGO = :v, "
                           "DATA_PAGAMENTO = :d, HORARIO = :h, FORMA_PAGAMENTO = 'PIX', SITUACAO = 'Sim' "
                           "where ID = :id and SITUACAO = 'Nao'"),
            {{QStringLiteral("v"), QVariant::fromValue(parcela.second)}, {QStringLiteral("d"), Clock::today()},
                {QStringLiteral("h"), QTime(10, 0)}, {QStringLiteral("id"), parcela.first}});
        c.executar();
    }
    {
        Fb::Comando c(t,
            QStringLiteral("insert into LOG_EVENTOS (ID, OPERACAO, DATA, HORA) "
                           "select ID, :o, :d, :h from SP_GEN_LOG_EVENTOS_ID"),
            {{QStringLiteral("o"), QStringLiteral("Quitou a parcela: %1").arg(parcela.first)},
                {QStringLiteral("d"), Clock::today()}, {QStringLiteral("h"), QTime(10, 0)}});
        c.executar();
    }
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is known
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!Bench::criarBanco(dir))
        return 1;
    Database::open();
    Subsistemas::registrar();
    {
        QElapsedTimer t;
        t.start();
        if (!Bench::gerarEscola())
            return 1;
        std::printf("generated the school in %.1f s\n", double(t.elapsed()) / 1000.0);
    }
    {
        SqlDataSet lista;
        lista.setSQL(
            QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        lista.open();
        QStringList indices;
        for (lista.first(); !lista.eof(); lista.next())
            indices << lista.field(0).asString();
        lista.close();
        for (const QString &i : indices)
            Bench::executar(QStringLiteral("set statistics index %1").arg(i));
    }

    const int runs = 15;
    // Warm the page cache once for both sides.
    abrirJanela();
    plano(QStringLiteral("select * from MENSALIDADES where SITUACAO = 'Sim'"));

    int linhas = abrirJanela();
    report("opening the list (paid instalments)", linhas, Bench::medianMs(runs, [] { abrirJanela(); }),
        Bench::medianMs(runs, [] { plano(QStringLiteral("select * from MENSALIDADES where SITUACAO = 'Sim'")); }));

    {
        // "Último" on the open list: the last screenful, read from the end.
        auto residente = [] {
            QFile statm(QStringLiteral("/proc/self/statm"));
            return statm.open(QIODevice::ReadOnly)
                ? statm.readAll().split(' ').value(1).toLongLong() * qint64(sysconf(_SC_PAGESIZE))
                : qint64(0);
        };
        TFormPagarMensalidade lista;
        lista.show();
        QCoreApplication::processEvents();
        auto *ultimo = lista.findChild<QToolButton *>(QStringLiteral("btnUltimo"));
        auto *primeiro = lista.findChild<QToolButton *>(QStringLiteral("btnPrimeiro"));
        const qint64 antes = residente();
        const double ultimoMs = Bench::medianMs(
            runs,
            [&] {
                ultimo->click();
                QCoreApplication::processEvents();
            },
            [&] { primeiro->click(); });
        const QString reverso = QStringLiteral("select * from MENSALIDADES where SITUACAO || '' = 'Sim' order by ID desc");
        report("\"Último\" on the list", lista.DBGrid1->model()->rowCount(), ultimoMs,
            Bench::medianMs(runs, [&] { plano(reverso); }));
        const double crescimento = double(residente() - antes) / 1048576.0;
        std::printf("%-44s resident memory %+.1f MB (goal < +50 MB)\n", "", crescimento);
        Bench::Meta m;
        m.medida = "Quitar uma mensalidade: \"Último\", resident memory growth";
        m.mediana = crescimento;
        m.unidade = "MB";
        m.ate = 50;
        Bench::registrar(m);
    }

    TFormPagarMensalidade janela;
    janela.show();
    QCoreApplication::processEvents();
    for (const char *m : {"1", "123", "54321"}) {
        const QString texto = QString::fromLatin1(m);
        linhas = buscar(janela, QStringLiteral("Matricula"), texto);
        QVariantHash params;
        const QString sql = QStringLiteral("select * from MENSALIDADES where ") + faixas(texto, params);
        char rotulo[64];
        std::snprintf(rotulo, sizeof rotulo, "\"Matricula\" starting with %s", m);
        report(rotulo, linhas, Bench::medianMs(runs, [&] { buscar(janela, QStringLiteral("Matricula"), texto); }),
            Bench::medianMs(runs, [&] { plano(sql, params); }));
    }
    for (const char *nome : {"MARIA", "ANA C", "WAGNER PINTO SOUZA"}) {
        const QString texto = QString::fromLatin1(nome);
        linhas = buscar(janela, QStringLiteral("Nome do Aluno"), texto);
        char rotulo[64];
        std::snprintf(rotulo, sizeof rotulo, "\"Nome do Aluno\" starting with %s", nome);
        report(rotulo, linhas, Bench::medianMs(runs, [&] { buscar(janela, QStringLiteral("Nome do Aluno"), texto); }),
            Bench::medianMs(runs, [&] {
                plano(QStringLiteral("select * from MENSALIDADES where NOME_ALUNO starting with :p"),
                    {{QStringLiteral("p"), texto}});
            }));
    }
    // What a search by the number's text costs: every row read.
    {
        const double like = Bench::medianMs(
            3, [] { plano(QStringLiteral("select * from MENSALIDADES where ID_MATRICULA like '54321%'")); });
        std::printf("%-44s (for comparison) plain SQL %8.2f ms\n", "\"Matricula\" LIKE '54321%' over the text", like);
    }

    // Paying one instalment, on today's open desk.
    {
        Silencio silencio;
        Dialogs::install(&silencio);
        Bench::executar(QStringLiteral("insert into CONTROLE_CAIXA (ID, DATA_ABERTURA, SITUACAO, VALOR_INFORMADO) "
                                       "select ID, :d, 'aberto', 100 from SP_GEN_CONTROLE_CAIXA_ID"),
            {{QStringLiteral("d"), Clock::today()}});
        const QList<QPair<int, Money>> parcelas = abertas(3 * (runs + 1));
        if (parcelas.size() < 3 * (runs + 1)) {
            std::printf("not enough open instalments to pay\n");
            return Bench::concluir(1);
        }
        qsizetype proxima = 0;
        auto seguinte = [&] { return parcelas.at(proxima++); };
        // One of each first, to warm the statements' caches.
        OperacoesMensalidades::quitar(pedido(seguinte()));
        pagarPelaEntidade(seguinte());
        pagarEmSql(seguinte());
        const double operacao =
            Bench::medianMs(runs, [&] { OperacoesMensalidades::quitar(pedido(seguinte())); });
        const double entidade = Bench::medianMs(runs, [&] { pagarPelaEntidade(seguinte()); });
        const double sql = Bench::medianMs(runs, [&] { pagarEmSql(seguinte()); });
        std::printf("%-44s operation %8.2f ms   entity alone %8.2f ms   plain SQL %8.2f ms   "
                    "operation/entity %5.2f\n",
            "paying one instalment", operacao, entidade, sql, operacao / entidade);
        Bench::meta("paying one instalment (operation)", operacao, 0, sql);
        Bench::meta("paying one instalment (entity alone)", entidade, 0, sql);
        auto caixa = std::make_shared<TClasseEntityContrleCaixa>();
        const double trava = Bench::medianMs(runs, [&] {
            Database::Transaction t;
            caixa->exigirAberto(QStringLiteral("caixa fechado"));
            t.commit();
        });
        std::printf("%-44s %8.2f ms\n", "the desk's locked check alone", trava);
        Bench::meta("the desk's locked check alone", trava, 0);
        Dialogs::install(nullptr);
    }
    return Bench::concluir();
}
