#pragma once
#include "Classe.Relatorio.h"

// The query class of the enrolments made in one month (MATRICULA); its
// period search needs no search value.
class iRelatorioMatriculasMes : public iRelatorio<iRelatorioMatriculasMes>
{
public:
    // The enrolments dated in the month and year of `data`.
    virtual iRelatorioMatriculasMes &selecionarPorMes(const QDate &data) = 0;
};

class TEntityRelatorioMatriculaMes final : public TEntityRelatorio<iRelatorioMatriculasMes>
{
public:
    TEntityRelatorioMatriculaMes();
    static std::shared_ptr<iRelatorioMatriculasMes> New();
    static const Colunas::Vista &tabela();

    iRelatorioMatriculasMes &selecionarPorMes(const QDate &data) override;
    QStringList sentencas() const override;
};
