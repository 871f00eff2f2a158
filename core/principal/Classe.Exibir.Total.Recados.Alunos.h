#pragma once
#include "Classe.Query.h"
#include <QString>
#include <memory>

// The dashboard counter of today's student messages not yet seen.
class iExibirTotalRecados
{
public:
    virtual ~iExibirTotalRecados() = default;
    // " Há n recado(s) anotado(s) para hoje"
    virtual QString exibirTotalRecadosAlunos() = 0;
};

class TClasseEntityExibirRecados final : public iExibirTotalRecados
{
public:
    TClasseEntityExibirRecados();
    static std::shared_ptr<iExibirTotalRecados> New();
    QString exibirTotalRecadosAlunos() override;

private:
    QString FTabela = QStringLiteral("RECADOS_ALUNOS");
    std::shared_ptr<iQueryFireDac> FQuery;
};
