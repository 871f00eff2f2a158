// The main window: the order it is made in, the screens its menu entries,
// tiles and counters open, the student quick search and its quick actions,
// the signed-in employee's rights, and the top bar's mouse and keys. Its
// parts are built in Form.Principal.Quentara.Montagem.cpp; its start-up,
// timers and dashboard are in Form.Principal.Quentara.Inicio.cpp.
#include "Form.Principal.Quentara.h"
#include "Colunas.Banco.h"
#include "Sessao.h"
#include "Agenda.BackUp.h"
#include "Aplicacao.h"
#include "Classe.Config.BackUp.h"
#include "Classe.Criar.Janela.h"
#include "DataSet.h"
#include "Errors.h"
#include "Factory.h"
#include "Fila.BackUp.h"
#include "Form.Config.Inicio.Aplicacao.h"
#include "GridModel.h"
#include "Interface.Controle.Caixa.h"
#include "Interfaces.h"
#include "Menu.Telas.h"
#include "Registro.Telas.h"
#include "Sinais.h"
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

TformPrincialQuentara *formPrincialQuentara = nullptr;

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
    layout->addWidget(montarMeio(centro), 1);
    montarRodape(centro);
    layout->addWidget(pnlFooter);

    modoNormal();
    setWindowState(windowState() | Qt::WindowMaximized);

    montarMenusUsuario();
    montarTemporizadores();
    ligarPainel();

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

QWidget *TformPrincialQuentara::painel(const QString &categoria) const { return m_menu->painel(categoria); }

QPushButton *TformPrincialQuentara::entrada(const QString &categoria, const QString &legenda) const
{
    return m_menu->entrada(categoria, legenda);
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
