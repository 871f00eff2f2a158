#include "Form.Principal.Quentara.h"
#include "Controles.h"
#include "Colunas.Banco.h"
#include "Sessao.h"
#include "Agenda.BackUp.h"
#include "Avisos.h"
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Classe.Config.BackUp.h"
#include "Classe.Criar.Janela.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Clock.h"
#include "Colunas.h"
#include "Data.Module.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "Fila.BackUp.h"
#include "Form.Config.Inicio.Aplicacao.h"
#include "Estatisticas.Indices.h"
#include "Form.Login.h"
#include "Form.Sobre.h"
#include "GridModel.h"
#include "Interface.Controle.Caixa.h"
#include "Interfaces.h"
#include "Menu.Telas.h"
#include "Painel.Contadores.h"
#include "Resumo.Mensalidades.h"
#include "Registro.Telas.h"
#include "Servicos.h"
#include "Shell.h"
#include "Sinais.h"
#include "UClasse.Config.Imagem.Logo.h"
#include "UClasse.Config.Panel.Mensalidade.h"
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

TformPrincialQuentara *formPrincialQuentara = nullptr;

namespace {

QLabel *rotulo(QWidget *pai, const QString &nome, const QString &texto = QString())
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

} // namespace

TformPrincialQuentara::TformPrincialQuentara(QWidget *parent) : QMainWindow(parent)
{
    formPrincialQuentara = this;
    TFormConfLayoutAplicacao::aoSalvar = [this](const QString &modo) {
        const bool visivel = isVisible();
        if (modo == QLatin1String("Full"))
            modoFull();
        else if (modo == QLatin1String("Normal"))
            modoNormal();
        if (visivel)
            show(); // a new frame hides a shown window
    };
    setObjectName(QStringLiteral("formPrincialQuentara"));
    setWindowTitle(QStringLiteral("Brenvaldor"));
    resize(1280, 760);

    auto *centro = new QWidget(this);
    auto *layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(centro);

    montarTopo();
    layout->addWidget(pnlTopo);

    // The category panels float over the body, next to the menu bar, so
    // opening one never changes the window's size.
    auto *meio = new QWidget(centro);
    auto *meioLayout = new QHBoxLayout(meio);
    meioLayout->setContentsMargins(0, 0, 0, 0);
    meioLayout->setSpacing(0);
    m_menu = new TMenuPrincipal(meio, [this](const QString &rota) { abrirTela(rota); });
    spPrincipal = m_menu;
    conectar(m_menu->Sobre, &QPushButton::clicked, this,
        [this] {
            pnlLocalizarAluno->hide();
            TFactory::New()->criarForm()->showForm(new TformSobre(this));
        });
    conectar(m_menu->Sair, &QPushButton::clicked, this, [] { Aplicacao::terminate(); });
    meioLayout->addWidget(spPrincipal);
    m_corpo = new QWidget(meio);
    m_corpo->setObjectName(QStringLiteral("pnlCorpo"));
    montarCorpo(m_corpo);
    meioLayout->addWidget(m_corpo, 1);
    // An open category panel covers the body's left edge: the counters move
    // right of it, so none hides under the panel (the shortcut row below is
    // right-aligned and keeps its place).
    conectar(m_menu, &TMenuPrincipal::larguraOcupada, this,
        [this, margens = StackPanel1->layout()->contentsMargins()](int largura) {
            StackPanel1->layout()->setContentsMargins(
                margens.left() + largura, margens.top(), margens.right(), margens.bottom());
        });
    layout->addWidget(meio, 1);

    pnlFooter = MenuTelas::fundo(centro, QStringLiteral("pnlFooter"), QColor(74, 74, 74));
    pnlFooter->setFixedHeight(23);
    auto *rodape = new QHBoxLayout(pnlFooter);
    rodape->setContentsMargins(8, 0, 8, 0);
    lblData = rotulo(pnlFooter, QStringLiteral("lblData"));
    lblHora = rotulo(pnlFooter, QStringLiteral("lblHora"));
    rodape->addStretch();
    rodape->addWidget(lblData);
    rodape->addWidget(lblHora);
    layout->addWidget(pnlFooter);

    modoNormal();
    setWindowState(windowState() | Qt::WindowMaximized);

    montarMenusUsuario();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    conectar(Timer1, &QTimer::timeout, this, &TformPrincialQuentara::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(10000);
    conectar(Timer2, &QTimer::timeout, this, &TformPrincialQuentara::Timer2Timer);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(1000);
    conectar(Timer3, &QTimer::timeout, this, &TformPrincialQuentara::Timer3Timer);
    FAgendaBackUp = std::make_unique<AgendaBackUp>();

    // The dashboard refresh runs in the background, one at a time.
    m_painel = new TAtualizacaoPainel(this);
    conectar(
        m_painel, &TAtualizacaoPainel::calculado, this, [this](const TTextosPainel &t) { atualizarContadores(t); });
    conectar(m_painel, &TAtualizacaoPainel::terminou, this, [this] { emit painelAtualizado(); });
    // What an operation on this desk changed shows on the counters at once;
    // other desks' changes at the next timed refresh.
    Avisos &avisos = Avisos::instancia();
    const auto recontar = [this] {
        if (m_entrou)
            m_painel->iniciar();
    };
    conectar(&avisos, &Avisos::mensalidadesMudaram, this, [recontar](int) { recontar(); });
    conectar(&avisos, &Avisos::matriculaMudou, this, [recontar](int) { recontar(); });
    conectar(&avisos, &Avisos::caixaMudou, this, [this] {
        if (m_entrou && FControleCaixa) {
            FStatusCaixa = FControleCaixa->statusCaixa();
            Sessao::definirStatusCaixa(FStatusCaixa);
        }
    });

    // Without its settings file the program runs on, without automatic
    // backups; the error is reported once, here.
    try {
        FBackUp = std::make_unique<TClasseConfigBackUp>();
    } catch (const std::exception &e) {
        Aplicacao::report(this, e);
    }
    try {
        FormCreate();
    } catch (const std::exception &e) {
        Aplicacao::report(this, e);
    }
    esconderDadosEscola();
    Timer1->start();
    Timer3->start();
}

void TformPrincialQuentara::montarMenusUsuario()
{
    // The greeting, the user name and the photo carry the user menu.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenuUsuario"));
    conectar(menu->addAction(QStringLiteral("Trocar de usuário")), &QAction::triggered, this,
        &TformPrincialQuentara::trocarDeUsuario);
    conectar(menu->addAction(QStringLiteral("Encerrar")), &QAction::triggered, this, [] {
        if (Dialogs::instance().question(
                QStringLiteral("Pergunta do sistema"), QStringLiteral("Deseja realmente encerrar o Quentara?")))
            Aplicacao::terminate();
    });
    conectar(menu->addAction(QStringLiteral("Sair")), &QAction::triggered, this, [] { Aplicacao::terminate(); });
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
    if (arquivo.isEmpty())
        return;
    const QImage imagem(arquivo);
    if (imagem.isNull())
        throw Exception(QStringLiteral("ERRO! Não foi possível carregar a imagem %1").arg(arquivo));
    Image4->setPixmap(QPixmap::fromImage(imagem).scaled(Image4->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FConfigImg->salvarImagemBd(imagem);
}

void TformPrincialQuentara::SearchBox1InvokeSearch()
{
    if (!m_entrou)
        return;
    if (SearchBox1->text().isEmpty()) {
        pnlLocalizarAluno->hide();
        return;
    }
    // The results float over the body, under the search box.
    const int largura = std::min(760, m_corpo->width() - 24);
    pnlLocalizarAluno->setGeometry(m_corpo->width() - largura - 12, 8, largura, std::min(420, m_corpo->height() - 16));
    pnlLocalizarAluno->show();
    pnlLocalizarAluno->raise();
    FEntityPesquisarAluno->getCampo(QStringLiteral("NOME_ALUNO")).getValor(SearchBox1->text()).sqlPesquiar();
    FEntityPesquisarAluno->listarDataSource(FDataSource_PesquisarAluno);
    if (DBGrid1->model() != FDataSource_PesquisarAluno)
        GridModel::bindSelection(DBGrid1, FDataSource_PesquisarAluno);
}

void TformPrincialQuentara::visualizarAluno()
{
    if (!FEntityPesquisarAluno)
        return;
    DataSet &ds = FEntityPesquisarAluno->dados();
    auto rotas = TFactory::New()->Routes();
    if (!ds.active() || ds.isEmpty() || !rotas->cadastroMatriculasConstruida())
        return; // nothing chosen, or the student window is not built yet
    // The student is chosen: the list goes, so it is not left over the
    // dashboard behind the student window (the box keeps the text searched).
    pnlLocalizarAluno->hide();
    rotas->cadastroMatriculas(ds.fieldByName(Tab::MATRICULA::ID).asInteger(),
        ds.fieldByName(Tab::V_ALUNO_MATR_RESP3::MATRICULA).asInteger(),
        ds.fieldByName(Tab::MATRICULA::NOME_ALUNO).asString());
}

void TformPrincialQuentara::acaoRapida(const QString &item)
{
    if (!FEntityPesquisarAluno)
        return;
    DataSet &ds = FEntityPesquisarAluno->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    const Tela *tela =
        MenuTelas::acaoPermitida(item, ds.fieldByName(Tab::V_ALUNO_MATR_RESP3::SITUACAO_MATRICULA).asString());
    if (!tela || !tela->construida())
        return; // its quick-access window is not built yet
    const Tela acao = *tela;
    TFactory::New()->Routes()->abrir(
        acao.rota, {{ArgumentoMatricula, ds.fieldByName(Tab::V_ALUNO_MATR_RESP3::MATRICULA).asInteger()}});
    if (acao.acao.atualizarLista) {
        FEntityPesquisarAluno->atualizar();
        FEntityPesquisarAluno->listarDataSource(FDataSource_PesquisarAluno);
    }
}

void TformPrincialQuentara::abrirTela(const QString &rota)
{
    const Tela *registro = RegistroTelas::tela(rota);
    if (!registro || !registro->construida())
        return;
    const Tela tela = *registro;
    // Another window opens: the search list is done with.
    pnlLocalizarAluno->hide();
    verificarCaixa(rota);
    if (tela.abertura == Abertura::Rota)
        TFactory::New()->Routes()->abrir(rota);
    else
        abrirNaPrincipal(tela);
    if (tela.apos == AposRota::AtualizarMensalidades)
        atualizarMensalidades();
}

void TformPrincialQuentara::abrirNaPrincipal(const Tela &tela)
{
    // The window is the main window's own; the gate frees it.
    QDialog *janela = tela.criar(QVariantHash());
    janela->setParent(this, janela->windowFlags());
    if (tela.forma == Forma::Livre)
        TFactory::New()->criarForm()->showForm(janela);
    else // checked against the rights as loaded at sign-in
        TFactory::New()->criarForm()->showForm(janela, Sessao::direitos().valor(tela.coluna));
}

void TformPrincialQuentara::verificarCaixa(const QString &rota) { MenuTelas::verificarCaixa(rota, *FControleCaixa); }

void TformPrincialQuentara::atualizarMensalidades()
{
    auto mensalidades = Servicos::criar<iRelatorioMensalidadeAtrasada>();
    lblMensalidadeAtrasada->setText(mensalidades->exibirQtdemensalidades());
    lblMensalidadeHoje->setText(mensalidades->exibirQtdeMensalidadesDataAtual());
}

void TformPrincialQuentara::FormCreate()
{
    FConfigImg = TConfigImagemLogo::New();
    FConfigImg->getImagemBD(*Image4);
    FConfigPanel = TClasseConfigPanelMensalidade::New();
    FConfigPanel->habilitarDesabilitarPanel(*pnlStatusMensalidade);
    // The counters and the student search read the school's data: they are
    // filled once someone has signed in (FormShow).
    FControleCaixa = TFactory::New()->controleCaixa();
    FDataSource_PesquisarAluno = new GridModel(nullptr, this);
    FEntityEmpresa = TClasseEntityCadastroEmpresa::New();
    FDataSource_Empresa = new GridModel(nullptr, this);
}

void TformPrincialQuentara::esconderDadosEscola()
{
    m_entrou = false;
    Timer2->stop();
    for (QLabel *l : {lblMensalidadeAtrasada, lblMensalidadeHoje, lblTotalMatricula, lblTotalRecados, lblCompromissos,
             lblUsuario, lblTituloEmpersa})
        l->clear();
    Image1->clear();
    SearchBox1->clear();
    SearchBox1->setEnabled(false);
    pnlLocalizarAluno->hide();
    if (FDataSource_PesquisarAluno)
        FDataSource_PesquisarAluno->setDataSet(nullptr);
    if (FDataSource_Empresa)
        FDataSource_Empresa->setDataSet(nullptr);
    FEntityPesquisarAluno.reset();
    Sessao::definirDireitos(DireitosAcesso());
}

TformPrincialQuentara::~TformPrincialQuentara()
{
    // A backup under way is let finish; those still waiting are dropped.
    FilaBackUp::encerrar();
    if (formPrincialQuentara != this)
        return;
    formPrincialQuentara = nullptr;
    TFormConfLayoutAplicacao::aoSalvar = nullptr;
    // The cash control made at creation holds statements of the database
    // connection: it goes with the window, before the connections do.
    FControleCaixa.reset();
}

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
    for (QLabel *l : {ImgRestore, imgEncerrar}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    topo->addWidget(pnlFoto);
    topo->addWidget(lblOla);
    topo->addWidget(lblUsuario);
    topo->addStretch();
    topo->addWidget(lblTituloEmpersa);
    topo->addStretch();
    topo->addWidget(SearchBox1);
    topo->addWidget(ImgRestore);
    topo->addWidget(imgEncerrar);
}

QWidget *TformPrincialQuentara::painel(const QString &categoria) const { return m_menu->painel(categoria); }

QPushButton *TformPrincialQuentara::entrada(const QString &categoria, const QString &legenda) const
{
    return m_menu->entrada(categoria, legenda);
}

void TformPrincialQuentara::montarCorpo(QWidget *corpo)
{
    auto *layout = new QVBoxLayout(corpo);
    layout->setContentsMargins(12, 12, 12, 12);

    StackPanel1 = new QWidget(corpo);
    StackPanel1->setObjectName(QStringLiteral("StackPanel1"));
    auto *linha1 = new QHBoxLayout(StackPanel1);
    linha1->addStretch();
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
    Label12 = tile(StackPanel1, linha1, QStringLiteral("pnlFluxoCaixa"), QStringLiteral("Label12"),
        QStringLiteral("Fluxo de caixa"), QColor(22, 160, 133))
                  .second;
    layout->addWidget(StackPanel1);
    // A click on a counter opens its report.
    MenuTelas::contadores(StackPanel1, this);

    Image4 = rotulo(corpo, QStringLiteral("Image4"));
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setMinimumSize(520, 242);
    Image4->setScaledContents(false);
    const QPixmap logo(AppPaths::file(QStringLiteral("logo.png")));
    if (!logo.isNull())
        Image4->setPixmap(logo.scaled(520, 242, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(Image4, 1);

    StackPanel2 = new QWidget(corpo);
    StackPanel2->setObjectName(QStringLiteral("StackPanel2"));
    auto *linha2 = new QHBoxLayout(StackPanel2);
    linha2->addStretch();
    MenuTelas::atalhos(StackPanel2, linha2, this, [this](const QString &rota) { abrirTela(rota); });
    layout->addWidget(StackPanel2);
    montarPesquisa(corpo);
}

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
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(DBGrid1, 1);
    auto *botoes = new QHBoxLayout;
    auto *visualizar = new QPushButton(QStringLiteral("Visualizar dados do aluno"), pnlLocalizarAluno);
    visualizar->setObjectName(QStringLiteral("btnVisualizarAluno"));
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), pnlLocalizarAluno);
    fechar->setObjectName(QStringLiteral("btnFecharPesquisa"));
    botoes->addStretch();
    botoes->addWidget(visualizar);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    PopupMenuAluno = new QMenu(DBGrid1);
    PopupMenuAluno->setObjectName(QStringLiteral("PopupMenuAluno"));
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
    conectar(DBGrid1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &pos) { PopupMenuAluno->popup(DBGrid1->viewport()->mapToGlobal(pos)); });
    pnlLocalizarAluno->hide();
}

void TformPrincialQuentara::modoNormal()
{
    setWindowFlags(Qt::Window);
    imgEncerrar->hide();
    ImgRestore->hide();
    pnlFooter->hide();
}

void TformPrincialQuentara::modoFull()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    imgEncerrar->show();
    ImgRestore->show();
    pnlFooter->show();
}

