/*
 * Gives a line edit date typing through an input mask, an event filter that eases the typing, and
 * an optional calendar popup. Presses reach Digitacao before the edit, and what it does not
 * consume goes on to the mask. The date is kept nowhere but in the text: date() parses it anew and
 * setDate() rewrites it, also for a day picked in the calendar.
 */
#include "Edit.Data.h"
#include "Clock.h"
#include "Datas.h"
#include "Recusa.h"
#include <QAction>
#include <QCalendarWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A 0 takes a digit without demanding one, and the space after the semicolon stands for an empty
// position. The display text is therefore 10 characters long, which the positions used in
// Digitacao rely on.
const QString kMascara = QStringLiteral("00/00/0000; ");

// The typing every date box shares, on top of the mask's own.
class Digitacao : public QObject
{
public:
    explicit Digitacao(QLineEdit *edit) : QObject(edit), m_edit(edit) { edit->installEventFilter(this); }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != m_edit || m_edit->isReadOnly())
            return false;
        if (evento->type() == QEvent::MouseButtonPress) {
            // The mask would leave the cursor where the click fell, past
            // blanks nothing can be typed into.
            const auto *m = static_cast<QMouseEvent *>(evento);
            if (m->button() == Qt::LeftButton && vazia()) {
                m_edit->setFocus(Qt::MouseFocusReason);
                m_edit->deselect();
                m_edit->setCursorPosition(0);
                // Consumed, or the edit would handle the press too and move the cursor to the
                // click.
                return true;
            }
        } else if (evento->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(evento);
            if (k->text().size() != 1 || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            const QChar c = k->text().at(0);
            const QString texto = m_edit->displayText();
            const int pos = m_edit->cursorPosition();
            // Past the last position the mask has no room. The box is emptied and the event still
            // goes on, so the edit itself puts this digit first.
            if (c.isDigit() && !m_edit->hasSelectedText() && pos >= texto.size()) {
                m_edit->clear();
                m_edit->setCursorPosition(0);
            } else if (c == QLatin1Char('/') && (pos == 1 || pos == 4) && texto.at(pos - 1).isDigit()
                && texto.at(pos) == QLatin1Char(' ')) {
                // A day or month of one digit followed by "/": "1/" is "01/".
                QString novo = texto;
                // With "1 /  /    " and the cursor at 1, the digit moves to position 1 and a zero
                // takes position 0: "01/  /    ". The cursor lands on 3, past the slash; for a
                // month it goes from 4 to 6.
                novo[pos] = texto.at(pos - 1);
                novo[pos - 1] = QLatin1Char('0');
                m_edit->setText(novo);
                m_edit->setCursorPosition(pos + 2);
                return true;
            }
        }
        return false;
    }

private:
    bool vazia() const
    {
        // The slashes are shown even in an empty box, so only the lack of digits tells that it is
        // empty.
        const QString texto = m_edit->displayText();
        return std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
    }

    QLineEdit *m_edit;
};
} // namespace

TEditData::TEditData(QWidget *pai) : QLineEdit(pai) { preparar(this); }

void TEditData::preparar(QLineEdit *edit)
{
    edit->setInputMask(kMascara);
    // The mark lets this run again on the same edit without stacking a second filter.
    if (!edit->property("digitacaoDeData").toBool()) {
        edit->setProperty("digitacaoDeData", true);
        new Digitacao(edit);
    }
}

// displayText() keeps the blanks in place; text() would drop them.
QDate TEditData::date() const { return Datas::deTexto(displayText()); }

QDate TEditData::dataValida(const QString &campo)
{
    const QDate dia = date();
    if (!dia.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe uma data valida para o campo %1").arg(campo), this);
    return dia;
}

void TEditData::setDate(const QDate &dia) { setText(Datas::paraTexto(dia)); }

void TEditData::setCalendarPopup(bool comBotao)
{
    if (comBotao == calendarPopup())
        return;
    if (!comBotao) {
        delete m_botao;
        // calendarPopup() judges by this pointer, so it must not outlive the action.
        m_botao = nullptr;
        return;
    }
    m_botao = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    m_botao->setObjectName(QStringLiteral("calendario"));
    m_botao->setText(QStringLiteral("Calendário"));
    m_botao->setToolTip(QStringLiteral("Calendário"));
    connect(m_botao, &QAction::triggered, this, [this] { abrirCalendario(); });
}

bool TEditData::calendarPopup() const { return m_botao != nullptr; }

QCalendarWidget *TEditData::calendarWidget()
{
    if (!m_calendario) {
        m_janela = new QFrame(this, Qt::Popup);
        m_janela->setFrameShape(QFrame::StyledPanel);
        auto *layout = new QVBoxLayout(m_janela);
        layout->setContentsMargins(0, 0, 0, 0);
        m_calendario = new QCalendarWidget(m_janela);
        m_calendario->setObjectName(QStringLiteral("calendarioData"));
        layout->addWidget(m_calendario);
        auto escolher = [this](QDate dia) {
            m_janela->hide();
            setDate(dia);
            setFocus(Qt::PopupFocusReason);
            // setText() does not emit this signal, so a picked day announces itself as a typed one
            // does.
            emit editingFinished();
        };
        connect(m_calendario, &QCalendarWidget::clicked, this, escolher);
        connect(m_calendario, &QCalendarWidget::activated, this, escolher);
    }
    return m_calendario;
}

void TEditData::abrirCalendario()
{
    if (isReadOnly() || !isEnabled())
        return;
    // Comes before any use of m_janela, which is created along with the calendar.
    QCalendarWidget *calendario = calendarWidget();
    const QDate dia = date();
    calendario->setSelectedDate(dia.isValid() ? dia : Clock::today());
    m_janela->adjustSize();
    // Below the box, or above it where the screen ends; always on the screen.
    QPoint onde = mapToGlobal(rect().bottomLeft());
    const QRect area = screen()->availableGeometry();
    const QSize tamanho = m_janela->sizeHint();
    // With the box's bottom at 1000, a height of 250 and a screen ending at 1040, 1250 does not
    // fit, so the popup ends at the box's top.
    if (onde.y() + tamanho.height() > area.bottom())
        onde.setY(mapToGlobal(rect().topLeft()).y() - tamanho.height());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // forbids, when the popup is wider than the screen.
    onde.setX(std::clamp(onde.x(), area.left(), std::max(area.left(), area.right() - tamanho.width())));
    onde.setY(std::max(onde.y(), area.top()));
    m_janela->move(onde);
    m_janela->show();
    calendario->setFocus(Qt::PopupFocusReason);
}
