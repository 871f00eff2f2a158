/*
 * Checks one report record against the database and collects each disagreement as a line of text
 * instead of stopping at the first. It builds the record's query class, then compares the key
 * columns, opening plan, statements, search columns and sum column with what that class's view and
 * the database say. A query class that cannot be built ends the check at once, since the rest
 * depends on it.
 */
#include "Definicao.Relatorio.h"
#include "Classe.Relatorio.h"
#include "Errors.h"

QStringList Relatorios::conferir(const RegistroRelatorio &registro)
{
    const QString nome = QString::fromLatin1(registro.nome);
    QStringList falhas;
    std::shared_ptr<iOperacoesRelatorio> consulta;
    try {
        consulta = registro.consulta();
    } catch (const Exception &e) {
        return {QStringLiteral("%1: %2").arg(nome, e.message())};
    }
    const Colunas::Vista &vista = consulta->colunas();
    // The key columns are columns the grid shows.
    for (const QString &c : registro.chaves) {
        const std::optional<Colunas::Coluna> coluna = vista.coluna(c);
        if (!coluna || !coluna->visivel)
            falhas << QStringLiteral("%1: a coluna-chave %2 não é uma coluna da grade").arg(nome, c);
    }
    // The window opens on its source: the first screen must come without
    // the database sorting every row of it first.
    if (consulta->dados().active()) {
        try {
            const QString plano = ConsultaRelatorio::plano(consulta->dados().sql(), consulta->dados().params());
            if (plano.contains(QStringLiteral("SORT"), Qt::CaseInsensitive))
                falhas
                    << QStringLiteral("%1: a abertura ordena todas as linhas antes da primeira (%2)").arg(nome, plano);
        } catch (const Exception &e) {
            falhas << QStringLiteral("%1: a abertura não prepara: %2").arg(nome, e.message());
        }
    }
    // Filters that select through a function have no text here; their statements are checked only
    // if the class's sentencas() lists them.
    QStringList sentencas = consulta->sentencas();
    for (const FiltroRelatorio &f : registro.filtros)
        if (!f.sql.isEmpty())
            sentencas << f.sql;
    for (const QString &sql : sentencas) {
        QStringList resultado;
        try {
            resultado = ConsultaRelatorio::colunasResultado(sql);
        } catch (const Exception &e) {
            falhas << QStringLiteral("%1: a consulta não prepara (%2): %3").arg(nome, sql, e.message());
            // Without a result list, the comparison below would report every view column as
            // missing.
            continue;
        }
        // With a result of ID, NOME and a view of ID, VALOR, this loop reports NOME and the next
        // one VALOR.
        for (const QString &coluna : resultado)
            if (!vista.procurar(coluna))
                falhas << QStringLiteral("%1: a consulta devolve a coluna %2, que a vista não conhece (%3)")
                              .arg(nome, coluna, sql);
        for (const Colunas::Coluna &c : vista.colunas())
            if (!resultado.contains(c.nome))
                falhas << QStringLiteral("%1: a vista nomeia a coluna %2, que a consulta não devolve (%3)")
                              .arg(nome, c.nome, sql);
    }
    QStringList usadas;
    for (const auto &item : registro.pesquisa)
        usadas << item.second;
    // Tests the first character: an empty name means no sum, and the pointer itself must not be
    // null.
    if (*registro.soma)
        usadas << QString::fromLatin1(registro.soma);
    for (const QString &coluna : usadas)
        if (!vista.procurar(coluna))
            falhas << QStringLiteral("%1: o registro usa a coluna %2, que a vista não conhece").arg(nome, coluna);
    return falhas;
}
