/*
 * Keeps three lists of school instalments (open ones due in a period, open ones already overdue,
 * paid ones of a period) and gives the total of each. The period setters fill two shared dates.
 * Selecting a list joins "SELECT *" to one of the SQL tails below and hands it, with its
 * parameters, to that list's own ListaPeriodo. The totals don't go through the lists: they query
 * the summaries with the dates held at that moment, so set the period, select, and ask for totals
 * before changing the period again. The setters, selections and exports return the object, so
 * calls can be chained.
 */
#include "Classe.Previsao.Recebimento.h"
#include "Classe.Entity.Cadastro.Matricula.Parcelas.h"
#include "Clock.h"
#include "Colunas.h"
#include "Form.Caixa.Comum.h"
#include "DataSet.h"

namespace {

// The open instalments of a period are read along the (SITUACAO,
// DATA_VENCIMENTO) index, which holds exactly them in due-date order: a first
// screen reads one screenful of the index, however many years of instalments
// the school has. Without index statistics (a database grown from empty never
// has them) the optimizer would collect the due-date index's whole range and
// sort it instead, hence the plan.
const QString kPlanoAbertas = QStringLiteral(
    " PLAN (MENSALIDADES ORDER MENSALIDADES_SITUACAO_VENC) ORDER BY SITUACAO, DATA_VENCIMENTO");
// Both ends of the period are included. The text starts at FROM so that a select list can be put
// in front, and it already ends in PLAN and ORDER BY, so no further condition can be appended to
// it. kPlanoAbertas must stay defined above, because objects at namespace scope in one file are
// built in the order they are written.
const QString kAReceber =
    QStringLiteral(" FROM MENSALIDADES WHERE DATA_VENCIMENTO >= :d1 AND DATA_VENCIMENTO <= :d2 AND SITUACAO = 'Nao'")
    + kPlanoAbertas;
// The comparison is strict: an instalment due today is not overdue yet. This list ignores the
// period, so an open instalment due yesterday shows both here and in the to-receive list when the
// period covers yesterday.
const QString kAtrasadas =
    QStringLiteral(" FROM MENSALIDADES WHERE DATA_VENCIMENTO < :hoje AND SITUACAO = 'Nao'") + kPlanoAbertas;
// The paid ones of a period along the payment-date index, in payment order:
// the situation is checked on the rows read (most instalments are paid, so
// its index would only add a bitmap of nearly the whole table).
const QString kPagas = QStringLiteral(
    " FROM MENSALIDADES WHERE DATA_PAGAMENTO >= :d1 AND DATA_PAGAMENTO <= :d2 AND SITUACAO || '' = 'Sim'"
    " PLAN (MENSALIDADES ORDER MENSALIDADES_PAGAMENTO) ORDER BY DATA_PAGAMENTO");

// What every list shows first, alike: the instalment, whose it is, its
// value, number and due date.
QList<Colunas::Vista::Item> parcela()
{
    return {
        {.coluna = QStringLiteral("ID"), .rotulo = QStringLiteral("Mensalidade")},
        {.coluna = QStringLiteral("ID_ALUNO"), .rotulo = QStringLiteral("Cód. Aluno")},
        {.coluna = QStringLiteral("NOME_ALUNO"), .rotulo = QStringLiteral("Nome"), .largura = 30},
        {.coluna = QStringLiteral("ID_MATRICULA"), .rotulo = QStringLiteral("Matrícula")},
        {.coluna = QStringLiteral("QUANTIDADE_PARCELAS"), .rotulo = QStringLiteral("Qtde. Parcelas")},
        {.coluna = QStringLiteral("VALOR_PARCELA"), .rotulo = QStringLiteral("Valor da parcela")},
        {.coluna = QStringLiteral("NUMERO_PARCELA"), .rotulo = QStringLiteral("Nº da Parcela")},
        {.coluna = QStringLiteral("DATA_VENCIMENTO"), .rotulo = QStringLiteral("Data de vencimento")},
    };
}

} // namespace

