/*
 * Turns the screen registry into what the user clicks: the menu bar with its category panels, the
 * shortcut tiles, the dashboard counters and the quick-action menu. Tiles and menu entries pass
 * their route, and quick actions their caption, to a callback from the caller, which does the
 * opening; a counter carries its route as a property for the caller's event filter. Entries whose
 * screen is not built are shown disabled. TMenuPrincipal keeps its panels beside the bar, shows
 * one at a time and signals the width it takes.
 */
#include "Menu.Telas.h"
#include "Recusa.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Interface.Controle.Caixa.h"
#include "Registro.Telas.h"
#include "Sinais.h"
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The registered screens that have an entry of some kind, in display order.
template <class Tem, class Ordem> QList<Tela> telasCom(Tem tem, Ordem ordem)
{
    QList<Tela> l;
    for (const Tela &t : RegistroTelas::telas())
        if (tem(t))
            l << t;
    // The sort is stable, so screens with equal order values keep their registry order.
    std::stable_sort(l.begin(), l.end(), [&](const Tela &a, const Tela &b) { return ordem(a) < ordem(b); });
    return l;
}

// The menu bar's categories, each with its panel.
struct Categoria
{
    const char *nome;
    const char *painel;
    int largura;
    QStyle::StandardPixmap icone;
};
// The table's order is the order of the buttons. The first text must equal the category written in
// the registry, accents and case included: a screen whose category matches no row here appears in
// no panel.
const Categoria categorias[] = {
    {"Cadastros", "spCadastros", 300, QStyle::SP_FileDialogDetailedView},
    {"Matriculas", "spMatriculas", 300, QStyle::SP_FileDialogContentsView},
    {"Financeiro", "spFinaceiro", 300, QStyle::SP_DriveHDIcon},
    {"Estoque", "spEstoque", 250, QStyle::SP_DirIcon},
    {"Relatórios", "spRelatorios", 300, QStyle::SP_FileIcon},
    {"Agenda", "spAgenda", 220, QStyle::SP_FileDialogInfoView},
    {"Extras", "spExtras", 250, QStyle::SP_ToolBarHorizontalExtensionButton},
    {"Configurações", "spConfiguracoes", 250, QStyle::SP_ComputerIcon},
};

} // namespace

QWidget *MenuTelas::fundo(QWidget *pai, const QString &nome, const QColor &cor)
{
    auto *w = new QWidget(pai);
    w->setObjectName(nome);
    // A child widget does not paint its own background by default; without this the colour set
    // below would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    return w;
}

void MenuTelas::atalhos(QWidget *pai, QBoxLayout *linha, QObject *contexto, Abrir abrir)
{
    int n = 4;
    for (const Tela &t : telasCom(
             [](const Tela &t) { return !t.atalho.legenda.isEmpty(); }, [](const Tela &t) { return t.atalho.ordem; })) {
        auto *b = new QPushButton(t.atalho.legenda, pai);
        // The name follows the position, not the screen: the first tile is Panel4, the next
        // Panel5. A tile inserted earlier in the order renames those after it.
        b->setObjectName(QStringLiteral("Panel%1").arg(n++));
        b->setMinimumSize(130, 60);
        b->setEnabled(t.construida());
        b->setAutoDefault(true); // Enter presses it as Space does, outside a dialog too
        // The route is copied into the handler, since t belongs to a temporary list that is gone
        // once the loop ends.
        conectar(b, &QPushButton::clicked, contexto, [abrir, rota = t.rota] { abrir(rota); });
        linha->addWidget(b);
    }
}

// Creates no labels: it looks for existing ones below pai by object name, so the body must be
// built first. A counter name with no matching label is skipped.
void MenuTelas::contadores(QWidget *pai, QObject *filtro)
{
    for (const Tela &t : RegistroTelas::telas()) {
        if (t.contador.isEmpty())
            continue;
        auto *contador = pai->findChild<QLabel *>(t.contador);
        if (!contador)
            continue;
        // The main window's eventFilter reads this property to learn which screen a click or key
        // on the label opens.
        contador->setProperty("rota", t.rota);
        contador->setEnabled(t.construida());
        if (t.construida()) {
            contador->setCursor(Qt::PointingHandCursor);
            contador->setFocusPolicy(Qt::StrongFocus); // reached by Tab, opened by Enter or Space
            // Appended to the label's present style, because setStyleSheet replaces the whole
            // sheet.
            contador->setStyleSheet(
                contador->styleSheet() + QStringLiteral("QLabel:focus { border: 2px dotted white; }"));
            contador->installEventFilter(filtro);
        }
    }
}

