#include "Aplicacao.h"
#include "Dialogs.h"
#include "Errors.h"
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cxxabi.h>
#include <fcntl.h>
#include <memory>
#include <typeinfo>
#include <unistd.h>

namespace {
Aplicacao::Handler &handler()
{
    static Aplicacao::Handler h = &Aplicacao::showMessage;
    return h;
}
} // namespace

namespace {
bool g_terminated = false;
}

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    // The school's desk speaks Portuguese whatever language the machine was
    // set up in: dates, month and day names, and Qt's own texts (file
    // dialogs, calendar pop-ups, context menus, standard buttons).
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto *qt = new QTranslator(this);
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qt);
    else
        delete qt;
}

void Aplicacao::terminate()
{
    g_terminated = true;
    QCoreApplication::exit(0);
}

bool Aplicacao::terminated() { return g_terminated; }

namespace {
// The pipe from the signal handler to the main thread.
int g_pipe[2] = {-1, -1};

void aoSinal(int) { Aplicacao::pedirEncerramento(); }
} // namespace

void Aplicacao::pedirEncerramento() noexcept
{
    const int salvo = errno;
    if (g_pipe[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &c, 1); // a full pipe already holds a request
    }
    errno = salvo;
}

void Aplicacao::encerrarComSinais()
{
    if (g_pipe[0] >= 0 || !qApp)
        return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    auto *leitor = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(leitor, &QSocketNotifier::activated, qApp, [] {
        char buf[64];
        while (::read(g_pipe[0], buf, sizeof buf) > 0) { }
        terminate();
    });
    struct sigaction acao = {};
    acao.sa_handler = aoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &acao, nullptr);
    sigaction(SIGINT, &acao, nullptr);
}

void Aplicacao::setHandler(Handler h) { handler() = h ? std::move(h) : Handler(&Aplicacao::showMessage); }

void Aplicacao::showMessage(QObject *, const std::exception &error) { Msg::plain(textoDoErro(error)); }

QString Aplicacao::textoErroInesperado() { return QStringLiteral("ERRO! Ocorreu um erro inesperado."); }

QString Aplicacao::textoDoErro(const std::exception &error)
{
    const auto *e = dynamic_cast<const Exception *>(&error);
    const QString texto = e ? e->message() : QString::fromLocal8Bit(error.what());
    return texto.trimmed().isEmpty() ? textoErroInesperado() : texto;
}

QString Aplicacao::classeDoErro(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const Exception *>(&error))
        return e->className();
    const char *nome = typeid(error).name();
    int estado = 0;
    std::unique_ptr<char, void (*)(void *)> legivel(abi::__cxa_demangle(nome, nullptr, nullptr, &estado), std::free);
    return QString::fromLatin1(estado == 0 && legivel ? legivel.get() : nome);
}

void Aplicacao::report(QObject *sender, const std::exception &error)
{
    if (dynamic_cast<const EAbort *>(&error))
        return;
    try {
        handler()(sender, error);
    } catch (...) {
        // The handler itself must never bring the program down.
    }
}

bool Aplicacao::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort &) {
        return true;
    } catch (const std::exception &e) {
        report(receiver, e);
        return true;
    } catch (...) {
        report(receiver, Exception(textoErroInesperado()));
        return true;
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The memory checker's build only (this file is in every program and test
// that makes the application object). The checker's runtime records each
// thread-local block a library opened at run time gets (the Firebird
// engine's, first read on the main thread at the first attachment). When
// such a block happens to start 16 bytes into a page, the runtime takes the
// two words before it for a header old C libraries wrote there; today they
// are the allocator's own header, so the leak check at the exit reads a
// made-up range and dies before looking at anything ("Tracer caught signal
// 11"). Where the block lands changes with the order of the threads'
// allocations, so the crash came and went. Without the interception nothing
// is lost: the blocks are ordinary heap blocks, reached from each thread's
// own table of them, which the check reads with the thread's static storage.
// A run's own ASAN_OPTIONS still come after this and can set it again.
extern "C" __attribute__((visibility("default"))) const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
