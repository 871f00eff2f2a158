#pragma once
#include <QApplication>
#include <exception>
#include <functional>

// The application object is the one place that catches errors escaping an
// event handler: a silent abort is dropped, anything else goes to the
// installed handler (the error log in the main program).
class Aplicacao : public QApplication
{
    Q_OBJECT
public:
    using Handler = std::function<void(QObject *sender, const std::exception &error)>;

    Aplicacao(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Replaces the handler (as the old application's OnException did).
    static void setHandler(Handler handler);
    // Passes an error to the handler (or drops a silent abort); for code that
    // catches an error outside an event handler and wants it reported alike.
    static void report(QObject *sender, const std::exception &error);
    // Asks the program to end: the message loop, running or about to run,
    // returns at once.
    static void terminate();
    static bool terminated();
    // SIGTERM and SIGINT end the program the normal way (windows closed,
    // connections closed, exit code 0). The handler only writes to a pipe;
    // the main thread reads it and asks the loop to end.
    static void encerrarComSinais();
    // Asks the program to end the same way; safe from any thread and from a
    // signal handler.
    static void pedirEncerramento() noexcept;

    // The default handler: the error's message in a plain box.
    static void showMessage(QObject *sender, const std::exception &error);

    // What the user reads about an error: its message, or a general text
    // when it has none (an error box always says something).
    static QString textoDoErro(const std::exception &error);
    // The class of an error, for the log.
    static QString classeDoErro(const std::exception &error);
    static QString textoErroInesperado();
};
