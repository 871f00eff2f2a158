#include "Classe.Relatorio.Matriculas.Atrasadas.Responsavel.h"
#include "Clock.h"
#include "Errors.h"
#include "Resumo.Mensalidades.h"
#include <QRegularExpression>

namespace {
const QString kNao = QStringLiteral("Nao");
const QString kAtrasadas =
    QStringLiteral("SELECT * FROM REL_MENSALIDADES_CONTATO WHERE SITUACAO =:S AND DATA_VENCIMENTO <:D");
const QString kPeriodo = QStringLiteral(
    "SELECT * FROM REL_MENSALIDADES_CONTATO WHERE DATA_VENCIMENTO  BETWEEN :D1 AND :D2 AND SITUACAO =:S");

// The engine's name of a table's primary key.
QString chave(const char *tabela)
{
    return SqlDataSet::scalar(QStringLiteral("select trim(RDB$INDEX_NAME) from RDB$RELATION_CONSTRAINTS "
                                             "where RDB$RELATION_NAME = :t and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
        {{QStringLiteral("t"), QString::fromLatin1(tabela)}})
        .toString();
}

// Nearly every fee is due before today, so the due-date index alone would
// visit most of the table; the (SITUACAO, DATA_VENCIMENTO) index reaches
// only the unpaid ones, and the student and the guardian follow by their
// keys. The fees are walked along that index in its order, oldest due date
// first, so the first screen reads its fifty rows and stops, however many
// fees are overdue (as a bitmap the index would first be read whole).
// Without the indexes' statistics the optimizer takes the due-date index,
// hence the plan (it names every stream of the view, the keys by the names
// the engine gave them).
QString plano()
{
    return QStringLiteral(" PLAN JOIN (JOIN (REL_MENSALIDADES_CONTATO M ORDER MENSALIDADES_SITUACAO_VENC, "
                          "REL_MENSALIDADES_CONTATO A INDEX (%1)), REL_MENSALIDADES_CONTATO R INDEX (%2))"
                          " ORDER BY SITUACAO, DATA_VENCIMENTO")
        .arg(chave("CADASTRO_ALUNO"), chave("RESPONSAVEL_ALUNO"));
}
// Whether `sql` is `base` followed by nothing but the plan and order above
// (whatever names the keys have in this database): the plan and the order
// change how the rows are reached and in which order they come, never which
// rows come.
bool comPlano(const QString &sql, const QString &base)
{
    static const QRegularExpression soPlano(QRegularExpression::anchoredPattern(
        QStringLiteral(" PLAN JOIN \\(JOIN \\(REL_MENSALIDADES_CONTATO M ORDER MENSALIDADES_SITUACAO_VENC, "
                       "REL_MENSALIDADES_CONTATO A INDEX \\([A-Z0-9_$]+\\)\\), "
                       "REL_MENSALIDADES_CONTATO R INDEX \\([A-Z0-9_$]+\\)\\)"
                       " ORDER BY SITUACAO, DATA_VENCIMENTO")));
    return sql.startsWith(base) && soPlano.match(QStringView(sql).mid(base.size())).hasMatch();
}
} // namespace

const Colunas::Vista &TEntityRelMensalidadesAtrasadasResp::tabela()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    static const Colunas::Tabela descricao(QStringLiteral("REL_MENSALIDADES_CONTATO"),
        {c("ID", I), c("ID_ALUNO", I), c("NOME_ALUNO", T, 150), c("ID_MATRICULA", I), c("QUANTIDADE_PARCELAS", I),
            c("VALOR_PARCELA", FieldType::Money), c("NUMERO_PARCELA", I), c("DATA_VENCIMENTO", FieldType::Date),
            c("SITUACAO", T, 20), c("TELEFONE_ALUNO", T, 20), c("CELULAR_ALUNO", T, 20), c("WHATSAPP_ALUNO", T, 20),
            c("EMAIL_ALUNO", T, 150), c("ID_RESPONSAVEL", I), c("RESPONSAVEL", T, 100), c("CPF", T, 20),
            c("TELEFONE_RESPONSAVEL", T, 20), c("CELULAR_RESPONSAVEL", T, 20), c("WHATSAPP_RESPONSAVEL", T, 20),
            c("EMAIL_RESPONSAVEL", T, 150),
            {.nome = QStringLiteral("ULTIMO_LEMBRETE"), .tipo = FieldType::DateTime,
                .formato = QStringLiteral("dd/mm/yyyy hh:nn")}});
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioMensalidadesResponsavel"), descricao,
            {
                {"ID", "Parcela"},
                {"ID_ALUNO", "Cód. Aluno"},
                {"NOME_ALUNO", "Aluno", 30},
                {"ID_MATRICULA", "Matrícula"},
                {.nome = "QUANTIDADE_PARCELAS", .oculta = true},
                {"VALOR_PARCELA", "Valor da parcela"},
                {"NUMERO_PARCELA", "Nº da parcela"},
                {"DATA_VENCIMENTO", "Vencimento"},
                {"SITUACAO", "Pago"},
                {.nome = "TELEFONE_ALUNO", .oculta = true},
                {.nome = "CELULAR_ALUNO", .oculta = true},
                {.nome = "WHATSAPP_ALUNO", .oculta = true},
                {.nome = "EMAIL_ALUNO", .oculta = true},
                {.nome = "ID_RESPONSAVEL", .oculta = true},
                {"RESPONSAVEL", "Responsável", 30},
                {"CPF", "CPF Responsável"},
                {.nome = "TELEFONE_RESPONSAVEL", .oculta = true},
                {.nome = "CELULAR_RESPONSAVEL", .oculta = true},
                {.nome = "WHATSAPP_RESPONSAVEL", .oculta = true},
                {.nome = "EMAIL_RESPONSAVEL", .oculta = true},
                {"ULTIMO_LEMBRETE", "Último lembrete"},
            });
    return t;
}

