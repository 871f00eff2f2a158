#include "Classe.Previsao.Recebimento.h"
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

const QString kAReceber =
    QStringLiteral(" FROM MENSALIDADES WHERE DATA_VENCIMENTO >= :d1 AND DATA_VENCIMENTO <= :d2 AND SITUACAO = 'Nao'");
const QString kAtrasadas = QStringLiteral(" FROM MENSALIDADES WHERE DATA_VENCIMENTO < :hoje AND SITUACAO = 'Nao'");
const QString kPagas =
    QStringLiteral(" FROM MENSALIDADES WHERE DATA_PAGAMENTO >= :d1 AND DATA_PAGAMENTO <= :d2 AND SITUACAO = 'Sim'");

Money comoDinheiro(const QVariant &v)
{
    if (v.isNull())
        return Money();
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    return Money::fromString(v.toString());
}

using C = Colunas::Coluna;
C c(const char *nome, FieldType tipo, int tamanho, const char *rotulo, int largura = 0, bool visivel = true)
{
    return {.nome = QString::fromLatin1(nome),
        .tipo = tipo,
        .tamanho = tamanho,
        .rotulo = QString::fromUtf8(rotulo),
        .largura = largura,
        .visivel = visivel};
}

const FieldType T = FieldType::String, I = FieldType::Integer, D = FieldType::Date, H = FieldType::Time,
                M = FieldType::Money;

} // namespace

const Colunas::Tabela &TClasseEntityPrevisaoRecebimento::colunasAbertas()
{
    static const Colunas::Tabela tabela(QStringLiteral("MENSALIDADES"),
        {
            c("ID", I, 0, "Mensalidade"),
            c("ID_ALUNO", I, 0, "Cód. Aluno"),
            c("NOME_ALUNO", T, 150, "Nome", 30),
            c("ID_MATRICULA", I, 0, "Matrícula"),
            c("QUANTIDADE_PARCELAS", I, 0, "Qtde. Parcelas"),
            c("VALOR_PARCELA", M, 0, "Valor da parcela"),
            c("NUMERO_PARCELA", I, 0, "Nº da Parcela"),
            c("DATA_VENCIMENTO", D, 0, "Data de vencimento"),
            c("JUROS", M, 0, "Juros", 0, false),
            c("MULTA", M, 0, "Multa", 0, false),
            c("DESCONTO", M, 0, "Desconto", 0, false),
            c("ACRESCIMO", M, 0, "Acréscimo", 0, false),
            c("MOTIVO_DESCONTO", T, 200, "Motivo do desconto", 0, false),
            c("MOTIVO_ACRESCIMO", T, 200, "Motivo do acréscimo", 0, false),
            c("VALOR_PAGO", M, 0, "Valor pago", 0, false),
            c("DATA_PAGAMENTO", D, 0, "Data de pagamento", 0, false),
            c("HORARIO", H, 0, "Horário", 0, false),
            c("FORMA_PAGAMENTO", T, 100, "Forma de pagamento", 0, false),
            c("PAGAMENTO_FEITO_POR", T, 150, "Pagamento efetuado por", 0, false),
            c("SITUACAO", T, 20, "Pago"),
            c("ID_FUNCIONARIO", I, 0, "Cód. Funcionário", 0, false),
            c("NOME_FUNCIONARIO", T, 100, "Funcionário", 0, false),
            c("OBS", T, 500, "Observação", 0, false),
        });
    return tabela;
}

const Colunas::Tabela &TClasseEntityPrevisaoRecebimento::colunasPagas()
{
    static const Colunas::Tabela tabela(QStringLiteral("MENSALIDADES"),
        {
            c("ID", I, 0, "Mensalidade"),
            c("ID_ALUNO", I, 0, "Cód. Aluno"),
            c("NOME_ALUNO", T, 150, "Nome", 30),
            c("ID_MATRICULA", I, 0, "Matrícula"),
            c("QUANTIDADE_PARCELAS", I, 0, "Qtde. Parcelas"),
            c("VALOR_PARCELA", M, 0, "Valor da parcela"),
            c("NUMERO_PARCELA", I, 0, "Nº da Parcela"),
            c("DATA_VENCIMENTO", D, 0, "Data de vencimento"),
            c("JUROS", M, 0, "Juros"),
            c("MULTA", M, 0, "Multa"),
            c("DESCONTO", M, 0, "Desconto"),
            c("ACRESCIMO", M, 0, "Acréscimo"),
            c("MOTIVO_DESCONTO", T, 200, "Motivo desconto", 20),
            c("MOTIVO_ACRESCIMO", T, 200, "Motivo acréscimo", 20),
            c("VALOR_PAGO", M, 0, "Valor pago"),
            c("DATA_PAGAMENTO", D, 0, "Data de pagamento"),
            c("HORARIO", H, 0, "Horário"),
            c("FORMA_PAGAMENTO", T, 100, "Forma de pagamento", 20),
            c("PAGAMENTO_FEITO_POR", T, 150, "Pagamento efetuado por", 30),
            c("SITUACAO", T, 20, "Situação"),
            c("ID_FUNCIONARIO", I, 0, "Cód. Funcionário"),
            c("NOME_FUNCIONARIO", T, 100, "Funcionário", 30),
            c("OBS", T, 500, "Observação", 50),
        });
    return tabela;
}

