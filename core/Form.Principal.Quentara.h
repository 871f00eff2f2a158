#pragma once
#include <QFutureWatcher>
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
class iRoutes;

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
    void FormShow();
    bool entrar();
    void Timer1Timer();
    void Timer2Timer();
    void atualizarContadores(const QStringList &textos);

    QTimer *Timer1;
    QTimer *Timer2;
    QWidget *m_corpo = nullptr;
    QList<QWidget *> m_paineis;
    QFutureWatcher<QStringList> m_painel;
    bool m_mostrada = false;
};

// The one main window (null before it is created).
extern TformPrincialQuentara *formPrincialQuentara;
