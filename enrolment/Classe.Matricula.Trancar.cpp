/*
 * Records the suspension of an enrolment as a row of MATRICULAS_TRANCADAS and holds the four steps
 * that follow it: new situation, class history, removal of the classes and cancelling of the
 * instalments. The setters fill the row through the base class, and the steps read the enrolment
 * number from the edit passed to them. The caller sets the order, and the history has to be saved
 * while the class rows still exist.
 */
#include "Classe.Matricula.Trancar.h"
#include "Colunas.Montar.h"
#include "FieldType.h"
#include "Interface.Cadastro.Matricula.h"
#include "Interface.Mensalidades.h"
#include "Recusa.h"

using namespace CicloMatricula;

namespace {
// Shared by the three setters of the reason, so a missing code and a missing description are told
// in the same words.
const QString kSemMotivo = QStringLiteral("ERRO! Informe o motivo do aluno esta trancando a matrícula");
const QString kFalha = QStringLiteral("ERRO! Não foi possível salvar as informações. ");
} // namespace

const Colunas::Tabela &TClasseEntityTrancarMatricula::colunas()
{
    using Colunas::coluna;
    // A local static, created once and shared by all objects; the constructor passes it to the
    // base by name, which is why it has to outlive them.
    static const Colunas::Tabela tabela(QStringLiteral("MATRICULAS_TRANCADAS"),
        {
            Colunas::Coluna{.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .visivel = false},
            coluna("ID_ALUNO", FieldType::Integer, "Cód. Aluno"),
            coluna("NOME_ALUNO", FieldType::String, "Nome", 100, 50),
            coluna("ID_MATRICULA", FieldType::Integer, "Matrícula"),
            coluna("DATA_TRANCADO", FieldType::Date, "Data"),
            coluna("HORA_TRANCADO", FieldType::Time, "Hora"),
            coluna("ID_MOTIVO", FieldType::Integer, "Cód. Motivo"),
            coluna("MOTIVO", FieldType::String, "Motivo", 200, 50),
            coluna("PERIODO_PARA_RETORNO", FieldType::String, "Período para retorno", 100),
            coluna("ID_FUNCIONARIO", FieldType::Integer, "Cód. Funcionário"),
            coluna("NOME_FUNCIONARIO", FieldType::String, "Nome do funcionário", 100, 50),
            coluna("OBS", FieldType::String, "Observação", 500, 50),
        },
        {QStringLiteral("NOME_ALUNO"), QStringLiteral("ID_MATRICULA"), QStringLiteral("DATA_TRANCADO"),
            QStringLiteral("MOTIVO"), QStringLiteral("PERIODO_PARA_RETORNO")});
    return tabela;
}

// Asks for Exigencia::Ativa where the reactivation class asks for Exigencia::Inativa, since the
// two operations start from opposite situations.
TClasseEntityTrancarMatricula::TClasseEntityTrancarMatricula() : TEntidadeCiclo(colunas(), Exigencia::Ativa)
{
    // This text belongs to the row itself; the situation and instalment steps report their
    // failures with kFalha.
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível trancar a matrícula. ");
    FTextoSucesso = QStringLiteral("Matrícula trancada com sucesso!!!");
}

std::shared_ptr<iTrancarMatricula> TClasseEntityTrancarMatricula::New()
{
    return std::make_shared<TClasseEntityTrancarMatricula>();
}

auto TClasseEntityTrancarMatricula::getID(int value) -> I &
{
    FID = value;
    return *this;
}

auto TClasseEntityTrancarMatricula::getID_ALUNO(QLineEdit *value) -> I &
{
    // inteiro takes two texts, and both are the same here, so the user reads one wording whichever
    // of them applies.
    const QString texto = QStringLiteral("ERRO! Informe o código do aluno");
    return definirAluno(inteiro(value, texto, texto));
}

auto TClasseEntityTrancarMatricula::getNOME_ALUNO(QLineEdit *value) -> I &
{
    return definirNome(QStringLiteral("NOME_ALUNO"), value);
}

auto TClasseEntityTrancarMatricula::getID_MATRICULA(QLineEdit *value) -> I &
{
    const QString texto = QStringLiteral("ERRO! Informe a matricula do aluno");
    return definirMatricula(inteiro(value, texto, texto));
}

auto TClasseEntityTrancarMatricula::getDATA_TRANCADO(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("DATA_TRANCADO"),
        data(value, QStringLiteral("ERRO! Informe uma data valida para o campo data")));
}

auto TClasseEntityTrancarMatricula::getHORA_TRANCADO(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("HORA_TRANCADO"),
        hora(value, QStringLiteral("ERRO! Informe um horário valido para o campo Hora")));
}

auto TClasseEntityTrancarMatricula::getID_MOTIVO(QLineEdit *value) -> I & { return definirMotivo(value, kSemMotivo); }

// Serves callers that already hold the code as a number; it passes the same refusal text as the
// overload that takes an edit.
auto TClasseEntityTrancarMatricula::getID_MOTIVO(int value) -> I & { return definirMotivo(value, kSemMotivo); }

auto TClasseEntityTrancarMatricula::getMOTIVO(QLineEdit *value) -> I & { return definirTextoMotivo(value, kSemMotivo); }

auto TClasseEntityTrancarMatricula::getPERIODO_PARA_RETORNO(QLineEdit *value) -> I &
{
    return definirTexto(QStringLiteral("PERIODO_PARA_RETORNO"), value);
}

auto TClasseEntityTrancarMatricula::getOBS(QLineEdit *value) -> I &
{
    return definirTexto(QStringLiteral("OBS"), value);
}

// Despite the name, the situation written is trancada, not a cancelled one. What gets cancelled is
// the instalments, in cancelarMensalidades.
auto TClasseEntityTrancarMatricula::cancelarMatricula(QLineEdit *matricula) -> I &
{
    gravarSituacao(numero(matricula), SituacaoMatricula::trancada(), kFalha);
    return *this;
}

auto TClasseEntityTrancarMatricula::salvarHistoricoturmas(QLineEdit *matricula) -> I &
{
    // The student comes from FAluno and only the enrolment from the edit, so getID_ALUNO has to be
    // called before this step. "Trancada" is the type that tells these history rows from those of
    // other endings.
    salvarHistorico(FAluno, numero(matricula), QStringLiteral("Trancada"));
    return *this;
}

// Call it after salvarHistoricoturmas: the history is copied from the class rows, and once they
// are gone there is nothing left to copy.
auto TClasseEntityTrancarMatricula::removerTurmasMatricula(QLineEdit *matricula) -> I &
{
    removerTurmas(numero(matricula));
    return *this;
}

auto TClasseEntityTrancarMatricula::cancelarMensalidades(QLineEdit *matricula) -> I &
{
    // The first situation is the one to look for, the second the one to write. With one paid and
    // two open instalments, the two open ones become cancelled and the paid one is not asked for.
    // reativarParcelas passes the same pair the other way round.
    trocarParcelas(numero(matricula), SituacaoParcela::aberta(), SituacaoParcela::cancelada(), kFalha);
    return *this;
}
