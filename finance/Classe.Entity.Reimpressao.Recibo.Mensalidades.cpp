/*
 * Searches the paid rows of MENSALIDADES and shows them in a grid, so that a receipt can be chosen
 * again. getCampo and getValor store the column and the value, which pesquisar turns into a
 * condition; pesquisarTodas needs neither. Both searches run on the one FQuery, so a new search
 * replaces the rows of the last, and listarGrid then captions that data set and gives it to the
 * grid.
 */
#include "Classe.Entity.Reimpressao.Recibo.Mensalidades.h"
#include "Recusa.h"
#include "Classe.Query.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "GridModel.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Interface.Mensalidades.h"

const Colunas::Vista &TEntityReimpressaoReciboMensalidade::colunas()
{
    // Three lists joined in order: the instalment's own columns, the payment columns taken from
    // TClasseEntityMensalidadeMatriculas, and the rest. A change to colunasPagamento therefore
    // shows here too.
    static const Colunas::Vista tabela(QStringLiteral("reimpressaoRecibos"), QStringLiteral("MENSALIDADES"),
        QList<Colunas::Vista::Item>{
            {.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Nº Parcela")},
            {.coluna = QStringLiteral("ID_ALUNO"), .rotulo = QStringLiteral("Cód. Aluno")},
            {.coluna = QStringLiteral("NOME_ALUNO"), .rotulo = QStringLiteral("Nome do aluno"), .largura = 30},
            {.coluna = QStringLiteral("ID_MATRICULA"), .rotulo = QStringLiteral("Matrícula")},
            {.coluna = QStringLiteral("QUANTIDADE_PARCELAS"), .visivel = false},
            {.coluna = QStringLiteral("VALOR_PARCELA"), .rotulo = QStringLiteral("Valor da parcela")},
            {.coluna = QStringLiteral("NUMERO_PARCELA"), .rotulo = QStringLiteral("Número da parcela")},
            {.coluna = QStringLiteral("DATA_VENCIMENTO"), .rotulo = QStringLiteral("Data de vencimento")},
        } + TClasseEntityMensalidadeMatriculas::colunasPagamento()
            + QList<Colunas::Vista::Item>{
                {.coluna = QStringLiteral("FORMA_PAGAMENTO"), .rotulo = QStringLiteral("Forma de pagamento")},
                {.coluna = QStringLiteral("PAGAMENTO_FEITO_POR"), .visivel = false},
                {.coluna = QStringLiteral("SITUACAO"), .rotulo = QStringLiteral("Pago")},
                {.coluna = QStringLiteral("ID_FUNCIONARIO"), .rotulo = QStringLiteral("Cód. Funcionário")},
                {.coluna = QStringLiteral("NOME_FUNCIONARIO"), .rotulo = QStringLiteral("Funcionário"), .largura = 30},
                {.coluna = QStringLiteral("OBS"), .rotulo = QStringLiteral("Observação"), .largura = 50},
            });
    return tabela;
}

TEntityReimpressaoReciboMensalidade::TEntityReimpressaoReciboMensalidade()
    : FQuery(TclasseQuery::New()), FTabela(QStringLiteral("MENSALIDADES"))
{
    // Opened on nothing: the window lists the paid instalments when shown.
    FQuery->executeSQL(QStringLiteral("select * from MENSALIDADES where ID is null"));
}

TEntityReimpressaoReciboMensalidade::~TEntityReimpressaoReciboMensalidade() = default;

std::shared_ptr<iReimpressaoReciboMensalidades> TEntityReimpressaoReciboMensalidade::New()
{
    return std::make_shared<TEntityReimpressaoReciboMensalidade>();
}

SqlDataSet &TEntityReimpressaoReciboMensalidade::dados() { return FQuery->TQuery(); }

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::getCampo(const QString &value)
{
    // The refusal ends the call, so FCampo keeps its earlier value.
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe por qual campo deseja iniciar a pesquisa"));
    FCampo = value;
    return *this;
}

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::getValor(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor valido para a sua pesquisa"));
    FValor = Colunas::maiusculas(value);
    return *this;
}

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::pesquisar()
{
    // The hash already holds :situacao when condicaoPrefixo receives it along with the column and
    // value, and a single executeSQL then binds it. getCampo and getValor must have been called
    // before.
    QVariantHash params{{QStringLiteral("situacao"), SituacaoParcela::paga()}};
    const QString condicao = TclasseQuery::condicaoPrefixo(FTabela, FCampo, FValor, params);
    FQuery->executeSQL(
        QStringLiteral("select * from MENSALIDADES where ") + condicao + QStringLiteral(" and SITUACAO = :situacao"),
        params);
    return *this;
}

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::pesquisarTodas()
{
    FQuery->executeSQL(QStringLiteral("select * from MENSALIDADES where SITUACAO = :situacao"),
        {{QStringLiteral("situacao"), SituacaoParcela::paga()}});
    return *this;
}

iReimpressaoReciboMensalidades &TEntityReimpressaoReciboMensalidade::listarGrid(GridModel *dataSource)
{
    // Comes after a search, since the captions go on the data set as it is now. The grid gets its
    // address, not a copy, so the data set must stay alive while the grid shows it; dataSource
    // must not be null.
    colunas().rotular(dados());
    dataSource->setDataSet(&dados());
    return *this;
}
