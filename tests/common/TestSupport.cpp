/*
 * Surrounds the real program with what a test needs to drive it: scripted answers to boxes,
 * cameras fed by hand, an lp script that records its job, throw-away Firebird databases and a
 * program folder. The cameras, the lp script and the program folder are put in place by
 * constructors and taken back by destructors, so they must live as long as the code that uses
 * them. Database cases are copies of a template built on first use; a case has to be opened before
 * the helpers that query it.
 */
#include "TestSupport.h"
#include "Segundo.Plano.h"
#include "Form.Abertura.Caixa.h"
#include "Form.Login.h"
#include "Form.Principal.Quentara.h"
#include "Registro.Subsistemas.h"
#include "Registro.Telas.h"
#include "Aplicacao.h"
#include "AppPaths.h"
#include "Arquivos.Configuracao.h"
#include "DataSet.h"
#include "Database.h"
#include "Firebird.h"
#include "InstallationSettings.h"
#include "Relatorio.Visualizar.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// No box or question may wait for the user while an operation holds a write
// transaction (and its locks) open: every desk would wait with it.
static void exigirForaDeOperacao(const QString &text)
{
    // qFail records the failure and returns, so the box is still logged and the operation under
    // test runs on to its end.
    if (Database::Transaction::active())
        QTest::qFail(
            qPrintable(QStringLiteral("box shown inside an open write transaction: ") + text), __FILE__, __LINE__);
}

void ScriptedDialogs::message(Kind kind, const QString &title, const QString &text)
{
    exigirForaDeOperacao(text);
    shown.append({kind, title, text});
}

bool ScriptedDialogs::question(const QString &title, const QString &text)
{
    exigirForaDeOperacao(text);
    // The hook runs before an answer is taken, so it may look at the program's state at that
    // moment or even queue the answer itself.
    if (aoPerguntar)
        aoPerguntar(text);
    shown.append({Kind::Question, title, text});
    // A question nobody planned for fails the test and counts as "no", so the code under test goes
    // on instead of waiting.
    if (answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + text), __FILE__, __LINE__);
        return false;
    }
    return answers.dequeue();
}

QString ScriptedDialogs::openFileName(const QString &, const QString &filter)
{
    fileFilters << filter;
    // With no name queued the result is empty, the same as Qt's own file dialogs give when the
    // user cancels.
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedDialogs::saveFileName(const QString &, const QString &filter, const QString &)
{
    fileFilters << filter;
    return files.isEmpty() ? QString() : files.dequeue();
}

// One camera as the program sees it, with its behaviour read from the CamerasDeTeste that made it.
// It stays in the owner's list from construction to destruction and reaches the owner through a
// reference, so the owner must outlive it.
class CamerasDeTeste::Camera final : public iCamera
{
public:
    explicit Camera(CamerasDeTeste &dono) : m_dono(dono) { m_dono.m_cameras << this; }
    ~Camera() override { m_dono.m_cameras.removeOne(this); }
    QStringList dispositivos() const override { return m_dono.dispositivos; }
    void iniciar() override
    {
        // Counts attempts, refused ones included. With a text in recusa the camera reports that
        // error and stays inactive, so alimentar() delivers no frames to it.
        ++m_dono.iniciadas;
        if (!m_dono.recusa.isEmpty()) {
            emit erro(m_dono.recusa);
            return;
        }
        m_ativa = true;
    }
    void parar() override { m_ativa = false; }
    bool ativa() const override { return m_ativa; }
    void capturar() override { emit capturada(m_dono.still); }
    void alimentar(const QImage &quadro)
    {
        if (m_ativa)
            emit this->quadro(quadro);
    }

private:
    CamerasDeTeste &m_dono;
    bool m_ativa = false;
};

CamerasDeTeste::CamerasDeTeste()
{
    // The factory captures this object, which is why the destructor has to replace it with an
    // empty one.
    Cameras::instalar([this] { return std::make_unique<Camera>(*this); });
}

CamerasDeTeste::~CamerasDeTeste() { Cameras::instalar({}); }

void CamerasDeTeste::alimentar(const QImage &quadro)
{
    for (Camera *c : m_cameras)
        c->alimentar(quadro);
}

bool CamerasDeTeste::algumaAtiva() const
{
    for (const Camera *c : m_cameras)
        if (c->ativa())
            return true;
    return false;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const auto &s : shown)
        list << s.text;
    return list;
}

