#pragma once
#include "Form.Modelo.Cadastros.h"
#include <memory>

class GridModel;
class QPushButton;
class QTableView;
class iDisciplinasProfessores;

// The modules each teacher teaches: pick a teacher, then add modules from
// the list of all modules or remove them. The register buttons are hidden;
// Adicionar and Remover do the work.
class TFormInserirDisciplinasProfessores : public TFormModeloBaseCadastros
{
    Q_OBJECT
public:
    explicit TFormInserirDisciplinasProfessores(QWidget *parent = nullptr);
    ~TFormInserirDisciplinasProfessores() override;

    QLineEdit *edtCodProfessor, *edtNomeProfessor;
    QPushButton *sbAdicionarDisciplina, *sbRemoverDisciplina;
    QPushButton *sbIrCadastro; // "Adicionar disciplina"
    QTableView *DBGrid1; // the teacher's modules
    QTableView *DBGrid3; // every module
    GridModel *s_DisciplinaProfessor;
    GridModel *s_DisciplinaDisponiveis;

protected:
    void FormShow() override;
    void gravarRegistro() override { }
    // The hidden register buttons (and their keys) do nothing here.
    void pesquisar() override;
    const Colunas::Coluna *colunaPesquisada(const QString &campo) const override;

private:
    void selecionarProfessor();
    void adicionar();
    void remover();

    std::shared_ptr<iDisciplinasProfessores> FEntityDisciplina;
};
