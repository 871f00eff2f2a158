/*
 * Lists the fees found in the MATRICULAS_MENS_NAO_ATIVA view and describes the view's columns for
 * display. Construction runs an opening statement, which a prefix search or a due-date period
 * later replaces through the inherited selecionar. Those two bind PGTO to CANCELADA, while the
 * opening statement has no such condition and takes whatever the view yields. The period reads the
 * dates held by the object, so they must be set before it is selected.
 */
#include "Classe.Relatorio.Mensalidades.Cancelados.h"
#include "Colunas.h"
#include "Errors.h"

namespace {
const QString kCancelada = QStringLiteral("CANCELADA");
// Newest enrolment first along the enrolments' descending key, each with
// its fees through their enrolment index: the first screen comes without a
// sort of the whole view (the engine would otherwise read every fee first).
const QString kAbertura = QStringLiteral(
    "SELECT * FROM MATRICULAS_MENS_NAO_ATIVA PLAN JOIN (MATRICULAS_MENS_NAO_ATIVA MA ORDER DESC_MATRICULA, "
    "MATRICULAS_MENS_NAO_ATIVA M INDEX (MENSALIDADES_MATRICULA)) ORDER BY ID DESC");
const QString kPeriodo =
    QStringLiteral("SELECT * FROM MATRICULAS_MENS_NAO_ATIVA WHERE DATA_VENCIMENTO BETWEEN :D1 AND :D2 AND PGTO =:P");
} // namespace

const Colunas::Vista &TEntityRelatorioMensalidadesCanceladas::tabela()
{
    const FieldType T = FieldType::String, I = FieldType::Integer, N = FieldType::Money;
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    // Declared before t, which is built from it. Both are local statics, so they are made once, on
    // the first call, and the returned reference stays valid afterwards.
    static const Colunas::Tabela descricao(QStringLiteral("MATRICULAS_MENS_NAO_ATIVA"),
        {c("ID", I), c("ID_ALUNO", I), c("NOME", T, 100), c("TIPO_MATRICULA", T, 100), c("ID_PARCELA", I),
            c("QTDE_PARCELA", I), c("VALOR_PARCELA", N), c("NUMERO_PARCELA", I), c("DATA_VENCIMENTO", FieldType::Date),
            c("TOTAL_PAGO", N), c("PGTO", T, 20), c("SITUACAO", T, 20)});
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioMensalidadesCanceladas"), descricao,
            {
                {"ID", "Matrícula"},
                {"ID_ALUNO", "Cód. Aluno"},
                {"NOME", "Nome do aluno", 30},
                {"TIPO_MATRICULA", "Tipo de matricula", 20},
                {"ID_PARCELA", "Parcela"},
                {"QTDE_PARCELA", "Qtde. Parcela"},
                {"VALOR_PARCELA", "Valor da parcela"},
                {"NUMERO_PARCELA", "Nº da parcela"},
                {"DATA_VENCIMENTO", "Vencimento"},
                {"TOTAL_PAGO", "Total pago"},
                {"PGTO", "PGTO"},
                {"SITUACAO", "Situação"},
            });
    return t;
}

TEntityRelatorioMensalidadesCanceladas::TEntityRelatorioMensalidadesCanceladas()
    : TEntityRelatorio(tabela(), {.recentesPrimeiro = true}, false)
{
    // The false passed to the base holds back its own opening, so the planned statement is the
    // first one run.
    selecionar(kAbertura, {});
}

std::shared_ptr<iRelatorioMensalidadesMatriculasCanceladas> TEntityRelatorioMensalidadesCanceladas::New()
{
    return std::make_shared<TEntityRelatorioMensalidadesCanceladas>();
}

iRelatorioMensalidadesMatriculasCanceladas &TEntityRelatorioMensalidadesCanceladas::selecionarParcela(
    const QString &campo, const QString &valor)
{
    // Thrown before anything is selected, so the current list stays as it was.
    if (campo.isEmpty())
        throw Exception(QStringLiteral("ERRO! Informe o campo que deseja pesquisar"));
    // P goes in first and condicaoPrefixo adds its own parameters to the same hash, so the hash is
    // complete only after that call. Searching NOME for "ana" looks for "ANA" at the start, among
    // the rows whose PGTO is CANCELADA.
    QVariantHash params{{QStringLiteral("P"), kCancelada}};
    const QString condicao = TclasseQuery::condicaoPrefixo(FTabela, campo, Colunas::maiusculas(valor), params);
    selecionar(
        QStringLiteral("SELECT * FROM MATRICULAS_MENS_NAO_ATIVA WHERE ") + condicao + QStringLiteral(" AND PGTO =:P"),
        params);
    return *this;
}

iRelatorioMensalidadesMatriculasCanceladas &TEntityRelatorioMensalidadesCanceladas::selecionarParcelasData()
{
    // BETWEEN yields no rows when the first date is later than the second.
    selecionar(kPeriodo,
        {{QStringLiteral("D1"), FDataInicial}, {QStringLiteral("D2"), FDataFinal}, {QStringLiteral("P"), kCancelada}});
    return *this;
}

void TEntityRelatorioMensalidadesCanceladas::opPesquisar(const QString &campo, const QString &valor)
{
    // Sends the general search through selecionarParcela, which keeps it to the cancelled fees.
    selecionarParcela(campo, valor);
}

QStringList TEntityRelatorioMensalidadesCanceladas::sentencas() const
{
    // Only the fixed texts can be listed; the prefix search builds its statement anew from the
    // column.
    return TEntityRelatorio::sentencas() << kAbertura << kPeriodo;
}