void TformPrincialQuentara::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_mostrada)
        return;
    m_mostrada = true;
    Controles::nomear(this);
    // The schedule is read before the sign-in: a backup due while the login
    // window is up still runs.
    if (FBackUp) {
        try {
            FBackUp->retornarHorariosDeBackUp(nullptr);
            FAgendaBackUp->carregar(FBackUp->horarios(), Clock::now());
        } catch (const std::exception &e) {
            Aplicacao::report(this, e);
        }
    }
    // The sign-in runs once the window is on screen; nothing else of the
    // window is prepared for a user who has not signed in.
    QTimer::singleShot(0, this, [this] {
        if (entrar())
            FormShow();
    });
}

bool TformPrincialQuentara::entrar()
{
    {
        TFormLogin login(this);
        login.exec();
    }
    if (Sessao::idFuncionario() != 0)
        return true;
    // Only a sign-in gets past the login window; anything else ends the program.
    Aplicacao::terminate();
    close();
    return false;
}

void TformPrincialQuentara::FormShow()
{
    m_entrou = true;
    lblUsuario->setText(Sessao::usuario());
    setWindowTitle(QStringLiteral("Brenvaldor") + QStringLiteral(BRENVALDOR_VERSION));
    Sessao::definirDireitos(TAcessoFuncionario::carregar(Sessao::idFuncionario()));
    if (!Sessao::foto().isNull())
        Image1->setPixmap(QPixmap::fromImage(Sessao::foto()));
    // A desk left from an earlier day is dealt with before anything else.
    FStatusCaixa = AberturaCaixaInicio::verificar(this, FControleCaixa);
    Sessao::definirStatusCaixa(FStatusCaixa);
    atualizarContadores(PainelContadores::calcular());
    Timer2->start();
    SearchBox1->setEnabled(true);
    FEntityPesquisarAluno = Servicos::criar<iPesquisarAlunos>();
    Colunas::limitar(SearchBox1, FEntityPesquisarAluno->colunas()[QStringLiteral("NOME_ALUNO")]);
    FEntityPesquisarAluno->listarDataSource(FDataSource_PesquisarAluno);
    FEntityEmpresa->listarGrid(FDataSource_Empresa);
    DataSet &empresa = FEntityEmpresa->dados();
    const bool temEmpresa = !empresa.isEmpty();
    lblTituloEmpersa->setText(
        (temEmpresa ? empresa.fieldByName(Tab::DADOS_EMPRESA::NOME_FANTASIA).asString() : QString())
        + QStringLiteral(" : CNPJ ")
        + (temEmpresa ? empresa.fieldByName(Tab::DADOS_EMPRESA::CNPJ).asString() : QString()));
    // The indexes' statistics of tables that grew are computed again in the
    // background, now and every hour (see Timer3Timer).
    EstatisticasIndices::conferir();
    m_desdeEstatisticas.start();
    m_diaConferenciaResumo = Clock::today();
    ResumoMensalidades::conferirAoFundoSeDevido(m_diaConferenciaResumo);
    m_desdeDobra.start();
}

