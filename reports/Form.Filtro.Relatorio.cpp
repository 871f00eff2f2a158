/*
 * Gives filter dialogs a frameless window with its own title bar, stacked groups and dragging by
 * mouse. The constructor lays out the bar, subclasses add their groups below it with grupo, and
 * showEvent settles the size once they are in place. eventFilter stands in for the missing frame
 * by moving the window.
 */
#include "Form.Filtro.Relatorio.h"
#include "Controles.h"
#include "Sinais.h"
#include "Tela.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TFormFiltroRelatorio::TFormFiltroRelatorio(
    const QString &nome, const QString &titulo, const QString &nomeBotao, const QString &textoBotao, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    setWindowFlag(Qt::FramelessWindowHint);
    setModal(true);
    FCorpo = new QVBoxLayout(this);
    // No side or top margins, so the title bar reaches the window's edges.
    FCorpo->setContentsMargins(0, 0, 0, 8);

    // The title bar: the caption, which drags the window, and the button.
    auto *barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("pnlTitulo"));
    barra->setAutoFillBackground(true);
    barra->setStyleSheet(QStringLiteral("#pnlTitulo { background: #2f4f6f; } #pnlTitulo QLabel { color: white; }"));
    auto *linhaTitulo = new QHBoxLayout(barra);
    lblTitulo = new QLabel(windowTitle(), barra);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    FBotaoTitulo = Controles::botao(barra, nomeBotao, textoBotao);
    linhaTitulo->addWidget(lblTitulo, 1);
    linhaTitulo->addWidget(FBotaoTitulo);
    // The caption covers most of the bar and gets the mouse events there, so both are watched; the
    // button is not, and its clicks work as usual.
    barra->installEventFilter(this);
    lblTitulo->installEventFilter(this);
    FCorpo->addWidget(barra);
    // A virtual call, so a subclass that overrides reject() is reached from this button.
    conectar(FBotaoTitulo, &QPushButton::clicked, this, [this] { reject(); });
}

// Groups appear from top to bottom in the order of the calls.
std::pair<QGroupBox *, QFormLayout *> TFormFiltroRelatorio::grupo(const QString &titulo)
{
    auto *g = new QGroupBox(titulo, this);
    auto *f = new QFormLayout(g);
    FCorpo->addWidget(g);
    return {g, f};
}

void TFormFiltroRelatorio::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    Controles::nomear(this);
    // Without a valid FTamanho, a hint of 380x500 and a minimum of 420x0 ask for 420x500.
    Tela::encaixar(this, FTamanho.isValid() ? FTamanho : sizeHint().expandedTo(minimumSize()));
}

bool TFormFiltroRelatorio::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(evento);
        if (m->button() == Qt::LeftButton) {
            // Distance from the window's corner to the pointer: pressed at (510, 320) with the
            // window at (500, 300) it is (10, 20), and a move to (600, 400) puts the window at
            // (590, 380).
            m_arrasto = m->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
    } else if (evento->type() == QEvent::MouseMove) {
        auto *m = static_cast<QMouseEvent *>(evento);
        // A move event carries the held buttons in buttons(); its button() is always none.
        if (m->buttons() & Qt::LeftButton) {
            move(m->globalPosition().toPoint() - m_arrasto);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
