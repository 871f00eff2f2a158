/*
 * Feeds a report that goes from classes to students to an amount. The base class lists the
 * classes, a second query loads the students of the class chosen, and a one-value query finds what
 * the teacher earns per student. Each list has a static view with its headings and hidden columns.
 * Editing a class is left to another entity, created on first request.
 */
#include "Classe.Alunos.Por.Professor.h"
#include "Servicos.h"

namespace {
// Selects every column, so the view in matriculas() has to know them all, hidden ones included.
// The statement sets no order for the rows.
const QString kAlunos = QStringLiteral("select * from MATRICULAS_TURMAS where ID_TURMA = :turma");
// Two teachers of one name: the first registered answers.
const QString kValor =
    QStringLiteral("select first 1 VALOR_POR_ALUNO from CADASTRO_PROFESSORES where NOME = :nome order by ID");
} // namespace

const Colunas::Vista &TClasseEntityAlunosPorProfessor::tabela()
{
    // Built on the first call and kept for the program's life, so the reference returned stays
    // valid.
    static const Colunas::Vista t = ConsultaRelatorio::comRotulos(QStringLiteral("relatorioAlunosPorProfessorTurmas"),
        ConsultaRelatorio::fonte(QStringLiteral("TURMAS")),
        {
            {"ID", "Cod"},
            {"NOME_TURMA", "Nome da turma", 20},
            {.nome = "ID_DIAS", .oculta = true},
            {"DIAS", "Dias"},
            {.nome = "ID_HORARIO", .oculta = true},
            {"HORARIOS", "Horários"},
            {.nome = "ID_SALA", .oculta = true},
            {"SALA", "Sala"},
            {"ID_PROFESSOR", "Cod. Prof"},
            {"PROFESSOR", "Professor(a)"},
            {"TURNO", "Turno"},
            {"ATIVA", "Ativa"},
            {"OBS", "Obs"},
        });
    return t;
}

const Colunas::Vista &TClasseEntityAlunosPorProfessor::matriculas()
{
    // The columns that repeat the class's own day, time and room are hidden: they say the same for
    // each student of the class listed above.
    static const Colunas::Vista t =
        ConsultaRelatorio::comRotulos(QStringLiteral("relatorioAlunosPorProfessorMatriculas"),
            ConsultaRelatorio::fonte(QStringLiteral("MATRICULAS_TURMAS")),
            {
                {.nome = "ID", .oculta = true},
                {.nome = "ID_ALUNO", .oculta = true},
                {"NOME_ALUNO", "Nome do aluno", 30},
                {"ID_MATRICULA", "Matrícula"},
                {.nome = "ID_DIA", .oculta = true},
                {.nome = "DIAS", .oculta = true},
                {.nome = "ID_HORARIO", .oculta = true},
                {.nome = "HORARIOS", .oculta = true},
                {.nome = "ID_SALA", .oculta = true},
                {.nome = "SALA", .oculta = true},
                {.nome = "ID_TURMA", .oculta = true},
                {.nome = "TURMA", .oculta = true},
            });
    return t;
}

// The students get a query apart from the base's, so loading them leaves the list of classes and
// its current row alone.
TClasseEntityAlunosPorProfessor::TClasseEntityAlunosPorProfessor()
    : TEntityRelatorio(tabela(), {.mensagensB = true, .recentesPrimeiro = true}), FQueryAlunos(TclasseQuery::New())
{ }

std::shared_ptr<iComissaoPorAlunoProfessor> TClasseEntityAlunosPorProfessor::New()
{
    return std::make_shared<TClasseEntityAlunosPorProfessor>();
}

// Runs the query, puts the headings on its dataset and binds it to the grid, in that order. The
// grid receives a pointer to a dataset held by this object, so the object must outlive the grid's
// use of it.
iComissaoPorAlunoProfessor &TClasseEntityAlunosPorProfessor::listarTurmasProfessor(int turma, GridModel *dataSource)
{
    FQueryAlunos->executeSQL(kAlunos, {{QStringLiteral("turma"), turma}});
    ConsultaRelatorio::rotular(alunos(), matriculas());
    dataSource->setDataSet(&alunos());
    return *this;
}

Money TClasseEntityAlunosPorProfessor::retornarValorPorAlunoProfessor(const QString &professor)
{
    const QVariant v = SqlDataSet::scalar(kValor, {{QStringLiteral("nome"), professor}});
    // Null covers two cases: no teacher has that name, or the first one registered has no amount.
    // Both give a default Money.
    if (v.isNull())
        return Money();
    // A value that already arrives as Money is taken as it is; another type goes through its text
    // below.
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    return Money::fromString(v.toString());
}

iCadastroTurma &TClasseEntityAlunosPorProfessor::cadastro()
{
    // Created on first use and then kept, so later calls return the same entity with whatever
    // state it holds.
    if (!FCadastro)
        FCadastro = Servicos::criar<iCadastroTurma>();
    return *FCadastro;
}

// Adds the students' statement to the base's list. kValor fetches a single value and has no view,
// so it is not listed.
QStringList TClasseEntityAlunosPorProfessor::sentencas() const { return TEntityRelatorio::sentencas() << kAlunos; }
