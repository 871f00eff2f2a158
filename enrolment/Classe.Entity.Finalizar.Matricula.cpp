/*
 * Records the ending of an enrolment and offers the steps that go with it: setting the enrolment's
 * state, writing the history and detaching its classes. The setters fill the row, and the student
 * and enrolment are also kept in fields for the check made when a new row is saved. The last three
 * methods are separate calls that read the enrolment from a box and not from the row.
 */
#include "Classe.Entity.Finalizar.Matricula.h"
#include "Colunas.Montar.h"
#include "FieldType.h"
#include "Interface.Cadastro.Matricula.h"
#include "Recusa.h"

using namespace CicloMatricula;

namespace {
// Shared by the row's save and the change of state, so both failures read alike.
const QString kFalha = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
}

const Colunas::Tabela &TClasseEntityFinalizarMatricula::colunas()
{
    using Colunas::coluna;
    // The spelling DATA_FINALIZACA is repeated in the list after the columns and in its setter; a
    // change to it has to cover all of them.
    static const Colunas::Tabela tabela(QStringLiteral("MATRICULAS_FINALIZADOS"),
        {
            Colunas::Coluna{.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .visivel = false},
            coluna("ID_ALUNO", FieldType::Integer, "Cód. Aluno"),
            coluna("NOME_ALUNO", FieldType::String, "Nome do aluno", 100, 50),
            coluna("ID_MATRICULA", FieldType::Integer, "Matricula"),
            coluna("DATA_FINALIZACA", FieldType::Date, "Data"),
            coluna("HORA_FINALIZACAO", FieldType::Time, "Hora"),
            coluna("ID_FUNCIONARIO", FieldType::Integer, "Cód. Funcionário"),
            coluna("NOME_FUNCIONARIO", FieldType::String, "Nome do functionário", 100, 50),
            coluna("OBS", FieldType::String, "Observação", 500, 50),
        },
        {QStringLiteral("NOME_ALUNO"), QStringLiteral("ID_MATRICULA"), QStringLiteral("DATA_FINALIZACA"),
            QStringLiteral("HORA_FINALIZACAO")});
    return tabela;
}

// Exigencia::Ativa makes the inherited gravar refuse a new row unless the enrolment is active. The
// row must therefore be saved before FinalizarMatricula changes the state, or that check would
// fail.
TClasseEntityFinalizarMatricula::TClasseEntityFinalizarMatricula() : TEntidadeCiclo(colunas(), Exigencia::Ativa)
{
    FTextoFalhaGravar = kFalha;
    FTextoExcluido = QStringLiteral("Registro deletado com sucesso!");
}

std::shared_ptr<iFinalizarAluno> TClasseEntityFinalizarMatricula::New()
{
    return std::make_shared<TClasseEntityFinalizarMatricula>();
}

auto TClasseEntityFinalizarMatricula::getID(int value) -> I &
{
    FID = value;
    return *this;
}

auto TClasseEntityFinalizarMatricula::getID_ALUNO(QLineEdit *value) -> I &
{
    // An empty box gets the first message and text such as "12a" the second. The number is read
    // before definirAluno runs, so a refusal leaves FAluno as it was.
    return definirAluno(inteiro(value, QStringLiteral("ERRO! Informe o código do aluno"),
        QStringLiteral("ERRO! Informe um código para o aluno valido")));
}

auto TClasseEntityFinalizarMatricula::getNOME_ALUNO(QLineEdit *value) -> I &
{
    return definirNome(QStringLiteral("NOME_ALUNO"), value);
}

auto TClasseEntityFinalizarMatricula::getID_MATRICULA(QLineEdit *value) -> I &
{
    return definirMatricula(inteiro(value, QStringLiteral("ERRO! Informe um valor para o campo de matrícula do aluno"),
        QStringLiteral("ERRO! Informe um valor valido para a matrícula do aluno")));
}

auto TClasseEntityFinalizarMatricula::getDATA_FINALIZACA(QLineEdit *value) -> I &
{
    return definir(
        QStringLiteral("DATA_FINALIZACA"), data(value, QStringLiteral("ERRO! Informe uma data de finalização valida")));
}

auto TClasseEntityFinalizarMatricula::getHORA_FINALIZACAO(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("HORA_FINALIZACAO"), hora(value, QStringLiteral("ERRO! Informe um horário valido")));
}

auto TClasseEntityFinalizarMatricula::getOBS(QLineEdit *value) -> I &
{
    return definirTexto(QStringLiteral("OBS"), value);
}

auto TClasseEntityFinalizarMatricula::FinalizarMatricula(QLineEdit *matricula) -> I &
{
    // The number comes from the box again and not from FMatricula, so the box must still show the
    // enrolment whose row was saved.
    gravarSituacao(numero(matricula), SituacaoMatricula::finalizada(), kFalha);
    return *this;
}

auto TClasseEntityFinalizarMatricula::salvarHistoricoturmas(QLineEdit *matricula) -> I &
{
    // FAluno is set by getID_ALUNO, which must have run on this object first; otherwise the
    // history is given student 0.
    salvarHistorico(FAluno, numero(matricula), QStringLiteral("Finalizada"));
    return *this;
}

auto TClasseEntityFinalizarMatricula::removerTurmasMatricula(QLineEdit *matricula) -> I &
{
    // Needs only the enrolment, so it does not depend on getID_ALUNO as the history step does.
    removerTurmas(numero(matricula));
    return *this;
}
