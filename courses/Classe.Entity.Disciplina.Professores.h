#pragma once
#include "Classe.Entity.Cadastro.h"

// The modules each teacher teaches (table DISCIPLINAS_PROFESSOR), with the
// lists the window picks from: every teacher and every module. Links are
// only added and removed; a teacher never holds a module twice.
class iDisciplinasProfessores : public iEntidadeCadastro<iDisciplinasProfessores>
{
public:
    // A notice only: the teachers list is not filtered.
    virtual iDisciplinasProfessores &sqlPesquisarProfessor() = 0;
    // The grids: teachers (listarGrid), modules, and the links.
    virtual iDisciplinasProfessores &listaGridDisciplinas(GridModel *dataSource) = 0;
    virtual iDisciplinasProfessores &listarGridDisciplinaProfessores(GridModel *dataSource) = 0;
    // Refuses (error box, silent abort) a module the rows already hold.
    virtual iDisciplinasProfessores &verificarDisciplinaExistente(DataSet *dados, int idModulo) = 0;
    virtual iDisciplinasProfessores &getID(int value) = 0;
    virtual iDisciplinasProfessores &getID(QLineEdit *value) = 0;
    virtual iDisciplinasProfessores &getID_PROFESSOR(const QString &value) = 0;
    virtual iDisciplinasProfessores &getPROFESSOR(const QString &value) = 0;
    virtual iDisciplinasProfessores &getID_MODULO(const QString &value) = 0;
    virtual iDisciplinasProfessores &getMODULO(const QString &value) = 0;
    // The teachers and the modules as listed.
    virtual SqlDataSet &professores() = 0;
    virtual SqlDataSet &disciplinas() = 0;
};

class TClasseEntityDisciplinaProfessores final : public TEntidadeCadastro<iDisciplinasProfessores>
{
public:
    TClasseEntityDisciplinaProfessores();
    static std::shared_ptr<iDisciplinasProfessores> New();
    static const Colunas::Tabela &colunas();
    // The teachers and modules lists' captions.
    static const Colunas::Vista &colunasProfessores();
    static const Colunas::Vista &colunasDisciplinas();

    iDisciplinasProfessores &listarGrid(GridModel *dataSource) override;
    iDisciplinasProfessores &sqlPesquisarProfessor() override;
    iDisciplinasProfessores &listaGridDisciplinas(GridModel *dataSource) override;
    iDisciplinasProfessores &listarGridDisciplinaProfessores(GridModel *dataSource) override;
    iDisciplinasProfessores &verificarDisciplinaExistente(DataSet *dados, int idModulo) override;
    iDisciplinasProfessores &getID(int value) override;
    iDisciplinasProfessores &getID(QLineEdit *value) override;
    iDisciplinasProfessores &getID_PROFESSOR(const QString &value) override;
    iDisciplinasProfessores &getPROFESSOR(const QString &value) override;
    iDisciplinasProfessores &getID_MODULO(const QString &value) override;
    iDisciplinasProfessores &getMODULO(const QString &value) override;
    SqlDataSet &professores() override { return FQueryView->TQuery(); }
    SqlDataSet &disciplinas() override { return FQueryViewDisciplinas->TQuery(); }

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_DISCIPLINAS_PROFESSOR_ID"); }

private:
    std::shared_ptr<iQueryFireDac> FQueryView;
    std::shared_ptr<iQueryFireDac> FQueryViewDisciplinas;
    int FID = 0; // kept, never written
};
