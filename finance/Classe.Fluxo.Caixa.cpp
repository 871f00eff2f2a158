#include "Classe.Fluxo.Caixa.h"
#include "Classe.Entity.Cadastro.h"
#include "Classe.Query.h"
#include "Clock.h"
#include "Colunas.h"
#include "Form.Caixa.Comum.h"
#include "DataSet.h"
#include "Datas.h"
#include "Dialogs.h"
#include "GridModel.h"
#include <QLineEdit>

namespace {

const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date, H = FieldType::Time,
                M = FieldType::Money;

Colunas::Coluna c(const char *nome, FieldType tipo, int tamanho, const char *rotulo, int largura = 0)
{
    return {.nome = QString::fromLatin1(nome),
        .tipo = tipo,
        .tamanho = tamanho,
        .rotulo = QString::fromUtf8(rotulo),
        .largura = largura};
}

// A column kept in the list (and its export) but not shown.
Colunas::Coluna oculta(const char *nome, FieldType tipo, int tamanho, const char *rotulo)
{
    Colunas::Coluna coluna = c(nome, tipo, tamanho, rotulo);
    coluna.visivel = false;
    return coluna;
}

const QString kPeriodo = QStringLiteral(" BETWEEN :d1 AND :d2");

} // namespace

const Colunas::Tabela &TClasseEntityFluxoCaixa::colunasMensalidades()
{
    static const Colunas::Tabela tabela(QStringLiteral("MENSALIDADES"),
        {
            c("ID", I, 0, "Mensalidade"),
            oculta("ID_ALUNO", I, 0, "Cód. Aluno"),
            oculta("NOME_ALUNO", T, 150, "Nome do aluno"),
            oculta("ID_MATRICULA", I, 0, "Matrícula"),
            oculta("QUANTIDADE_PARCELAS", I, 0, "Qtde. Parcelas"),
            c("VALOR_PARCELA", M, 0, "Valor da mensalidade"),
            c("NUMERO_PARCELA", I, 0, "Nº da mensalidade"),
            c("DATA_VENCIMENTO", D, 0, "Vencimento"),
            c("JUROS", M, 0, "Juros"),
            c("MULTA", M, 0, "Multa"),
            c("DESCONTO", M, 0, "Desconto"),
            c("ACRESCIMO", M, 0, "Acréscimo"),
            oculta("MOTIVO_DESCONTO", T, 200, "Motivo desconto"),
            oculta("MOTIVO_ACRESCIMO", T, 200, "Motivo acréscimo"),
            c("VALOR_PAGO", M, 0, "Valor pago"),
            c("DATA_PAGAMENTO", D, 0, "Data Pgto"),
            c("HORARIO", H, 0, "Horário Pgto"),
            c("FORMA_PAGAMENTO", T, 100, "Forma de pagamento"),
            oculta("PAGAMENTO_FEITO_POR", T, 150, "Pagamento efetuado por"),
            c("SITUACAO", T, 20, "Situação"),
            oculta("ID_FUNCIONARIO", I, 0, "Cód. Funcionário"),
            oculta("NOME_FUNCIONARIO", T, 100, "Funcionário"),
            c("OBS", T, 500, "Observação", 50),
        });
    return tabela;
}

const Colunas::Tabela &TClasseEntityFluxoCaixa::colunasVendas()
{
    static const Colunas::Tabela tabela(QStringLiteral("PARCELAS_VENDAS"),
        {
            c("ID", I, 0, "Parcela"),
            c("ID_VENDA", I, 0, "Cód. Venda"),
            c("ID_CLIENTE", I, 0, "Cód. Cliente"),
            c("NOME_CLIENTE", T, 150, "Nome do cliente", 30),
            c("QUANTIDADE_PARCELAS", I, 0, "Qtde. Parcelas"),
            c("NUMERO_PARCELAS", I, 0, "Num. Parcelas"),
            c("VALOR_PARCELA", M, 0, "Valor da parcela"),
            c("JUROS", M, 0, "Juros"),
            c("MULTA", M, 0, "Multa"),
            c("ACRESCIMO", M, 0, "Acréscimo"),
            c("DESCONTO", M, 0, "Desconto"),
            c("VALOR_TOTAL_PAGAMENTO", M, 0, "Valor total do Pgto"),
            c("ID_FORMA_PAGAMENTO", I, 0, "Cód. Forma pagamento"),
            c("FORMA_PAGAMENTO", T, 100, "Forma de pagamento", 20),
            c("SITUACAO", T, 20, "Situação", 15),
            oculta("ID_FUNCIONARIO", I, 0, "Cód. Funcionários"),
            oculta("NOME_FUNCIONARIO", T, 100, "Funcionário"),
            c("OBS", T, 500, "Observação", 50),
            c("DATA_VENCIMENTO", D, 0, "Vencimento"),
            c("DATA_PAGAMENTO", D, 0, "Data de pagamento"),
        });
    return tabela;
}

