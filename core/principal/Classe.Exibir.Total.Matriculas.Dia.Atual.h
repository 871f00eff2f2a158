#pragma once
#include "Classe.Query.h"
#include <QString>
#include <memory>

// The dashboard counter of the enrolments made today.
class iExibirtotalMatricuclas
{
public:
    virtual ~iExibirtotalMatricuclas() = default;
    // "n nova(s) matrícula(s) realizada(s) hoje"
    virtual QString exibirTotalMatriculaDataAtual() = 0;
};

class TClasseEntityExibirTotalMatricula final : public iExibirtotalMatricuclas
{
public:
    TClasseEntityExibirTotalMatricula();
    static std::shared_ptr<iExibirtotalMatricuclas> New();
    QString exibirTotalMatriculaDataAtual() override;

private:
    QString FTabela = QStringLiteral("MATRICULA");
    std::shared_ptr<iQueryFireDac> FQuery;
};