// The handler is given the caption, not the route, because acaoPermitida finds the action again by
// its caption. Captions must therefore be unique in the registry: the first match is the one used.
void MenuTelas::acoesRapidas(QMenu *menu, QObject *contexto, const std::function<void(const QString &item)> &executar)
{
    for (const Tela &t :
        telasCom([](const Tela &t) { return !t.acao.item.isEmpty(); }, [](const Tela &t) { return t.acao.ordem; })) {
        QAction *acao = menu->addAction(t.acao.item);
        acao->setEnabled(t.construida());
        conectar(acao, &QAction::triggered, contexto, [executar, item = t.acao.item] { executar(item); });
    }
}

const Tela *MenuTelas::acaoPermitida(const QString &item, const QString &situacao)
{
    for (const Tela &t : RegistroTelas::telas()) {
        if (t.acao.item != item)
            continue;
        if (!t.acao.situacoes.contains(situacao)) { // exactly, case included
            Recusa::aviso(t.acao.recusa);
        }
        return &t;
    }
    // No registered action has this caption; acaoRapida then does nothing.
    return nullptr;
}

void MenuTelas::verificarCaixa(const QString &rota, iControleCaixa &caixa)
{
    const Tela *tela = RegistroTelas::tela(rota);
    // The cash status is asked last, so an unregistered route or a screen without a guard text
    // passes without consulting the cash control.
    if (!tela || tela->caixa.texto.isEmpty() || caixa.statusCaixa() == StatusCaixa::aberto())
        return;
    Dialogs::instance().message(tela->caixa.caixa, QCoreApplication::applicationName(), tela->caixa.texto);
    // The abort has to leave the caller as well: abrirTela opens the screen as soon as this method
    // returns.
    Abort();
}