const Colunas::Tabela &TClasseEntityFluxoCaixa::colunasContas()
{
    static const Colunas::Tabela tabela(QStringLiteral("CONTAS_A_PAGAR"),
        {
            c("ID", I, 0, "Código"),
            c("CONTA", T, 200, "Conta", 30),
            c("DATA_CADASTRO", D, 0, "Data de cadastro"),
            c("VENCIMENTO", D, 0, "Vencimento"),
            c("VALOR", M, 0, "Valor"),
            c("JUROS", FieldType::Float, 0, "Juros"),
            c("MULTA", M, 0, "Multa"),
            c("DESCONTO", M, 0, "Desconto"),
            c("ACRESCIMO", M, 0, "Acréscimo"),
            c("VALOR_TOTAL", M, 0, "Valor total"),
            c("SITUACAO", T, 3, "Situação"),
            c("DATA_PAGAMENTO", D, 0, "Data de pagamento"),
            oculta("ID_FUNCIONARIO", I, 0, "Cód. Funcionário"),
            oculta("NOME_FUNCIONARIO", T, 100, "Funcionário"),
            c("OBS", T, 500, "Observação", 50),
        });
    return tabela;
}

const Colunas::Tabela &TClasseEntityFluxoCaixa::colunasSaidas()
{
    static const Colunas::Tabela tabela(QStringLiteral("SAIDA_VALORES"),
        {
            c("ID", I, 0, "Código"),
            oculta("ID_TIPO", I, 0, "Cód. Tipo"),
            oculta("TIPO", T, 100, "Tipo"),
            c("VALOR", M, 0, "Valor"),
            c("MOTIVO", T, 200, "Motivo", 30),
            c("DATA", D, 0, "Data"),
            c("HORA", H, 0, "Hora"),
            oculta("ID_FUNCIONARIO", I, 0, "Cód. Funcionário"),
            oculta("NOME_FUNCIONARIO", T, 100, "Funcionários"),
            c("OBS", T, 500, "Observação", 50),
        });
    return tabela;
}

const Colunas::Tabela &TClasseEntityFluxoCaixa::colunasCaixa()
{
    static const Colunas::Tabela tabela(QStringLiteral("CONTROLE_CAIXA"),
        {
            c("ID", I, 0, "Código"),
            c("DATA_ABERTURA", D, 0, "Data de abertura"),
            c("HORA_ABERTURA", H, 0, "Horário de abertura"),
            oculta("ID_FUNCIONARIO_ABERTURA", I, 0, "Cód. Func. Abertura"),
            oculta("FUNCIONARIO_ABERTURA", T, 100, "Funcionário abertura"),
            c("VALOR_CAIXA", M, 0, "Valor inicial"),
            c("VALOR_INFORMADO", M, 0, "Valor informado"),
            c("SITUACAO", T, 10, "Situação"),
            c("OBS", T, 500, "Observação", 50),
            c("DATA_ENCERRAMENTO", D, 0, "Data do encerramento"),
            c("HORA_ENCERRAMETO", H, 0, "Horário do encerramento"),
            oculta("ID_FUNCIONARIO_ENCERRAMENTO", I, 0, "Cód. Func. Encerramento"),
            oculta("FUNCIONARIO_ENCERRAMENTO", T, 100, "Funcionário encerramento"),
            c("VALOR_CAIXA_ENCERRAMENTO", M, 0, "Valor de encerramento"),
        });
    return tabela;
}

struct TClasseEntityFluxoCaixa::Definicao
{
    const Colunas::Tabela &(*colunas)();
    const char *data; // the date that places a row in the period
    const char *situacao; // the state its rows must have; null: any
    const char *soma; // the column summed; null: none
    const char *ordem; // null: the database's order
};

namespace {
using Definicao = TClasseEntityFluxoCaixa::Definicao;
const Definicao kMensalidades{
    &TClasseEntityFluxoCaixa::colunasMensalidades, "DATA_PAGAMENTO", "Sim", "VALOR_PAGO", nullptr};
const Definicao kVendas{
    &TClasseEntityFluxoCaixa::colunasVendas, "DATA_PAGAMENTO", "Pago", "VALOR_TOTAL_PAGAMENTO", nullptr};
const Definicao kContas{&TClasseEntityFluxoCaixa::colunasContas, "DATA_PAGAMENTO", "SIM", "VALOR_TOTAL", nullptr};
const Definicao kSaidas{&TClasseEntityFluxoCaixa::colunasSaidas, "DATA", nullptr, "VALOR", nullptr};
// The desks come earliest first: the first one's opening figure is the
// period's, whatever order the database would otherwise give.
const Definicao kCaixa{&TClasseEntityFluxoCaixa::colunasCaixa, "DATA_ABERTURA", nullptr, nullptr, "ID"};

QString filtro(const Definicao &lista)
{
    QString sql =
        QStringLiteral(" FROM %1 WHERE %2").arg(lista.colunas().nome(), QString::fromLatin1(lista.data)) + kPeriodo;
    if (lista.situacao)
        sql += QStringLiteral(" AND SITUACAO = :s");
    return sql;
}

Money comoDinheiro(const QVariant &v)
{
    if (v.isNull())
        return Money();
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    return Money::fromString(v.toString());
}

} // namespace

