#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Clock.h"
#include "Errors.h"
#include "Resumo.Mensalidades.h"

namespace {
const QString kNao = QStringLiteral("Nao");
// The fees with when each was last reminded: the fees' own columns and
// indexes, the reminder read for the rows fetched only.
const QString kFonte = QStringLiteral("REL_MENSALIDADES_LEMBRETE");

// Nearly every instalment is due before today, so the due-date index alone
// would visit most of the table; the (SITUACAO, DATA_VENCIMENTO) index
// reaches only the unpaid ones. The optimizer picks the wrong one while the
// indexes' statistics were never computed, which is the case in a database
// that grew from empty, hence the plan.
const QString kPlanoAtrasadas = QStringLiteral(" PLAN (REL_MENSALIDADES_LEMBRETE M INDEX (MENSALIDADES_SITUACAO_VENC))");

const QString kAtrasadas =
    QStringLiteral("SELECT * FROM REL_MENSALIDADES_LEMBRETE WHERE DATA_VENCIMENTO <:D AND SITUACAO =:S")
    + kPlanoAtrasadas;
const QString kHoje =
    QStringLiteral("SELECT * FROM REL_MENSALIDADES_LEMBRETE WHERE DATA_VENCIMENTO =:D AND SITUACAO =:S")
    + kPlanoAtrasadas;
const QString kPeriodo = QStringLiteral(
    "SELECT * FROM REL_MENSALIDADES_LEMBRETE WHERE DATA_VENCIMENTO BETWEEN :D1 AND :D2 AND SITUACAO =:S")
    + kPlanoAtrasadas;

// A name search meets the unpaid instalments through both indexes: a common
// first name alone starts tens of thousands of rows, the unpaid ones alone
// the whole overdue list. Without statistics the optimizer adds the due-date
// index to them, which holds every instalment before today.
const QString kPlanoNome = QStringLiteral(
    " PLAN (REL_MENSALIDADES_LEMBRETE M INDEX (MENSALIDADES_NOME_ALUNO, MENSALIDADES_SITUACAO_VENC))");

QVariantHash hojeENao() { return {{QStringLiteral("D"), Clock::today()}, {QStringLiteral("S"), kNao}}; }
} // namespace

const Colunas::Vista &TEntityRelatorioMensalidadesAtrasadas::tabela()
{
    // The fees' own description, and the date and time of the last reminder.
    static const Colunas::Tabela fonte = [] {
        QList<Colunas::Coluna> colunas = ConsultaRelatorio::fonte(QStringLiteral("MENSALIDADES")).colunas();
        colunas << Colunas::Coluna{.nome = QStringLiteral("ULTIMO_LEMBRETE"), .tipo = FieldType::DateTime,
            .formato = QStringLiteral("dd/mm/yyyy hh:nn")};
        return Colunas::Tabela(kFonte, colunas);
    }();
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioMensalidadesAtrasadas"),
        fonte,
        {
            {"ID", "Parcela"},
            {.nome = "ID_ALUNO", .oculta = true},
            {"NOME_ALUNO", "Aluno", 40},
            {"ID_MATRICULA", "Matrícula"},
            {.nome = "QUANTIDADE_PARCELAS", .oculta = true},
            {"VALOR_PARCELA", "Valor da parcela"},
            {"NUMERO_PARCELA", "Nº da parcela"},
            {"DATA_VENCIMENTO", "Data de vencimento"},
            {.nome = "JUROS", .oculta = true},
            {.nome = "MULTA", .oculta = true},
            {.nome = "DESCONTO", .oculta = true},
            {.nome = "ACRESCIMO", .oculta = true},
            {.nome = "MOTIVO_DESCONTO", .oculta = true},
            {.nome = "MOTIVO_ACRESCIMO", .oculta = true},
            {.nome = "VALOR_PAGO", .oculta = true},
            {.nome = "DATA_PAGAMENTO", .oculta = true},
            {.nome = "HORARIO", .oculta = true},
            {.nome = "FORMA_PAGAMENTO", .oculta = true},
            {.nome = "PAGAMENTO_FEITO_POR", .oculta = true},
            {"SITUACAO", "Situação"},
            {.nome = "ID_FUNCIONARIO", .oculta = true},
            {.nome = "NOME_FUNCIONARIO", .oculta = true},
            {.nome = "OBS", .oculta = true},
            {"ULTIMO_LEMBRETE", "Último lembrete"},
        });
    return t;
}

TEntityRelatorioMensalidadesAtrasadas::TEntityRelatorioMensalidadesAtrasadas()
    : TEntityRelatorio(tabela(), {.recentesPrimeiro = true})
{ }

TEntityRelatorioMensalidadesAtrasadas::TEntityRelatorioMensalidadesAtrasadas(Contador)
    : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}, false)
{ }

