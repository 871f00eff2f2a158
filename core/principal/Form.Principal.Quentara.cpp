#include "Form.Principal.Quentara.h"
#include "AppPaths.h"
#include "Aplicacao.h"
#include "Classe.Criar.Janela.h"
#include "Clock.h"
#include "Data.Module.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Factory.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Interfaces.h"
#include "Servicos.h"
#include "DataSet.h"
#include "Database.h"
#include "Form.Login.h"
#include "Interface.Controle.Caixa.h"
#include "Painel.Contadores.h"
#include "Shell.h"
#include "UClasse.CapturarErro.h"
#include "UClasse.Config.Imagem.Logo.h"
#include "UClasse.Config.Panel.Mensalidade.h"
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include "Form.Sobre.h"
#include "GridModel.h"
#include "Interfaces.Routes.h"
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

TformPrincialQuentara *formPrincialQuentara = nullptr;
std::shared_ptr<iControleCaixa> controleCaixaGlobal;
TAcessoFuncionario acessoFuncionarioLogado;

// Computes the dashboard texts on a thread of its own, with its own database
// connection kept for the thread's life; hands the texts back by signal.
class TrabalhadorPainel : public QObject
{
    Q_OBJECT
public:
    void calcular()
    {
        try {
            const TTextosPainel t = PainelContadores::calcular();
            emit calculado(QStringList{t.lblMensalidadeAtrasada, t.lblMensalidadeHoje, t.lblCompromissos,
                                       t.lblTotalMatricula, t.lblTotalRecados});
        } catch (const std::exception &e) {
            // A failed refresh keeps the last texts; the error goes to the log only.
            TException::instance().RegistrarErro(QStringLiteral("formPrincialQuentara"), QStringLiteral("Painel"), e);
            emit falhou();
        }
    }
signals:
    void calculado(const QStringList &textos);
    void falhou();
};

struct TformPrincialQuentara::Entrada
{
    QString legenda;
    QString rota;        // empty: a separator line
};

namespace {

using Rota = std::function<void(iRoutes &)>;

// The screens whose windows exist, by route name.
const QHash<QString, Rota> &rotas()
{
    static const QHash<QString, Rota> r{
        {QStringLiteral("CadastroDias"), [](iRoutes &x) { x.CadastroDias(); }},
        {QStringLiteral("CadastroEmpresa"), [](iRoutes &x) { x.CadastroEmpresa(); }},
        {QStringLiteral("abeturaCaixa"), [](iRoutes &x) { x.abeturaCaixa(); }},
        {QStringLiteral("encerramentoCaixa"), [](iRoutes &x) { x.encerramentoCaixa(); }},
        {QStringLiteral("logEventos"), [](iRoutes &x) { x.logEventos(); }},
        {QStringLiteral("configurar_conexao"), [](iRoutes &x) { x.configurar_conexao(); }},
        {QStringLiteral("layoutDoSistema"), [](iRoutes &x) { x.layoutDoSistema(); }},
    };
    return r;
}

QLabel *rotulo(QWidget *pai, const QString &nome, const QString &texto = QString())
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

QWidget *painelFundo(QWidget *pai, const QString &nome, const QColor &cor)
{
    auto *w = new QWidget(pai);
    w->setObjectName(nome);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    return w;
}

} // namespace

TformPrincialQuentara::TformPrincialQuentara(QWidget *parent) : QMainWindow(parent)
{
    formPrincialQuentara = this;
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

    auto *meio = new QWidget(centro);
    auto *meioLayout = new QHBoxLayout(meio);
    meioLayout->setContentsMargins(0, 0, 0, 0);
    meioLayout->setSpacing(0);
    montarMenu(meio);
    meioLayout->addWidget(spPrincipal);
    for (QWidget *p : m_paineis)
        meioLayout->addWidget(p);
    m_corpo = new QWidget(meio);
    m_corpo->setObjectName(QStringLiteral("pnlCorpo"));
    montarCorpo(m_corpo);
    meioLayout->addWidget(m_corpo, 1);
    layout->addWidget(meio, 1);

    pnlFooter = painelFundo(centro, QStringLiteral("pnlFooter"), QColor(74, 74, 74));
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

    montarMenusUsuario();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TformPrincialQuentara::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(10000);
    connect(Timer2, &QTimer::timeout, this, &TformPrincialQuentara::Timer2Timer);

    // The dashboard refresh runs on a thread of its own with its own
    // database connection, one refresh at a time.
    m_threadPainel = new QThread(this);
    m_threadPainel->setObjectName(QStringLiteral("painel"));
    m_trabalhador = new TrabalhadorPainel;
    m_trabalhador->moveToThread(m_threadPainel);
    connect(m_threadPainel, &QThread::finished, m_trabalhador, [] { Database::closeThreadConnection(); },
            Qt::DirectConnection);
    connect(m_threadPainel, &QThread::finished, m_trabalhador, &QObject::deleteLater);
    connect(m_trabalhador, &TrabalhadorPainel::calculado, this, [this](const QStringList &t) {
        m_atualizando = false;
        atualizarContadores({t.value(0), t.value(1), t.value(2), t.value(3), t.value(4)});
        emit painelAtualizado();
    });
    connect(m_trabalhador, &TrabalhadorPainel::falhou, this, [this] {
        m_atualizando = false;
        emit painelAtualizado();
    });
    m_threadPainel->start();

    try {
        FormCreate();
    } catch (const std::exception &e) {
        Aplicacao::report(this, e);
    }
    Timer1->start();
    Timer2->start();
}

