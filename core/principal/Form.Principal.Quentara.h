#pragma once
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include <QDate>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>
#include <memory>

class AgendaBackUp;
class GridModel;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTimer;
class iCadastroEmpresa;
class iConfigImagemLogo;
class iConfigPanelMensalidades;
class iControleCaixa;
class iPesquisarAlunos;
class TAtualizacaoPainel;
class TClasseConfigBackUp;
class TMenuPrincipal;
struct Tela;
struct TTextosPainel;

// The program's main window: header with the signed-in employee and the
// student quick search, the menu bar with its category panels, the dashboard
// counters and the shortcut tiles. The panels' entries, the tiles and the
// quick actions come from the screen registry (Registro.Telas.h).
class TformPrincialQuentara : public QMainWindow
{
    Q_OBJECT
public:
    explicit TformPrincialQuentara(QWidget *parent = nullptr);
    ~TformPrincialQuentara() override;

    // Top bar
    QWidget *pnlTopo;
    QLabel *lblOla;
    QLabel *lblUsuario;
    QLabel *lblTituloEmpersa;
    QWidget *pnlFoto;
    QLabel *Image1;
    QLineEdit *SearchBox1;
    QLabel *imgEncerrar;
    QLabel *ImgRestore;
    // Menu bar and its category panels
    QWidget *spPrincipal;
    // Body
    QLabel *Image4;
    QWidget *StackPanel1;
    QWidget *StackPanel2;
    QWidget *pnlStatusMensalidade;
    QLabel *lblMensalidadeAtrasada;
    QLabel *lblMensalidadeHoje;
    QLabel *lblTotalMatricula;
    QLabel *lblTotalRecados;
    QLabel *lblCompromissos;
    QLabel *Label12;
    QWidget *pnlFooter;
    QLabel *lblData;
    QLabel *lblHora;
    // Quick search results
    QWidget *pnlLocalizarAluno;
    QTableView *DBGrid1;
    QMenu *PopupMenuAluno;

    // The category panel or menu button with this caption (tests, layout).
    QWidget *painel(const QString &categoria) const;
    QPushButton *entrada(const QString &categoria, const QString &legenda) const;

    // Layout forms: Normal (sizeable border) and Full (no border, footer).
    void modoNormal();
    void modoFull();

    // Access getters: the signed-in employee's rights as loaded at sign-in.
    QString adicionarMensalidade() const;
    QString editarMensalidade() const;
    QString estornarMensalidade() const;
    QString excluirMensalidade() const;
    QString quitarMensalidade() const;
    QString estornarVenda() const;
    QString excluirVenda() const;

    // Opens a registered screen as its menu entry or tile does: cash guard,
    // route (or the window's own opening), then what follows the route.
    void abrirTela(const QString &rota);
    // The money-moving screens open only while the cash desk is open: the
    // guard of a screen shows its own text and aborts when it is not.
    void verificarCaixa(const QString &rota);
    // The quick actions on the selected student's enrolment ("Finalizar
    // Matrícula", ...): refused by the enrolment's status with a warning.
    void acaoRapida(const QString &item);
    // The quick search: empty hides the results.
    void SearchBox1InvokeSearch();
    // "Visualizar dados do aluno".
    void visualizarAluno();
    // Starts a dashboard refresh unless one is running (the ten-second timer).
    void Timer2Timer();
    bool atualizandoPainel() const;
    // Starts the backups whose daily time has come since the last tick (the
    // one-second backup clock).
    void Timer3Timer();
    // Whether an employee has signed in on this window: until then, and
    // again once the user is being changed, it shows no school data.
    bool entrou() const { return m_entrou; }

    QString FStatusCaixa;
    QTimer *Timer1;
    QTimer *Timer2;
    QTimer *Timer3;

signals:
    void painelAtualizado();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window's parts, built once by the constructor.
    void montarTopo();
    // The menu bar beside the body; the body is m_corpo.
    QWidget *montarMeio(QWidget *centro);
    void montarCorpo(QWidget *corpo);
    void montarPesquisa(QWidget *corpo);
    void montarRodape(QWidget *centro);
    void montarTemporizadores();
    // The dashboard's background refresh and this desk's change notices.
    void ligarPainel();
    void abrirNaPrincipal(const Tela &tela);
    void atualizarMensalidades();
    void FormCreate();
    void FormShow();
    bool entrar();
    void Timer1Timer();
    void atualizarContadores(const TTextosPainel &textos);
    void montarMenusUsuario();
    void trocarDeUsuario();
    void selecionarLogomarca();
    void esconderDadosEscola();

    TMenuPrincipal *m_menu = nullptr;
    QWidget *m_corpo = nullptr;
    bool m_mostrada = false;
    bool m_entrou = false;
    // Since the last check of the indexes' statistics; one each hour.
    QElapsedTimer m_desdeEstatisticas;
    static constexpr qint64 kIntervaloEstatisticasMs = 60 * 60 * 1000;
    // The fee summaries' deltas are folded every minute; the summaries are
    // checked against the rows once a day (at the first tick of a new day,
    // or at entry when no desk checked them today).
    QElapsedTimer m_desdeDobra;
    QDate m_diaConferenciaResumo;
    static constexpr qint64 kIntervaloDobraMs = 60 * 1000;
    TAtualizacaoPainel *m_painel = nullptr;
    std::shared_ptr<iConfigImagemLogo> FConfigImg;
    std::shared_ptr<iConfigPanelMensalidades> FConfigPanel;
    std::shared_ptr<iPesquisarAlunos> FEntityPesquisarAluno;
    std::shared_ptr<iCadastroEmpresa> FEntityEmpresa;
    GridModel *FDataSource_PesquisarAluno = nullptr;
    GridModel *FDataSource_Empresa = nullptr;
    // The backup schedule in force: the one read at first show.
    std::unique_ptr<TClasseConfigBackUp> FBackUp;
    std::unique_ptr<AgendaBackUp> FAgendaBackUp;
    // The cash control the start-up check and the money guards ask; it holds
    // statements of the connection, so it goes with the window.
    std::shared_ptr<iControleCaixa> FControleCaixa;
};

// The one main window (null before it is created).
extern TformPrincialQuentara *formPrincialQuentara;
