#include "Form.Splash.h"
#include "AppPaths.h"
#include "Aplicacao.h"
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {
double g_escala = 1.0;
}

void TformSplash::setEscalaPausas(double escala) { g_escala = escala; }

TformSplash::TformSplash(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formSplash"));
    setWindowTitle(QStringLiteral("inicinando"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x5f));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    resize(520, 300);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addStretch();
    Image3 = new QLabel(QStringLiteral("✕"), this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->installEventFilter(this);
    top->addWidget(Image3);
    layout->addLayout(top);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    const QPixmap logo(AppPaths::file(QStringLiteral("logo.png")));
    if (!logo.isNull())
        picture->setPixmap(logo.scaled(160, 90, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);

    auto *nome = new QLabel(QStringLiteral("Brenvaldor"), this);
    nome->setObjectName(QStringLiteral("Label1"));
    QFont f = nome->font();
    f.setPointSize(28);
    f.setBold(true);
    nome->setFont(f);
    nome->setAlignment(Qt::AlignCenter);
    layout->addWidget(nome);

    lblVersao = new QLabel(QStringLiteral("Versão"), this);
    lblVersao->setObjectName(QStringLiteral("Label2"));
    lblVersao->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblVersao);
    layout->addStretch();

    auto *aguarde = new QLabel(QStringLiteral("Aguarde enquanto os recursos do sistema são carregados ..."), this);
    aguarde->setObjectName(QStringLiteral("Label3"));
    layout->addWidget(aguarde);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
}

void TformSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    lblVersao->setText(QStringLiteral(BRENVALDOR_VERSION));
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    if (!FAtivado) {
        FAtivado = true;
        FormActivate();
    }
}

bool TformSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
        Aplicacao::terminate();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TformSplash::FormActivate()
{
    // The progress steps and pauses run on the main thread, as before: the
    // splash is meant to be seen for a moment.
    auto passo = [this](int posicao) {
        ProgressBar1->setValue(posicao);
        repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    auto pausa = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms * g_escala)); };
    repaint();
    passo(10);
    passo(20);
    pausa(1000);
    passo(30);
    passo(40);
    pausa(500);
    passo(50);
    passo(60);
    pausa(500);
    passo(70);
    passo(80);
    pausa(500);
    passo(90);
    passo(100);
}
