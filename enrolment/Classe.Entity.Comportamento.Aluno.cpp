/*
 * Turns the values of the notes window into columns of a behaviour note, and runs the search of
 * notes by date. Several setters come in pairs that write the same column, one reading a box and
 * one taking a ready value; the box form can also pass the box to the refusal. A refused value
 * ends the chain at that setter, so the later setters and the save do not run. The base class
 * keeps the row and saves it.
 */
#include "Classe.Entity.Comportamento.Aluno.h"
#include "Colunas.Montar.h"
#include "Classe.Entity.Cadastro.Recado.Aluno.h"
#include "Database.h"
#include "Dialogs.h"
#include "Recusa.h"
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// Both forms of a setter use the same text, so a refusal reads alike whether the value came from a
// box or from code.
const QString SemAluno = QStringLiteral("ERRO! Informe o aluno para a anotação");
const QString SemNome = QStringLiteral("ERRO! Informe o nome do aluno");
const QString SemMatricula = QStringLiteral("ERRO! Informe uma matricula para a anotação");
} // namespace

const Colunas::Tabela &TClasseEntityComportamentoAluno::colunas()
{
    using Colunas::coluna;
    static const Colunas::Tabela tabela(QStringLiteral("INFORMACOES_COMPORTAMENTO_ALUNO"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("ID_ALUNO", FieldType::Integer, "Cód. Aluno"),
            coluna("NOME_ALUNO", FieldType::String, "Nome do aluno", 100, 50),
            coluna("ID_MATRICULA", FieldType::Integer, "Matricula"),
            coluna("ANOTACAO", FieldType::Memo, "Anotação", 0, 50),
            coluna("DATA_ANOTACAO", FieldType::Date, "Data da anotação"),
            coluna("HORA_ANOTACAO", FieldType::Time, "Horário da anotação"),
            coluna("ID_FUNCIONARIO", FieldType::Integer, "", 0, 0, false),
            coluna("NOME_FUNCIONARIO", FieldType::String, "", 100, 0, false),
            coluna("OBS", FieldType::String, "Observação", 500, 50),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME_ALUNO"), QStringLiteral("DATA_ANOTACAO")});
    return tabela;
}

TClasseEntityComportamentoAluno::TClasseEntityComportamentoAluno() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações do comportamento. ");
}

std::shared_ptr<iComportamentoaluno> TClasseEntityComportamentoAluno::New()
{
    return std::make_shared<TClasseEntityComportamentoAluno>();
}

// The field, the value and both dates are put on FQuery first, because sqlPesquisarData is given
// only the table. Each date is passed as the start of its day: a search up to 10 March hands over
// the beginning of 10 March, not its end.
auto TClasseEntityComportamentoAluno::sqlPesquisaData() -> I &
{
    // Here the search value goes to the query too: an empty one is refused.
    FQuery->getCampo(FCampo)
        .getValor(FValor)
        .getDataInicial(FDataInicial.startOfDay())
        .getDataFinal(FDataFinal.startOfDay());
    FQuery->sqlPesquisarData(FTabela);
    return *this;
}

auto TClasseEntityComportamentoAluno::getID(int value) -> I &
{
    FID = value;
    return *this;
}

auto TClasseEntityComportamentoAluno::getID_ALUNO(QLineEdit *value) -> I &
{
    return exigirInteiro(QStringLiteral("ID_ALUNO"), value, SemAluno);
}

auto TClasseEntityComportamentoAluno::getID_ALUNO(int value) -> I &
{
    // Zero stands for no student; other codes go to the row unchanged.
    if (value == 0)
        Recusa::erro(SemAluno);
    return definir(QStringLiteral("ID_ALUNO"), value);
}

auto TClasseEntityComportamentoAluno::getNOME_ALUNO(QLineEdit *value) -> I &
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::erro(SemNome, value);
    return definir(QStringLiteral("NOME_ALUNO"), Cadastro::texto(value));
}

auto TClasseEntityComportamentoAluno::getNOME_ALUNO(const QString &value) -> I &
{
    if (value.isEmpty())
        Recusa::erro(SemNome);
    return definir(QStringLiteral("NOME_ALUNO"), value);
}

auto TClasseEntityComportamentoAluno::getID_MATRICULA(QLineEdit *value) -> I &
{
    return exigirInteiro(QStringLiteral("ID_MATRICULA"), value, SemMatricula);
}

auto TClasseEntityComportamentoAluno::getID_MATRICULA(const QString &value) -> I &
{
    // toInt returns 0 for text it cannot read, so the flag is tested and not the number. " 42 " is
    // trimmed and gives 42, while an empty text, "12a" or a number too large for an int is
    // refused.
    bool ok = false;
    const int id = value.trimmed().toInt(&ok);
    if (!ok)
        Recusa::erro(SemMatricula);
    return definir(QStringLiteral("ID_MATRICULA"), id);
}

auto TClasseEntityComportamentoAluno::getANOTACAO(QPlainTextEdit *value) -> I &
{
    // A null box counts as an empty one and is refused the same way. The text is kept as typed,
    // line breaks included.
    const QString texto = value ? value->toPlainText() : QString();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informeum valor para o campo Anotação"), value);
    return definir(QStringLiteral("ANOTACAO"), texto);
}

auto TClasseEntityComportamentoAluno::getDATA_ANOTACAO(const QDate &value) -> I &
{
    // Nothing is checked here, so giving a valid date is up to the caller.
    return definir(QStringLiteral("DATA_ANOTACAO"), value);
}

auto TClasseEntityComportamentoAluno::getHORA_ANOTACAO(QLineEdit *value) -> I &
{
    // The time is read by the reader that student messages use, so a change to the notations it
    // accepts affects both entities. Midnight passes the check below, because 00:00 is a valid
    // QTime.
    const QTime hora = TClasseEntityCadastroRecadoAluno::lerHora(Cadastro::texto(value));
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido para o campo Hora da anotação"), value);
    return definir(QStringLiteral("HORA_ANOTACAO"), hora);
}

auto TClasseEntityComportamentoAluno::getHORA_ANOTACAO(const QTime &value) -> I &
{
    // Stored without the validity check of the box form; the caller supplies a usable time.
    return definir(QStringLiteral("HORA_ANOTACAO"), value);
}

auto TClasseEntityComportamentoAluno::getID_FUNCIONARIO(QLineEdit *) -> I & { return *this; }

auto TClasseEntityComportamentoAluno::getNOME_FUNCIONARIO(QLineEdit *) -> I & { return *this; }

auto TClasseEntityComportamentoAluno::getOBS(QLineEdit *value) -> I &
{
    // The observation is optional: an empty text is stored and not refused.
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}