// Both open lists use this one layout. The payment columns start hidden, since an open instalment
// normally has nothing to show in them, but SELECT * still reads them.
const Colunas::Vista &TClasseEntityPrevisaoRecebimento::colunasAbertas()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for whoever holds it.
    static const Colunas::Vista tabela(QStringLiteral("previsaoAbertas"), QStringLiteral("MENSALIDADES"),
        parcela() + QList<Colunas::Vista::Item>{
            {.coluna = QStringLiteral("JUROS"), .rotulo = QStringLiteral("Juros"), .visivel = false},
            {.coluna = QStringLiteral("MULTA"), .rotulo = QStringLiteral("Multa"), .visivel = false},
            {.coluna = QStringLiteral("DESCONTO"), .rotulo = QStringLiteral("Desconto"), .visivel = false},
            {.coluna = QStringLiteral("ACRESCIMO"), .rotulo = QStringLiteral("Acréscimo"), .visivel = false},
            {.coluna = QStringLiteral("MOTIVO_DESCONTO"),
                .rotulo = QStringLiteral("Motivo do desconto"),
                .visivel = false},
            {.coluna = QStringLiteral("MOTIVO_ACRESCIMO"),
                .rotulo = QStringLiteral("Motivo do acréscimo"),
                .visivel = false},
            {.coluna = QStringLiteral("VALOR_PAGO"), .rotulo = QStringLiteral("Valor pago"), .visivel = false},
            {.coluna = QStringLiteral("DATA_PAGAMENTO"),
                .rotulo = QStringLiteral("Data de pagamento"),
                .visivel = false},
            {.coluna = QStringLiteral("HORARIO"), .rotulo = QStringLiteral("Horário"), .visivel = false},
            {.coluna = QStringLiteral("FORMA_PAGAMENTO"),
                .rotulo = QStringLiteral("Forma de pagamento"),
                .visivel = false},
            {.coluna = QStringLiteral("PAGAMENTO_FEITO_POR"),
                .rotulo = QStringLiteral("Pagamento efetuado por"),
                .visivel = false},
            {.coluna = QStringLiteral("SITUACAO"), .rotulo = QStringLiteral("Pago")},
            {.coluna = QStringLiteral("ID_FUNCIONARIO"),
                .rotulo = QStringLiteral("Cód. Funcionário"),
                .visivel = false},
            {.coluna = QStringLiteral("NOME_FUNCIONARIO"), .rotulo = QStringLiteral("Funcionário"), .visivel = false},
            {.coluna = QStringLiteral("OBS"), .rotulo = QStringLiteral("Observação"), .visivel = false},
        });
    return tabela;
}

const Colunas::Vista &TClasseEntityPrevisaoRecebimento::colunasPagas()
{
    // The columns between the common ones and the payment method come from the instalment class,
    // so a change to colunasPagamento also changes this list.
    static const Colunas::Vista tabela(QStringLiteral("previsaoPagas"), QStringLiteral("MENSALIDADES"),
        parcela() + TClasseEntityMensalidadeMatriculas::colunasPagamento() + QList<Colunas::Vista::Item>{
            {.coluna = QStringLiteral("FORMA_PAGAMENTO"),
                .rotulo = QStringLiteral("Forma de pagamento"),
                .largura = 20},
            {.coluna = QStringLiteral("PAGAMENTO_FEITO_POR"),
                .rotulo = QStringLiteral("Pagamento efetuado por"),
                .largura = 30},
            {.coluna = QStringLiteral("SITUACAO"), .rotulo = QStringLiteral("Situação")},
            {.coluna = QStringLiteral("ID_FUNCIONARIO"), .rotulo = QStringLiteral("Cód. Funcionário")},
            {.coluna = QStringLiteral("NOME_FUNCIONARIO"), .rotulo = QStringLiteral("Funcionário"), .largura = 30},
            {.coluna = QStringLiteral("OBS"), .rotulo = QStringLiteral("Observação"), .largura = 50},
        });
    return tabela;
}

