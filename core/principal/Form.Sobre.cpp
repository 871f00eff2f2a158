/*
 * Builds a frameless about dialog of fixed size and fills in its texts each time it is shown. The
 * constructor creates the labels and loads the logo; showEvent then centres the window and writes
 * the product name, contact and version. With no title bar, the cross label at the top right
 * serves as the close button, through eventFilter.
 */
#include "Form.Sobre.h"
#include "AppPaths.h"
#include "Controles.h"
#include "InstallationSettings.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Sized in pixels, not points, so the text does not outgrow the fixed window when the font
// resolution is higher.
QLabel *rotulo(QWidget *pai, const QString &nome, int pixels)
{
    auto *l = new QLabel(pai);
    l->setObjectName(nome);
    QFont f(QStringLiteral("Segoe UI"));
    f.setPixelSize(pixels);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

TformSobre::TformSobre(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formSobre"));
    setWindowTitle(QStringLiteral("Sobre o sistema"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(570, 334);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(233, 233, 233));
    setPalette(p);

    auto *layout = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addStretch();
    Image2 = new QLabel(QStringLiteral("✕"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(25, 25);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events are caught by this dialog's eventFilter.
    Image2->installEventFilter(this);
    topo->addWidget(Image2);
    layout->addLayout(topo);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(225, 105);
    Image1->setScaledContents(true);
    const QPixmap logo(AppPaths::file(QStringLiteral("logo.png")));
    // Without a readable logo.png the label stays blank but keeps its 225 by 105 space, so the
    // texts below do not move.
    if (!logo.isNull())
        Image1->setPixmap(logo);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    Label1 = rotulo(this, QStringLiteral("Label1"), 20);
    Label2 = rotulo(this, QStringLiteral("Label2"), 16);
    Label2->setText(QStringLiteral("Sistema de gestão escolar"));
    Label3 = rotulo(this, QStringLiteral("Label3"), 16);
    Label4 = rotulo(this, QStringLiteral("Label4"), 16);
    for (QLabel *l : {Label1, Label2, Label3, Label4})
        layout->addWidget(l);
    layout->addStretch();
}

void TformSobre::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Controles::nomear(this);
    // Centred on the screen less its taskbar: with 1920 by 1040 available from 0,0, the centre
    // 959,519 less the window's own 284,166 puts the corner at 675,353.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    Label1->setText(QStringLiteral("Brenvaldor"));
    // The maker's contact address is a setting of the installation.
    Label3->setText(
        QStringLiteral("Informações para contato: ") + InstallationSettings::value(QStringLiteral("empresa/contato")));
    Label4->setText(QStringLiteral("Versão") + QStringLiteral(BRENVALDOR_VERSION));
}

bool TformSobre::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
