#pragma once
// What every benchmark shares: a fresh database built from db/ in a
// temporary folder, and the median time of repeated runs.
#include "Database.h"
#include "Firebird.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtNumeric>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <vector>

namespace Bench {

// The school's size, from one setting: BRV_BENCH_ALUNOS students (50 000
// unless set); enrolments, instalments, messages and appointments follow.
struct Escala
{
    qint64 alunos;
    qint64 matriculas() const { return 2 * alunos; }
    qint64 mensalidades() const { return 20 * alunos; }
    qint64 recados() const { return 2 * alunos; }
    qint64 compromissos() const { return std::max<qint64>(1, alunos * 2 / 5); }
};

inline const Escala &escala()
{
    static const Escala e{[] {
        bool ok = false;
        const qint64 n = qEnvironmentVariableIntValue("BRV_BENCH_ALUNOS", &ok);
        return ok && n > 0 ? n : qint64(50000);
    }()};
    return e;
}

// A count as the reports print it: 1 000 000.
inline QByteArray numero(qint64 n)
{
    QByteArray s = QByteArray::number(n);
    for (qsizetype i = s.size() - 3; i > 0; i -= 3)
        s.insert(i, ' ');
    return s;
}

// A statement of the bench with the school's sizes in place of {ALUNOS},
// {MATRICULAS}, {MENSALIDADES}, {RECADOS} and {COMPROMISSOS}.
inline QString sql(const QString &texto)
{
    const Escala &e = escala();
    QString s = texto;
    s.replace(QStringLiteral("{ALUNOS}"), QString::number(e.alunos));
    s.replace(QStringLiteral("{MATRICULAS}"), QString::number(e.matriculas()));
    s.replace(QStringLiteral("{MENSALIDADES}"), QString::number(e.mensalidades()));
    s.replace(QStringLiteral("{RECADOS}"), QString::number(e.recados()));
    s.replace(QStringLiteral("{COMPROMISSOS}"), QString::number(e.compromissos()));
    return s;
}

namespace detalhe {
// The folder to remove when the bench ends by an abort rather than by
// returning from main (a fatal message, an uncaught exception).
inline QString &pastaAtual()
{
    static QString p;
    return p;
}

inline void removerAoAbortar()
{
    if (!pastaAtual().isEmpty())
        QDir(pastaAtual()).removeRecursively();
}

inline QtMessageHandler &anterior()
{
    static QtMessageHandler h = nullptr;
    return h;
}
} // namespace detalhe

// Prints the size used and decides the database's fate: removed with `dir`
// at the end, also when the bench aborts, unless BRV_BENCH_MANTER is set.
inline void prepararPasta(QTemporaryDir &dir)
{
    const Escala &e = escala();
    std::printf("school size: %s students, %s enrolments, %s instalments (BRV_BENCH_ALUNOS)\n",
        numero(e.alunos).constData(), numero(e.matriculas()).constData(), numero(e.mensalidades()).constData());
    if (qEnvironmentVariableIsSet("BRV_BENCH_MANTER")) {
        dir.setAutoRemove(false);
        std::printf("database kept in %s (BRV_BENCH_MANTER)\n", qPrintable(dir.path()));
    } else {
        detalhe::pastaAtual() = dir.path();
        std::set_terminate([] {
            if (const std::exception_ptr erro = std::current_exception()) {
                try {
                    std::rethrow_exception(erro);
                } catch (const std::exception &x) {
                    std::fprintf(stderr, "uncaught: %s\n", x.what());
                } catch (...) {
                    std::fprintf(stderr, "uncaught exception\n");
                }
            }
            detalhe::removerAoAbortar();
            std::abort();
        });
        detalhe::anterior() = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &c, const QString &m) {
            if (tipo == QtFatalMsg)
                detalhe::removerAoAbortar();
            if (detalhe::anterior())
                detalhe::anterior()(tipo, c, m);
            else
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, c, m)));
        });
    }
    std::fflush(stdout);
}

