#pragma once
#include "Form.Modelo.Base.h"
#include <QHash>
#include <QList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TContextoAlunoMatricula;

// "Alunos e Matrículas": the students and their enrolments. A dark side
// menu switches pages (their tab headers hidden); the search page lists
// students with their enrolments and a chosen row loads that student and
// enrolment everywhere. Pages not part of this program yet keep their menu
// entries disabled.
class TFormCadastroAlunos : public TFormModeloBase
{
    Q_OBJECT
public:
    explicit TFormCadastroAlunos(QWidget *parent = nullptr);
    ~TFormCadastroAlunos() override;

    // The student and enrolment to show when the window opens.
    void GetMatricula(int codigoAluno, int matricula, const QString &nomeAluno);

    // Shows the page of a key word ("consultar", "matricula", ...): paints
    // its menu entry, sets the caption. Unknown words, and pages not built,
    // leave everything as it is.
    void exibirAba(const QString &aba);
    // Read-only on or off for the edits placed on one page.
    void bloquearCampos(int pagina, bool somenteLeitura);
    // "ativar" or "desativar" the enrolment's list buttons and menu items.
    void habilitarItensMatricula(const QString &acao);

    int codigoAluno() const;
    int matricula() const;

private:
    // Side menu.
    QWidget *pnlMenuGlobal;
    QPushButton *pnlMenuConsultar, *pnlMenuAluno, *pnlMenuResponsavel, *pnlMenuMatricula, *pnlMenuMensalidade,
        *pnlMenuFichaAluno, *pnlMenuInfAdicionais, *pnlMenuInfComportamento, *Panel32, *pnlMenuContrato, *PnlTurmasDias;
    QLabel *lblAluno_Selecionado, *lblMatriculaSelecionada;
    QTabWidget *PageControl1;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool edicaoPendente() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montarMenu();
    void montarPaginas();

    // Shows the context's student and enrolment on every page again.
    void carregarSelecao(bool listas);
    // What the window's own pages show of the selected student and enrolment.
    void mostrarSelecao();

    void aoSair(QWidget *controle, std::function<void()> acao);

    TContextoAlunoMatricula *FContexto; // the shown student and what the pages share
    QHash<QString, QWidget *> FPaginas; // every page by its key word
    QHash<QString, QString> FLegendas; // the caption of every page built, by key word
    QList<std::pair<QWidget *, std::function<void()>>> FSaidas;

    bool FAbrirComAluno = false;
};
