// The main window's start-up and the school's data on it: the timers, the
// dashboard counters refreshed in the background and on this desk's
// changes, the sign-in once the window shows, what is filled after it, and
// the school's data hidden again before it and when the user changes.
#include "Form.Principal.Quentara.h"
#include "Agenda.BackUp.h"
#include "Aplicacao.h"
#include "Avisos.h"
#include "Classe.Config.BackUp.h"
#include "Classe.Entity.Cadastro.Empresa.h"
#include "Clock.h"
#include "Colunas.Banco.h"
#include "Colunas.h"
#include "Controles.h"
#include "DataSet.h"
#include "Estatisticas.Indices.h"
#include "Factory.h"
#include "Form.Login.h"
#include "GridModel.h"
#include "Interface.Controle.Caixa.h"
#include "Interfaces.h"
#include "Painel.Contadores.h"
#include "Resumo.Matriculas.h"
#include "Resumo.Mensalidades.h"
#include "Servicos.h"
#include "Sinais.h"
#include "Sessao.h"
#include "UClasse.Config.Imagem.Logo.h"
#include "UClasse.Config.Panel.Mensalidade.h"
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

void TformPrincialQuentara::montarTemporizadores()
{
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
}

void TformPrincialQuentara::ligarPainel()
{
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
}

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
    ResumoMatriculas::conferirAoFundoSeDevido(m_diaConferenciaResumo);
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
            ResumoMatriculas::conferirAoFundoSeDevido(m_diaConferenciaResumo);
            m_desdeDobra.start();
        } else if (m_desdeDobra.hasExpired(kIntervaloDobraMs)) {
            ResumoMensalidades::dobrarAoFundo();
            ResumoMatriculas::dobrarAoFundo();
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