// The source tree whose scripts make the benches' databases: BRV_BENCH_FONTE
// when set (a copy of the tree), the tree the bench was built from otherwise.
inline QString fonte()
{
    const QString f = qEnvironmentVariable("BRV_BENCH_FONTE");
    return f.isEmpty() ? QStringLiteral(BRENVALDOR_SOURCE_DIR) : f;
}

namespace detalhe {
// What the database this thread's connection points at holds, as a key for
// the cache of generated schools (Bench.Escola.h): "criado" right after
// criarBanco, then a hash of that and each generation step run on it.
// Empty when unknown.
inline QByteArray &conteudo()
{
    static QByteArray c;
    return c;
}

// The names of the generation steps run on it since criarBanco, joined by
// '+' ("escola+loja"): part of the cache file's name.
inline QByteArray &etapas()
{
    static QByteArray e;
    return e;
}
} // namespace detalhe

// Creates the database in `dir` (see prepararPasta) and points this thread's connection at it:
// the embedded engine, or the Firebird server named by BRV_BENCH_HOST (with
// the SYSDBA password in BRV_BENCH_PASSWORD) to measure through the network.
inline bool criarBanco(QTemporaryDir &dir)
{
    prepararPasta(dir);
    const QString host = qEnvironmentVariable("BRV_BENCH_HOST");
    const QString password = host.isEmpty() ? QStringLiteral("masterkey") : qEnvironmentVariable("BRV_BENCH_PASSWORD");
    // The server runs as a user of its own: it must reach the folder.
    QFile::setPermissions(dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    QProcess create;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    env.insert(QStringLiteral("ISC_PASSWORD"), password);
    create.setProcessEnvironment(env);
    create.setProcessChannelMode(QProcess::ForwardedChannels);
    create.start(fonte() + QStringLiteral("/scripts/create-database"),
        {host.isEmpty() ? path : host + QLatin1Char(':') + path});
    if (!create.waitForFinished(300000) || create.exitCode() != 0)
        return false;
    // Only a file the embedded engine opens can be swapped for a kept one.
    detalhe::conteudo() = host.isEmpty() ? QByteArrayLiteral("criado") : QByteArray();
    detalhe::etapas().clear();
    Database::Params params;
    params.host = host;
    params.database = path;
    params.user = QStringLiteral("SYSDBA");
    params.password = password;
    Database::configure(params);
    return true;
}

// The school size the goals were set for (see Meta).
inline constexpr qint64 kAlunosDasMetas = 50000;

// Whether a measure that only reads takes one more run: its `runs` first;
// then, on a school of the size the goals were set for, while its median so
// far is a few milliseconds, until its runs add up to a quarter of a second
// (at most 101). Such a measure's runs swing by a millisecond with the
// machine, as much as the measure itself, and a median of nine moves with
// them from one run of the bench to the next.
inline bool maisUmaLeitura(int feitas, int runs, double totalMs, double medianaMs)
{
    if (feitas < runs)
        return true;
    return escala().alunos >= kAlunosDasMetas && feitas < 101 && totalMs < 250 && medianaMs < 5;
}

namespace detalhe {
// Times `work` while `mais(runs done, their total, their median)` says so;
// the median, in milliseconds.
inline double mediana(const std::function<bool(int, double, double)> &mais, const std::function<void()> &work,
    const std::function<void()> &antes)
{
    std::vector<double> times;
    double total = 0;
    double m = 0;
    while (mais(int(times.size()), total, m)) {
        if (antes)
            antes();
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        total += times.back();
        std::vector<double> ordenados = times;
        std::sort(ordenados.begin(), ordenados.end());
        m = ordenados[ordenados.size() / 2];
    }
    return m;
}
} // namespace detalhe

// The median of `runs` timings of `work`, in milliseconds.
// `antes`, when given, runs untimed before each run: what puts a window
// where the measured action starts.
inline double medianMs(int runs, const std::function<void()> &work, const std::function<void()> &antes = nullptr)
{
    return detalhe::mediana([runs](int feitas, double, double) { return feitas < runs; }, work, antes);
}

// medianMs for a measure that only reads, and so can run as often as its
// figure needs (maisUmaLeitura).
inline double medianaDeLeitura(
    int runs, const std::function<void()> &work, const std::function<void()> &antes = nullptr)
{
    return detalhe::mediana(
        [runs](int feitas, double total, double m) { return maisUmaLeitura(feitas, runs, total, m); }, work, antes);
}

// Plain statements through the client library on this thread's connection,
// without the data layer: the baselines the program is measured against.
inline void executar(const QString &sql, const QVariantHash &params = {})
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Escrita);
    {
        Fb::Comando c(t, sql, params);
        c.executar();
    }
    t.commit();
}

