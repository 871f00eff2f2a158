#include "Classe.Relatorio.Frequencia.h"

namespace {
// A day, or a period of one situation, through the index on the day of the
// mark: the rows read are the rows shown, and so few that they are read to
// the end.
const QString kDia = QStringLiteral("SELECT * FROM LACAMENTO_FREQUENCIAS WHERE DATA_FREQUENCIA = :D");
const QString kFiltro =
    QStringLiteral("SELECT * FROM LACAMENTO_FREQUENCIAS WHERE DATA_FREQUENCIA BETWEEN :d1 AND :d2 AND SITUACAO = :S");
} // namespace

const Colunas::Vista &TEntityRelatorioFrequencia::tabela()
{
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioFrequencia"),
        ConsultaRelatorio::fonte(QStringLiteral("LACAMENTO_FREQUENCIAS")),
        {
            {.nome = "ID", .oculta = true},
            {"ID_ALUNO", "Cód. Aluno"},
            {"NOME_ALUNO", "Nome do aluno", 40},
            {"ID_MATRICULA", "Matrícula"},
            {"DATA_FREQUENCIA", "Data da frequência"},
            {"HORARIO_LANCAMENTO", "Horário do lançamento"},
            {"HORARIO_ENTRADA", "Horário de entrada"},
            {"HORARIO_SAIDA", "Horario de saída"},
            {"SITUACAO", "Situação"},
            {"JUSTIFICATIVA", "Justificativa", 20},
            {.nome = "CONTEUDO_AULA", .oculta = true}, // the lesson's text: read in the attendance window
            {.nome = "ID_FUNCIONARIO", .oculta = true},
            {"NOME_FUNCIONARIO", "Funcionário", 40},
            {"OBS", "Observação", 40},
        });
    return t;
}

TEntityRelatorioFrequencia::TEntityRelatorioFrequencia()
    : TEntityRelatorio(tabela(), {.datasSemValor = true, .recentesPrimeiro = true})
{ }

std::shared_ptr<iRelatorioFrequencia> TEntityRelatorioFrequencia::New()
{
    return std::make_shared<TEntityRelatorioFrequencia>();
}

iRelatorioFrequencia &TEntityRelatorioFrequencia::selecionarPorData(const QDate &dia)
{
    selecionar(kDia, {{QStringLiteral("D"), dia}});
    return *this;
}

iRelatorioFrequencia &TEntityRelatorioFrequencia::filtrarPesquisa(
    const QString &situacao, const QDate &inicio, const QDate &fim)
{
    selecionar(kFiltro, {{QStringLiteral("d1"), inicio}, {QStringLiteral("d2"), fim}, {QStringLiteral("S"), situacao}});
    return *this;
}

QStringList TEntityRelatorioFrequencia::sentencas() const { return TEntityRelatorio::sentencas() << kDia << kFiltro; }