TClasseEntityFluxoCaixa::TClasseEntityFluxoCaixa()
    : FQueryMensalidade(TclasseQuery::New()),
      FQueryVenda(TclasseQuery::New()),
      FQuerySaida(TclasseQuery::New()),
      FQueryContas(TclasseQuery::New()),
      FQueryCaixa(TclasseQuery::New()),
      FDataInicial(Clock::today()),
      FDataFinal(Clock::today())
{ }

TClasseEntityFluxoCaixa::~TClasseEntityFluxoCaixa() = default;

std::shared_ptr<iRelatorioFluxoCaixa> TClasseEntityFluxoCaixa::New()
{
    return std::make_shared<TClasseEntityFluxoCaixa>();
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::getDataInicial(QLineEdit *value)
{
    FDataInicial = CaixaUi::lerDataPeriodo(value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::getDataFinal(QLineEdit *value)
{
    FDataFinal = CaixaUi::lerDataPeriodo(value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::getDataInicial(const QDate &value)
{
    FDataInicial = value;
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::getDataFinal(const QDate &value)
{
    FDataFinal = value;
    return *this;
}

QVariantHash TClasseEntityFluxoCaixa::parametros(const Definicao &lista) const
{
    QVariantHash params{{QStringLiteral("d1"), FDataInicial}, {QStringLiteral("d2"), FDataFinal}};
    if (lista.situacao)
        params.insert(QStringLiteral("s"), QString::fromLatin1(lista.situacao));
    return params;
}

void TClasseEntityFluxoCaixa::selecionar(iQueryFireDac &query, const Definicao &lista, GridModel *grade)
{
    QString sql = QStringLiteral("SELECT *") + filtro(lista);
    if (lista.ordem)
        sql += QStringLiteral(" ORDER BY ") + QString::fromLatin1(lista.ordem);
    query.executeSQL(sql, parametros(lista));
    lista.colunas().rotular(query.TQuery());
    if (grade)
        grade->setDataSet(&query.TQuery());
}

Money TClasseEntityFluxoCaixa::somar(const Definicao &lista, const char *coluna) const
{
    // Summed by the database over the rows the list selects: a year of fees
    // is never fetched to be added up here.
    return comoDinheiro(SqlDataSet::scalar(
        QStringLiteral("SELECT SUM(%1)").arg(QString::fromLatin1(coluna)) + filtro(lista), parametros(lista)));
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarMensalidades(GridModel *value)
{
    selecionar(*FQueryMensalidade, kMensalidades, value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarVendas(GridModel *value)
{
    selecionar(*FQueryVenda, kVendas, value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarSaidas(GridModel *value)
{
    selecionar(*FQuerySaida, kSaidas, value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarContas(GridModel *value)
{
    selecionar(*FQueryContas, kContas, value);
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::retornarCaixa(GridModel *value)
{
    selecionar(*FQueryCaixa, kCaixa, value);
    return *this;
}

QString TClasseEntityFluxoCaixa::somarMensalidades()
{
    FTotalMensalidade = somar(kMensalidades, kMensalidades.soma);
    return FTotalMensalidade.toBrl();
}

QString TClasseEntityFluxoCaixa::somarVendas()
{
    FTotalVenda = somar(kVendas, kVendas.soma);
    return FTotalVenda.toBrl();
}

QString TClasseEntityFluxoCaixa::somarSaidas()
{
    FTotalSaida = somar(kSaidas, kSaidas.soma);
    return FTotalSaida.toBrl();
}

QString TClasseEntityFluxoCaixa::somarContas()
{
    FTotalContas = somar(kContas, kContas.soma);
    return FTotalContas.toBrl();
}

QString TClasseEntityFluxoCaixa::valorCaixa()
{
    // The first desk of the list (the earliest of the period); none is 0.
    SqlDataSet &ds = FQueryCaixa->TQuery();
    FTotalCaixa = Money();
    if (ds.active() && !ds.isEmpty()) {
        ds.first();
        FTotalCaixa = ds.fieldByName(QStringLiteral("VALOR_INFORMADO")).asMoney();
    }
    return FTotalCaixa.toBrl();
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::exportarMensalidade()
{
    Cadastro::exportarCsv(FQueryMensalidade->TQuery());
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::exportarVenda()
{
    Cadastro::exportarCsv(FQueryVenda->TQuery());
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::exportarConta()
{
    Cadastro::exportarCsv(FQueryContas->TQuery());
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::expportarSaida()
{
    Cadastro::exportarCsv(FQuerySaida->TQuery());
    return *this;
}

iRelatorioFluxoCaixa &TClasseEntityFluxoCaixa::exportarCaixa()
{
    Cadastro::exportarCsv(FQueryCaixa->TQuery());
    return *this;
}

QString TClasseEntityFluxoCaixa::exibirTotalCaixa()
{
    return (FTotalMensalidade + FTotalVenda + FTotalCaixa - (FTotalContas + FTotalSaida)).toBrl();
}