namespace {
QByteArray lerTudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Writes a shell script named lp and puts its folder at the head of PATH, so a program that starts
// lp by name gets the script. The script saves its arguments, one a line, and then the whole of
// its standard input, for argumentos() and trabalho() to read.
LpGravador::LpGravador(bool falhar) : m_path(qgetenv("PATH"))
{
    QFile s(m_dir.filePath(QStringLiteral("lp")));
    if (!s.open(QIODevice::WriteOnly))
        qFatal("could not write the lp stand-in");
    s.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\ncat > '%2'\n")
                .arg(m_dir.filePath(QStringLiteral("argumentos")), m_dir.filePath(QStringLiteral("trabalho")))
                .toUtf8());
    // These lines come after the recording ones, so a refused job still leaves its arguments and
    // data to be checked.
    if (falhar)
        s.write("echo 'lp: The printer or class does not exist.' >&2\nexit 1\n");
    s.close();
    s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The old PATH stays behind the new folder because the script itself needs cat from it.
    qputenv("PATH", m_dir.path().toUtf8() + ':' + m_path);
}

LpGravador::~LpGravador() { qputenv("PATH", m_path); }

QStringList LpGravador::argumentos() const
{
    return QString::fromUtf8(lerTudo(m_dir.filePath(QStringLiteral("argumentos"))))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray LpGravador::trabalho() const { return lerTudo(m_dir.filePath(QStringLiteral("trabalho"))); }

namespace {
QTemporaryDir &workDir()
{
    // Made on first use and removed when the process ends, along with the templates and the local
    // copies in it.
    static QTemporaryDir dir;
    return dir;
}
int g_copies = 0;
} // namespace

QString TestDatabase::templatePath(bool demo)
{
    const QString path = workDir().filePath(demo ? QStringLiteral("modelo-demo.fdb") : QStringLiteral("modelo.fdb"));
    // The script is slow, so it runs once per process for each kind of template; later calls find
    // the file already there.
    if (!QFile::exists(path)) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{path};
        if (demo)
            args << QStringLiteral("--demo");
        p.start(QStringLiteral(BRENVALDOR_SOURCE_DIR "/scripts/create-database"), args);
        if (!p.waitForFinished(300000) || p.exitCode() != 0)
            qFatal("could not create the test database: %s", p.readAll().constData());
    }
    return path;
}

QString TestDatabase::fresh(bool demo)
{
    // Closed first, so that this thread does not keep the previous case's file while the
    // parameters change to the new one.
    Database::closeThreadConnection();
    // The counter is shared with freshNoServidor() and does not go back, so names do not repeat
    // within a run: caso-1.fdb, servidor-2.fdb, caso-3.fdb.
    const QString path = workDir().filePath(QStringLiteral("caso-%1.fdb").arg(++g_copies));
    QFile::remove(path);
    if (!QFile::copy(templatePath(demo), path))
        qFatal("could not copy the test database");
    // QFile::copy carries over the template's permissions, so write access is set here whatever
    // the template had.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Database::Params params;
    params.database = path;
    params.user = QStringLiteral("SYSDBA");
    params.password = QStringLiteral("masterkey");
    Database::configure(params);
    Database::open();
    return path;
}

QString TestDatabase::freshNoServidor(QTemporaryDir &pasta)
{
    // An empty result tells the caller that there is no server to test with; at this point no
    // connection has been closed and no parameter changed.
    const QString host = qEnvironmentVariable("BRV_TEST_SERVER_HOST");
    if (host.isEmpty() || !pasta.isValid())
        return {};
    const QString modelo = templatePath();
    Database::closeThreadConnection();
    // The server opens the file as its own user.
    const auto todos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    QFile::setPermissions(pasta.path(), todos);
    const QString path = pasta.filePath(QStringLiteral("servidor-%1.fdb").arg(++g_copies));
    if (!QFile::copy(modelo, path))
        qFatal("could not copy the test database");
    QFile::setPermissions(path,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther);
    Database::Params params;
    params.host = host;
    // This is the path as seen from here, so the server must reach the same file under the same
    // name.
    params.database = path;
    params.user = QStringLiteral("SYSDBA");
    params.password = qEnvironmentVariable("BRV_TEST_SERVER_PASSWORD");
    Database::configure(params);
    Database::open();
    return path;
}