std::shared_ptr<iRelatorioMensalidadesAtrasadas> TEntityRelatorioMensalidadesAtrasadas::New()
{
    return std::make_shared<TEntityRelatorioMensalidadesAtrasadas>();
}

std::shared_ptr<iRelatorioMensalidadeAtrasada> TEntityRelatorioMensalidadesAtrasadas::NewContador()
{
    return std::make_shared<TEntityRelatorioMensalidadesAtrasadas>(Contador{});
}

// The dashboard's counters come from the fee summaries: the same counts as
// the rows give, at a cost that does not grow with the years of fees.
QString TEntityRelatorioMensalidadesAtrasadas::exibirQtdemensalidades()
{
    const qint64 n = ResumoMensalidades::somar(
        ResumoMensalidades::Data::Vencimento, QDate(), Clock::today().addDays(-1), kNao)
                         .quantidade;
    return QStringLiteral("Há ") + QString::number(n) + QStringLiteral(" mensalidade(s) atrasada(s)");
}

QString TEntityRelatorioMensalidadesAtrasadas::exibirQtdeMensalidadesDataAtual()
{
    const QDate hoje = Clock::today();
    const qint64 n = ResumoMensalidades::somar(ResumoMensalidades::Data::Vencimento, hoje, hoje, kNao).quantidade;
    return QStringLiteral("Há ") + QString::number(n) + QStringLiteral(" mensalidade(s) com vencimento  para hoje");
}

iRelatorioMensalidadesAtrasadas &TEntityRelatorioMensalidadesAtrasadas::selecionarMensalidadesAtrasadas()
{
    selecionar(kAtrasadas, hojeENao());
    return *this;
}

iRelatorioMensalidadesAtrasadas &TEntityRelatorioMensalidadesAtrasadas::selecionarMenalidadesAtrasadaHoje()
{
    selecionar(kHoje, hojeENao());
    return *this;
}

iRelatorioMensalidadesAtrasadas &TEntityRelatorioMensalidadesAtrasadas::sqlPesquisarMensalidadesAtrasadas()
{
    // A whole-number column is searched by ranges of numbers, a text by its
    // start; the column must be one of the table's.
    if (FCampo.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
    QVariantHash params = hojeENao();
    const QString condicao = TclasseQuery::condicaoPrefixo(FTabela, FCampo, FValor, params);
    selecionar(QStringLiteral("SELECT * FROM REL_MENSALIDADES_LEMBRETE WHERE ") + condicao
            + QStringLiteral(" AND DATA_VENCIMENTO <:D AND SITUACAO =:S")
            + (TclasseQuery::identificador(FCampo).compare(QLatin1String("NOME_ALUNO"), Qt::CaseInsensitive) == 0
                    ? kPlanoNome
                    : QString()),
        params);
    return *this;
}

iRelatorioMensalidadesAtrasadas &TEntityRelatorioMensalidadesAtrasadas::sqlPesquisaData()
{
    selecionar(kPeriodo,
        {{QStringLiteral("D1"), FDataInicial}, {QStringLiteral("D2"), FDataFinal}, {QStringLiteral("S"), kNao}});
    return *this;
}

void TEntityRelatorioMensalidadesAtrasadas::opPesquisar(const QString &campo, const QString &valor)
{
    getCampo(campo).getValor(valor).sqlPesquisarMensalidadesAtrasadas();
}

std::pair<qint64, Money> TEntityRelatorioMensalidadesAtrasadas::totais()
{
    return ConsultaRelatorio::totais(dados(), QStringLiteral("VALOR_PARCELA"));
}

std::optional<std::pair<qint64, Money>> TEntityRelatorioMensalidadesAtrasadas::totaisDoResumo(
    const QString &sql, const QVariantHash &parametros, const QString &coluna)
{
    if (coluna.compare(QLatin1String("VALOR_PARCELA"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const auto s = parametros.value(QStringLiteral("S"));
    if (sql == kAtrasadas)
        return ConsultaRelatorio::doResumo(
            ResumoMensalidades::Data::Vencimento, std::nullopt, parametros.value(QStringLiteral("D")), s, true);
    if (sql == kHoje) {
        const QVariant d = parametros.value(QStringLiteral("D"));
        return ConsultaRelatorio::doResumo(ResumoMensalidades::Data::Vencimento, d, d, s);
    }
    if (sql == kPeriodo)
        return ConsultaRelatorio::doResumo(ResumoMensalidades::Data::Vencimento,
            parametros.value(QStringLiteral("D1")), parametros.value(QStringLiteral("D2")), s);
    // A name or number searched is summed on the rows.
    return std::nullopt;
}

QStringList TEntityRelatorioMensalidadesAtrasadas::sentencas() const
{
    return TEntityRelatorio::sentencas() << kAtrasadas << kHoje << kPeriodo;
}
