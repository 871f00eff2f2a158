/*
 * Collects, checks and lists the messages left for a student, each with its own date and time and
 * a second pair for the reminder. Values arrive either from a window's controls or as plain
 * values, and both routes end in definir under the same column name, so the last call for a column
 * counts. Refusals happen in the setters, before the inherited save is reached. Two further
 * methods prepare the list: one runs the query for today's pending messages, the other only keeps
 * a search value.
 */
#include "Classe.Entity.Cadastro.Recado.Aluno.h"
#include "Colunas.Montar.h"
#include "Classe.Exibir.Total.Recados.Alunos.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// Shared by the plain-value setters for the student's id and name, so that a missing student gives
// the same warning whichever is called first.
const QString SemAluno = QStringLiteral("ATENÇÃO! Você deve selecionar um aluno(a) antes de adicionar um novo recado");
} // namespace

const Colunas::Tabela &TClasseEntityCadastroRecadoAluno::colunas()
{
    using Colunas::coluna;
    // A static local, built on the first call. The names in the last list must match columns
    // declared above it.
    static const Colunas::Tabela tabela(QStringLiteral("RECADOS_ALUNOS"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("ID_ALUNO", FieldType::Integer, "Cód. Aluno"),
            coluna("NOME_ALUNO", FieldType::String, "Nome do aluno", 100, 40),
            coluna("ID_MATRICULA", FieldType::Integer, "Matricula"),
            coluna("RECADO", FieldType::Memo, "Recado", 0, 40),
            coluna("QUEM_DEIXOU_RECADO", FieldType::String, "Recado de quem", 100, 40),
            coluna("DATA", FieldType::Date, "Data"),
            coluna("HORA", FieldType::Time, "Hora"),
            coluna("DATA_AVISO", FieldType::Date, "Data de aviso"),
            coluna("HORA_AVISO", FieldType::Time, "Horário de aviso"),
            coluna("VISTO", FieldType::String, "Visto", 3),
            coluna("OBS", FieldType::String, "OBS", 500, 40),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME_ALUNO"), QStringLiteral("RECADO"), QStringLiteral("DATA")});
    return tabela;
}

TClasseEntityCadastroRecadoAluno::TClasseEntityCadastroRecadoAluno() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações do recado. ");
}

std::shared_ptr<iCadastroRecadoAluno> TClasseEntityCadastroRecadoAluno::New()
{
    return std::make_shared<TClasseEntityCadastroRecadoAluno>();
}

QTime TClasseEntityCadastroRecadoAluno::lerHora(const QString &texto)
{
    // The pattern needs two digits in each part and the seconds too: " 08:30:00 " is trimmed and
    // read as half past eight, while "08:30" or an empty text gives an invalid QTime. Callers must
    // test isValid before they keep the result.
    return QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm:ss"));
}

auto TClasseEntityCadastroRecadoAluno::getID(int value) -> I &
{
    FID = value;
    return *this;
}

auto TClasseEntityCadastroRecadoAluno::getID_ALUNO(QLineEdit *value) -> I &
{
    const QString texto = Cadastro::texto(value).trimmed();
    // Tested apart from the conversion below so that an empty box and a wrong entry get their own
    // messages. Spaces were trimmed first, so a box holding only spaces counts as empty.
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o código do alunos"), value);
    bool ok = false;
    const int id = texto.toInt(&ok);
    // toInt clears ok for text such as "12a" and for a number too large for an int, so neither
    // reaches the column as 0.
    if (!ok)
        Recusa::erro(QStringLiteral("ERRO! Informe o código do aluno!"), value);
    return definir(QStringLiteral("ID_ALUNO"), id);
}

auto TClasseEntityCadastroRecadoAluno::getNOME_ALUNO(QLineEdit *value) -> I &
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o nome do aluno!"), value);
    return definir(QStringLiteral("NOME_ALUNO"), Cadastro::texto(value));
}

auto TClasseEntityCadastroRecadoAluno::getID_MATRICULA(QLineEdit *value) -> I &
{
    return exigirInteiro(QStringLiteral("ID_MATRICULA"), value, QStringLiteral("ERRO! Informe a matricula do aluno!"));
}

auto TClasseEntityCadastroRecadoAluno::getID_ALUNO(int value) -> I &
{
    // This overload serves callers that already hold the selected student, where zero means none
    // is selected. It gives a warning rather than an error and has no control to point to.
    if (value == 0)
        Recusa::aviso(SemAluno);
    return definir(QStringLiteral("ID_ALUNO"), value);
}

