/*
 * Selects fees from MENSALIDADES by status, alone or together with a period on a chosen date
 * column, and recognises which statements can be totalled from the fee summaries instead of the
 * rows. The selections use fixed statement texts where they can, and totaisDoResumo later
 * identifies a statement by comparing it with those same constants. A statement it does not
 * recognise gives no summary total. The column and the two dates are state set on the object
 * beforehand; the status arrives as an argument and may not be empty.
 */
#include "Classe.Relatorio.Mensalidades.h"
#include "Errors.h"
#include <QRegularExpression>

namespace {
// Nearly every fee is paid, so the status alone would collect most of the
// table before the first row: the list goes newest first along the key and
// the status is checked on the rows as they come (the concatenation keeps
// the status's index out).
const QString kSituacao = QStringLiteral("SELECT * FROM MENSALIDADES WHERE SITUACAO || '' =:S ORDER BY ID DESC");
// A period and a status: the index that holds both, whichever date column.
const QString kVencimentoSituacao =
    QStringLiteral("SELECT * FROM MENSALIDADES WHERE DATA_VENCIMENTO BETWEEN :D1 AND :D2 AND SITUACAO =:S "
                   "PLAN (MENSALIDADES INDEX (MENSALIDADES_SITUACAO_VENC))");
// The plan names its index, so dropping or renaming MENSALIDADES_PAGAMENTO makes this statement
// fail to prepare.
const QString kPagamentoSituacao =
    QStringLiteral("SELECT * FROM MENSALIDADES WHERE DATA_PAGAMENTO BETWEEN :D1 AND :D2 AND SITUACAO =:S "
                   "PLAN (MENSALIDADES INDEX (MENSALIDADES_PAGAMENTO))");

// Both status selections call this first, so an empty status throws before the current selection
// is replaced.
void exigirSituacao(const QString &situacao)
{
    if (situacao.isEmpty())
        throw Exception(QStringLiteral("Informe a situação que deseja retornar"));
}
} // namespace

const Colunas::Vista &TEntityRelatorioMensalidades::tabela()
{
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioMensalidades"),
        ConsultaRelatorio::fonte(QStringLiteral("MENSALIDADES")),
        {
            {"ID", "Parcela"},
            {"ID_ALUNO", "Cód. Aluno"},
            {"NOME_ALUNO", "Nome do aluno", 40},
            {"ID_MATRICULA", "Matrícula"},
            {"QUANTIDADE_PARCELAS", "Qtde Parcelas"},
            {"VALOR_PARCELA", "Valor da parcela"},
            {"NUMERO_PARCELA", "Nº da parcela"},
            {"DATA_VENCIMENTO", "Data de vencimento"},
            {"JUROS", "Juros"},
            {"MULTA", "Multa"},
            {"DESCONTO", "Desconto"},
            {"ACRESCIMO", "Acréscimo"},
            {"MOTIVO_DESCONTO", "Motivo do desconto", 20},
            {"MOTIVO_ACRESCIMO", "Motivo do acréscimo", 20},
            {"VALOR_PAGO", "Valor pago"},
            {"DATA_PAGAMENTO", "Data de pagamento"},
            {"HORARIO", "Horário"},
            {"FORMA_PAGAMENTO", "Forma de pagamento"},
            {"PAGAMENTO_FEITO_POR", "Pagamento realizado", 40},
            {"SITUACAO", "Situação", 20},
            {"ID_FUNCIONARIO", "Cód. Funcionário"},
            {"NOME_FUNCIONARIO", "Funcionário", 30},
            {"OBS", "Observação", 50},
        });
    return t;
}