void TestDatabase::exec(const QString &sql)
{
    try {
        Database::execute(sql);
    } catch (const std::exception &e) {
        // qFatal ends the whole test program: a case whose setup statement failed has nothing
        // worth checking.
        qFatal("%s: %s", qPrintable(sql), e.what());
    }
}

struct OutraEstacao::Dados
{
    Fb::Anexo anexo;
    // Declared after anexo, so it is destroyed first, while the attachment it belongs to still
    // exists.
    std::unique_ptr<Fb::Transacao> segura;
    explicit Dados(const Database::Params &p)
        : anexo(Fb::Parametros{p.host, p.database, p.user, p.password, p.port}) { }
};

// Copies the connection parameters in force now. Create it after the case's database is
// configured; a later fresh() does not move it to the new file.
OutraEstacao::OutraEstacao() : d(std::make_unique<Dados>(Database::params())) { }
OutraEstacao::~OutraEstacao() = default;

void OutraEstacao::executar(const QString &sql, const QVariantHash &params)
{
    Fb::Transacao t(d->anexo, Fb::Modo::Escrita);
    {
        // The inner block destroys the command before its transaction is committed.
        Fb::Comando c(t, sql, params);
        c.executar();
    }
    t.commit();
}

QList<QVector<QVariant>> OutraEstacao::linhas(const QString &sql, const QVariantHash &params)
{
    Fb::Transacao t(d->anexo, Fb::Modo::Leitura);
    QList<QVector<QVariant>> todas;
    {
        Fb::Comando c(t, sql, params);
        c.executar();
        QVector<QVariant> linha;
        while (c.proxima(linha))
            todas << linha;
    }
    t.commit();
    return todas;
}

void OutraEstacao::segurar(const QString &sql, const QVariantHash &params)
{
    // The first call starts a write transaction that stays open between calls, as a desk in the
    // middle of an edit would; later calls join it. It ends with confirmar(), which commits, or
    // soltar(), which drops it without a commit.
    if (!d->segura)
        d->segura = std::make_unique<Fb::Transacao>(d->anexo, Fb::Modo::Escrita);
    Fb::Comando c(*d->segura, sql, params);
    c.executar();
}

void OutraEstacao::soltar() { d->segura.reset(); }

void OutraEstacao::confirmar()
{
    if (d->segura)
        d->segura->commit();
    d->segura.reset();
}

QVariant OutraEstacao::valor(const QString &sql, const QVariantHash &params)
{
    const auto todas = linhas(sql, params);
    // No row gives an invalid QVariant, so a caller can tell it apart from a zero.
    return todas.isEmpty() || todas.first().isEmpty() ? QVariant() : todas.first().first();
}

QVariantHash TestDatabase::linha(const QString &tabela, int id)
{
    SqlDataSet ds;
    // The table name goes into the text because SQL parameters stand for values, not identifiers.
    // An id that is not found gives an empty hash.
    ds.setSQL(QStringLiteral("select * from %1 where ID = :id").arg(tabela));
    ds.setParam(QStringLiteral("id"), id);
    ds.open();
    QVariantHash h;
    if (!ds.isEmpty())
        for (int i = 0; i < ds.fieldCount(); ++i)
            h.insert(ds.field(i).fieldName(), ds.field(i).value());
    return h;
}

QStringList TestDatabase::linhas(const QString &sql)
{
    SqlDataSet ds;
    ds.setSQL(sql);
    ds.open();
    QStringList r;
    // Each row becomes one text, so a test can compare whole results: the columns 3 and Ana give
    // "3|Ana".
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList colunas;
        for (int i = 0; i < ds.fieldCount(); ++i)
            colunas << ds.field(i).asString();
        r << colunas.join(QLatin1Char('|'));
    }
    return r;
}

QHash<QString, qint64> TestDatabase::lidosPorTabela()
{
    // Adds indexed and sequential reads per table, for this connection alone: 5 by index and 7 in
    // sequence give 12. The counters grow through the life of the connection, so the cost of one
    // step is the difference between a call before it and a call after it.
    SqlDataSet ds;
    ds.setSQL(QStringLiteral(
        "select trim(T.MON$TABLE_NAME), R.MON$RECORD_IDX_READS + R.MON$RECORD_SEQ_READS from MON$TABLE_STATS T "
        "join MON$RECORD_STATS R on R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
        "join MON$ATTACHMENTS A on A.MON$STAT_ID = T.MON$STAT_ID "
        "where A.MON$ATTACHMENT_ID = current_connection"));
    ds.open();
    QHash<QString, qint64> lidos;
    for (ds.first(); !ds.eof(); ds.next())
        lidos.insert(ds.field(0).asString(), ds.field(1).asLargeInt());
    return lidos;
}

