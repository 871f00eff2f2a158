#pragma once
#include "Classe.Relatorio.h"
#include <QPair>

// The enrolments report's query class over MATRICULA: the model of the
// report query classes.
class iRelatorioMatriculas : public iRelatorio<iRelatorioMatriculas>
{
public:
    // Enrolments dated between the two days (both included) in the status
    // given; a day that does not read is told and nothing is searched.
    virtual iRelatorioMatriculas &selecionarRegistrosData(
        const QString &data1, const QString &data2, const QString &situacao) = 0;
    // The active enrolments ("ATIVA").
    virtual iRelatorioMatriculas &selecionarRegistrosativos() = 0;
};

class TEntityRelatorioMatriculas final : public TEntityRelatorio<iRelatorioMatriculas>
{
public:
    TEntityRelatorioMatriculas();
    static std::shared_ptr<iRelatorioMatriculas> New();
    static const Colunas::Vista &tabela();
    // The columns it shows, as it labels them (the report by type starts
    // from them).
    static QList<ConsultaRelatorio::Rotulo> rotulos();

    iRelatorioMatriculas &selecionarRegistrosData(
        const QString &data1, const QString &data2, const QString &situacao) override;
    iRelatorioMatriculas &selecionarRegistrosativos() override;
    QStringList sentencas() const override;
};

// What the enrolment reports share.
namespace RelatorioMatricula {
// MATRICULA's columns (names, types, sizes), for the reports' column maps.
const Colunas::Tabela &fonte();
// A report's view of the enrolments: the columns the map names, as it
// labels them, and every other one hidden.
Colunas::Vista vista(const QString &nome, const QList<ConsultaRelatorio::Rotulo> &mostradas);
// The short line of an enrolment the history shows: its number, the
// student's code and name, type, package, date, status and booklet.
QList<ConsultaRelatorio::Rotulo> resumo();
// The two days of a period search; the first that does not read shows its
// box ("ERRO! Informe um data de início valida" / "... de término ...")
// and ends the search silently.
QPair<QDate, QDate> periodo(const QString &data1, const QString &data2);
// "SELECT * FROM MATRICULA WHERE SITAUCAO_MATRICULA =:S", S = "ATIVA".
QString sqlAtivas();
// Enrolments dated between :D1 and :D2 in the status :S.
QString sqlPeriodo();
// Its values: the two days read (periodo) and the status.
QVariantHash parametrosPeriodo(const QString &data1, const QString &data2, const QString &situacao);
} // namespace RelatorioMatricula