TEntityRelatorioMensalidades::TEntityRelatorioMensalidades()
    : TEntityRelatorio(tabela(), {.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioMensalidade> TEntityRelatorioMensalidades::New()
{
    return std::make_shared<TEntityRelatorioMensalidades>();
}

iRelatorioMensalidade &TEntityRelatorioMensalidades::selecionarMensalidadeSituacaoData(const QString &situacao)
{
    exigirSituacao(situacao);
    // A column name cannot be a bound parameter, so it becomes part of the statement text, after
    // passing through identificador.
    const QString coluna = TclasseQuery::identificador(FCampo);
    QString sql;
    // The case of the name does not matter: "data_vencimento" also takes the planned statement.
    // Any column other than these two gets a statement without a plan, which totaisDoResumo does
    // not recognise. All three texts share the parameter names D1, D2 and S, so one binding below
    // serves them all.
    if (coluna.compare(QLatin1String("DATA_VENCIMENTO"), Qt::CaseInsensitive) == 0)
        sql = kVencimentoSituacao;
    else if (coluna.compare(QLatin1String("DATA_PAGAMENTO"), Qt::CaseInsensitive) == 0)
        sql = kPagamentoSituacao;
    else
        sql = QStringLiteral("SELECT * FROM MENSALIDADES WHERE ") + coluna
            + QStringLiteral(" BETWEEN :D1 AND :D2 AND SITUACAO =:S");
    selecionar(sql,
        {{QStringLiteral("D1"), FDataInicial}, {QStringLiteral("D2"), FDataFinal}, {QStringLiteral("S"), situacao}});
    return *this;
}

iRelatorioMensalidade &TEntityRelatorioMensalidades::selecionarMatriculas(const QString &situacao)
{
    exigirSituacao(situacao);
    // Despite the method's name, the rows are fees, not enrolments, and no date set earlier
    // narrows them.
    selecionar(kSituacao, {{QStringLiteral("S"), situacao}});
    return *this;
}

QStringList TEntityRelatorioMensalidades::sentencas() const
{
    // The statement built around another date column is left out, since its text depends on that
    // column.
    return TEntityRelatorio::sentencas() << kSituacao << kVencimentoSituacao << kPagamentoSituacao;
}

std::optional<std::pair<qint64, Money>> TEntityRelatorioMensalidades::totaisDoResumo(
    const QString &sql, const QVariantHash &parametros, const QString &coluna)
{
    using ResumoMensalidades::Data;
    // The summary figures returned below stand for VALOR_PARCELA only, so a sum over another
    // column gets none.
    if (coluna.compare(QLatin1String("VALOR_PARCELA"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // Keys of a QVariantHash are case-sensitive: the period matched by pattern is read as d1 and
    // d2, the class's own statements as D1 and D2. A missing key gives an invalid QVariant.
    const auto p = [&](const char *nome) { return parametros.value(QString::fromLatin1(nome)); };
    // The list opened whole (newest first or in stored order) and a period
    // of either date column searched alone: the order a statement asks for
    // changes no total.
    static const QRegularExpression inteira(
        QStringLiteral("^select \\* from MENSALIDADES(?: order by id desc)?$"), QRegularExpression::CaseInsensitiveOption);
    // The anchors at both ends matter: with one more condition, such as a name, the text no longer
    // matches and its total is not mistaken for that of the whole period. The captured column
    // decides which date the summary goes by, so a period on DATA_PAGAMENTO is read by payment
    // date.
    static const QRegularExpression periodo(
        QStringLiteral("^select \\* from MENSALIDADES where (DATA_VENCIMENTO|DATA_PAGAMENTO) between :d1 and :d2$"),
        QRegularExpression::CaseInsensitiveOption);
    // The empty optionals stand for no first date, no last date and no status, as this statement
    // has no condition.
    if (inteira.match(sql).hasMatch())
        return ConsultaRelatorio::doResumo(Data::Vencimento, std::nullopt, std::nullopt, std::nullopt);
    if (const auto m = periodo.match(sql); m.hasMatch())
        return ConsultaRelatorio::doResumo(
            m.captured(1).compare(QLatin1String("DATA_VENCIMENTO"), Qt::CaseInsensitive) == 0 ? Data::Vencimento
                                                                                               : Data::Pagamento,
            p("d1"), p("d2"), std::nullopt);
    // Exact comparison, unlike the patterns above: the text must reach here just as the constant
    // has it, plan and order included.
    if (sql == kSituacao)
        return ConsultaRelatorio::doResumo(Data::Vencimento, std::nullopt, std::nullopt, p("S"));
    if (sql == kVencimentoSituacao)
        return ConsultaRelatorio::doResumo(Data::Vencimento, p("D1"), p("D2"), p("S"));
    if (sql == kPagamentoSituacao)
        return ConsultaRelatorio::doResumo(Data::Pagamento, p("D1"), p("D2"), p("S"));
    return std::nullopt;
}