TestProgramDir::TestProgramDir(const QString &database, const QString &host)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("Config")));
    InstallationSettings::Values values;
    values.databasePassword = QStringLiteral("masterkey");
    values.cipherKey = QStringLiteral("chave-de-teste");
    InstallationSettings::write(m_dir.filePath(QStringLiteral("Config/instalacao.conf")), values);
    ArquivosConfiguracao::Conexao c;
    c.localBd = database;
    c.host = host;
    ArquivosConfiguracao::criarConfigDb(m_dir.path(), c);
    ArquivosConfiguracao::criarConfigBackup(m_dir.path(), c);
    // The program's report templates, as installed beside it.
    QFile::link(QStringLiteral(BRENVALDOR_SOURCE_DIR "/relatorios"), m_dir.filePath(QStringLiteral("relatorios")));
    // The word-processor templates, as built beside it.
    for (const QString &modelos : {QStringLiteral("modelo contrato"), QStringLiteral("Modelo certificado")})
        QFile::link(QStringLiteral(BRENVALDOR_BINARY_DIR "/bin/") + modelos, m_dir.filePath(modelos));
    // Set last, when the settings and templates are already in place for whoever looks them up
    // through AppPaths.
    AppPaths::setProgramDir(m_dir.path());
}

QString TestSupport::textoPdf(const QString &pdf)
{
    QProcess p;
    // The final "-" sends the text to standard output, and -layout keeps columns side by side as
    // on the page. If the tool cannot start, the result is empty.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TestSupport::imprimirEmPdf(QAbstractButton *botao, ScriptedDialogs &dialogs, const QString &pdf)
{
    bool visto = false;
    // The click below does not return while the modal preview is open, so this timer, firing in
    // the preview's own event loop, does the exporting and closing.
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto *v = qobject_cast<RelatorioVisualizacao *>(QApplication::activeModalWidget());
        if (!v || visto)
            return;
        // Set before the actions run, so that a tick arriving while they are at work does not
        // export twice.
        visto = true;
        // Queued before the export is triggered, since the export takes its file name from the
        // scripted dialogs.
        dialogs.files.enqueue(pdf);
        v->findChild<QAction *>(QStringLiteral("acExportarPdf"))->trigger();
        v->findChild<QAction *>(QStringLiteral("acFechar"))->trigger();
    });
    espera.start(10);
    QTest::mouseClick(botao, Qt::LeftButton);
    return visto ? textoPdf(pdf) : QString();
}

TestProgramDir::~TestProgramDir() { AppPaths::setProgramDir(QString()); }

QStringList TestProgramDir::config(const QStringList &sqls) const
{
    QStringList linhas;
    const QString nome = QStringLiteral("teste-programa-config");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(file(QStringLiteral("Config/config.db")));
        if (!db.open())
            qFatal("could not open the settings file");
        QSqlQuery q(db);
        for (const QString &sql : sqls) {
            // Only the last statement's rows are returned, so an update may be followed by the
            // select that checks it.
            linhas.clear();
            if (!q.exec(sql))
                qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            while (q.next()) {
                QStringList colunas;
                for (int i = 0; i < q.record().count(); ++i)
                    colunas << q.value(i).toString();
                linhas << colunas.join(QLatin1Char('|'));
            }
        }
    }
    // Qt wants no QSqlDatabase or QSqlQuery left on a connection when it is removed; the block
    // above ends both first.
    QSqlDatabase::removeDatabase(nome);
    return linhas;
}

