#pragma once
#include "Classe.Relatorio.h"

class MemDataSet;

// The enrolments each employee made in a month: a table in memory with one
// row per registered employee (active or not), 0 for those without any.
class iRelatorioMatriculasPorFuncionarios : public iRelatorio<iRelatorioMatriculasPorFuncionarios>
{
public:
    // Builds the table for the month (1 to 12) and year and shows it in the
    // grid; the year is kept as given.
    virtual iRelatorioMatriculasPorFuncionarios &ordenarPesquisar(
        const QString &mes, const QString &ano, GridModel *dataSource) = 0;
    // Sorts the table by a column: ascending, descending, ascending ...
    virtual iRelatorioMatriculasPorFuncionarios &ordenarGrid2(const QString &campo) = 0;
    // The table (none before the first build).
    virtual MemDataSet *relatorio() const = 0;
};

class TEntityRelatorioMatriculasFuncionarios final : public TEntityRelatorio<iRelatorioMatriculasPorFuncionarios>
{
public:
    TEntityRelatorioMatriculasFuncionarios();
    ~TEntityRelatorioMatriculasFuncionarios() override;
    static std::shared_ptr<iRelatorioMatriculasPorFuncionarios> New();
    static const Colunas::Vista &tabela();

    iRelatorioMatriculasPorFuncionarios &ordenarPesquisar(
        const QString &mes, const QString &ano, GridModel *dataSource) override;
    iRelatorioMatriculasPorFuncionarios &ordenarGrid2(const QString &campo) override;
    // The CSV of the table, in its current order.
    iRelatorioMatriculasPorFuncionarios &exportar() override;
    MemDataSet *relatorio() const override { return FClientDataSet.get(); }
    QStringList sentencas() const override;

private:
    void criarCamposRelatorio();

    std::unique_ptr<MemDataSet> FClientDataSet;
};
