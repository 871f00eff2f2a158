// The main window's building: the top bar, the menu bar beside the body with
// its counters, logo and shortcut tiles, the quick search's results, the
// footer, and the menus of the user's name and photo and of the logo.
#include "Form.Principal.Quentara.h"
#include "Botoes.Rodape.h"
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Classe.Criar.Janela.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "Form.Sobre.h"
#include "Interfaces.h"
#include "Menu.Telas.h"
#include "Sessao.h"
#include "Shell.h"
#include "Sinais.h"
#include "UClasse.Config.Imagem.Logo.h"
#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The parent owns the label, so nobody deletes it by hand. Without a text it starts empty, as the
// labels filled after the sign-in do.
QLabel *rotulo(QWidget *pai, const QString &nome, const QString &texto = QString())
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

} // namespace

// Must run before montarCorpo and montarMenusUsuario: the quick search connects to SearchBox1, and
// the user menu is attached to lblOla, lblUsuario and Image1, all created here.
void TformPrincialQuentara::montarTopo()
{
    pnlTopo = MenuTelas::fundo(this, QStringLiteral("pnlTopo"), QColor(74, 74, 74));
    pnlTopo->setFixedHeight(44);
    pnlTopo->installEventFilter(this);
    auto *topo = new QHBoxLayout(pnlTopo);
    topo->setContentsMargins(8, 0, 8, 0);
    pnlFoto = new QWidget(pnlTopo);
    pnlFoto->setObjectName(QStringLiteral("pnlFoto"));
    pnlFoto->setFixedSize(44, 42);
    Image1 = rotulo(pnlFoto, QStringLiteral("Image1"));
    // The photo is placed by fixed geometry, not by a layout, and fills its panel. Scaled contents
    // stretch any picture to 44 by 42, so one of other proportions is distorted.
    Image1->setGeometry(0, 0, 44, 42);
    Image1->setScaledContents(true);
    lblOla = rotulo(pnlTopo, QStringLiteral("lblOla"), QStringLiteral("Olá! "));
    lblUsuario = rotulo(pnlTopo, QStringLiteral("lblUsuario"));
    lblTituloEmpersa = rotulo(pnlTopo, QStringLiteral("lblTituloEmpersa"));
    QFont titulo = lblTituloEmpersa->font();
    titulo.setPointSize(12);
    titulo.setBold(true);
    lblTituloEmpersa->setFont(titulo);
    SearchBox1 = new QLineEdit(pnlTopo);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    SearchBox1->setToolTip(QStringLiteral("Digite o aluno que deseja localizar"));
    SearchBox1->setPlaceholderText(QStringLiteral("Digite o aluno que deseja localizar"));
    SearchBox1->setClearButtonEnabled(true);
    SearchBox1->setFixedWidth(300);
    ImgRestore = rotulo(pnlTopo, QStringLiteral("ImgRestore"), QStringLiteral("❐"));
    imgEncerrar = rotulo(pnlTopo, QStringLiteral("imgEncerrar"), QStringLiteral("✕"));
    // A QLabel has no clicked signal, so the window watches these two through its event filter, as
    // it does the bar itself.
    for (QLabel *l : {ImgRestore, imgEncerrar}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    topo->addWidget(pnlFoto);
    topo->addWidget(lblOla);
    topo->addWidget(lblUsuario);
    // This stretch and the one after the title share the free width, which keeps the company title
    // between the user's side and the search box.
    topo->addStretch();
    topo->addWidget(lblTituloEmpersa);
    topo->addStretch();
    topo->addWidget(SearchBox1);
    topo->addWidget(ImgRestore);
    topo->addWidget(imgEncerrar);
}

// Builds the row with the menu bar on the left and the body on the right, and returns it for the
// caller to place. The body must be built before larguraOcupada is connected, because the
// connection reads the margins of StackPanel1.
QWidget *TformPrincialQuentara::montarMeio(QWidget *centro)
{
    // The category panels float over the body, next to the menu bar, so
    // opening one never changes the window's size.
    auto *meio = new QWidget(centro);
    auto *meioLayout = new QHBoxLayout(meio);
    meioLayout->setContentsMargins(0, 0, 0, 0);
    meioLayout->setSpacing(0);
    m_menu = new TMenuPrincipal(meio, [this](const QString &rota) { abrirTela(rota); });
    // Both pointers name one object: spPrincipal is what goes into the layout, m_menu gives access
    // to its buttons and its signal.
    spPrincipal = m_menu;
    conectar(m_menu->Sobre, &QPushButton::clicked, this, [this] {
        pnlLocalizarAluno->hide();
        TFactory::New()->criarForm()->showForm(new TformSobre(this));
    });
    conectar(m_menu->Sair, &QPushButton::clicked, this, [] { Aplicacao::terminate(); });
    meioLayout->addWidget(spPrincipal);
    m_corpo = new QWidget(meio);
    m_corpo->setObjectName(QStringLiteral("pnlCorpo"));
    montarCorpo(m_corpo);
    // Stretch 1 gives the body all the width the menu bar leaves.
    meioLayout->addWidget(m_corpo, 1);
    // An open category panel covers the body's left edge: the counters move
    // right of it, so none hides under the panel (the shortcut row below is
    // right-aligned and keeps its place).
    conectar(m_menu, &TMenuPrincipal::larguraOcupada, this,
        [this, margens = StackPanel1->layout()->contentsMargins()](int largura) {
            // The width is added to the margins copied when the signal was connected, not to the
            // current ones, so repeated signals do not add up. With a left margin of 9, a width of
            // 200 gives 209, and a later 0 gives 9 again.
            StackPanel1->layout()->setContentsMargins(
                margens.left() + largura, margens.top(), margens.right(), margens.bottom());
        });
    return meio;
}

// Stacks the counters, the logo and the shortcut tiles from top to bottom. The search results come
// last and stay out of this layout.
void TformPrincialQuentara::montarCorpo(QWidget *corpo)
{
    auto *layout = new QVBoxLayout(corpo);
    layout->setContentsMargins(12, 12, 12, 12);

    StackPanel1 = new QWidget(corpo);
    StackPanel1->setObjectName(QStringLiteral("StackPanel1"));
    auto *linha1 = new QHBoxLayout(StackPanel1);
    linha1->addStretch();
    // Makes one coloured panel with a centred, wrapping label and appends it to the row, so the
    // order of the calls is the order on screen. It returns both widgets because the first counter
    // needs its panel as well.
    auto tile = [](QWidget *pai, QLayout *linha, const QString &painelNome, const QString &rotuloNome,
                    const QString &texto, const QColor &cor) {
        QWidget *p = MenuTelas::fundo(pai, painelNome, cor);
        p->setMinimumSize(140, 70); // six fit beside an open panel at 1280 px
        auto *l = new QVBoxLayout(p);
        QLabel *r = rotulo(p, rotuloNome, texto);
        r->setWordWrap(true);
        r->setAlignment(Qt::AlignCenter);
        l->addWidget(r);
        linha->addWidget(p);
        return std::make_pair(p, r);
    };
    auto [p1, l1] = tile(StackPanel1, linha1, QStringLiteral("pnlStatusMensalidade"),
        QStringLiteral("lblMensalidadeAtrasada"), QString(), QColor(192, 57, 43));
    // This panel is kept because FormCreate passes it to the panel configuration; for the other
    // tiles the label is enough.
    pnlStatusMensalidade = p1;
    lblMensalidadeAtrasada = l1;
    lblMensalidadeHoje = tile(StackPanel1, linha1, QStringLiteral("pnlMensalidadesHoje"),
        QStringLiteral("lblMensalidadeHoje"), QString(), QColor(211, 84, 0))
                             .second;
    lblTotalMatricula = tile(StackPanel1, linha1, QStringLiteral("Panel3"), QStringLiteral("lblTotalMatricula"),
        QString(), QColor(39, 174, 96))
                            .second;
    lblTotalRecados = tile(StackPanel1, linha1, QStringLiteral("Panel1"), QStringLiteral("lblTotalRecados"), QString(),
        QColor(41, 128, 185))
                          .second;
    lblCompromissos = tile(StackPanel1, linha1, QStringLiteral("Panel2"), QStringLiteral("lblCompromissos"), QString(),
        QColor(142, 68, 173))
                          .second;
    // The only tile with a fixed text. The other five start empty and get theirs from
    // atualizarContadores.
    Label12 = tile(StackPanel1, linha1, QStringLiteral("pnlFluxoCaixa"), QStringLiteral("Label12"),
        QStringLiteral("Fluxo de caixa"), QColor(22, 160, 133))
                  .second;
    layout->addWidget(StackPanel1);
    // A click on a counter opens its report.
    MenuTelas::contadores(StackPanel1, this);

    Image4 = rotulo(corpo, QStringLiteral("Image4"));
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setMinimumSize(520, 242);
    // The label can grow with the window, but the picture keeps its own size and proportions
    // instead of being stretched to fit.
    Image4->setScaledContents(false);
    const QPixmap logo(AppPaths::file(QStringLiteral("logo.png")));
    // A missing or unreadable logo.png gives a null pixmap and the label stays empty. Otherwise
    // the picture is fitted inside 520 by 242: a square one of 1000 by 1000 becomes 242 by 242.
    if (!logo.isNull())
        Image4->setPixmap(logo.scaled(520, 242, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The logo takes the spare height, which keeps the counters at the top and the shortcuts at
    // the bottom.
    layout->addWidget(Image4, 1);

    StackPanel2 = new QWidget(corpo);
    StackPanel2->setObjectName(QStringLiteral("StackPanel2"));
    auto *linha2 = new QHBoxLayout(StackPanel2);
    linha2->addStretch();
    MenuTelas::atalhos(StackPanel2, linha2, this, [this](const QString &rota) { abrirTela(rota); });
    layout->addWidget(StackPanel2);
    montarPesquisa(corpo);
}

// Builds the results panel as a child of the body but in no layout, so showing or hiding it does
// not move the counters or the logo. As the last child created it lies above them, and its filled
// background keeps them from showing through.
void TformPrincialQuentara::montarPesquisa(QWidget *corpo)
{
    pnlLocalizarAluno = new QWidget(corpo);
    pnlLocalizarAluno->setObjectName(QStringLiteral("pnlLocalizarAluno"));
    pnlLocalizarAluno->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(pnlLocalizarAluno);
    DBGrid1 = new QTableView(pnlLocalizarAluno);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid only shows results: one whole row is selected at a time and no cell can be edited
    // in place.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(DBGrid1, 1);
    auto *botoes = new QHBoxLayout;
    const BotoesRodape botao(pnlLocalizarAluno, botoes, BotoesRodape::ComoNoDialogo);
    botoes->addStretch();
    QPushButton *visualizar = botao(QStringLiteral("Visualizar dados do aluno"), "btnVisualizarAluno");
    QPushButton *fechar = botao(QStringLiteral("Fechar"), "btnFecharPesquisa");
    layout->addLayout(botoes);
    PopupMenuAluno = new QMenu(DBGrid1);
    PopupMenuAluno->setObjectName(QStringLiteral("PopupMenuAluno"));
    // Closing also empties the search box, so no old text stays behind without its results.
    conectar(fechar, &QPushButton::clicked, this, [this] {
        SearchBox1->clear();
        pnlLocalizarAluno->hide();
    });
    conectar(visualizar, &QPushButton::clicked, this, &TformPrincialQuentara::visualizarAluno);
    conectar(SearchBox1, &QLineEdit::returnPressed, this, &TformPrincialQuentara::SearchBox1InvokeSearch);
    // The selected result row: grey, in a heavy font.
    QPalette p = DBGrid1->palette();
    p.setColor(QPalette::Highlight, QColor(170, 170, 170));
    p.setColor(QPalette::HighlightedText, Qt::black);
    DBGrid1->setPalette(p);
    // Each opens a quick-access window; it is offered once that window exists.
    MenuTelas::acoesRapidas(PopupMenuAluno, this, [this](const QString &item) { acaoRapida(item); });
    // For a table view the signal's position is relative to the viewport, not to the whole widget.
    // Mapping it from DBGrid1 itself would shift the menu by the height of the header.
    conectar(DBGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &pos) { PopupMenuAluno->popup(DBGrid1->viewport()->mapToGlobal(pos)); });
    pnlLocalizarAluno->hide();
}

// The leading stretch pushes date and time to the right. Both labels start empty and are written
// by Timer1Timer.
void TformPrincialQuentara::montarRodape(QWidget *centro)
{
    pnlFooter = MenuTelas::fundo(centro, QStringLiteral("pnlFooter"), QColor(74, 74, 74));
    pnlFooter->setFixedHeight(23);
    auto *rodape = new QHBoxLayout(pnlFooter);
    rodape->setContentsMargins(8, 0, 8, 0);
    lblData = rotulo(pnlFooter, QStringLiteral("lblData"));
    lblHora = rotulo(pnlFooter, QStringLiteral("lblHora"));
    rodape->addStretch();
    rodape->addWidget(lblData);
    rodape->addWidget(lblHora);
}

// Needs the labels of montarTopo and the logo of montarCorpo, so it has to run after both.
void TformPrincialQuentara::montarMenusUsuario()
{
    // The greeting, the user name and the photo carry the user menu.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenuUsuario"));
    conectar(menu->addAction(QStringLiteral("Trocar de usuário")), &QAction::triggered, this,
        &TformPrincialQuentara::trocarDeUsuario);
    // Encerrar asks before it ends the program; Sair, here and on the menu bar, ends it at once.
    conectar(menu->addAction(QStringLiteral("Encerrar")), &QAction::triggered, this, [] {
        if (Dialogs::instance().question(
                QStringLiteral("Pergunta do sistema"), QStringLiteral("Deseja realmente encerrar o Quentara?")))
            Aplicacao::terminate();
    });
    conectar(menu->addAction(QStringLiteral("Sair")), &QAction::triggered, this, [] { Aplicacao::terminate(); });
    // One menu serves all three widgets. Each connection keeps its own widget, because the
    // position arrives in that widget's coordinates.
    for (QWidget *w :
        {static_cast<QWidget *>(lblOla), static_cast<QWidget *>(lblUsuario), static_cast<QWidget *>(Image1)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        conectar(w, &QWidget::customContextMenuRequested, this,
            [menu, w](const QPoint &pos) { menu->popup(w->mapToGlobal(pos)); });
    }
    // The logo picture carries its own.
    auto *logo = new QMenu(this);
    logo->setObjectName(QStringLiteral("PopupMenuLogo"));
    conectar(logo->addAction(QStringLiteral("Selecionar logomarca")), &QAction::triggered, this,
        &TformPrincialQuentara::selecionarLogomarca);
    Image4->setContextMenuPolicy(Qt::CustomContextMenu);
    conectar(Image4, &QWidget::customContextMenuRequested, this,
        [this, logo](const QPoint &pos) { logo->popup(Image4->mapToGlobal(pos)); });
}

// A refusal returns before anything has changed. After a yes, esconderDadosEscola also clears
// m_entrou, so a background refresh that finishes late writes nothing on the counters.
void TformPrincialQuentara::trocarDeUsuario()
{
    if (!Dialogs::instance().question(
            QStringLiteral("Pergunta do sistema"), QStringLiteral("Deseja realmente trocar de usuário>")))
        return;
    // A new process shows the login again; this one ends, showing nothing
    // of the school meanwhile.
    esconderDadosEscola();
    Sessao::encerrar();
    Shell::instance().startProgram(QCoreApplication::applicationFilePath());
    Aplicacao::terminate();
}

void TformPrincialQuentara::selecionarLogomarca()
{
    const QString arquivo = Dialogs::instance().openFileName(QStringLiteral("Selecionar logomarca"),
        QStringLiteral(
            "*.jpg;*.jpeg; (*.jpg *.jpeg);;JPEG Image File (*.jpg) (*.jpg);;JPEG Image File (*.jpeg) (*.jpeg)"));
    // An empty name means the dialog was cancelled, and the current logo stays.
    if (arquivo.isEmpty())
        return;
    const QImage imagem(arquivo);
    // Checked before the label is touched: a file that cannot be read as an image raises the error
    // with its path and leaves the shown logo and the stored one as they were.
    if (imagem.isNull())
        throw Exception(QStringLiteral("ERRO! Não foi possível carregar a imagem %1").arg(arquivo));
    // Only the copy on screen is scaled, to the label's present size: in 520 by 242, a picture of
    // 1000 by 500 becomes 484 by 242. The image handed over for saving keeps its full size.
    Image4->setPixmap(QPixmap::fromImage(imagem).scaled(Image4->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FConfigImg->salvarImagemBd(imagem);
}