void TformPrincialQuentara::montarMenusUsuario()
{
    // The greeting, the user name and the photo carry the user menu.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenuUsuario"));
    connect(menu->addAction(QStringLiteral("Trocar de usuário")), &QAction::triggered, this,
            &TformPrincialQuentara::trocarDeUsuario);
    connect(menu->addAction(QStringLiteral("Encerrar")), &QAction::triggered, this, [] {
        if (Dialogs::instance().question(QStringLiteral("Pergunta do sistema"),
                                         QStringLiteral("Deseja realmente encerrar o Quentara?")))
            Aplicacao::terminate();
    });
    connect(menu->addAction(QStringLiteral("Sair")), &QAction::triggered, this, [] { Aplicacao::terminate(); });
    for (QWidget *w : {static_cast<QWidget *>(lblOla), static_cast<QWidget *>(lblUsuario), static_cast<QWidget *>(Image1)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [menu, w](const QPoint &pos) { menu->popup(w->mapToGlobal(pos)); });
    }
    // The logo picture carries its own.
    auto *logo = new QMenu(this);
    logo->setObjectName(QStringLiteral("PopupMenuLogo"));
    connect(logo->addAction(QStringLiteral("Selecionar logomarca")), &QAction::triggered, this,
            &TformPrincialQuentara::selecionarLogomarca);
    Image4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image4, &QWidget::customContextMenuRequested, this, [this, logo](const QPoint &pos) { logo->popup(Image4->mapToGlobal(pos)); });
}

void TformPrincialQuentara::trocarDeUsuario()
{
    if (!Dialogs::instance().question(QStringLiteral("Pergunta do sistema"), QStringLiteral("Deseja realmente trocar de usuário>")))
        return;
    // A new process shows the login again; this one ends.
    Shell::instance().startProgram(QCoreApplication::applicationFilePath());
    Aplicacao::terminate();
}

void TformPrincialQuentara::selecionarLogomarca()
{
    const QString arquivo = Dialogs::instance().openFileName(
        QStringLiteral("Selecionar logomarca"), QStringLiteral("*.jpg;*.jpeg; (*.jpg *.jpeg);;JPEG Image File (*.jpg) (*.jpg);;JPEG Image File (*.jpeg) (*.jpeg)"));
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
    DataSet &ds = FEntityPesquisarAluno->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    const auto it = rotas().constFind(QStringLiteral("cadastroMatriculas:aluno"));
    if (it == rotas().constEnd())
        return; // the student window is not built yet
    abrirRota(*it);
}

void TformPrincialQuentara::acaoRapida(const QString &item)
{
    DataSet &ds = FEntityPesquisarAluno->dados();
    if (!ds.active() || ds.isEmpty())
        return;
    const QString situacao = ds.fieldByName(QStringLiteral("SITUACAO_MATRICULA")).asString();
    struct Regra { QStringList permitidas; const char *recusa; };
    static const QHash<QString, Regra> regras{
        {QStringLiteral("Finalizar Matrícula"),
         {{QStringLiteral("ATIVA")}, "ATENÇÃO! Não é possível finalizar um aluno que não esteja com a matrícula Ativa"}},
        {QStringLiteral("Reativar Matrícula"),
         {{QStringLiteral("Trancada"), QStringLiteral("Cancelada"), QStringLiteral("Finalizada")},
          "ATENÇÃO! Não é possível reativar uma matrícula que já esta ativa"}},
        {QStringLiteral("Cancelar Matrícula"),
         {{QStringLiteral("ATIVA")}, "ATENÇÃO! Não é possível Cancelar uma matrícula que não esteja ativa"}},
        {QStringLiteral("Trancar Matrícula"),
         {{QStringLiteral("ATIVA")}, "ATENÇÃO! Não é possível Trancar uma matrícula que não esteja ativa"}},
        {QStringLiteral("Frequência do aluno(a)"),
         {{QStringLiteral("ATIVA")}, "ATENÇÃO! Só é possível lançar a frequência de um aluno com matrícula Ativa"}},
        {QStringLiteral("Reposição"),
         {{QStringLiteral("ATIVA")},
          "ATENÇÃO! Não é possível lançar uma reposição para um aluno que não esteja com matrícula Ativa"}}};
    const auto regra = regras.constFind(item);
    if (regra == regras.constEnd())
        return;
    if (!regra->permitidas.contains(situacao)) {
        Msg::warning(QString::fromUtf8(regra->recusa));
        Abort();
    }
    const auto rota = rotas().constFind(QStringLiteral("acaoRapida:") + item);
    if (rota == rotas().constEnd())
        return; // its quick-access window is not built yet
    abrirRota(*rota);
    if (item != QLatin1String("Frequência do aluno(a)") && item != QLatin1String("Reposição")) {
        FEntityPesquisarAluno->atualizar();
        FEntityPesquisarAluno->listarDataSource(FDataSource_PesquisarAluno);
    }
}