// Reads up to `max` rows of a select, touching `colunas` values of each;
// returns how many it read.
inline int ler(const QString &sql, const QVariantHash &params = {}, int max = 1 << 30, int colunas = 1)
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    int n = 0;
    {
        Fb::Comando c(t, sql, params);
        c.executar();
        QVector<QVariant> linha;
        for (; n < max && c.proxima(linha); ++n)
            for (int i = 0; i < colunas && i < linha.size(); ++i)
                (void)linha.at(i).toString();
    }
    t.commit();
    return n;
}

// The engine's plan for a statement, as the data layer would run it.
inline QString plano(const QString &sql, const QVariantHash &params = {})
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    QString p;
    {
        Fb::Comando c(t, sql, params);
        p = c.plano();
    }
    t.commit();
    return p;
}

inline qint64 contar(const QString &sql, const QVariantHash &params = {})
{
    Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
    qint64 n = 0;
    {
        Fb::Comando c(t, sql, params);
        c.executar();
        QVector<QVariant> linha;
        if (c.proxima(linha))
            n = linha.value(0).toLongLong();
    }
    t.commit();
    return n;
}

// Reads the tables through once (every table when none is named), so that
// the engine collects the old versions a bench's own setup left (a mass
// update, or the deltas a load's fold deleted) before anything is timed. A
// school's few changes a day are collected as they go; a generated school's
// millions would otherwise be collected by whichever measure first reads
// them, or by the engine's background collector while the measures run.
inline void coletarVersoes(QStringList tabelas = {})
{
    if (tabelas.isEmpty()) {
        Fb::Transacao t(Database::connection(), Fb::Modo::Leitura);
        {
            Fb::Comando c(t, QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                            "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null"));
            c.executar();
            QVector<QVariant> linha;
            while (c.proxima(linha))
                tabelas << linha.value(0).toString();
        }
        t.commit();
    }
    for (const QString &tabela : std::as_const(tabelas))
        (void)contar(QStringLiteral("select count(*) from \"%1\"").arg(tabela));
}

// A bench's goals as data: each measure with its median, the plain SQL's
// median where the bench measures one, and what it must reach. Printed as
// the bench ends, appended to the file BRV_BENCH_TABELA names (one line a
// measure, tab separated, for scripts/bench) and, at the size the goals were
// set for (kAlunosDasMetas students and more), a missed one makes the bench
// exit non-zero. On a smaller school the figures mean nothing: it only has
// to run.
struct Meta
{
    QByteArray medida;
    double mediana = 0; // the program's median, in `unidade`
    double limite = qQNaN(); // the plain SQL's median of the same rows, when measured
    double ate = qQNaN(); // goal: mediana < ate
    double razao = qQNaN(); // goal: mediana / limite <= razao
    double minimo = qQNaN(); // goal: mediana >= minimo (a rate)
    QByteArray unidade = "ms";
    bool plana = false; // must not grow with the data: scripts/bench compares two sizes

    double razaoMedida() const { return qIsNaN(limite) || limite <= 0 ? qQNaN() : mediana / limite; }
    bool temMeta() const { return !qIsNaN(ate) || !qIsNaN(razao) || !qIsNaN(minimo); }
    bool cumprida() const
    {
        if (!qIsNaN(ate) && !(mediana < ate))
            return false;
        if (!qIsNaN(minimo) && !(mediana >= minimo))
            return false;
        if (!qIsNaN(razao) && !(razaoMedida() <= razao))
            return false;
        return true;
    }
    QByteArray objetivo() const
    {
        QList<QByteArray> partes;
        if (!qIsNaN(ate))
            partes << "< " + QByteArray::number(ate, 'g', 6) + ' ' + unidade;
        if (!qIsNaN(minimo))
            partes << ">= " + QByteArray::number(minimo, 'g', 6) + ' ' + unidade;
        if (!qIsNaN(razao))
            partes << "ratio <= " + QByteArray::number(razao, 'f', 2);
        return partes.isEmpty() ? QByteArray("-") : partes.join(", ");
    }
};