void TestSupport::telaOffscreen(int largura, int altura)
{
    // The offscreen platform reads its screens from a JSON file named in
    // the platform's arguments; the file must outlive the application's start.
    static QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("tela.json"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("could not write the screen configuration %s", qPrintable(arquivo));
    f.write(QStringLiteral(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": %1, "height": %2,
                                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(largura)
                .arg(altura)
                .toUtf8());
    f.close();
    // Qt reads this variable when the application object is created, so the call has to come
    // before that.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + arquivo).toLocal8Bit());
}

bool TestSupport::entrarNaPrincipal(TformPrincialQuentara &principal, const QString &usuario, const QString &senha,
    const std::function<void()> &antesDeEntrar)
{
    // Plays the user while the main window opens: every 20 ms it looks at the modal window on top,
    // fills in and submits the login, or turns down the opening of the till. It must be running
    // before show(), which may itself wait on those boxes.
    QTimer usuarioTecla;
    bool viuLogin = false;
    QObject::connect(&usuarioTecla, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *login = qobject_cast<TFormLogin *>(modal)) {
            // antesDeEntrar runs once, with the login on screen and not yet filled in.
            if (!viuLogin && antesDeEntrar)
                antesDeEntrar();
            viuLogin = true;
            login->edtUsuario->setText(usuario);
            login->edtSenha->setText(senha);
            QTest::mouseClick(login->pnlLogin, Qt::LeftButton);
        } else if (auto *abertura = qobject_cast<TFormAberturaCaixa *>(modal)) {
            abertura->done(QDialog::Rejected);
        }
    });
    usuarioTecla.start(20);
    principal.show();
    // Both conditions count: the entry must be complete and no box may be left open. After 30 s
    // without them the result is false.
    return QTest::qWaitFor([&] { return principal.entrou() && !QApplication::activeModalWidget(); }, 30000);
}

void TestSupport::cadaJanela(const std::function<void(const Tela &, QDialog &)> &conferir)
{
    int vistas = 0;
    for (const Tela &t : RegistroTelas::telas()) {
        if (!t.construida())
            continue;
        std::unique_ptr<QDialog> janela;
        try {
            janela.reset(t.criar({}));
        } catch (const std::exception &e) {
            // QFAIL and QVERIFY2 return from this function only, so the first window that fails
            // ends the round and the calling test goes on after it.
            QFAIL(qPrintable(t.rota + QStringLiteral(": ") + Aplicacao::textoDoErro(e)));
        }
        QVERIFY2(janela, qPrintable(t.rota));
        if (t.preSelecao)
            t.preSelecao(*janela); // a report filtered to today, as its route opens it
        janela->show();
        conferir(t, *janela);
        ++vistas;
    }
    // Without a minimum, a registry left nearly empty would pass with almost nothing checked.
    QVERIFY(vistas > 40);
}

void TestSupport::registrarServicos() { Subsistemas::registrar(); }

void TestSupport::encerrarPrograma() { SegundoPlano::encerrar(); }

QProcessEnvironment TestSupport::ambienteParaMatar(const QTemporaryDir &travas)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Firebird keeps its lock files in the folder this variable names. A process killed halfway
    // leaves them in travas, away from those of other databases; the folder must exist for as long
    // as the process runs.
    ambiente.insert(QStringLiteral("FIREBIRD_LOCK"), travas.path());
    return ambiente;
}

const QList<TestSupport::MesDasMatriculas> &TestSupport::mesesDasMatriculas()
{
    // Each entry pairs a view with the table and date column its monthly totals are counted from,
    // in the order view, table, column.
    static const QList<MesDasMatriculas> l{{"REL_QTDE_MATRICULAS_MES", "MATRICULA", "DATA_MATRICULA"},
        {"VISUALIZAR_TOTAL_FINALIZADAS", "MATRICULAS_FINALIZADOS", "DATA_FINALIZACA"},
        {"VISUALIZAR_TOTAL_CANCELADAS", "MATRICULAS_CANCELADAS", "DATA_TRANCADO"},
        {"VISUALIZAR_TOTAL_TRANCADAS", "MATRICULAS_TRANCADAS", "DATA_TRANCADO"}};
    return l;
}

QString TestSupport::mesesDasLinhas(const MesDasMatriculas &m)
{
    // Counts the table's rows by month without going through the view: dates 2025-03-09 and
    // 2025-03-20 give the row 3, 2025, 2. Rows without a date form a group of their own, with null
    // month and year.
    return QStringLiteral("select MES, ANO, count(*) from (select cast(extract(month from %2) as integer) as MES, "
                          "cast(extract(year from %2) as integer) as ANO from %1) group by ANO, MES order by ANO, MES")
        .arg(QLatin1String(m.tabela), QLatin1String(m.coluna));
}

QString TestSupport::mesesDaView(const MesDasMatriculas &m)
{
    // Same columns and order as mesesDasLinhas(), so the two results can be compared row by row.
    return QStringLiteral("select MES, ANO, QUANTIDADE from %1 order by ANO, MES").arg(QLatin1String(m.view));
}