void TformPrincialQuentara::Timer1Timer()
{
    const QDateTime agora = Clock::now();
    lblData->setText(agora.date().toString(QStringLiteral("dd/MM/yyyy")));
    lblHora->setText(agora.time().toString(QStringLiteral("hh:mm:ss")));
}

void TformPrincialQuentara::Timer2Timer()
{
    if (m_entrou)
        m_painel->iniciar();
}
void TformPrincialQuentara::Timer3Timer()
{
    if (m_entrou && m_desdeEstatisticas.isValid() && m_desdeEstatisticas.hasExpired(kIntervaloEstatisticasMs)) {
        EstatisticasIndices::conferir();
        m_desdeEstatisticas.start();
    }
    if (m_entrou && m_desdeDobra.isValid()) {
        if (Clock::today() != m_diaConferenciaResumo) {
            m_diaConferenciaResumo = Clock::today();
            ResumoMensalidades::conferirAoFundoSeDevido(m_diaConferenciaResumo);
            m_desdeDobra.start();
        } else if (m_desdeDobra.hasExpired(kIntervaloDobraMs)) {
            ResumoMensalidades::dobrarAoFundo();
            m_desdeDobra.start();
        }
    }
    const QList<QTime> devidos = FAgendaBackUp->tick(Clock::now());
    if (!FBackUp)
        return;
    for (int i = 0; i < devidos.size(); ++i)
        FBackUp->RealizarBackUpAutomatico();
}

