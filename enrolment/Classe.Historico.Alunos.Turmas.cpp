/*
 * Writes the classes of an enrolment to HISTORICO_ALUNOS_TURMAS in one of two ways. Either the
 * setters fill a single row and gravar inserts it, or copiarTurmas copies all the rows of an
 * enrolment inside the database. The second is static and uses nothing the setters stored. Both
 * date the rows with Clock::today.
 */
#include "Classe.Historico.Alunos.Turmas.h"
#include "Colunas.Montar.h"
#include "Clock.h"
#include "DataSet.h"
#include "Database.h"
#include "FieldType.h"

// The setters and the insert in copiarTurmas spell these column names out themselves, so a column
// added or renamed here must be changed there too.
const Colunas::Tabela &TEntityHIstoricoAlunosTurmas::colunas()
{
    using Colunas::coluna;
    static const Colunas::Tabela tabela(QStringLiteral("HISTORICO_ALUNOS_TURMAS"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("ID_ALUNO", FieldType::Integer, "Cód. Aluno"),
            coluna("ID_MATRICULA", FieldType::Integer, "Matrícula"),
            coluna("ID_TURMA", FieldType::Integer, "Cód. Turma"),
            coluna("TURMA", FieldType::String, "Turma", 100, 30),
            coluna("ID_DIA", FieldType::Integer, "Cód. Dia"),
            coluna("DIA", FieldType::String, "Dias", 100, 30),
            coluna("ID_HORARIO", FieldType::Integer, "Cód. Horários"),
            coluna("HORARIO", FieldType::String, "Horários", 30, 30),
            coluna("ID_SALA", FieldType::Integer, "Cód. Sala"),
            coluna("SALA", FieldType::String, "Sala", 100, 30),
            coluna("DATA_REMOCAO", FieldType::Date, "Data de remoção"),
            coluna("TIPO", FieldType::String, "", 20),
        });
    return tabela;
}

TEntityHIstoricoAlunosTurmas::TEntityHIstoricoAlunosTurmas() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FTextoSucesso.clear();
    FTextoExcluido = QStringLiteral("Histórico do aluno deletado com sucesso");
}

std::shared_ptr<iHistoricoAlunosTurmas> TEntityHIstoricoAlunosTurmas::New()
{
    return std::make_shared<TEntityHIstoricoAlunosTurmas>();
}

auto TEntityHIstoricoAlunosTurmas::gravar() -> I &
{
    // The date is taken afresh on each call, so an object kept past midnight dates its next row
    // with the new day.
    definir(QStringLiteral("DATA_REMOCAO"), Clock::today());
    inserir();
    return TEntidadeCadastro::gravar();
}

void TEntityHIstoricoAlunosTurmas::copiarTurmas(int aluno, int matricula, const QString &tipo)
{
    // The rows in the order they were attached, sorted after the enrolment's
    // index has found them ("ID + 0": walking the key's index in order would
    // read every class row of the school).
    try {
        // Columns pair up by position, as the names differ: DIAS goes to DIA and HORARIOS to
        // HORARIO. The rows are read from MATRICULAS_TURMAS, so this must run before they are
        // removed; afterwards it would copy nothing and raise no error. Being one statement, it
        // inserts all the rows or none.
        SqlDataSet::execute(
            QStringLiteral("insert into HISTORICO_ALUNOS_TURMAS (ID, ID_ALUNO, ID_MATRICULA, ID_TURMA, TURMA, ID_DIA, "
                           "DIA, ID_HORARIO, HORARIO, ID_SALA, SALA, DATA_REMOCAO, TIPO) "
                           "select (select ID from SP_GEN_HIST_ALUNOS_TURMAS_ID), :aluno, :matricula, ID_TURMA, TURMA, "
                           "ID_DIA, DIAS, ID_HORARIO, HORARIOS, ID_SALA, SALA, :hoje, :tipo "
                           "from MATRICULAS_TURMAS where ID_MATRICULA = :matricula order by ID + 0"),
            {{QStringLiteral("aluno"), aluno}, {QStringLiteral("matricula"), matricula},
                {QStringLiteral("hoje"), Clock::today()}, {QStringLiteral("tipo"), tipo}});
    } catch (const Exception &e) {
        // The text is repeated from the constructor because a static method has no object whose
        // FTextoFalhaGravar it could read.
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. "), e);
        Abort();
    }
}

auto TEntityHIstoricoAlunosTurmas::getID(int value) -> I &
{
    FID = value;
    return *this;
}

auto TEntityHIstoricoAlunosTurmas::getDATA_REMOCAO(const QDate &value) -> I &
{
    FDATA_REMOCAO = value;
    return *this;
}
