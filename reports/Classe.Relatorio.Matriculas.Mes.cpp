#include "Classe.Relatorio.Matriculas.Mes.h"
#include "Classe.Relatorio.Matriculas.h"

namespace {
// The year written as the index on it is (MATRICULA_ANO): the month's
// enrolments are read from that year's, never from every enrolment.
const QString kPorMes = QStringLiteral("SELECT * from matricula \n"
                                       "WHERE CAST(EXTRACT(YEAR FROM DATA_MATRICULA) AS INTEGER) =:ano \n"
                                       "AND EXTRACT(MONTH from DATA_MATRICULA) =:mes");
} // namespace

const Colunas::Vista &TEntityRelatorioMatriculaMes::tabela()
{
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioMatriculasMes"), RelatorioMatricula::fonte(),
            {
                {"ID", "Matrícula"},
                {.nome = "ID_ALUNO", .oculta = true},
                {"NOME_ALUNO", "Nome do aluno", 40},
                {"TIPO_MATRICULA", "Tipo da matrícula", 20},
                {.nome = "ID_PACOTE", .oculta = true},
                {"PACOTE", "Pacote", 30},
                {"DATA_MATRICULA", "Data de matrícula"},
                {.nome = "VALOR_TOTAL_PACOTE", .oculta = true},
                {.nome = "VALOR_TOTAL_PACOTE_DESCONTO", .oculta = true},
                {.nome = "VALOR_TOTAL_PARCELADO", .oculta = true},
                {.nome = "VALOR_POR_PARCELA", .oculta = true},
                {.nome = "QUANTIDADE_PARCELAS", .oculta = true},
                {.nome = "VALOR_MATRICULA", .oculta = true},
                {.nome = "DATA_VENCIMENTO_MATRICULA", .oculta = true},
                {.nome = "DATA_INICIO_CURSO", .oculta = true},
                {.nome = "DATA_TERMINO_CURSO", .oculta = true},
                {.nome = "VENCIMENTO_A_PARTIR", .oculta = true},
                {.nome = "DURACAO_MEDIA_CURSO", .oculta = true},
                {.nome = "QTDE_DIAS_SEMANA", .oculta = true},
                {.nome = "QTDE_HORAS_SEMANA", .oculta = true},
                {"SITAUCAO_MATRICULA", "Situação"},
                {.nome = "ID_CONSULTOR", .oculta = true},
                {.nome = "CONSULTOR", .oculta = true},
                {.nome = "NUMERO_CONTRATO", .oculta = true},
                {.nome = "PEDIDO_CERTIFICADO", .oculta = true},
                {.nome = "NUMERO_CERTIFICADO", .oculta = true},
                {.nome = "ID_FUNCIONARIO", .oculta = true},
                {.nome = "NOME_FUNCIONARIO", .oculta = true},
                {.nome = "OBS", .oculta = true},
                {"CARNE_ENTREGUE", "Carnê entregue?"},
            });
    return t;
}

TEntityRelatorioMatriculaMes::TEntityRelatorioMatriculaMes()
    : TEntityRelatorio(tabela(), OpcoesRelatorio{.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioMatriculasMes> TEntityRelatorioMatriculaMes::New()
{
    return std::make_shared<TEntityRelatorioMatriculaMes>();
}

iRelatorioMatriculasMes &TEntityRelatorioMatriculaMes::selecionarPorMes(const QDate &data)
{
    selecionar(kPorMes,
        {{QStringLiteral("mes"), data.month()}, {QStringLiteral("ano"), QString::number(data.year())}});
    return *this;
}

QStringList TEntityRelatorioMatriculaMes::sentencas() const { return TEntityRelatorio::sentencas() << kPorMes; }