// Works on the integer units of Money, without floating point. For 1234.50, adding half a real
// gives 1235.00, the division drops the fraction and leaves 1235, and the loop puts a point at
// index 1: "R$ 1.235".
QString TClasseEntityPrevisaoRecebimento::reaisInteiros(Money valor)
{
    qint64 unidades = valor.units();
    const bool negativo = unidades < 0;
    // The sign is removed first because integer division truncates toward zero. With the sign set
    // aside, -2.50 is rounded as 2.50, becomes 3 and prints as "-R$ 3".
    if (negativo)
        unidades = -unidades;
    const qint64 reais = (unidades + Money::Scale / 2) / Money::Scale;
    QString digitos = QString::number(reais);
    // Goes from right to left, so an insertion never shifts the positions still to be visited.
    // "1234567" gets a point at 4, then at 1, giving "1.234.567"; with three digits or fewer the
    // loop doesn't run.
    for (int i = int(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    // The sign depends on the rounded value: -0.40 rounds to 0 and prints "R$ 0", not "-R$ 0".
    return (negativo && reais != 0 ? QStringLiteral("-R$ ") : QStringLiteral("R$ ")) + digitos;
}

// The period starts as today to today, so a selection made before any setter covers just the
// current day. FHojeAtrasadas stays null until the overdue list is selected, and totalAtrasadas
// relies on that.
TClasseEntityPrevisaoRecebimento::TClasseEntityPrevisaoRecebimento()
    : FQueryAReceber(&colunasAbertas),
      FQueryAtrasadas(&colunasAbertas),
      FQueryPagas(&colunasPagas),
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
    // The field is assigned only after the box has been read, so when a bad date aborts the call
    // the previous start date remains.
    FDataInicio = CaixaUi::lerDataPeriodo(value);
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::getDataFim(QLineEdit *value)
{
    FDataFim = CaixaUi::lerDataPeriodo(value);
    return *this;
}

// Stores the date without checking it. The order of the two ends isn't checked here either; a
// start later than the end makes the period conditions match no row.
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
    FQueryAReceber.mostrar(value);
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::selecionarAReceber(GridModel *value)
{
    FQueryAReceber.selecionar(
        QStringLiteral("SELECT *") + kAReceber, PeriodoFinanceiro::parametros(FDataInicio, FDataFim), value);
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::selecionarAtrasadas(GridModel *value)
{
    // The day is remembered so that the total agrees with the list even when midnight passes
    // between the two calls.
    FHojeAtrasadas = Clock::today();
    FQueryAtrasadas.selecionar(
        QStringLiteral("SELECT *") + kAtrasadas, {{QStringLiteral("hoje"), FHojeAtrasadas}}, value);
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::selecionarPagas(GridModel *value)
{
    // Here the period bounds the payment date, not the due date: an instalment due in May and paid
    // in June belongs to June.
    FQueryPagas.selecionar(
        QStringLiteral("SELECT *") + kPagas, PeriodoFinanceiro::parametros(FDataInicio, FDataFim), value);
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::exportarAReceber()
{
    FQueryAReceber.exportar();
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::exportarAtrasadas()
{
    FQueryAtrasadas.exportar();
    return *this;
}

iPrevisaoRecebimento &TClasseEntityPrevisaoRecebimento::exportarPagas()
{
    FQueryPagas.exportar();
    return *this;
}

// The totals come from the fee summaries (by due date or payment date, and
// state): the sums of the rows the lists select, read without the rows.
Money TClasseEntityPrevisaoRecebimento::totalAReceber()
{
    return PeriodoFinanceiro::resumo(ResumoMensalidades::Data::Vencimento, FDataInicio, FDataFim, QStringLiteral("Nao"))
        .parcelas;
}

Money TClasseEntityPrevisaoRecebimento::totalAtrasadas()
{
    // Uses the day the list was selected on, or today when it hasn't been selected yet.
    const QDate hoje = FHojeAtrasadas.isValid() ? FHojeAtrasadas : Clock::today();
    // The null start date stands for the list's missing lower bound. The list's "before today"
    // becomes "up to yesterday" here: selected on 10 March, the sum ends on 9 March.
    return ResumoMensalidades::somar(ResumoMensalidades::Data::Vencimento, QDate(), hoje.addDays(-1),
        QStringLiteral("Nao"))
        .parcelas;
}

Money TClasseEntityPrevisaoRecebimento::totalPagas()
{
    // Sums what was actually paid instead of the instalment's value, as interest, fines, discounts
    // and additions can make the two differ.
    return PeriodoFinanceiro::resumo(ResumoMensalidades::Data::Pagamento, FDataInicio, FDataFim, QStringLiteral("Sim"))
        .pagos;
}

SqlDataSet &TClasseEntityPrevisaoRecebimento::dadosAReceber() { return FQueryAReceber.dados(); }
SqlDataSet &TClasseEntityPrevisaoRecebimento::dadosAtrasadas() { return FQueryAtrasadas.dados(); }
SqlDataSet &TClasseEntityPrevisaoRecebimento::dadosPagas() { return FQueryPagas.dados(); }