void TformPrincialQuentara::FormCreate()
{
    FConfigImg = TConfigImagemLogo::New();
    FConfigImg->getImagemBD(*Image4);
    FConfigPanel = TClasseConfigPanelMensalidade::New();
    FConfigPanel->habilitarDesabilitarPanel(*pnlStatusMensalidade);
    atualizarContadores(PainelContadores::calcular());
    controleCaixaGlobal = TFactory::New()->controleCaixa();
    FDataSource_PesquisarAluno = new GridModel(nullptr, this);
    FEntityPesquisarAluno = Servicos::criar<iPesquisarAlunos>();
    FEntityEmpresa = TClasseEntityCadastroEmpresa::New();
    FDataSource_Empresa = new GridModel(nullptr, this);
}

TformPrincialQuentara::~TformPrincialQuentara()
{
    m_threadPainel->quit();
    m_threadPainel->wait();
    if (formPrincialQuentara == this)
        formPrincialQuentara = nullptr;
}

void TformPrincialQuentara::montarTopo()
{
    pnlTopo = painelFundo(this, QStringLiteral("pnlTopo"), QColor(74, 74, 74));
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

QWidget *TformPrincialQuentara::montarPainel(const QString &categoria, const QString &nome, int largura,
                                              const QList<Entrada> &entradas)
{
    auto *painel = painelFundo(this, nome, QColor(60, 60, 60));
    painel->setProperty("categoria", categoria);
    painel->setFixedWidth(largura);
    auto *coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(4, 4, 4, 4);
    coluna->setSpacing(0);
    for (const Entrada &e : entradas) {
        auto *b = new QPushButton(e.rota.isEmpty() ? QStringLiteral("________________________") : e.legenda, painel);
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton { color: white; text-align: left; padding: 3px 8px; }"
                                        "QPushButton:disabled { color: #8a8a8a; }"));
        b->setProperty("legenda", e.legenda);
        if (e.rota.isEmpty()) {
            b->setEnabled(false);
        } else {
            b->setObjectName(QStringLiteral("act_") + e.rota);
            const auto it = rotas().constFind(e.rota);
            // A screen whose window is not built yet stays visible, disabled.
            b->setEnabled(it != rotas().constEnd());
            if (it != rotas().constEnd()) {
                const Rota rota = *it;
                const QString nome = e.rota;
                connect(b, &QPushButton::clicked, this, [this, nome, rota] {
                    verificarCaixa(nome);
                    abrirRota(rota);
                });
            }
        }
        coluna->addWidget(b);
    }
    coluna->addStretch();
    painel->hide();
    m_paineis << painel;
    return painel;
}

