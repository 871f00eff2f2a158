/*
 * Fills one row of MATRICULAS_CANCELADAS from a window's boxes, then carries the cancellation over
 * to the enrolment. The setters pass the value to the base class's helpers, with this case's
 * message where a check needs one, and return the object so that calls can be chained. The steps
 * after the row take the enrolment number again from the edit they are given, not from the value
 * stored for the row. The history step also reads FAluno, so the student must be known to the same
 * object by then.
 */
#include "Classe.Matriculas.Cancelar.h"
#include "Colunas.Montar.h"
#include "FieldType.h"
#include "Interface.Cadastro.Matricula.h"
#include "Interface.Mensalidades.h"
#include "Recusa.h"
#include <QComboBox>

using namespace CicloMatricula;

namespace {
// Shared by both ID_MOTIVO setters and the MOTIVO one, so a missing reason is refused in the same
// words whichever of them meets it.
const QString kSemMotivo = QStringLiteral("ERRO! Informe o motivo do cancelamento da matrícula");
}

const Colunas::Tabela &TClasseEntityMatriculaCancelar::colunas()
{
    using Colunas::coluna;
    // Built on the first call and kept for the whole run, so the constructor can hand the base a
    // reference to it.
    static const Colunas::Tabela tabela(QStringLiteral("MATRICULAS_CANCELADAS"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("ID_ALUNO", FieldType::Integer, "Cód. Aluno"),
            coluna("NOME_ALUNO", FieldType::String, "Nome do aluno", 100, 50),
            coluna("ID_MATRICULA", FieldType::Integer, "Matricula"),
            coluna("DATA_TRANCADO", FieldType::Date, "Data do cancelamento"),
            coluna("HORA_TRANCADO", FieldType::Time, "Hora do cancelamento"),
            Colunas::Coluna{.nome = QStringLiteral("ID_MOTIVO"), .tipo = FieldType::Integer, .visivel = false},
            coluna("MOTIVO", FieldType::String, "Motivo", 200, 50),
            coluna("STATUS", FieldType::String, "Status", 20),
            coluna("ID_FUNCIONARIO", FieldType::Integer, "Cód. Funcionário"),
            coluna("NOME_FUNCIONARIO", FieldType::String, "Funcionário", 100),
            coluna("OBS", FieldType::String, "Observação", 500, 50),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME_ALUNO"), QStringLiteral("ID_MATRICULA"),
            QStringLiteral("DATA_TRANCADO"), QStringLiteral("MOTIVO")});
    return tabela;
}

TClasseEntityMatriculaCancelar::TClasseEntityMatriculaCancelar() : TEntidadeCiclo(colunas(), Exigencia::Ativa)
{
    // An inherited member, so it is set here in the body: an initialiser list cannot name a base's
    // member.
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível cancelar a matrícula. ");
}

std::shared_ptr<iMatriculaCancelada> TClasseEntityMatriculaCancelar::New()
{
    return std::make_shared<TClasseEntityMatriculaCancelar>();
}

auto TClasseEntityMatriculaCancelar::getID(int value) -> I &
{
    FID = value;
    return *this;
}

auto TClasseEntityMatriculaCancelar::getID_ALUNO(QLineEdit *value) -> I &
{
    return definirAluno(inteiro(value, QStringLiteral("ERRO! Informe o código do aluno"),
        QStringLiteral("ERRO! Informe o código valido para o aluno")));
}

auto TClasseEntityMatriculaCancelar::getNOME_ALUNO(QLineEdit *value) -> I &
{
    return definirNome(QStringLiteral("NOME_ALUNO"), value);
}

auto TClasseEntityMatriculaCancelar::getID_MATRICULA(QLineEdit *value) -> I &
{
    // One text serves both refusals, where the student's setter tells a missing code from an
    // invalid one.
    const QString texto = QStringLiteral("ERRO! Informe uma matricula valida para o aluno");
    return definirMatricula(inteiro(value, texto, texto));
}

auto TClasseEntityMatriculaCancelar::getDATA_TRANCADO(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("DATA_TRANCADO"),
        data(value, QStringLiteral("ERRO! Informe um data para o cancelamento valida")));
}

auto TClasseEntityMatriculaCancelar::getHORA_TRANCADO(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("HORA_TRANCADO"),
        hora(value, QStringLiteral("ERRO! Informe um horário para o cancelamento valido")));
}

auto TClasseEntityMatriculaCancelar::getID_MOTIVO(QLineEdit *value) -> I & { return definirMotivo(value, kSemMotivo); }

auto TClasseEntityMatriculaCancelar::getID_MOTIVO(int value) -> I & { return definirMotivo(value, kSemMotivo); }

auto TClasseEntityMatriculaCancelar::getMOTIVO(QLineEdit *value) -> I &
{
    return definirTextoMotivo(value, kSemMotivo);
}

auto TClasseEntityMatriculaCancelar::getSTATUS(QComboBox *value) -> I &
{
    const QString status = value ? value->currentText() : QString();
    // A null box gives an empty text too, so both cases are refused here, before the status is
    // stored under its column.
    if (status.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o status da matricula"), value);
    return definir(QStringLiteral("STATUS"), status);
}

auto TClasseEntityMatriculaCancelar::getOBS(QLineEdit *value) -> I &
{
    return definirTexto(QStringLiteral("OBS"), value);
}

auto TClasseEntityMatriculaCancelar::cancelarMatricula(QLineEdit *matricula, QComboBox *status) -> I &
{
    // The status is read from the box given here, not from the STATUS already stored for the row:
    // pass the same box as to getSTATUS, or the row and the enrolment may disagree. An empty
    // choice is not checked in this method.
    gravarSituacao(numero(matricula), status ? status->currentText() : QString(),
        QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. "));
    return *this;
}

auto TClasseEntityMatriculaCancelar::salvarHistoricoturmas(QLineEdit *matricula) -> I &
{
    // A dropout too: the status carries the difference.
    salvarHistorico(FAluno, numero(matricula), QStringLiteral("Cancelada"));
    return *this;
}

auto TClasseEntityMatriculaCancelar::removerTurmasMatricula(QLineEdit *matricula) -> I &
{
    removerTurmas(numero(matricula));
    return *this;
}

auto TClasseEntityMatriculaCancelar::cancelarMensalidades(QLineEdit *matricula) -> I &
{
    // The state to look for comes first and the state to write second; swapped, the call would ask
    // for cancelled instalments to be reopened.
    trocarParcelas(numero(matricula), SituacaoParcela::aberta(), SituacaoParcela::cancelada(),
        QStringLiteral("ERRO! Não foi possível salvar as informações. "));
    return *this;
}
