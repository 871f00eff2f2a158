/*
 * Deletion and copying of an enrolment's rows, for the entities that list them. Deletion runs as
 * one transaction and passes a failure to relatarFalha before aborting; copying goes row by row
 * from an open query into an in-memory list.
 */
#include "Registros.Matricula.h"
#include "Classe.Entity.Cadastro.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Firebird.h"
#include "Recusa.h"

void RegistrosMatricula::relatarFalha(const QString &prefixo, const Exception &erro)
{
    // Another desk's change in the way is told as such, alone.
    const auto *banco = dynamic_cast<const EDatabaseError *>(&erro);
    // The cast gives null for an error of another kind, so conflito is only asked about a database
    // error.
    if (banco && Fb::conflito(*banco))
        Cadastro::relatarFalha(prefixo, EConcorrencia());
    else
        Cadastro::relatarFalha(prefixo, erro);
}

void RegistrosMatricula::removerPorChave(
    const QString &tabela, const QString &coluna, const QList<int> &valores, int matricula, const QString &prefixo)
{
    if (valores.isEmpty())
        return;
    // Leaving this block by an exception destroys the transaction before the handler runs, so the
    // message is shown after it has ended.
    try {
        Database::Transaction operacao;
        for (const int valor : valores)
            SqlDataSet::execute(
                QStringLiteral("delete from %1 where ID_MATRICULA = :m and %2 = :v").arg(tabela, coluna),
                {{QStringLiteral("m"), matricula}, {QStringLiteral("v"), valor}});
        operacao.commit();
    } catch (const Exception &e) {
        relatarFalha(prefixo, e);
        Abort();
    }
}

void RegistrosMatricula::copiarLinhas(
    SqlDataSet &origem, MemDataSet *destino, const QList<QPair<QString, QString>> &campos, bool esvaziar)
{
    if (!destino)
        return;
    if (!destino->active())
        destino->createDataSet();
    // Done before the source is checked, so a closed source leaves an empty list instead of the
    // old rows.
    if (esvaziar)
        destino->emptyDataSet();
    if (!origem.active())
        return;
    for (origem.first(); !origem.eof(); origem.next()) {
        destino->append();
        for (const auto &[coluna, campo] : campos)
            destino->fieldByName(campo).setValue(origem.fieldByName(coluna).value());
        destino->post();
    }
}