bool TformPrincialQuentara::atualizandoPainel() const { return m_painel->atualizando(); }

void TformPrincialQuentara::atualizarContadores(const TTextosPainel &textos)
{
    if (!m_entrou)
        return; // a refresh that ends after the user left shows nothing
    lblMensalidadeAtrasada->setText(textos.lblMensalidadeAtrasada);
    lblMensalidadeHoje->setText(textos.lblMensalidadeHoje);
    lblCompromissos->setText(textos.lblCompromissos);
    lblTotalMatricula->setText(textos.lblTotalMatricula);
    lblTotalRecados->setText(textos.lblTotalRecados);
}

QString TformPrincialQuentara::adicionarMensalidade() const
{
    return Sessao::direitos().valor(Direito::ADICIONAR_MENSALIADE);
}
QString TformPrincialQuentara::editarMensalidade() const
{
    return Sessao::direitos().valor(Direito::EDITAR_MENSALIDADE);
}
QString TformPrincialQuentara::estornarMensalidade() const
{
    return Sessao::direitos().valor(Direito::ESTORNAR_MENSALIDADE);
}
QString TformPrincialQuentara::excluirMensalidade() const
{
    return Sessao::direitos().valor(Direito::EXCLUIR_MENSALIDADE);
}
QString TformPrincialQuentara::quitarMensalidade() const
{
    return Sessao::direitos().valor(Direito::FIN_QUITAR_MENSALIDADE);
}
QString TformPrincialQuentara::estornarVenda() const { return Sessao::direitos().valor(Direito::ESTORNAR_VENDA); }
QString TformPrincialQuentara::excluirVenda() const { return Sessao::direitos().valor(Direito::EXCLUIR_VENDA); }

bool TformPrincialQuentara::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == pnlTopo) {
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == pnlTopo) {
        isMaximized() ? showNormal() : showMaximized();
        return true;
    }
    if (event->type() == QEvent::KeyPress && !watched->property("rota").toString().isEmpty()) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            // A dashboard counter reached by Tab opens its report as a click does.
            Sinais::executar(this, [this, rota = watched->property("rota").toString()] { abrirTela(rota); });
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ImgRestore) {
            isMaximized() ? showNormal() : showMaximized();
            return true;
        }
        if (watched == imgEncerrar) {
            Aplicacao::terminate();
            return true;
        }
        const QString rota = watched->property("rota").toString();
        if (!rota.isEmpty()) { // a dashboard counter
            auto abrir = [this, &rota] { abrirTela(rota); };
            Sinais::executar(this, abrir);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
