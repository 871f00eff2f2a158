/*
 * Records the reactivation of an enrolment as a row of REATIVAR_ALUNO and holds the two steps that
 * follow it. The setters read the edits and fill the row through the base class; the later steps
 * change other data, one the enrolment's situation, the other its instalments. Both steps take the
 * enrolment number from the edit they are handed, not from the row, so the caller must pass the
 * same edit throughout. Neither step calls the other.
 */
#include "Classe.Entity.Reativar.Matricula.h"
#include "Colunas.Montar.h"
#include "FieldType.h"
#include "Interface.Cadastro.Matricula.h"
#include "Interface.Mensalidades.h"
#include "Recusa.h"

using namespace CicloMatricula;

namespace {
const QString kFalha = QStringLiteral("ERRO! Não foi possível salvar as informações. ");
}

// Built on the first call and kept until the program ends, so the reference handed to the base
// constructor stays valid for every object.
const Colunas::Tabela &TClasseEntityReativarMatricula::colunas()
{
    using Colunas::coluna;
    static const Colunas::Tabela tabela(QStringLiteral("REATIVAR_ALUNO"),
        {
            Colunas::Coluna{.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .visivel = false},
            coluna("ID_ALUNO", FieldType::Integer, "Cód. Aluno"),
            coluna("ID_MATRICULA", FieldType::Integer, "Matricula"),
            coluna("NOME", FieldType::String, "Nome", 100, 50),
            coluna("DATA", FieldType::Date, "Data"),
            coluna("HORA", FieldType::Time, "Hora"),
            coluna("ID_FUNCIONARIO", FieldType::Integer, "Cód. Funcionário"),
            coluna("FUNCIONARIO", FieldType::String, "Funcionário", 100, 50),
            coluna("OBS", FieldType::String, "OBS", 500, 50),
        },
        {QStringLiteral("NOME"), QStringLiteral("ID_MATRICULA"), QStringLiteral("DATA"), QStringLiteral("HORA")});
    return tabela;
}

TClasseEntityReativarMatricula::TClasseEntityReativarMatricula() : TEntidadeCiclo(colunas(), Exigencia::Inativa)
{
    // The row and the change of situation fail with the same text; the instalments step has its
    // own.
    FTextoFalhaGravar = kFalha;
    FTextoSucesso = QStringLiteral("Matrícula reativada com sucesso!!!");
}

std::shared_ptr<iReativarAluno> TClasseEntityReativarMatricula::New()
{
    return std::make_shared<TClasseEntityReativarMatricula>();
}

auto TClasseEntityReativarMatricula::getID(int value) -> I &
{
    FID = value;
    return *this;
}

auto TClasseEntityReativarMatricula::getID_ALUNO(QLineEdit *value) -> I &
{
    const QString texto = QStringLiteral("ERRO! Informe o código do aluno");
    return definirAluno(inteiro(value, texto, texto));
}

auto TClasseEntityReativarMatricula::getID_MATRICULA(QLineEdit *value) -> I &
{
    const QString texto = QStringLiteral("ERRO! Informe a matrícula do aluno");
    return definirMatricula(inteiro(value, texto, texto));
}

auto TClasseEntityReativarMatricula::getNOME(QLineEdit *value) -> I &
{
    return definirNome(QStringLiteral("NOME"), value);
}

auto TClasseEntityReativarMatricula::getDATA(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("DATA"), data(value, QStringLiteral("ERRO! Informe uma data valida")));
}

auto TClasseEntityReativarMatricula::getHORA(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("HORA"), hora(value, QStringLiteral("ERRO! Informe um horário valido")));
}

auto TClasseEntityReativarMatricula::getOBS(QLineEdit *value) -> I &
{
    return definirTexto(QStringLiteral("OBS"), value);
}

auto TClasseEntityReativarMatricula::ReativarMatricula(QLineEdit *matricula) -> I &
{
    gravarSituacao(numero(matricula), SituacaoMatricula::ativa(), kFalha);
    return *this;
}

// Passes the two situations of cancelarMensalidades in the suspension class, swapped: an
// instalment that went from open to cancelled there goes back to open here.
auto TClasseEntityReativarMatricula::reativarParcelas(QLineEdit *matricula) -> I &
{
    trocarParcelas(numero(matricula), SituacaoParcela::cancelada(), SituacaoParcela::aberta(),
        QStringLiteral("ERRO! Não foi possível atualizar as informações das mensalidades. "));
    return *this;
}
