#pragma once
// Answers questions as scripted and, while each is up, counts the write
// transactions this desk's attachment holds, as another desk sees them
// (MON$TRANSACTIONS): a question asked inside an operation finds one.
#include "DataSet.h"
#include "TestSupport.h"

class PerguntaVigiada : public ScriptedDialogs
{
public:
    OutraEstacao outra;
    int conexao = SqlDataSet::scalar(QStringLiteral("select current_connection from RDB$DATABASE")).toInt();
    QList<int> abertas; // one count per question asked

    bool question(const QString &titulo, const QString &texto) override
    {
        abertas << outra
                       .valor(QStringLiteral("select count(*) from MON$TRANSACTIONS where MON$ATTACHMENT_ID = :a "
                                             "and MON$READ_ONLY = 0"),
                           {{QStringLiteral("a"), conexao}})
                       .toInt();
        return ScriptedDialogs::question(titulo, texto);
    }
};