void TformPrincialQuentara::montarMenu(QWidget *faixa)
{
    using E = Entrada;
    const E sep{QString(), QString()};
    montarPainel(QStringLiteral("Cadastros"), QStringLiteral("spCadastros"), 300,
                 {{QStringLiteral("Dias de aula"), QStringLiteral("CadastroDias")},
                  {QStringLiteral("Horários de aulas"), QStringLiteral("cadastroHorarios")},
                  {QStringLiteral("Salas de aulas"), QStringLiteral("CadastroSalas")},
                  {QStringLiteral("Turmas"), QStringLiteral("cadastro_Turmas")},
                  {QStringLiteral("Disciplinas ou modulos"), QStringLiteral("modulos")},
                  {QStringLiteral("Cursos ou pacotes"), QStringLiteral("cadastro_Pacote")},
                  sep,
                  {QStringLiteral("Professores"), QStringLiteral("cadastro_Professores")},
                  {QStringLiteral("Disciplinas professores"), QStringLiteral("inserirDisciplinaProfessor")},
                  {QStringLiteral("Horas professor(a)"), QStringLiteral("horasTrabalhadasProfessor")},
                  sep,
                  {QStringLiteral("Formas de pagamentos"), QStringLiteral("FormasPagamento")},
                  {QStringLiteral("Tipo de Matricula"), QStringLiteral("tipo_Matricula")},
                  {QStringLiteral("Situações interessados"), QStringLiteral("situacao_interessados")},
                  {QStringLiteral("Tipos de marketing"), QStringLiteral("cadastroMarketing")},
                  {QStringLiteral("Config. Mensalidades"), QStringLiteral("configurar_mensalidade")},
                  {QStringLiteral("Config. Desistência"), QStringLiteral("cadastroMotivoDesistencia")},
                  {QStringLiteral("Configurar notas"), QStringLiteral("configurar_Notas")},
                  {QStringLiteral("Config. Bimestre"), QStringLiteral("configurarBimestre")},
                  {QStringLiteral("Config. Carteira"), QStringLiteral("form_configurarCarteira")},
                  sep,
                  {QStringLiteral("Funcionários"), QStringLiteral("CadastroFuncionarios")},
                  {QStringLiteral("Interessados"), QStringLiteral("cadastroInteressados")},
                  {QStringLiteral("Consultores"), QStringLiteral("CadastroConsultores")},
                  {QStringLiteral("Materiais escolares"), QStringLiteral("cadastroMateriaisEscolares")},
                  {QStringLiteral("Informações da empresa"), QStringLiteral("CadastroEmpresa")}});
    montarPainel(QStringLiteral("Matriculas"), QStringLiteral("spMatriculas"), 300,
                 {{QStringLiteral("Alunos e Matrículas"), QStringLiteral("cadastroMatriculas")},
                  {QStringLiteral("Cancelar"), QStringLiteral("cancelamento_Matricula")},
                  {QStringLiteral("Trancar"), QStringLiteral("form_TrancarMatricula")},
                  {QStringLiteral("Finalizar matrícula"), QStringLiteral("finalizarMatricula")},
                  {QStringLiteral("Reativar matrícula"), QStringLiteral("reativarmatricula")},
                  {QStringLiteral("Frequência"), QStringLiteral("lancamentoFrequencia")},
                  {QStringLiteral("Reposição"), QStringLiteral("lancamentoReposicoes")},
                  {QStringLiteral("Certificado"), QStringLiteral("certificados")},
                  {QStringLiteral("Impressão carteira"), QStringLiteral("form_ImpressaoCarteira")},
                  sep,
                  {QStringLiteral("Grade de horários"), QStringLiteral("gradeHorarios")},
                  {QStringLiteral("Alunos por turma"), QStringLiteral("alunos_PorTurma")},
                  {QStringLiteral("Recados Alunos"), QStringLiteral("recado_Alunos")},
                  {QStringLiteral("Comportamento aluno"), QStringLiteral("comportamento_Aluno")},
                  sep,
                  {QStringLiteral("Avaliações"), QStringLiteral("lancamentoDeAvaliacoes")},
                  {QStringLiteral("Média do aluno"), QStringLiteral("mediaAlunos")},
                  {QStringLiteral("Aspectos intelectual"), QStringLiteral("aspectos_Intelectual")},
                  {QStringLiteral("Aspectos atitudinal"), QStringLiteral("aspectos_Atitudinal")}});
    montarPainel(QStringLiteral("Financeiro"), QStringLiteral("spFinaceiro"), 300,
                 {{QStringLiteral("Pedido de compra"), QStringLiteral("pedidoCompra")},
                  {QStringLiteral("Divulgação e Promoção"), QStringLiteral("divulgacao_Promocao")},
                  {QStringLiteral("Quitar mensalidade"), QStringLiteral("pagarMensalidade")},
                  {QStringLiteral("Recibo mensalidades"), QStringLiteral("reimpressaoRecidoMensalidade")},
                  {QStringLiteral("Mensagem carnê"), QStringLiteral("mensagemCarne")},
                  {QStringLiteral("Renegociar"), QStringLiteral("renegociarMensalidade")},
                  sep,
                  {QStringLiteral("Modelo de documentos"), QStringLiteral("modeloDocumento")},
                  {QStringLiteral("Gerar documento"), QStringLiteral("gerarDocumentos")},
                  sep,
                  {QStringLiteral("Contas a pagar"), QStringLiteral("contasAPagar")},
                  {QStringLiteral("Encerramento do caixa"), QStringLiteral("encerramentoCaixa")},
                  {QStringLiteral("Abertura de caixa"), QStringLiteral("abeturaCaixa")},
                  {QStringLiteral("Saída de valores"), QStringLiteral("saidaDeValores")},
                  {QStringLiteral("Previsão de recebimentos"), QStringLiteral("previsaoRecebimentos")},
                  {QStringLiteral("Horas professor(a)"), QStringLiteral("horas_Trabalhadas")},
                  sep,
                  {QStringLiteral("Rel. Saída Valores"), QStringLiteral("rel_SaidaDeValores")},
                  {QStringLiteral("Relatório contas a pagar"), QStringLiteral("rel_ContasAPagar")},
                  {QStringLiteral("Relatório Controle Caixa"), QStringLiteral("rel_controleCaixa")},
                  {QStringLiteral("Fluxo Caixa"), QStringLiteral("fluxoCaixa")},
                  {QStringLiteral("Histórico renegociações"), QStringLiteral("rel_HistoricoNegocicoes")}});
    montarPainel(QStringLiteral("Estoque"), QStringLiteral("spEstoque"), 250,
                 {{QStringLiteral("Produtos"), QStringLiteral("produtos")},
                  {QStringLiteral("Entradas de produtos"), QStringLiteral("entrada_produtos")},
                  {QStringLiteral("Saída de produtos"), QStringLiteral("saida_Produtos")},
                  {QStringLiteral("Venda"), QStringLiteral("venda")},
                  {QStringLiteral("Estornar venda"), QStringLiteral("estornarVenda")},
                  {QStringLiteral("Reimpressão de recibo"), QStringLiteral("reimpressaoReciboVendas")},
                  {QStringLiteral("Config. Mensagem carnê"), QStringLiteral("form_MensagemCarneVendas")},
                  {QStringLiteral("Parcelas"), QStringLiteral("form_QuitarParcelaVendas")},
                  sep,
                  {QStringLiteral("Relatório produtos"), QStringLiteral("rel_produtos")},
                  {QStringLiteral("Rel. Entrada de produtos"), QStringLiteral("rel_EntradaProdutos")},
                  {QStringLiteral("Rel. Saída de produtos"), QStringLiteral("rel_SaidaProdutos")},
                  {QStringLiteral("Relatório de vendas"), QStringLiteral("rel_Vendas")},
                  {QStringLiteral("Rel. Vendas estornadas"), QStringLiteral("rel_VendasEstornadas")},
                  {QStringLiteral("Relatório parcelas"), QStringLiteral("rel_ParcelasVenas")}});
    montarPainel(QStringLiteral("Relatórios"), QStringLiteral("spRelatorios"), 300,
                 {{QStringLiteral("Mensalidades atrasadas"), QStringLiteral("rel_MensalidadesAtrasadas")},
                  {QStringLiteral("Mensalidades"), QStringLiteral("rel_Mensalidades")},
                  {QStringLiteral("Mensalidades Responsável"), QStringLiteral("rel_MensalidadesAtrasadasPorResponsavel")},
                  {QStringLiteral("Mensalidades canceladas"), QStringLiteral("rel_MensalidadesCanceladas")},
                  sep,
                  {QStringLiteral("Relatório matrículas"), QStringLiteral("rel_Matriculas")},
                  {QStringLiteral("Matrículas trancadas"), QStringLiteral("rel_MatriculasTrancadas")},
                  {QStringLiteral("Matrículas canceladas"), QStringLiteral("rel_MatriculasCanceladas")},
                  {QStringLiteral("Matrículas concluídas"), QStringLiteral("rel_MatriculasFinalizadas")},
                  {QStringLiteral("Histórico de matrículas"), QStringLiteral("rel_HistoricoMatriculas")},
                  {QStringLiteral("Matrículas funcionários"), QStringLiteral("rel_MatriculasPorFuncionarios")},
                  {QStringLiteral("Matrículas consultores"), QStringLiteral("rel_MatriculasPorConsultores")},
                  {QStringLiteral("Alunos por pacote"), QStringLiteral("rel_AlunosPorPacote")},
                  {QStringLiteral("Matriculas por módulos"), QStringLiteral("rel_MatriculasModulos")},
                  {QStringLiteral("Lista de matrículas"), QStringLiteral("rel_ListaMatriculas")},
                  {QStringLiteral("Tipos de matrículas"), QStringLiteral("rel_TipoMatriculas")},
                  {QStringLiteral("Matrículas mês"), QStringLiteral("rel_MatriculasMes")},
                  {QStringLiteral("Canceladas no mês"), QStringLiteral("rel_MatriculasCanceladasMes")},
                  {QStringLiteral("Trancados no mês"), QStringLiteral("rel_MatriculasTrancadasMes")},
                  {QStringLiteral("Finalizadas no mês"), QStringLiteral("rel_MatriculasFinalizadasMes")},
                  {QStringLiteral("Total matrícula mês"), QStringLiteral("rel_TotalmatriculaMes")},
                  {QStringLiteral("Alunos sem matrículas"), QStringLiteral("rel_AlunosSemMatricula")},
                  {QStringLiteral("Histórico turmas"), QStringLiteral("rel_HistoricoAlunosTurmas")},
                  sep,
                  {QStringLiteral("Relatório de alunos"), QStringLiteral("rel_alunos")},
                  {QStringLiteral("Alunos por professores"), QStringLiteral("rel_AlunosPorProfessor")},
                  {QStringLiteral("Ficha do aluno"), QStringLiteral("rel_fichaAlunomatriculas")},
                  {QStringLiteral("Contato aluno"), QStringLiteral("rel_ListaContatosMatriculas")},
                  {QStringLiteral("Responsáveis alunos"), QStringLiteral("rel_ResponsaveisAlunos")},
                  {QStringLiteral("Relatório reposições "), QStringLiteral("rel_Reposicoes")},
                  {QStringLiteral("Totais de Alunos"), QStringLiteral("rel_TotaisAlunos")},
                  {QStringLiteral("Relatório de Frequência"), QStringLiteral("rel_FrequenciaAluno")},
                  {QStringLiteral("Aniversariantes"), QStringLiteral("rel_Aniversariantes")},
                  {QStringLiteral("Recados"), QStringLiteral("rel_Recados")},
                  sep,
                  {QStringLiteral("Pacotes mais vendidos"), QStringLiteral("rel_PacotesMaisVendidos")},
                  {QStringLiteral("Prof. Aniversariantes"), QStringLiteral("rel_ProfessoresAniversariantes")},
                  {QStringLiteral("Funcionarios Aniversariantes"), QStringLiteral("rel_FuncionariosAniversariantes")},
                  {QStringLiteral("Pedido de compras"), QStringLiteral("rel_PedidoCompra")}});
    montarPainel(QStringLiteral("Agenda"), QStringLiteral("spAgenda"), 220,
                 {{QStringLiteral("Contatos"), QStringLiteral("contatos")},
                  {QStringLiteral("Feriados"), QStringLiteral("form_AgendaFeriados")},
                  {QStringLiteral("Compromissos"), QStringLiteral("compromissos")},
                  sep,
                  {QStringLiteral("Relatório compromissos"), QStringLiteral("rel_Compromissos")}});
    montarPainel(QStringLiteral("Extras"), QStringLiteral("spExtras"), 250,
                 {{QStringLiteral("Editor de contratos"), QStringLiteral("editor_Contratos")},
                  {QStringLiteral("Tags contrato"), QStringLiteral("listaTagsContrato")},
                  {QStringLiteral("Config. Cupom"), QStringLiteral("configurar_Cupom")},
                  {QStringLiteral("Impressora padrão"), QStringLiteral("impressoraPadrao")},
                  {QStringLiteral("Log Eventos"), QStringLiteral("logEventos")}});
    montarPainel(QStringLiteral("Configurações"), QStringLiteral("spConfiguracoes"), 250,
                 {{QStringLiteral("Conexão"), QStringLiteral("configurar_conexao")},
                  {QStringLiteral("Backup e restauração"), QStringLiteral("backup")}});

    spPrincipal = painelFundo(faixa, QStringLiteral("spPrincipal"), QColor(45, 45, 45));
    spPrincipal->setFixedWidth(38);
    auto *coluna = new QVBoxLayout(spPrincipal);
    coluna->setContentsMargins(2, 4, 2, 4);
    const QList<QPair<QString, QStyle::StandardPixmap>> categorias{
        {QStringLiteral("Cadastros"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("Matriculas"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("Financeiro"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("Estoque"), QStyle::SP_DirIcon},
        {QStringLiteral("Relatórios"), QStyle::SP_FileIcon},
        {QStringLiteral("Agenda"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("Extras"), QStyle::SP_ToolBarHorizontalExtensionButton},
        {QStringLiteral("Configurações"), QStyle::SP_ComputerIcon},
        {QStringLiteral("Sobre"), QStyle::SP_MessageBoxInformation}};
    auto *CategoryButtons1 = new QWidget(spPrincipal);
    CategoryButtons1->setObjectName(QStringLiteral("CategoryButtons1"));
    auto *botoes = new QVBoxLayout(CategoryButtons1);
    botoes->setContentsMargins(0, 0, 0, 0);
    for (const auto &[categoria, icone] : categorias) {
        auto *b = new QPushButton(style()->standardIcon(icone), QString(), CategoryButtons1);
        b->setObjectName(categoria);
        b->setToolTip(categoria);
        b->setFlat(true);
        b->setFixedSize(34, 34);
        botoes->addWidget(b);
        if (categoria == QLatin1String("Sobre")) {
            connect(b, &QPushButton::clicked, this, [this] { TFactory::New()->criarForm()->showForm(new TformSobre(this)); });
        } else {
            QWidget *alvo = painel(categoria);
            connect(b, &QPushButton::clicked, this, [this, alvo] { abrirPainel(alvo); });
        }
    }
    coluna->addWidget(CategoryButtons1);
    coluna->addStretch();
    auto *CategoryButtons2 = new QWidget(spPrincipal);
    CategoryButtons2->setObjectName(QStringLiteral("CategoryButtons2"));
    auto *baixo = new QVBoxLayout(CategoryButtons2);
    baixo->setContentsMargins(0, 0, 0, 0);
    auto *sair = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QString(), CategoryButtons2);
    sair->setObjectName(QStringLiteral("Sair"));
    sair->setToolTip(QStringLiteral("Sair"));
    sair->setFlat(true);
    sair->setFixedSize(34, 34);
    connect(sair, &QPushButton::clicked, this, [] { Aplicacao::terminate(); });
    baixo->addWidget(sair);
    coluna->addWidget(CategoryButtons2);
}

QWidget *TformPrincialQuentara::painel(const QString &categoria) const
{
    for (QWidget *p : m_paineis)
        if (p->property("categoria").toString() == categoria)
            return p;
    return nullptr;
}

QPushButton *TformPrincialQuentara::entrada(const QString &categoria, const QString &legenda) const
{
    QWidget *p = painel(categoria);
    if (!p)
        return nullptr;
    for (QPushButton *b : p->findChildren<QPushButton *>())
        if (b->property("legenda").toString() == legenda)
            return b;
    return nullptr;
}

void TformPrincialQuentara::abrirPainel(QWidget *painel)
{
    // One category panel at a time; a click on the open one closes it.
    if (!painel->isHidden()) {
        painel->hide();
        Abort();
    }
    if (splitView && !splitView->isHidden())
        splitView->hide();
    splitView = painel;
    painel->show();
}

void TformPrincialQuentara::abrirRota(const std::function<void(iRoutes &)> &rota)
{
    std::shared_ptr<iRoutes> r = TFactory::New()->Routes();
    rota(*r);
}

void TformPrincialQuentara::montarCorpo(QWidget *corpo)
{
    auto *layout = new QVBoxLayout(corpo);
    layout->setContentsMargins(12, 12, 12, 12);

    StackPanel1 = new QWidget(corpo);
    StackPanel1->setObjectName(QStringLiteral("StackPanel1"));
    auto *linha1 = new QHBoxLayout(StackPanel1);
    linha1->addStretch();
    auto tile = [this](QWidget *pai, QLayout *linha, const QString &painelNome, const QString &rotuloNome,
                       const QString &texto, const QColor &cor) {
        QWidget *p = painelFundo(pai, painelNome, cor);
        p->setMinimumSize(190, 70);
        auto *l = new QVBoxLayout(p);
        QLabel *r = rotulo(p, rotuloNome, texto);
        r->setWordWrap(true);
        r->setAlignment(Qt::AlignCenter);
        r->setCursor(Qt::PointingHandCursor);
        r->installEventFilter(this);
        l->addWidget(r);
        linha->addWidget(p);
        return std::make_pair(p, r);
    };
    auto [p1, l1] = tile(StackPanel1, linha1, QStringLiteral("pnlStatusMensalidade"), QStringLiteral("lblMensalidadeAtrasada"),
                         QString(), QColor(192, 57, 43));
    pnlStatusMensalidade = p1;
    lblMensalidadeAtrasada = l1;
    lblMensalidadeHoje = tile(StackPanel1, linha1, QStringLiteral("pnlMensalidadesHoje"), QStringLiteral("lblMensalidadeHoje"),
                              QString(), QColor(211, 84, 0)).second;
    lblTotalMatricula = tile(StackPanel1, linha1, QStringLiteral("Panel3"), QStringLiteral("lblTotalMatricula"), QString(),
                             QColor(39, 174, 96)).second;
    lblTotalRecados = tile(StackPanel1, linha1, QStringLiteral("Panel1"), QStringLiteral("lblTotalRecados"), QString(),
                           QColor(41, 128, 185)).second;
    lblCompromissos = tile(StackPanel1, linha1, QStringLiteral("Panel2"), QStringLiteral("lblCompromissos"), QString(),
                           QColor(142, 68, 173)).second;
    Label12 = tile(StackPanel1, linha1, QStringLiteral("pnlFluxoCaixa"), QStringLiteral("Label12"),
                   QStringLiteral("Fluxo de caixa"), QColor(22, 160, 133)).second;
    layout->addWidget(StackPanel1);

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
    const QList<QPair<QString, QString>> atalhos{
        {QStringLiteral("Alunos e Matrículas"), QStringLiteral("cadastroMatriculas")},
        {QStringLiteral("Frequência do aluno"), QStringLiteral("lancamentoFrequencia")},
        {QStringLiteral("Grade de horários"), QStringLiteral("gradeHorarios")},
        {QStringLiteral("Reposições"), QStringLiteral("lbl_Reposicao")},
        {QStringLiteral("Alunos por turmas"), QStringLiteral("alunos_PorTurma")},
        {QStringLiteral("Quitar mensalidades"), QStringLiteral("pagarMensalidade")},
        {QStringLiteral("Vendas de produtos"), QStringLiteral("venda")}};
    int n = 4;
    for (const auto &[legenda, rota] : atalhos) {
        auto *b = new QPushButton(legenda, StackPanel2);
        b->setObjectName(QStringLiteral("Panel%1").arg(n++));
        b->setMinimumSize(130, 60);
        const auto it = rotas().constFind(rota);
        b->setEnabled(it != rotas().constEnd());
        if (it != rotas().constEnd()) {
            const Rota r = *it;
            const QString nome = rota;
            connect(b, &QPushButton::clicked, this, [this, nome, r] {
                verificarCaixa(nome);
                abrirRota(r);
            });
        }
        linha2->addWidget(b);
    }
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
    connect(fechar, &QPushButton::clicked, this, [this] {
        SearchBox1->clear();
        pnlLocalizarAluno->hide();
    });
    connect(visualizar, &QPushButton::clicked, this, &TformPrincialQuentara::visualizarAluno);
    connect(SearchBox1, &QLineEdit::returnPressed, this, &TformPrincialQuentara::SearchBox1InvokeSearch);
    // The selected result row: grey, in a heavy font.
    QPalette p = DBGrid1->palette();
    p.setColor(QPalette::Highlight, QColor(170, 170, 170));
    p.setColor(QPalette::HighlightedText, Qt::black);
    DBGrid1->setPalette(p);
    for (const char *item : {"Finalizar Matrícula", "Reativar Matrícula", "Cancelar Matrícula", "Trancar Matrícula",
                             "Frequência do aluno(a)", "Reposição"}) {
        const QString legenda = QString::fromUtf8(item);
        QAction *acao = PopupMenuAluno->addAction(legenda);
        // Each opens a quick-access window; it is offered once that window exists.
        acao->setEnabled(rotas().contains(QStringLiteral("acaoRapida:") + legenda));
        connect(acao, &QAction::triggered, this, [this, legenda] { acaoRapida(legenda); });
    }
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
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
    if (idFuncionarioLogado != 0)
        return true;
    // Only a sign-in gets past the login window; anything else ends the program.
    Aplicacao::terminate();
    close();
    return false;
}

void TformPrincialQuentara::FormShow()
{
    lblUsuario->setText(usuarioLogado);
    setWindowTitle(QStringLiteral("Brenvaldor") + QStringLiteral(BRENVALDOR_VERSION));
    acessoFuncionarioLogado = TAcessoFuncionario::carregar(idFuncionarioLogado);
    if (!fotoUsuarioLogado.isNull())
        Image1->setPixmap(QPixmap::fromImage(fotoUsuarioLogado));
    // A desk left from an earlier day is dealt with before anything else.
    FStatusCaixa = AberturaCaixaInicio::verificar(this, controleCaixaGlobal);
    FEntityPesquisarAluno->listarDataSource(FDataSource_PesquisarAluno);
    FEntityEmpresa->listarGrid(FDataSource_Empresa);
    DataSet &empresa = FEntityEmpresa->dados();
    const bool temEmpresa = !empresa.isEmpty();
    lblTituloEmpersa->setText((temEmpresa ? empresa.fieldByName(QStringLiteral("NOME_FANTASIA")).asString() : QString())
                              + QStringLiteral(" : CNPJ ")
                              + (temEmpresa ? empresa.fieldByName(QStringLiteral("CNPJ")).asString() : QString()));
}

void TformPrincialQuentara::Timer1Timer()
{
    const QDateTime agora = Clock::now();
    lblData->setText(agora.date().toString(QStringLiteral("dd/MM/yyyy")));
    lblHora->setText(agora.time().toString(QStringLiteral("hh:mm:ss")));
}

void TformPrincialQuentara::Timer2Timer()
{
    if (m_atualizando)
        return; // the last refresh is still running
    m_atualizando = true;
    QMetaObject::invokeMethod(m_trabalhador, &TrabalhadorPainel::calcular, Qt::QueuedConnection);
}

void TformPrincialQuentara::atualizarContadores(const TTextosPainel &textos)
{
    lblMensalidadeAtrasada->setText(textos.lblMensalidadeAtrasada);
    lblMensalidadeHoje->setText(textos.lblMensalidadeHoje);
    lblCompromissos->setText(textos.lblCompromissos);
    lblTotalMatricula->setText(textos.lblTotalMatricula);
    lblTotalRecados->setText(textos.lblTotalRecados);
}

QString TformPrincialQuentara::adicionarMensalidade() const { return acessoFuncionarioLogado.valor(QStringLiteral("ADICIONAR_MENSALIADE")); }
QString TformPrincialQuentara::editarMensalidade() const { return acessoFuncionarioLogado.valor(QStringLiteral("EDITAR_MENSALIDADE")); }
QString TformPrincialQuentara::estornarMensalidade() const { return acessoFuncionarioLogado.valor(QStringLiteral("ESTORNAR_MENSALIDADE")); }
QString TformPrincialQuentara::excluirMensalidade() const { return acessoFuncionarioLogado.valor(QStringLiteral("EXCLUIR_MENSALIDADE")); }
QString TformPrincialQuentara::quitarMensalidade() const { return acessoFuncionarioLogado.valor(QStringLiteral("FIN_QUITAR_MENSALIDADE")); }
QString TformPrincialQuentara::estornarVenda() const { return acessoFuncionarioLogado.valor(QStringLiteral("ESTORNAR_VENDA")); }
QString TformPrincialQuentara::excluirVenda() const { return acessoFuncionarioLogado.valor(QStringLiteral("EXCLUIR_VENDA")); }

void TformPrincialQuentara::verificarCaixa(const QString &rota)
{
    struct Guarda { Dialogs::Kind caixa; const char *texto; };
    static const QHash<QString, Guarda> guardas{
        {QStringLiteral("venda"), {Dialogs::Kind::Error, "ATENÇÃO! O caixa esta fechado. Não é possível realizar vendas"}},
        {QStringLiteral("estornarVenda"), {Dialogs::Kind::Error, "ATENÇÃO! O caixa esta fechado. Não é possível estornar vendas"}},
        {QStringLiteral("reimpressaoReciboVendas"),
         {Dialogs::Kind::Error, "ATENÇÃO! O caixa esta fechado. Não é possível reimprimir o recibo da venda"}},
        {QStringLiteral("pagarMensalidade"),
         {Dialogs::Kind::Error, "ATENÇÃO! O caixa se encontra fechado. Não é possível quitar mensalidades"}},
        {QStringLiteral("quitarMensalidade"),
         {Dialogs::Kind::Error, "ATENÇÃO! O caixa se encontra fechado. Não é possível quitar mensalidades"}},
        {QStringLiteral("reimpressaoRecidoMensalidade"),
         {Dialogs::Kind::Error, "ATENÇÃO! O caixa se encontra fechado. Não é possível imprimir o recido da mensalidade"}},
        {QStringLiteral("saidaDeValores"),
         {Dialogs::Kind::Warning, "ATENÇÃO! Não é possível realizar retirada de valores enquanto o caixa estiver fechado"}}};
    const auto it = guardas.constFind(rota);
    if (it == guardas.constEnd() || controleCaixaGlobal->statusCaixa() == StatusCaixa::aberto())
        return;
    Dialogs::instance().message(it->caixa, QCoreApplication::applicationName(), QString::fromUtf8(it->texto));
    Abort();
}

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
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ImgRestore) {
            isMaximized() ? showNormal() : showMaximized();
            return true;
        }
        if (watched == imgEncerrar) {
            Aplicacao::terminate();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

#include "Form.Principal.Quentara.moc"
