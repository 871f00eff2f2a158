/*
 * Serves a report with two lists: packages to choose from, and the active students of the chosen
 * one. Callers set a column and a value through the chained setters, run one of the two searches,
 * then bind its dataset to a grid. Both searches read the same stored value, but each fills its
 * own query. The views that label the lists are static and built on first use.
 */
#include "Classe.Relatorio.Alunos.Por.Pacote.h"
#include "Classe.Entity.Cadastro.h"
#include "Classe.Relatorio.h"
#include "GridModel.h"

namespace {
// Through the enrolments' package index alone: the status is checked on the
// package's rows (the concatenation keeps the status index, which would
// gather every active enrolment, out).
const QString kAlunos = QStringLiteral("select * from VISUALIZAR_ALUNOS_PACOTES where ID_PACOTE = :I "
                                       "and SITUACAO_MATRICULA || '' = :S");
// Used when the search text is a lone "%": packages without a name are left out and the highest ID
// comes first.
const QString kPacotesComNome = QStringLiteral("select * from PACOTE where NOME_PACOTE is not null order by ID desc");
} // namespace

// Describes the database view in code, column by column. Names and types have to agree with what
// kAlunos returns, since tabela() is laid over this definition.
const Colunas::Tabela &TEntityRelatorioAlunosPorTurma::fonte()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    // Shortens the list below: text columns pass a size, integer ones leave it at 0. It serves
    // only while the static table is first built.
    auto c = [](const char *nome, FieldType tipo, int tamanho = 0) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = tipo, .tamanho = tamanho};
    };
    static const Colunas::Tabela t(QStringLiteral("VISUALIZAR_ALUNOS_PACOTES"),
        {c("ID", I), c("ID_ALUNO", I), c("NOME_ALUNO", T, 100), c("ID_PACOTE", I), c("PACOTES", T, 100), c("ID_DIA", I),
            c("DIA", T, 100), c("ID_HORARIO", I), c("HORARIOS", T, 30), c("ID_SALA", I), c("SALAS", T, 100),
            c("ID_TURMA", I), c("TURMA", T, 100), c("SITUACAO_MATRICULA", T, 20)});
    return t;
}

const Colunas::Vista &TEntityRelatorioAlunosPorTurma::tabela()
{
    // The codes of package, day, time, room and class are hidden because the text beside each one
    // is shown instead.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioAlunosPorPacote"), fonte(),
        {
            {"ID", "Matrícula"},
            {"ID_ALUNO", "Código do aluno"},
            {"NOME_ALUNO", "Nome do aluno", 30},
            {.nome = "ID_PACOTE", .oculta = true},
            {"PACOTES", "Pacote", 20},
            {.nome = "ID_DIA", .oculta = true},
            {"DIA", "Dia", 20},
            {.nome = "ID_HORARIO", .oculta = true},
            {"HORARIOS", "Horários", 20},
            {.nome = "ID_SALA", .oculta = true},
            {"SALAS", "Sala", 20},
            {.nome = "ID_TURMA", .oculta = true},
            {"TURMA", "Turma", 20},
            {"SITUACAO_MATRICULA", "Situação"},
        });
    return t;
}

const Colunas::Vista &TEntityRelatorioAlunosPorTurma::listaPacotes()
{
    // The statement for a lone "%" brings every column of PACOTE, so prices, durations and notes
    // are marked hidden here and the list shows just code and name.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioAlunosPorPacoteLista"),
        ConsultaRelatorio::fonte(QStringLiteral("PACOTE")),
        {
            {"ID", "Cód. Pacote"},
            {"NOME_PACOTE", "Pacote", 50},
            {.nome = "VALOR_AVISTA", .oculta = true},
            {.nome = "VALOR_PARCELADO", .oculta = true},
            {.nome = "VALOR_COM_DESCONTO", .oculta = true},
            {.nome = "DURACAO_MESES", .oculta = true},
            {.nome = "DURACAO_HORAS", .oculta = true},
            {.nome = "VALOR_POR_PARCELA", .oculta = true},
            {.nome = "OBS", .oculta = true},
        })
                                        .comChaves({QStringLiteral("ID"), QStringLiteral("NOME_PACOTE")});
    return t;
}

QStringList TEntityRelatorioAlunosPorTurma::sentencas() { return {kAlunos, kPacotesComNome}; }

// Opens both sources by name, so both datasets are in use before the first search. No package or
// status is given at this point; the students are narrowed when pesquisar runs.
TEntityRelatorioAlunosPorTurma::TEntityRelatorioAlunosPorTurma()
    : FQuery(TclasseQuery::New()), FQueryListaPacotes(TclasseQuery::New())
{
    FQuery->openQuery(QStringLiteral("VISUALIZAR_ALUNOS_PACOTES"));
    FQueryListaPacotes->openQuery(QStringLiteral("PACOTE"));
}

std::shared_ptr<iRelatorioAlunosPorPacote> TEntityRelatorioAlunosPorTurma::New()
{
    return std::make_shared<TEntityRelatorioAlunosPorTurma>();
}

iRelatorioAlunosPorPacote &TEntityRelatorioAlunosPorTurma::getCampo(const QString &value)
{
    FCampo = value;
    return *this;
}

// One field serves both searches: pesquisar reads it as a package code, sqlPesquisar as the text
// to look for. Set it again before switching from one to the other.
iRelatorioAlunosPorPacote &TEntityRelatorioAlunosPorTurma::getValor(const QString &value)
{
    FValor = value;
    return *this;
}

iRelatorioAlunosPorPacote &TEntityRelatorioAlunosPorTurma::pesquisar()
{
    // The value becomes a number here: "12" looks for package 12, while an empty or non-numeric
    // text becomes 0 and looks for package 0. FCampo plays no part, and the status is fixed to
    // ATIVA.
    FQuery->executeSQL(
        kAlunos, {{QStringLiteral("I"), FValor.toInt()}, {QStringLiteral("S"), QStringLiteral("ATIVA")}});
    return *this;
}

iRelatorioAlunosPorPacote &TEntityRelatorioAlunosPorTurma::sqlPesquisar()
{
    // Only a value that is exactly "%" takes this branch, which ignores the column set by
    // getCampo. Other values, such as "ING", go to the general search with the column and value as
    // stored.
    if (FValor == QLatin1String("%"))
        FQueryListaPacotes->executeSQL(kPacotesComNome);
    else
        FQueryListaPacotes->getCampo(FCampo).getValor(FValor).sqlPesquisar(QStringLiteral("PACOTE"));
    return *this;
}

// Puts the headings on and hands over the dataset without running a query, so it shows the result
// of the last pesquisar, or what the constructor opened.
iRelatorioAlunosPorPacote &TEntityRelatorioAlunosPorTurma::listarGrid(GridModel *value)
{
    ConsultaRelatorio::rotular(alunos(), tabela());
    value->setDataSet(&alunos());
    return *this;
}

// The same binding for the packages; the student grid is not touched.
iRelatorioAlunosPorPacote &TEntityRelatorioAlunosPorTurma::listarPacotes(GridModel *value)
{
    ConsultaRelatorio::rotular(pacotes(), listaPacotes());
    value->setDataSet(&pacotes());
    return *this;
}

// Exports the students' dataset as it stands, so the file follows the last search for students and
// not the packages listed.
iRelatorioAlunosPorPacote &TEntityRelatorioAlunosPorTurma::exportar()
{
    Cadastro::exportar(alunos());
    return *this;
}
