#pragma once
// The student register's lists: every student, the students who never
// enrolled, and the guardians.
#include "Classe.Relatorio.h"

// Students (CADASTRO_ALUNO), newest first.
class iRelatorioAlunos : public iRelatorio<iRelatorioAlunos>
{
public:
    // Registered between the two days (both included) through the
    // marketing source named exactly so (an empty text: those without one).
    virtual iRelatorioAlunos &filtrar(const QString &marketing, const QDate &inicio, const QDate &fim) = 0;
};

class TClasseEntityRelAlunos final : public TEntityRelatorio<iRelatorioAlunos>
{
public:
    TClasseEntityRelAlunos();
    static std::shared_ptr<iRelatorioAlunos> New();
    static const Colunas::Vista &tabela();

    iRelatorioAlunos &filtrar(const QString &marketing, const QDate &inicio, const QDate &fim) override;
    QStringList sentencas() const override;
};

// Students without any enrolment (VISUALIZAR_ALUNOS_SEM_MAT). A search
// without a column is refused with its own message; the value needs no
// text (an empty one finds what starts with nothing: every row).
class iRelatorioAlunosSemMatriculas : public iRelatorio<iRelatorioAlunosSemMatriculas>
{
public:
    iRelatorioAlunosSemMatriculas &sqlPesquisar() { return sqlPesquisa(); }
    iRelatorioAlunosSemMatriculas &sqlPesquisarData() { return sqlPesquisaData(); }
    iRelatorioAlunosSemMatriculas &ordenar(const QString &coluna) { return ordenarGrid(coluna); }
};

class TClasseEntityAlunosSemMatriculas final : public TEntityRelatorio<iRelatorioAlunosSemMatriculas>
{
public:
    TClasseEntityAlunosSemMatriculas();
    static std::shared_ptr<iRelatorioAlunosSemMatriculas> New();
    static const Colunas::Tabela &fonte();
    static const Colunas::Vista &tabela();

    using TEntityRelatorio::getCampo;
    using TEntityRelatorio::getValor;
    iRelatorioAlunosSemMatriculas &getCampo(const QString &value) override;
    iRelatorioAlunosSemMatriculas &getValor(const QString &value) override;
    iRelatorioAlunosSemMatriculas &sqlPesquisa() override;
};

// Guardians (RESPONSAVEL_ALUNO): the family's operations alone.
class iRelatorioresponsaveis : public iRelatorio<iRelatorioresponsaveis>
{ };

class TEntityRelatorioResponsaveis final : public TEntityRelatorio<iRelatorioresponsaveis>
{
public:
    TEntityRelatorioResponsaveis();
    static std::shared_ptr<iRelatorioresponsaveis> New();
    static const Colunas::Vista &tabela();
};