TMenuPrincipal::TMenuPrincipal(QWidget *pai, MenuTelas::Abrir abrir) : QWidget(pai)
{
    setObjectName(QStringLiteral("spPrincipal"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    setPalette(p);
    setFixedWidth(38);
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(2, 4, 2, 4);
    auto *CategoryButtons1 = new QWidget(this);
    CategoryButtons1->setObjectName(QStringLiteral("CategoryButtons1"));
    auto *botoes = new QVBoxLayout(CategoryButtons1);
    botoes->setContentsMargins(0, 0, 0, 0);
    // Adds the button through the group's layout, so the group must have one before this is
    // called.
    auto botao = [this](QWidget *grupo, const QString &nome, QStyle::StandardPixmap icone) {
        auto *b = new QPushButton(style()->standardIcon(icone), QString(), grupo);
        b->setObjectName(nome);
        b->setToolTip(nome); // an icon alone: its caption is said and shown on hover
        b->setAccessibleName(nome);
        b->setFlat(true);
        b->setFixedSize(34, 34);
        grupo->layout()->addWidget(b);
        return b;
    };
    for (const Categoria &c : categorias) {
        // The panel is built before its button, whose handler captures it.
        QWidget *alvo = montarPainel(QString::fromUtf8(c.nome), QString::fromLatin1(c.painel), c.largura, abrir);
        conectar(botao(CategoryButtons1, QString::fromUtf8(c.nome), c.icone), &QPushButton::clicked, this,
            [this, alvo] { abrirPainel(alvo); });
    }
    Sobre = botao(CategoryButtons1, QStringLiteral("Sobre"), QStyle::SP_MessageBoxInformation);
    coluna->addWidget(CategoryButtons1);
    coluna->addStretch();
    auto *CategoryButtons2 = new QWidget(this);
    CategoryButtons2->setObjectName(QStringLiteral("CategoryButtons2"));
    // The layout installs itself on the widget given to it, which is why the pointer is not kept.
    new QVBoxLayout(CategoryButtons2);
    CategoryButtons2->layout()->setContentsMargins(0, 0, 0, 0);
    Sair = botao(CategoryButtons2, QStringLiteral("Sair"), QStyle::SP_DialogCloseButton);
    coluna->addWidget(CategoryButtons2);
    // The panels are outside any layout, so the parent's resizes are watched to keep them at full
    // height.
    pai->installEventFilter(this);
}

QWidget *TMenuPrincipal::montarPainel(
    const QString &categoria, const QString &nome, int largura, const MenuTelas::Abrir &abrir)
{
    const QColor cor(60, 60, 60);
    // The panel is a child of the bar's parent, not of the bar: inside the bar it would be clipped
    // to 38 pixels.
    QWidget *painel = MenuTelas::fundo(parentWidget(), nome, cor);
    painel->setProperty("categoria", categoria);
    painel->setFixedWidth(largura);
    auto *moldura = new QVBoxLayout(painel);
    moldura->setContentsMargins(0, 0, 0, 0);
    auto *rolagem = new QScrollArea(painel);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel's dark background would hide the style's bar: a light one.
    rolagem->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: #4a4a4a; width: 12px; margin: 0; }"
                       "QScrollBar::handle:vertical { background: #c8c8c8; min-height: 32px; border-radius: 5px; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    QWidget *conteudo = MenuTelas::fundo(rolagem, QString(), cor);
    auto *coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(4, 4, 4, 4);
    coluna->setSpacing(0);
    auto botao = [conteudo, coluna](const QString &legenda) {
        auto *b = new QPushButton(legenda, conteudo);
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton { color: white; text-align: left; padding: 3px 8px; }"
                                        "QPushButton:disabled { color: #8a8a8a; }"));
        coluna->addWidget(b);
        return b;
    };
    // Sorted by group first and order second, so group 1, order 9 comes before group 2, order 1.
    const QList<Tela> entradas = telasCom([&](const Tela &t) { return t.menu.categoria == categoria; },
        [](const Tela &t) { return std::make_pair(t.menu.grupo, t.menu.ordem); });
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        const Tela &t = entradas.at(i);
        // Groups 1, 1, 2 give a single line, before the third entry; the first entry never has one
        // above it.
        if (i > 0 && t.menu.grupo != entradas.at(i - 1).menu.grupo)
            botao(QStringLiteral("________________________"))->setEnabled(false); // a separator line
        QPushButton *b = botao(t.menu.legenda);
        b->setObjectName(QStringLiteral("act_") + t.rota);
        // entrada() searches by this property, which the separator buttons do not have.
        b->setProperty("legenda", t.menu.legenda);
        // A screen whose window is not built yet stays visible, disabled.
        b->setEnabled(t.construida());
        conectar(b, &QPushButton::clicked, this, [abrir, rota = t.rota] { abrir(rota); });
    }
    coluna->addStretch();
    rolagem->setWidget(conteudo);
    moldura->addWidget(rolagem);
    painel->hide();
    m_paineis << painel;
    return painel;
}

QWidget *TMenuPrincipal::painel(const QString &categoria) const
{
    for (QWidget *p : m_paineis)
        if (p->property("categoria").toString() == categoria)
            return p;
    return nullptr;
}

QPushButton *TMenuPrincipal::entrada(const QString &categoria, const QString &legenda) const
{
    if (QWidget *p = painel(categoria))
        for (QPushButton *b : p->findChildren<QPushButton *>())
            if (b->property("legenda").toString() == legenda)
                return b;
    return nullptr;
}

// Works as a toggle. Going from one panel to another signals only the new width: with the 300 wide
// Cadastros open, a click on Estoque signals 250, with no 0 between.
void TMenuPrincipal::abrirPainel(QWidget *painel)
{
    if (!painel->isHidden()) {
        painel->hide();
        emit larguraOcupada(0);
        // Nothing below may run here, or the panel just hidden would be shown again.
        Abort();
    }
    // splitView still points to the last panel after that one was closed by its own button, hence
    // the check that it is showing.
    if (splitView && !splitView->isHidden())
        splitView->hide();
    splitView = painel;
    posicionarPaineis();
    painel->show();
    painel->raise();
    emit larguraOcupada(painel->width());
}

void TMenuPrincipal::posicionarPaineis()
{
    // Hidden panels are placed too. With the bar at x 0 and 38 wide, each panel starts at x 38 and
    // keeps its own fixed width.
    for (QWidget *p : m_paineis)
        p->setGeometry(x() + width(), 0, p->width(), parentWidget()->height());
}

bool TMenuPrincipal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        posicionarPaineis();
    // The resize is only observed, not consumed, so the parent still handles it.
    return QWidget::eventFilter(watched, event);
}
