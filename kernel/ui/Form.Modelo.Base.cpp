#include "Form.Modelo.Base.h"
#include "Controles.h"
#include "Sinais.h"
#include "Tela.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

QColor TFormModeloBase::corWindows(int valor)
{
    return QColor(valor & 0xff, (valor >> 8) & 0xff, (valor >> 16) & 0xff);
}

QTableView *TFormModeloBase::criarGrade(QWidget *pai, const QString &nome)
{
    auto *grade = new QTableView(pai);
    grade->setObjectName(nome);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setSectionsClickable(true);
    grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    QPalette p = grade->palette();
    p.setColor(QPalette::Highlight, corWindows(12829635));
    p.setColor(QPalette::HighlightedText, Qt::black);
    grade->setPalette(p);
    return grade;
}

TFormModeloBase::TFormModeloBase(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormModeloBase"));
    setWindowTitle(QStringLiteral("Formulário modelo base"));
    setAttribute(Qt::WA_DeleteOnClose, false); // the window gate deletes it
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    const QColor cinzaEscuro = corWindows(3355443);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    QPalette p1 = Panel1->palette();
    p1.setColor(QPalette::Window, cinzaEscuro);
    p1.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(p1);
    auto *titulo = new QHBoxLayout(Panel1);
    Image_Titulo = new QLabel(Panel1);
    Image_Titulo->setObjectName(QStringLiteral("Image_Titulo"));
    lblCaption = new QLabel(Panel1);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setAlignment(Qt::AlignCenter);
    QFont f = lblCaption->font();
    f.setPointSize(16);
    f.setWeight(QFont::DemiBold);
    lblCaption->setFont(f);
    ImgClose = new QLabel(QStringLiteral("✕"), Panel1);
    ImgClose->setObjectName(QStringLiteral("ImgClose"));
    ImgClose->setCursor(Qt::PointingHandCursor);
    SpeedButton7 = new QToolButton(Panel1);
    SpeedButton7->setObjectName(QStringLiteral("SpeedButton7"));
    SpeedButton7->hide();
    titulo->addWidget(Image_Titulo);
    titulo->addWidget(lblCaption, 1);
    titulo->addWidget(ImgClose);
    titulo->addWidget(SpeedButton7);
    Panel1->hide();
    Panel1->installEventFilter(this);
    Image_Titulo->installEventFilter(this);
    ImgClose->installEventFilter(this);
    connect(SpeedButton7, &QToolButton::clicked, this, &QDialog::close);
    layout->addWidget(Panel1);

    // The body scrolls when the window is capped to a small screen; the
    // title and button panels stay in view.
    m_rolagem = new QScrollArea(this);
    m_rolagem->setObjectName(QStringLiteral("corpoRolagem"));
    m_rolagem->setFrameShape(QFrame::NoFrame);
    m_rolagem->setWidgetResizable(true);
    m_rolagem->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls; it scrolls to them
    m_corpo = new QWidget(m_rolagem);
    m_corpo->setObjectName(QStringLiteral("corpo"));
    m_rolagem->setWidget(m_corpo);
    layout->addWidget(m_rolagem, 1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAutoFillBackground(true);
    QPalette p2 = Panel2->palette();
    p2.setColor(QPalette::Window, cinzaEscuro);
    Panel2->setPalette(p2);
    m_botoes = new QHBoxLayout(Panel2);
    m_botoes->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(Panel2);
}

void TFormModeloBase::FormShow() { lblCaption->setText(windowTitle()); }

QSize TFormModeloBase::tamanhoSemRolagem() const
{
    // The layout's minimum with the body at its own minimum instead of the
    // scroll area's: what the window needs to show everything at once.
    const QSize minimo = layout()->minimumSize();
    const QSize area = m_rolagem->minimumSizeHint();
    const QSize corpo = m_corpo->minimumSizeHint().expandedTo(m_corpo->minimumSize());
    return QSize(std::max(minimo.width(), corpo.width()), minimo.height() - area.height() + corpo.height());
}

void TFormModeloBase::setVisible(bool visible)
{
    if (visible && !m_posicionada && !isVisible()) {
        m_posicionada = true;
        ensurePolished();
        if (layout())
            layout()->activate();
        // The designed size, grown to show the whole body, capped to the screen.
        Tela::encaixar(this, size().expandedTo(tamanhoSemRolagem()));
    }
    QDialog::setVisible(visible);
}

void TFormModeloBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_mostrada)
        return;
    m_mostrada = true;
    // Again now that it exists: the frame the platform reports may differ
    // from the one assumed before.
    Tela::encaixar(this, size().expandedTo(tamanhoSemRolagem()));
    Sinais::executar(this, [this] { FormShow(); });
    Controles::nomear(this);
    // Once the window manager has framed and placed it, the whole window
    // is still on the screen.
    QTimer::singleShot(0, this, [this] { Tela::manterNaArea(this); });
}

bool TFormModeloBase::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_ativada) {
        m_ativada = true;
        Tela::manterNaArea(this);
    }
    return QDialog::event(event);
}

void TFormModeloBase::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape: // closes the window, unless typed values would be lost
        event->accept();
        if (!edicaoPendente())
            close(); // as the title bar's close: the window's own closing checks run
        return;
    // Enter that no control took (a search box has already searched) never
    // presses the window's default button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TFormModeloBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == Panel1 || watched == Image_Titulo)) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == ImgClose) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
