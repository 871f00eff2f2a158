#pragma once
#include "Classe.Relatorio.h"

// The query class of "Relatório de frequência" (LACAMENTO_FREQUENCIAS):
// the family's searches plus the day of the marks and the filter by
// situation within a period.
class iRelatorioFrequencia : public iRelatorio<iRelatorioFrequencia>
{
public:
    // The marks of one day.
    virtual iRelatorioFrequencia &selecionarPorData(const QDate &dia) = 0;
    // The marks of one situation ("Presente", "Ausente", as typed) within
    // the period, both ends included.
    virtual iRelatorioFrequencia &filtrarPesquisa(const QString &situacao, const QDate &inicio, const QDate &fim) = 0;
};

class TEntityRelatorioFrequencia final : public TEntityRelatorio<iRelatorioFrequencia>
{
public:
    TEntityRelatorioFrequencia();
    static std::shared_ptr<iRelatorioFrequencia> New();
    static const Colunas::Vista &tabela();

    iRelatorioFrequencia &selecionarPorData(const QDate &dia) override;
    iRelatorioFrequencia &filtrarPesquisa(const QString &situacao, const QDate &inicio, const QDate &fim) override;
    QStringList sentencas() const override;
};