auto TClasseEntityCadastroRecadoAluno::getNOME_ALUNO(const QString &value) -> I &
{
    if (value.isEmpty())
        Recusa::aviso(SemAluno);
    return definir(QStringLiteral("NOME_ALUNO"), value);
}

auto TClasseEntityCadastroRecadoAluno::getID_MATRICULA(int value) -> I &
{
    if (value == 0)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Você deve selecionar uma matrícula antes de adicionar um novo recado"));
    return definir(QStringLiteral("ID_MATRICULA"), value);
}

auto TClasseEntityCadastroRecadoAluno::getRECADO(QPlainTextEdit *value) -> I &
{
    // A null control is read as an empty text and so ends in the same refusal as an empty box. The
    // text isn't trimmed, so line breaks and spaces are kept as typed.
    const QString texto = value ? value->toPlainText() : QString();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o recado para o aluno!"), value);
    return definir(QStringLiteral("RECADO"), texto);
}

auto TClasseEntityCadastroRecadoAluno::getQUEM_DEIXOU_RECADO(QLineEdit *value) -> I &
{
    // Optional: unlike the message itself, an empty name is accepted.
    return definir(QStringLiteral("QUEM_DEIXOU_RECADO"), Cadastro::texto(value));
}

auto TClasseEntityCadastroRecadoAluno::getDATA(QLineEdit *value) -> I &
{
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    // The date is mandatory, so a blank box is refused along with text that Datas::deTexto can't
    // turn into a valid date. Nothing is replaced by today's date here.
    if (Cadastro::vazio(value) || !data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um data valida!"), value);
    return definir(QStringLiteral("DATA"), data);
}

auto TClasseEntityCadastroRecadoAluno::getHORA(QLineEdit *value) -> I &
{
    const QTime hora = lerHora(Cadastro::texto(value));
    // One test covers both cases, since lerHora gives an invalid time for an empty box as well as
    // for a malformed one.
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário valido"), value);
    return definir(QStringLiteral("HORA"), hora);
}

auto TClasseEntityCadastroRecadoAluno::getDATA_AVISO(QLineEdit *value) -> I &
{
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    if (Cadastro::vazio(value) || !data.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe a data para o aviso!"), value);
    return definir(QStringLiteral("DATA_AVISO"), data);
}

auto TClasseEntityCadastroRecadoAluno::getHORA_AVISO(QLineEdit *value) -> I &
{
    const QTime hora = lerHora(Cadastro::texto(value));
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário para o aviso valido!"), value);
    return definir(QStringLiteral("HORA_AVISO"), hora);
}

auto TClasseEntityCadastroRecadoAluno::getDATA_AVISO(const QDate &value) -> I &
{
    // Kept as given, with no check here: the caller must pass a valid date. The same goes for the
    // time overload below.
    return definir(QStringLiteral("DATA_AVISO"), value);
}

auto TClasseEntityCadastroRecadoAluno::getHORA_AVISO(const QTime &value) -> I &
{
    return definir(QStringLiteral("HORA_AVISO"), value);
}

auto TClasseEntityCadastroRecadoAluno::getVISTO(QComboBox *value) -> I &
{
    const QString texto = value ? value->currentText() : QString();
    // With no control or no choice the message counts as not seen. "Nao" is written without the
    // accent and fits the three characters declared for VISTO.
    return definir(QStringLiteral("VISTO"), texto.isEmpty() ? QStringLiteral("Nao") : texto);
}

auto TClasseEntityCadastroRecadoAluno::getOBS(QLineEdit *value) -> I &
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

auto TClasseEntityCadastroRecadoAluno::selecionarRecadosDataAtual() -> I &
{
    // The condition and its parameters both come from TClasseEntityExibirRecados and belong
    // together: a change to the placeholders in one needs the same change in the other. Taking
    // them from there also keeps this list on the same rule for "pending today" as that class.
    FQuery->executeSQL(QStringLiteral("SELECT * FROM ") + FTabela + TClasseEntityExibirRecados::condicaoPendentesHoje(),
        TClasseEntityExibirRecados::parametrosPendentesHoje());
    return *this;
}

auto TClasseEntityCadastroRecadoAluno::selecionarRecadosVistos(const QString &value) -> I &
{
    // Unlike getValor: no upper case, so the prefix search matches the flag as stored.
    FValor = value;
    // No query runs here. The value stays in FValor until a search uses it, so this call must come
    // before that search.
    return *this;
}
