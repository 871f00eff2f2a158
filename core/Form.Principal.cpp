/*
 * Puts the sign-in in front of the main window: the first show event posts entrar() to the event
 * loop, which runs the login dialog and ends the program if no employee is signed in afterwards.
 */
#include "Form.Principal.h"
#include "Aplicacao.h"
#include "Data.Module.h"
#include "Form.Login.h"
#include <QLabel>
#include <QTimer>

TformPrincialQuentara::TformPrincialQuentara(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("formPrincialQuentara"));
    setWindowTitle(QStringLiteral("Brenvaldor"));
    auto *nome = new QLabel(QStringLiteral("Brenvaldor"), this);
    nome->setAlignment(Qt::AlignCenter);
    QFont f = nome->font();
    f.setPointSize(32);
    nome->setFont(f);
    setCentralWidget(nome);
    resize(1024, 700);
}

void TformPrincialQuentara::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (FMostrada)
        return;
    FMostrada = true;
    // The zero timer lets this show event finish before the modal dialog starts its own event
    // loop.
    QTimer::singleShot(0, this, &TformPrincialQuentara::entrar);
}

void TformPrincialQuentara::entrar()
{
    {
        TFormLogin login(this);
        login.exec();
    }
    if (idFuncionarioLogado == 0) {
        Aplicacao::terminate();
        close();
    }
}

void TformPrincialQuentara::aplicarModoLayout(const QString &modo)
{
    const bool telaCheia = modo == QLatin1String("Full");
    if (!telaCheia && modo != QLatin1String("Normal"))
        return;
    // Read before the flag changes: setWindowFlag hides the window, and isVisible() would then
    // answer false for one that was on screen.
    const bool visivel = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, telaCheia);
    for (const char *nome : {"imgEncerrar", "ImgRestore", "pnlFooter"})
        if (QWidget *w = findChild<QWidget *>(QLatin1String(nome)))
            w->setVisible(telaCheia);
    if (visivel)
        show(); // changing the frame hides a shown window
}
