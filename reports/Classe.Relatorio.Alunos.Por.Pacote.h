#pragma once
#include "Classe.Query.h"
#include "Colunas.h"
#include <QString>
#include <memory>

class GridModel;
class SqlDataSet;

// The query class of "Alunos por pacote": the packages (PACOTE, newest
// first, searched by the start of their name) and the active enrolments of
// one package with their classes (VISUALIZAR_ALUNOS_PACOTES). Two queries of
// their own: searching packages leaves the students as they are.
class iRelatorioAlunosPorPacote
{
public:
    virtual ~iRelatorioAlunosPorPacote() = default;
    virtual iRelatorioAlunosPorPacote &getCampo(const QString &value) = 0;
    virtual iRelatorioAlunosPorPacote &getValor(const QString &value) = 0; // kept as given
    // The "ATIVA" enrolments of the package whose code is the value.
    virtual iRelatorioAlunosPorPacote &pesquisar() = 0;
    // The packages whose column starts with the value; "%" every package
    // that has a name.
    virtual iRelatorioAlunosPorPacote &sqlPesquisar() = 0;
    virtual iRelatorioAlunosPorPacote &listarGrid(GridModel *value) = 0; // the students
    virtual iRelatorioAlunosPorPacote &listarPacotes(GridModel *value) = 0;
    virtual iRelatorioAlunosPorPacote &exportar() = 0; // the students shown, as CSV
    virtual SqlDataSet &alunos() = 0;
    virtual SqlDataSet &pacotes() = 0;
};

class TEntityRelatorioAlunosPorTurma final : public iRelatorioAlunosPorPacote
{
public:
    TEntityRelatorioAlunosPorTurma();
    static std::shared_ptr<iRelatorioAlunosPorPacote> New();
    static const Colunas::Tabela &fonte(); // the view's definition
    static const Colunas::Vista &tabela(); // the students
    static const Colunas::Vista &listaPacotes(); // the packages
    // The statements whose columns the views must match.
    static QStringList sentencas();

    iRelatorioAlunosPorPacote &getCampo(const QString &value) override;
    iRelatorioAlunosPorPacote &getValor(const QString &value) override;
    iRelatorioAlunosPorPacote &pesquisar() override;
    iRelatorioAlunosPorPacote &sqlPesquisar() override;
    iRelatorioAlunosPorPacote &listarGrid(GridModel *value) override;
    iRelatorioAlunosPorPacote &listarPacotes(GridModel *value) override;
    iRelatorioAlunosPorPacote &exportar() override;
    SqlDataSet &alunos() override { return FQuery->TQuery(); }
    SqlDataSet &pacotes() override { return FQueryListaPacotes->TQuery(); }

private:
    std::shared_ptr<iQueryFireDac> FQuery;
    std::shared_ptr<iQueryFireDac> FQueryListaPacotes;
    QString FCampo;
    QString FValor;
};
