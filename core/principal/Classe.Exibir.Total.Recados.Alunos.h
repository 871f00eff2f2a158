#pragma once
#include "Classe.Query.h"
#include <QString>
#include <QVariantHash>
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
    // Today's messages nobody has marked as seen: the condition the counter
    // and the messages register's today view share (the time is never compared).
    static QString condicaoPendentesHoje();
    static QVariantHash parametrosPendentesHoje();
    QString exibirTotalRecadosAlunos() override;

private:
    QString FTabela = QStringLiteral("RECADOS_ALUNOS");
    std::shared_ptr<iQueryFireDac> FQuery;
};
