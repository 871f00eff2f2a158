#pragma once
#include "Form.Modelo.Base.h"
#include <QList>
#include <functional>
#include <QPair>

class GridModel;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TEditMoeda;
class iOperacoesCadastro;
namespace Colunas {
struct Coluna;
}

// The register window: a Cadastro page with the fields of one row and a
// Consultar page listing the table, the Novo/Salvar/Editar/Excluir/Cancelar
// buttons on F2 to F6, export, print and a search box. A derived window
// binds its entity and supplies its fields, how a row fills them and how
// they are saved; everything else is shared here.
class TFormModeloBaseCadastros : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormModeloBaseCadastros(QWidget *parent = nullptr);

    QPushButton *sbNovo;
    QPushButton *sbSalvar;
    QPushButton *sbEditar;
    QPushButton *sbExcluir;
    QPushButton *sbCancelar;
    QPushButton *SpeedButton1; // Exportar
    QPushButton *sbExportarExcel; // "Exportar" as an .xlsx spreadsheet
    QPushButton *SpeedButton2; // Imprimir
    QWidget *Panel5;
    QLabel *lblOperacao;
    QPushButton *pnlTabCadastro;
    QPushButton *pnlTabConsultar;
    QTabWidget *PageControl1;
    QWidget *tsCadastro;
    QWidget *tsConsultar;
    QWidget *pnlPequisar;
    QComboBox *cbPesquisar;
    QLineEdit *SearchBox2;
    QTableView *DBGrid2;
    GridModel *DataSource1;

    // Gives a panel or button rounded corners.
    static void arredondarPanel(QWidget *panel);

protected:
    // --- what a derived window supplies
    // The entity the window works on (held by the derived window).
    void vincularEntidade(iOperacoesCadastro *entidade)
    {
        m_entidade = entidade;
        limitarPesquisa();
    }
    iOperacoesCadastro *entidade() const { return m_entidade; }
    // Adds a labelled edit to the Cadastro page; one that feeds a text
    // column takes no more characters than the column holds.
    QLineEdit *adicionarCampo(const QString &rotulo, const QString &nome, bool emMaiusculas = false);
    QLineEdit *adicionarCampo(
        const QString &rotulo, const QString &nome, const Colunas::Coluna &coluna, bool emMaiusculas = false);
    // Adds any other control (combo box, picture group) under a label,
    // which it returns.
    QLabel *adicionarControle(const QString &rotulo, QWidget *controle);
    // The row's code, which the database gives: shown, never typed in, and
    // reached by a click only (Tab passes it by).
    QLineEdit *adicionarCodigo(const QString &rotulo, const QString &nome);
    // A currency edit under a label.
    TEditMoeda *adicionarMoeda(const QString &rotulo, const QString &nome);
    // An edit the user never types in (the code the database gives): it
    // stays read-only while the others are edited.
    static void somenteLeitura(QLineEdit *edit);
    // The box of the row's code, made by the window itself: read-only as
    // above and reached by a click only (Tab passes it by).
    static void caixaCodigo(QLineEdit *edit);
    // Makes an edit type in upper case.
    static void maiusculas(QLineEdit *edit);
    // The edit Novo clears and focuses (and Editar focuses).
    void definirPrimeiroCampo(QLineEdit *campo) { m_primeiroCampo = campo; }
    // Search items and the column each maps to; none hides the search.
    void definirPesquisa(const QList<QPair<QString, QString>> &itens);
    // A window whose list holds every row: shown so when the window opens,
    // and again when a search is run with the box empty (otherwise an empty
    // search does nothing).
    void listarTudoSemPesquisa() { m_listarTudo = true; }
    // The column the search item chosen maps to (empty: none chosen).
    QString campoPesquisado() const;
    void ocultarExportar();
    void ocultarImprimir();
    // F2 to F6 press only a button the window shows. A window that hides
    // one of the five buttons and still wants its key to act (while the
    // button is enabled) hides it through here, so that it says so.
    void ocultarMantendoTecla(QPushButton *botao);
    // Copies the current row into the fields.
    virtual void preencherCampos() { }
    // Passes the fields to the entity's setters and saves (entity gravar).
    virtual void gravarRegistro() = 0;
    // Imprimir: the window's template, its dataset bound by the name the
    // template reads ("frxDB_Empresa"); windows without printing hide the button.
    void definirImpressao(const QString &modelo, const QString &nomeDados);
    virtual void imprimir();

    // --- shared handlers; derived windows call the base first
    void FormShow() override;
    virtual void sbNovoClick();
    virtual void sbSalvarClick();
    virtual void sbEditarClick();
    virtual void sbExcluirClick();
    // The delete of the current row: the entity's checks and question, then
    // one operation that deletes and runs registrar (its event-log line)
    // when the row is gone. True once it is gone.
    bool excluirRegistro(const std::function<void()> &registrar = {});
    virtual void sbCancelarClick();
    virtual void pesquisar();
    // The search box takes what the chosen field's column holds.
    void limitarPesquisa();
    // The described column a search over the field reads: the entity's, for
    // a window searching its own table; a window that searches another
    // source names its column. Null: the box takes anything.
    virtual const Colunas::Coluna *colunaPesquisada(const QString &campo) const;
    void pnlTabCadastroClick();
    void pnlTabConsultarClick();
    void DBGrid2CellClick();
    void DBGrid2TitleClick(int coluna);

    // Button states and the read-only state of the Cadastro page's edits.
    void definirBotoes(bool novo, bool salvar, bool editar, bool excluir, bool cancelar);
    void definirEdicao(bool editavel);
    void mostrarPagina(bool cadastro);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Salvar is offered only while a row is being inserted or edited.
    bool edicaoPendente() const override { return sbSalvar->isEnabled(); }

private:
    iOperacoesCadastro *m_entidade = nullptr;
    QLineEdit *m_primeiroCampo = nullptr;
    bool m_listarTudo = false;
    QGridLayout *m_campos;
    QList<QPair<QString, QString>> m_pesquisa;
    QList<QPushButton *> m_teclasOcultas; // hidden buttons whose key still acts
    QString m_modelo;
    QString m_nomeDados;
};
