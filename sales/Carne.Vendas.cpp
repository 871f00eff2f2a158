#include "Carne.Vendas.h"
#include "Classe.Query.h"
#include "DataSet.h"
#include "Relatorio.h"

void CarneVendas::imprimir(int idVenda, QWidget *pai)
{
    // Read for this booklet: a message changed a minute ago prints, and a
    // booklet without a message row goes without one.
    auto parcelas = TclasseQuery::New();
    parcelas->executeSQL(
        QStringLiteral("select * from PARCELAS_VENDAS where ID_VENDA = :venda order by NUMERO_PARCELAS, ID"),
        {{QStringLiteral("venda"), idVenda}});
    auto empresa = TclasseQuery::New();
    empresa->executeSQL(QStringLiteral("select * from DADOS_EMPRESA order by ID desc"));
    auto mensagem = TclasseQuery::New();
    mensagem->executeSQL(QStringLiteral("select * from MENSGEM_CARNE_VENDAS order by ID desc"));

    Relatorio relatorio(QStringLiteral("carne_vendas"));
    relatorio.vincular(QStringLiteral("frxDB_ParcelasVendas"), &parcelas->TQuery())
        .vincular(QStringLiteral("frxDB_Empresa"), &empresa->TQuery())
        .vincular(QStringLiteral("frxDB_Mensagem"), &mensagem->TQuery());
    relatorio.visualizar(pai);
}
