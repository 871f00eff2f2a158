#pragma once
#include "Classe.Nivel.Acesso.Funcionarios.h"
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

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
class iRoutes;
class QThread;
class TrabalhadorPainel;
struct TTextosPainel;

// The program's main window: header with the signed-in employee and the
// student quick search, the menu bar with its category panels, the dashboard
// counters and the shortcut tiles.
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
    // Menu bar and category panels
    QWidget *spPrincipal;
    QWidget *splitView = nullptr; // the category panel opened last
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

    // Runs a route of the factory's routes object.
    static void abrirRota(const std::function<void(iRoutes &)> &rota);

    // Access getters: the signed-in employee's rights as loaded at sign-in.
    QString adicionarMensalidade() const;
    QString editarMensalidade() const;
    QString estornarMensalidade() const;
    QString excluirMensalidade() const;
    QString quitarMensalidade() const;
    QString estornarVenda() const;
    QString excluirVenda() const;

    // The money-moving screens open only while the cash desk is open: the
    // guard of a route shows its own text and aborts when it is not.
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
    bool atualizandoPainel() const { return m_atualizando; }

    QString FStatusCaixa;
    QTimer *Timer1;
    QTimer *Timer2;

signals:
    void painelAtualizado();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entrada;
    void montarTopo();
    void montarMenu(QWidget *faixa);
    void montarCorpo(QWidget *corpo);
    void montarPesquisa(QWidget *corpo);
    QWidget *montarPainel(const QString &categoria, const QString &nome, int largura, const QList<Entrada> &entradas);
    void abrirPainel(QWidget *painel);
    void FormCreate();
    void FormShow();
    bool entrar();
    void Timer1Timer();
    void atualizarContadores(const TTextosPainel &textos);
    void montarMenusUsuario();
    void trocarDeUsuario();
    void selecionarLogomarca();

    QWidget *m_corpo = nullptr;
    QList<QWidget *> m_paineis;
    bool m_mostrada = false;
    bool m_atualizando = false;
    QThread *m_threadPainel = nullptr;
    TrabalhadorPainel *m_trabalhador = nullptr;
    std::shared_ptr<iConfigImagemLogo> FConfigImg;
    std::shared_ptr<iConfigPanelMensalidades> FConfigPanel;
    std::shared_ptr<iPesquisarAlunos> FEntityPesquisarAluno;
    std::shared_ptr<iCadastroEmpresa> FEntityEmpresa;
    GridModel *FDataSource_PesquisarAluno = nullptr;
    GridModel *FDataSource_Empresa = nullptr;
};

// The one main window (null before it is created).
extern TformPrincialQuentara *formPrincialQuentara;
// The one cash-control object, kept while the program runs.
extern std::shared_ptr<iControleCaixa> controleCaixaGlobal;
// The signed-in employee's rights as loaded at sign-in.
extern TAcessoFuncionario acessoFuncionarioLogado;