namespace detalhe {
inline std::vector<Meta> &metas()
{
    static std::vector<Meta> m;
    return m;
}

inline QByteArray valor(double v) { return qIsNaN(v) ? QByteArray("-") : QByteArray::number(v, 'f', 2); }
} // namespace detalhe

// Notes a measure and its goals, and prints it at once.
inline void registrar(const Meta &m)
{
    detalhe::metas().push_back(m);
    std::printf("  [%s] %s %s (goal %s, plain SQL %s, ratio %s)\n",
        !m.temMeta() ? "no goal" : m.cumprida() ? "met" : "NOT MET", m.medida.constData(),
        (detalhe::valor(m.mediana) + ' ' + m.unidade).constData(), m.objetivo().constData(),
        detalhe::valor(m.limite).constData(), detalhe::valor(m.razaoMedida()).constData());
    std::fflush(stdout);
}

// A timed measure: under `ateMs`, and at most `razao` times the plain SQL
// when one is given.
inline void meta(const QByteArray &medida, double ms, double ateMs, double limiteMs = qQNaN(), double razao = qQNaN())
{
    Meta m;
    m.medida = medida;
    m.mediana = ms;
    m.ate = ateMs > 0 ? ateMs : qQNaN();
    m.limite = limiteMs;
    m.razao = razao;
    registrar(m);
}

// The bench's exit code: `codigo` (a failed check) unless that is 0; then 1
// when a goal was missed on a school of the size the goals were set for.
// Prints every measure first, and appends them to BRV_BENCH_TABELA.
inline int concluir(int codigo = 0)
{
    const std::vector<Meta> &metas = detalhe::metas();
    int perdidas = 0;
    std::printf("\n== goals ==\n%-56s %-28s %12s %-6s %10s %7s  %s\n", "measure", "goal", "median", "", "plain SQL",
        "ratio", "verdict");
    for (const Meta &m : metas) {
        const char *veredito = !m.temMeta() ? "no goal" : m.cumprida() ? "met" : "NOT MET";
        if (m.temMeta() && !m.cumprida())
            ++perdidas;
        std::printf("%-56s %-28s %12s %-6s %10s %7s  %s\n", m.medida.constData(), m.objetivo().constData(),
            detalhe::valor(m.mediana).constData(), m.unidade.constData(), detalhe::valor(m.limite).constData(),
            detalhe::valor(m.razaoMedida()).constData(), veredito);
    }
    const QString arquivo = qEnvironmentVariable("BRV_BENCH_TABELA");
    if (!arquivo.isEmpty()) {
        QFile f(arquivo);
        if (f.open(QIODevice::Append | QIODevice::Text)) {
            const QByteArray programa = QCoreApplication::applicationName().toUtf8();
            for (const Meta &m : metas)
                f.write(programa + '\t' + m.medida + '\t' + m.objetivo() + '\t' + detalhe::valor(m.mediana) + '\t'
                    + m.unidade + '\t' + detalhe::valor(m.limite) + '\t' + detalhe::valor(m.razaoMedida()) + '\t'
                    + (!m.temMeta() ? "no goal" : m.cumprida() ? "met" : "NOT MET") + '\t'
                    + QByteArray::number(escala().alunos) + '\t' + (m.plana ? "flat" : "") + '\n');
        }
    }
    const bool julgada = escala().alunos >= kAlunosDasMetas;
    std::printf("%d of %d goals missed%s\n", perdidas, int(std::count_if(metas.begin(), metas.end(),
                                                           [](const Meta &m) { return m.temMeta(); })),
        julgada ? "" : " (a school smaller than the goals were set for: not judged)");
    std::fflush(stdout);
    if (codigo != 0)
        return codigo;
    return julgada && perdidas > 0 ? 1 : 0;
}

} // namespace Bench
