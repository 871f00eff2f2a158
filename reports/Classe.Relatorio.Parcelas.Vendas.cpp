#include "Classe.Relatorio.Parcelas.Vendas.h"
#include "Classe.Query.h"
#include "Clock.h"

namespace {
const QString kAtrasadas = QStringLiteral("SELECT * FROM PARCELAS_VENDAS WHERE DATA_VENCIMENTO < :D AND SITUACAO = :S");
// Nearly every instalment of the years gets paid: through the status's index
// the paid ones would all be collected before the first row. The list goes
// newest first along the key and the status is checked on the rows as they
// come (the concatenation keeps the index out).
const QString kPagas = QStringLiteral("SELECT * FROM PARCELAS_VENDAS WHERE SITUACAO || '' = :S ORDER BY ID DESC");
const QString kAVencer = QStringLiteral("SELECT * FROM PARCELAS_VENDAS WHERE DATA_VENCIMENTO >= :D AND SITUACAO = :S");
const QString kPeriodo =
    QStringLiteral("SELECT * FROM PARCELAS_VENDAS WHERE DATA_VENCIMENTO BETWEEN :D1 AND :D2 AND SITUACAO = :S");
// The pattern is longer than the name it looks for (its "%" at both ends and
// an escape before every "%", "_" or backslash typed): its parameter takes room for
// the whole 150-character box escaped, never the column's own length.
const QString kPeriodoCliente =
    QStringLiteral("SELECT * FROM PARCELAS_VENDAS WHERE DATA_VENCIMENTO BETWEEN :D1 AND :D2 "
                   "AND NOME_CLIENTE LIKE CAST(:C AS VARCHAR(302)) ESCAPE '\\' AND SITUACAO = :S");
const QString kAReceber = QStringLiteral("A receber");
} // namespace

const Colunas::Vista &TEntityRelatorioParcelasVendas::tabela()
{
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioParcelasVendas"),
        ConsultaRelatorio::fonte(QStringLiteral("PARCELAS_VENDAS")),
        {
            {"ID", "Parcela"},
            {"ID_VENDA", "Cód. Venda"},
            {"ID_CLIENTE", "Cód. Cliente"},
            {"NOME_CLIENTE", "Nome do cliente", 30},
            {"QUANTIDADE_PARCELAS", "Qtde. Parcelas"},
            {"NUMERO_PARCELAS", "Num. Parcelas"},
            {"DATA_VENCIMENTO", "Vencimento"},
            {"VALOR_PARCELA", "Valor da parcela"},
            {"JUROS", "Juros"},
            {"MULTA", "Multa"},
            {"ACRESCIMO", "Acréscimo"},
            {"DESCONTO", "Desconto"},
            {"VALOR_TOTAL_PAGAMENTO", "Valor total do Pgto"},
            {"DATA_PAGAMENTO", "Data de pagamento"},
            {"ID_FORMA_PAGAMENTO", "Cód. Forma pagamento"},
            {"FORMA_PAGAMENTO", "Forma de pagamento", 20},
            {"SITUACAO", "Situação", 15},
            {.nome = "ID_FUNCIONARIO", .rotulo = "Cód. Funcionários", .oculta = true},
            {.nome = "NOME_FUNCIONARIO", .rotulo = "Funcionário", .oculta = true},
            {"OBS", "Observação", 50},
        });
    return t;
}

TEntityRelatorioParcelasVendas::TEntityRelatorioParcelasVendas() : TEntityRelatorio(tabela(), {.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioParcelasVendas> TEntityRelatorioParcelasVendas::New()
{
    return std::make_shared<TEntityRelatorioParcelasVendas>();
}

iRelatorioParcelasVendas &TEntityRelatorioParcelasVendas::parcelasAtrasadas()
{
    selecionar(kAtrasadas, {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), kAReceber}});
    return *this;
}

iRelatorioParcelasVendas &TEntityRelatorioParcelasVendas::parcelasPagas()
{
    selecionar(kPagas, {{QStringLiteral("S"), QStringLiteral("Pago")}});
    return *this;
}

iRelatorioParcelasVendas &TEntityRelatorioParcelasVendas::parcelaAVencer()
{
    selecionar(kAVencer, {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), kAReceber}});
    return *this;
}

iRelatorioParcelasVendas &TEntityRelatorioParcelasVendas::selecionarParcelas(
    const QDate &inicio, const QDate &fim, const QString &situacao)
{
    selecionar(
        kPeriodo, {{QStringLiteral("D1"), inicio}, {QStringLiteral("D2"), fim}, {QStringLiteral("S"), situacao}});
    return *this;
}

iRelatorioParcelasVendas &TEntityRelatorioParcelasVendas::selecionarParcelas(
    const QDate &inicio, const QDate &fim, const QString &situacao, const QString &cliente)
{
    // The name part is a bound value and a literal: its quotes, "%" and "_"
    // are the customer's text, not the statement's nor the pattern's.
    selecionar(kPeriodoCliente,
        {{QStringLiteral("D1"), inicio}, {QStringLiteral("D2"), fim}, {QStringLiteral("S"), situacao},
            {QStringLiteral("C"), TclasseQuery::padraoContem(tabela()[QStringLiteral("NOME_CLIENTE")], cliente)}});
    return *this;
}

QStringList TEntityRelatorioParcelasVendas::sentencas() const
{
    return TEntityRelatorio::sentencas() << kAtrasadas << kPagas << kAVencer << kPeriodo << kPeriodoCliente;
}
