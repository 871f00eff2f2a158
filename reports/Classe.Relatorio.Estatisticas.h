#pragma once
// The query classes of the enrolment statistics: the month counts (one
// class for its four views), the locks and cancellations, and the five
// totals by status.
#include "Classe.Relatorio.h"

class QLabel;

namespace Estatisticas {
// The descriptions of the views the statistics read (db/10-relatorios.sql).
const Colunas::Tabela &totaisMes(const QString &view);
const Colunas::Tabela &modulos();
const Colunas::Tabela &consultores();
const Colunas::Tabela &pacotesVendidos();
const Colunas::Tabela &funcionariosMes();
// Every description above, for the registry.
QList<const Colunas::Tabela *> tabelas();
// The month names, January first.
const QStringList &meses();
} // namespace Estatisticas

// One month view (MES, ANO, QUANTIDADE): a month of a year, or a whole year.
class iRelatorioTotaisMes : public iRelatorio<iRelatorioTotaisMes>
{
public:
    // The row of one month of one year; both go to the statement as text,
    // so a month 0 lists nothing.
    virtual iRelatorioTotaisMes &selecionarPorMes(const QString &mes, const QString &ano) = 0;
    // One row per month of the year the view holds.
    virtual iRelatorioTotaisMes &selecionarPorMes(const QString &ano) = 0;
};

class TEntityRelatorioTotaisMes final : public TEntityRelatorio<iRelatorioTotaisMes>
{
public:
    // The view's rows are counted over the whole table: nothing is read
    // until a month or a year is asked for. The views sum the enrolment
    // summary and its deltas, so they are read in a snapshot of their own
    // (SqlDataSet::setInstantaneo): a fold meanwhile moves nothing twice.
    explicit TEntityRelatorioTotaisMes(const Colunas::Vista &vista);
    static std::shared_ptr<iRelatorioTotaisMes> New(const Colunas::Vista &vista);
    // The grid's view of a month view ("Mês", "Ano", "Quantidade").
    static const Colunas::Vista &vista(const QString &view);

    iRelatorioTotaisMes &selecionarPorMes(const QString &mes, const QString &ano) override;
    iRelatorioTotaisMes &selecionarPorMes(const QString &ano) override;
    QStringList sentencas() const override;
    // The months listed, from the rows read in the grid's own snapshot (a
    // year is at most thirteen of them), so the count always matches them.
    qint64 totalRegistros() override;

private:
    QString sqlMes() const;
    QString sqlAno() const;
};

// The locks (MATRICULAS_TRANCADAS) or the cancellations
// (MATRICULAS_CANCELADAS): the family plus the period with an exact reason.
class iRelatorioMatriculasTrancadas : public iRelatorio<iRelatorioMatriculasTrancadas>
{
public:
    // Rows dated between the two dates set before (both included) whose
    // reason is exactly `motivo`, as typed.
    virtual iRelatorioMatriculasTrancadas &selecionarDadosDataMotivo(const QString &motivo) = 0;
};

class TEntityRelatorioMatriculasTrancadas final : public TEntityRelatorio<iRelatorioMatriculasTrancadas>
{
public:
    explicit TEntityRelatorioMatriculasTrancadas(const Colunas::Vista &vista);
    static std::shared_ptr<iRelatorioMatriculasTrancadas> trancadas();
    static std::shared_ptr<iRelatorioMatriculasTrancadas> canceladas();
    static const Colunas::Vista &vistaTrancadas();
    static const Colunas::Vista &vistaCanceladas();

    iRelatorioMatriculasTrancadas &selecionarDadosDataMotivo(const QString &motivo) override;
    QStringList sentencas() const override;

private:
    QString sqlDataMotivo() const;
};

// The five counts of "Totais de alunos", each a count in the database.
class iTotaisAlunos
{
public:
    virtual ~iTotaisAlunos() = default;
    // Keeps the month of `value` as a period; no count uses it.
    virtual iTotaisAlunos &localizarAlunosPeriodo(const QDate &value) = 0;
    virtual iTotaisAlunos &retornarTotalAlunos(QLabel *value) = 0;
    virtual iTotaisAlunos &retornarTotalAlunosAtivos(QLabel *value) = 0;
    virtual iTotaisAlunos &retornarTotalAlunosCanceladas(QLabel *value) = 0;
    virtual iTotaisAlunos &retornarTotalAlunosTrancadas(QLabel *value) = 0;
    virtual iTotaisAlunos &retornarTotalAlunosFinalizados(QLabel *value) = 0;
};

class TEntityTotaisAlunos final : public iTotaisAlunos
{
public:
    static std::shared_ptr<iTotaisAlunos> New();

    iTotaisAlunos &localizarAlunosPeriodo(const QDate &value) override;
    iTotaisAlunos &retornarTotalAlunos(QLabel *value) override;
    iTotaisAlunos &retornarTotalAlunosAtivos(QLabel *value) override;
    iTotaisAlunos &retornarTotalAlunosCanceladas(QLabel *value) override;
    iTotaisAlunos &retornarTotalAlunosTrancadas(QLabel *value) override;
    iTotaisAlunos &retornarTotalAlunosFinalizados(QLabel *value) override;

    QDate dataInicio() const { return FDataInicio; }
    QDate dataFim() const { return FDataFim; }

private:
    iTotaisAlunos &contar(QLabel *rotulo, const QString &situacao);

    QDate FDataInicio;
    QDate FDataFim;
};