QString TClasseEntityPrevisaoRecebimento::reaisInteiros(Money valor)
{
    qint64 unidades = valor.units();
    const bool negativo = unidades < 0;
    if (negativo)
        unidades = -unidades;
    const qint64 reais = (unidades + Money::Scale / 2) / Money::Scale;
    QString digitos = QString::number(reais);
    for (int i = int(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return (negativo && reais != 0 ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + digitos;
}

TClasseEntityPrevisaoRecebimento::TClasseEntityPrevisaoRecebimento()
    : FQueryAReceber(TclasseQuery::New()),
      FQueryAtrasadas(TclasseQuery::New()),
      FQueryPagas(TclasseQuery::New()),
      FDataInicio(Clock::today()),
      FDataFim(Clock::today()),
      FTabela(QStringLiteral("MENSALIDADES"))
{ }

TClasseEntityPrevisaoRecebimento::~TClasseEntityPrevisaoRecebimento() = default;

std::shared_ptr<iPrevisaoRecebimento> TClasseEntityPrevisaoRecebimento::New()
{
    return std::make_shared<TClasseEntityPrevisaoRecebimento>();
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::getDataInicio(QLineEdit *value)
{
    FDataInicio = CaixaUi::lerDataPeriodo(value);
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::getDataFim(QLineEdit *value)
{
    FDataFim = CaixaUi::lerDataPeriodo(value);
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::getDataInicio(const QDate &value)
{
    FDataInicio = value;
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::getDataFim(const QDate &value)
{
    FDataFim = value;
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::retornarDataSource_Areceber(GridModel *value)
{
    colunasAbertas().rotular(FQueryAReceber->TQuery());
    if (value)
        value->setDataSet(&FQueryAReceber->TQuery());
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::selecionarAReceber(GridModel *value)
{
    FQueryAReceber->executeSQL(QStringLiteral("SELECT *") + kAReceber,
        {{QStringLiteral("d1"), FDataInicio}, {QStringLiteral("d2"), FDataFim}});
    return retornarDataSource_Areceber(value);
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::selecionarAtrasadas(GridModel *value)
{
    FHojeAtrasadas = Clock::today();
    FQueryAtrasadas->executeSQL(QStringLiteral("SELECT *") + kAtrasadas, {{QStringLiteral("hoje"), FHojeAtrasadas}});
    colunasAbertas().rotular(FQueryAtrasadas->TQuery());
    if (value)
        value->setDataSet(&FQueryAtrasadas->TQuery());
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::selecionarPagas(GridModel *value)
{
    FQueryPagas->executeSQL(
        QStringLiteral("SELECT *") + kPagas, {{QStringLiteral("d1"), FDataInicio}, {QStringLiteral("d2"), FDataFim}});
    colunasPagas().rotular(FQueryPagas->TQuery());
    if (value)
        value->setDataSet(&FQueryPagas->TQuery());
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::exportarAReceber()
{
    Cadastro::exportarCsv(FQueryAReceber->TQuery());
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::exportarAtrasadas()
{
    Cadastro::exportarCsv(FQueryAtrasadas->TQuery());
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::exportarPagas()
{
    Cadastro::exportarCsv(FQueryPagas->TQuery());
    return *this;
}

// The totals are summed by the database over the rows the lists select:
// the lists themselves are read a screen at a time.
Money TClasseEntityPrevisaoRecebimento::totalAReceber()
{
    return comoDinheiro(SqlDataSet::scalar(QStringLiteral("SELECT SUM(VALOR_PARCELA)") + kAReceber,
        {{QStringLiteral("d1"), FDataInicio}, {QStringLiteral("d2"), FDataFim}}));
}

Money TClasseEntityPrevisaoRecebimento::totalAtrasadas()
{
    return comoDinheiro(SqlDataSet::scalar(QStringLiteral("SELECT SUM(VALOR_PARCELA)") + kAtrasadas,
        {{QStringLiteral("hoje"), FHojeAtrasadas.isValid() ? FHojeAtrasadas : Clock::today()}}));
}

Money TClasseEntityPrevisaoRecebimento::totalPagas()
{
    return comoDinheiro(SqlDataSet::scalar(QStringLiteral("SELECT SUM(VALOR_PAGO)") + kPagas,
        {{QStringLiteral("d1"), FDataInicio}, {QStringLiteral("d2"), FDataFim}}));
}

SqlDataSet &TClasseEntityPrevisaoRecebimento::dadosAReceber() { return FQueryAReceber->TQuery(); }
SqlDataSet &TClasseEntityPrevisaoRecebimento::dadosAtrasadas() { return FQueryAtrasadas->TQuery(); }
SqlDataSet &TClasseEntityPrevisaoRecebimento::dadosPagas() { return FQueryPagas->TQuery(); }
