/*
 * Attaches classes to an enrolment and detaches them again. Attaching goes through the setters,
 * which each pass one value with its own refusal message to the base class, and then through the
 * base class's save. Detaching does not use that row: it looks up a row ID by enrolment and class
 * and deletes it with direct SQL, either for a whole list in one transaction or for a single class
 * with a message. The rows listed here can also be copied into the window's own list.
 */
#include "Classe.Entity.Cadastro.Turmas.Matriculas.h"
#include "Colunas.Matriculas.Turmas.h"
#include "Database.h"
#include "Dialogs.h"
#include "Recusa.h"
#include "Registros.Matricula.h"

namespace {
// The first row of the enrolment with the class, or 0.
int primeiraLinha(int matricula, int turma)
{
    // The order by ID makes the choice repeatable when a class is attached twice: with rows 7 and
    // 9 for the same class, 7 is returned. Callers read 0 as nothing to delete.
    return Database::scalar(QStringLiteral("select first 1 ID from MATRICULAS_TURMAS "
                                           "where ID_MATRICULA = :m and ID_TURMA = :t order by ID"),
        {{QStringLiteral("m"), matricula}, {QStringLiteral("t"), turma}})
        .toInt();
}

// Deletes by row ID and not by enrolment and class, so a second row for the same class stays.
void apagar(int id)
{
    SqlDataSet::execute(QStringLiteral("delete from MATRICULAS_TURMAS where ID = :id"), {{QStringLiteral("id"), id}});
}
} // namespace

const Colunas::Tabela &TClasseEntityTurmasMatricula::colunas() { return colunasMatriculasTurmas(); }

TClasseEntityTurmasMatricula::TClasseEntityTurmasMatricula() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FTextoSucesso = QStringLiteral("Turma incluida com sucesso!");
    FRotularGrid = false;
    FExporta = false;
}

std::shared_ptr<iCadastroMatriculasTurmas> TClasseEntityTurmasMatricula::New()
{
    return std::make_shared<TClasseEntityTurmasMatricula>();
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getID(int) { return *this; }

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getID_ALUNO(int value)
{
    return exigirCodigo(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Nenhum aluno foi localizado"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getNOME_ALUNO(const QString &value)
{
    return exigirTexto(QStringLiteral("NOME_ALUNO"), value, QStringLiteral("ERRO! Nenhum aluno foi encontrado"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getID_MATRICULA(int value)
{
    return exigirCodigo(
        QStringLiteral("ID_MATRICULA"), value, QStringLiteral("ERRO! Nenhuma matricula foi localizada"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getID_DIA(int value)
{
    return exigirCodigo(QStringLiteral("ID_DIA"), value, QStringLiteral("ERRO! Nenhum dia de aula foi selecionado"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getDIAS(const QString &value)
{
    return exigirTexto(QStringLiteral("DIAS"), value, QStringLiteral("ERRO! Nenhum dia de aula foi encontrado"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getID_HORARIO(int value)
{
    return exigirCodigo(QStringLiteral("ID_HORARIO"), value, QStringLiteral("ERRO! Nenhum horário foi selecionado"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getHORARIOS(const QString &value)
{
    return exigirTexto(QStringLiteral("HORARIOS"), value, QStringLiteral("ERRO! Nenhum horário foi encontrado"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getID_SALA(int value)
{
    return exigirCodigo(QStringLiteral("ID_SALA"), value, QStringLiteral("ERRO! Nenhuma sala foi localizada"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getSALA(const QString &value)
{
    return exigirTexto(QStringLiteral("SALA"), value, QStringLiteral("ERRO! Nenhuma sala foi localizada"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getID_TURMA(int value)
{
    return exigirCodigo(QStringLiteral("ID_TURMA"), value, QStringLiteral("ERRO! Nenhuma turma foi selecionada"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::getTURMA(const QString &value)
{
    return exigirTexto(QStringLiteral("TURMA"), value, QStringLiteral("ERRO! Nenhuma turma foi localizada"));
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::removerTurma(const QList<int> &value, int matricula)
{
    // An empty list leaves before a transaction is opened.
    if (value.isEmpty())
        return *this;
    // Errors go to the caller's handler as they are.
    Database::Transaction operacao;
    // Each class is looked up just before its own delete, so a class without a row gives 0 and is
    // skipped while the rest go on. For the list 4, 6 with a row only for 6, the lookup of 4
    // deletes nothing and the row of 6 goes.
    for (const int turma : value)
        if (const int linha = primeiraLinha(matricula, turma))
            apagar(linha);
    // One commit for the whole list: an exception in the loop leaves before this line, so a
    // half-finished removal is not committed here.
    operacao.commit();
    return *this;
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::RemoverTurma(int Matricula, int turma)
{
    try {
        // The lookup comes before the transaction, so a class the enrolment lacks returns without
        // opening one and without registering the success message. It still sits inside the try,
        // so a failing lookup is reported like a failing delete.
        const int linha = primeiraLinha(Matricula, turma);
        if (linha == 0)
            return *this;
        Database::Transaction operacao;
        apagar(linha);
        // The message is registered before the commit but shown only after it, so success is not
        // announced for a delete that fails to commit.
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Turma removida com sucesso!")); });
        operacao.commit();
    } catch (const Exception &e) {
        // Unlike the list form, this one reports the failure itself; Abort then ends the caller's
        // operation, so steps chained after the removal do not run.
        RegistrosMatricula::relatarFalha(QStringLiteral("ERRO! Não foi possível remover a turma selecionado. "), e);
        Abort();
    }
    return *this;
}

iCadastroMatriculasTurmas &TClasseEntityTurmasMatricula::preencherDataSet(MemDataSet *aValue)
{
    // The table's own ID is not among the copied columns. A listed row therefore carries id_turma,
    // the value that both removal methods take together with the enrolment.
    RegistrosMatricula::copiarLinhas(dados(), aValue,
        {{QStringLiteral("ID_TURMA"), QStringLiteral("id_turma")}, {QStringLiteral("TURMA"), QStringLiteral("turma")},
            {QStringLiteral("ID_DIA"), QStringLiteral("id_dia")}, {QStringLiteral("DIAS"), QStringLiteral("dias")},
            {QStringLiteral("ID_HORARIO"), QStringLiteral("id_horario")},
            {QStringLiteral("HORARIOS"), QStringLiteral("horarios")},
            {QStringLiteral("ID_SALA"), QStringLiteral("id_sala")}, {QStringLiteral("SALA"), QStringLiteral("sala")}},
        true);
    return *this;
}
