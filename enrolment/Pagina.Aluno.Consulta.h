/*
 * Declares the page that searches students and feeds the shared context. A search fills the
 * entity's data set, the grid model shows it, and the current row is passed to the context, from
 * which the other pages take their student and enrolment.
 */
#pragma once
#include "Pagina.Aluno.h"
#include <memory>

class GridModel;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class iPesquisarAlunos;

// "Consultar": the students with their enrolments, searched by a field; a
// chosen row is the context's student and enrolment.
class TPaginaConsulta : public TPaginaAluno
{
    Q_OBJECT
public:
    TPaginaConsulta(QWidget *pai, TContextoAlunoMatricula &contextoAluno);

    void aoAbrir() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pesquisar();
    void carregarLinhaPesquisa();
    void acaoRapida(int indice);

    QComboBox *ComboBox1;
    QLineEdit *SearchBox1;
    QCheckBox *cbExibirApenasMatriculasAtivas;
    QTableView *DBGrid_PesquiarAluno;
    GridModel *F_DataSourcePesquisarAluno;
    QPushButton *SpeedButton13, *SpeedButton18, *SpeedButton21, *SpeedButton35;
    QWidget *pnlMenuOpcoesConsultar;
    QPushButton *btFinalizar, *btReativar, *btCancelar, *btTrancar, *btFrequencia, *btReposicao;
    QPushButton *btWhatsappAluno, *btWhatsappAlunoDesktop;
    QMenu *PopupMenuPesquisa;
    QAction *EnviarWhatsApp1, *EnviarWhatsAppApp1, *EnviarResponsavelApp1;
    // A forward declaration is enough for this member, as shared_ptr takes its deleter when the
    // object is created; a unique_ptr would need the full type wherever the page is destroyed.
    std::shared_ptr<iPesquisarAlunos> FEntityPesquisarAluno;
};
