#pragma once
#include <QString>
#include <memory>

class GridModel;
class MemDataSet;
class iQueryFireDac;

// What each teacher is owed per month: the month's worked hours (view
// REL_QTDE_HORAS_TRABALHADAS) times the teacher's current pay per class
// hour, in a result table held in memory. Writes nothing.
class iCalcularHorasTrabalhadas
{
public:
    virtual ~iCalcularHorasTrabalhadas() = default;
    // The teacher column searched ("ID" or "NOME"); empty is refused.
    virtual iCalcularHorasTrabalhadas &getCampo(const QString &value) = 0;
    // The months of the first teacher whose column begins with the text.
    virtual iCalcularHorasTrabalhadas &selecionarPorProfessor(const QString &value) = 0;
    // Every teacher's hours of one month ("1" to "12") and year.
    virtual iCalcularHorasTrabalhadas &selecionarPorPeriodo(const QString &mes, const QString &ano) = 0;
    // Refills the result table from the months selected and binds it.
    virtual iCalcularHorasTrabalhadas &retornarDataSource(GridModel *value) = 0;
    virtual iCalcularHorasTrabalhadas &exportar() = 0;
    virtual MemDataSet &resultado() = 0;
};

class TEntityCalcularHorasTrabalhadas final : public iCalcularHorasTrabalhadas
{
public:
    TEntityCalcularHorasTrabalhadas();
    ~TEntityCalcularHorasTrabalhadas() override;
    static std::shared_ptr<iCalcularHorasTrabalhadas> New();
    // "Janeiro" to "Dezembro"; empty outside 1 to 12.
    static QString nomeMes(int mes);

    iCalcularHorasTrabalhadas &getCampo(const QString &value) override;
    iCalcularHorasTrabalhadas &selecionarPorProfessor(const QString &value) override;
    iCalcularHorasTrabalhadas &selecionarPorPeriodo(const QString &mes, const QString &ano) override;
    iCalcularHorasTrabalhadas &retornarDataSource(GridModel *value) override;
    iCalcularHorasTrabalhadas &exportar() override;
    MemDataSet &resultado() override { return *FClientDataSet; }

private:
    std::shared_ptr<iQueryFireDac> FQueryProfessor;
    std::shared_ptr<iQueryFireDac> FQueryHoras;
    QString FTabelaProfessor = QStringLiteral("CADASTRO_PROFESSORES");
    QString FTabelaHoras = QStringLiteral("REL_QTDE_HORAS_TRABALHADAS");
    QString FCampo;
    std::unique_ptr<MemDataSet> FClientDataSet;
};