TEntityRelMensalidadesAtrasadasResp::TEntityRelMensalidadesAtrasadasResp()
    : TEntityRelatorio(tabela(), {.datasSemValor = true, .recentesPrimeiro = true}, false)
{
    // The window opens on every overdue fee, never on the whole view.
    getCampo(QStringLiteral("ID")).getValor(QStringLiteral("%")).sqlPesquisaersonalizada();
}

std::shared_ptr<iRelMensalidadesAtrasadasPorResponsavel> TEntityRelMensalidadesAtrasadasResp::New()
{
    return std::make_shared<TEntityRelMensalidadesAtrasadasResp>();
}

iRelMensalidadesAtrasadasPorResponsavel &TEntityRelMensalidadesAtrasadasResp::sqlPesquisaersonalizada()
{
    if (FCampo.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
    QVariantHash params{{QStringLiteral("S"), kNao}, {QStringLiteral("D"), Clock::today()}};
    // "%" asks for every overdue fee: no condition on the column.
    if (FValor == QLatin1String("%")) {
        selecionar(kAtrasadas + plano(), params);
        return *this;
    }
    const QString condicao = TclasseQuery::condicaoPrefixo(FTabela, FCampo, FValor, params);
    selecionar(QStringLiteral("SELECT * FROM REL_MENSALIDADES_CONTATO WHERE ") + condicao
            + QStringLiteral(" AND SITUACAO =:S AND DATA_VENCIMENTO <:D") + plano(),
        params);
    return *this;
}

iRelMensalidadesAtrasadasPorResponsavel &TEntityRelMensalidadesAtrasadasResp::sqlPesquisaersonalizadaData()
{
    selecionar(kPeriodo + plano(),
        {{QStringLiteral("D1"), FDataInicial}, {QStringLiteral("D2"), FDataFinal}, {QStringLiteral("S"), kNao}});
    return *this;
}

void TEntityRelMensalidadesAtrasadasResp::opPesquisar(const QString &campo, const QString &valor)
{
    getCampo(campo).getValor(valor).sqlPesquisaersonalizada();
}

// The view holds one row per instalment: the student and the guardian are
// each joined on a key (the guardian with the lowest ID, or none), so a fee
// is never doubled by a second guardian nor dropped for having none. Its
// rows of a due date and state are therefore exactly the instalments of
// that due date and state, which the fee summaries count and sum.
std::optional<std::pair<qint64, Money>> TEntityRelMensalidadesAtrasadasResp::totaisDoResumo(
    const QString &sql, const QVariantHash &parametros, const QString &coluna)
{
    if (coluna.compare(QLatin1String("VALOR_PARCELA"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QVariant s = parametros.value(QStringLiteral("S"));
    if (comPlano(sql, kAtrasadas))
        return ConsultaRelatorio::doResumo(
            ResumoMensalidades::Data::Vencimento, std::nullopt, parametros.value(QStringLiteral("D")), s, true);
    if (comPlano(sql, kPeriodo))
        return ConsultaRelatorio::doResumo(ResumoMensalidades::Data::Vencimento,
            parametros.value(QStringLiteral("D1")), parametros.value(QStringLiteral("D2")), s);
    // A guardian, a taxpayer number, a student searched: summed on the rows.
    return std::nullopt;
}

QStringList TEntityRelMensalidadesAtrasadasResp::sentencas() const
{
    return TEntityRelatorio::sentencas() << kAtrasadas + plano() << kPeriodo + plano();
}
