#pragma once
// The birthday lists: students (with their enrolment and guardian), staff
// and teachers born in a month of any year. A birthday compares the month
// alone, in the database, so the last days of a month, the turn of the
// year and 29 February need nothing of their own.
#include "Classe.Relatorio.h"

namespace Aniversarios {
// "Janeiro" ... "Dezembro".
const QStringList &meses();
} // namespace Aniversarios

// Students (VISUALIZAR_CONTATOS_ALUNOS: one row per enrolment).
class iRelatorioAniversariantes : public iRelatorio<iRelatorioAniversariantes>
{
public:
    // Those born in the month of `data`.
    virtual iRelatorioAniversariantes &selecionarAniversariantes(const QDate &data) = 0;
    // The same, of the enrolments in the status given (as stored).
    virtual iRelatorioAniversariantes &selecionarAniversariantes(const QDate &data, const QString &situacao) = 0;
};

class TEntityRelatorioAniversariantes final : public TEntityRelatorio<iRelatorioAniversariantes>
{
public:
    // Opens on the students born in the current month.
    TEntityRelatorioAniversariantes();
    static std::shared_ptr<iRelatorioAniversariantes> New();
    static const Colunas::Tabela &fonte();
    static const Colunas::Vista &tabela();

    iRelatorioAniversariantes &selecionarAniversariantes(const QDate &data) override;
    iRelatorioAniversariantes &selecionarAniversariantes(const QDate &data, const QString &situacao) override;
    QStringList sentencas() const override;
};

// Staff (CADASTRO_FUNCIONARIOS). The password digest is never read: every
// statement names its columns, so no grid, print or export can hold it.
class iRelatorioFuncionariosAniversariantes : public iRelatorio<iRelatorioFuncionariosAniversariantes>
{
public:
    virtual iRelatorioFuncionariosAniversariantes &selecionarAniversariantes(const QDate &value) = 0;
};

class TEntityRelatorioFuncionariosAniversariantes final : public TEntityRelatorio<iRelatorioFuncionariosAniversariantes>
{
public:
    // Opens on the staff born in the current month.
    TEntityRelatorioFuncionariosAniversariantes();
    static std::shared_ptr<iRelatorioFuncionariosAniversariantes> New();
    static const Colunas::Vista &tabela();

    iRelatorioFuncionariosAniversariantes &selecionarAniversariantes(const QDate &value) override;
    // The whole register and the unordered source: named columns too.
    iRelatorioFuncionariosAniversariantes &abrir() override;
    iRelatorioFuncionariosAniversariantes &executeSQL() override;
    // The staff view's rows of the last month asked for, headed by the
    // view's column names.
    iRelatorioFuncionariosAniversariantes &exportar() override;
    QStringList sentencas() const override;

private:
    QDate FDataAniversario = ZeroDate::value();
};

// Teachers (CADASTRO_PROFESSORES).
class iRelatorioProfessoresAniversariantes : public iRelatorio<iRelatorioProfessoresAniversariantes>
{
public:
    virtual iRelatorioProfessoresAniversariantes &getData(const QDate &value) = 0;
    // Those born in the month of the date given last.
    virtual iRelatorioProfessoresAniversariantes &pesquisar() = 0;
};

class TEntityRelatorioProfAniversariantes final : public TEntityRelatorio<iRelatorioProfessoresAniversariantes>
{
public:
    // Opens on the teachers born in the current month.
    TEntityRelatorioProfAniversariantes();
    static std::shared_ptr<iRelatorioProfessoresAniversariantes> New();
    static const Colunas::Vista &tabela();

    iRelatorioProfessoresAniversariantes &getData(const QDate &value) override;
    iRelatorioProfessoresAniversariantes &pesquisar() override;
    QStringList sentencas() const override;

private:
    QDate FData;
};
