/*
 * Turns the fields of a shift form into a HORAS_TRABALHADAS_PROF record. Each setter checks its
 * own control and either stores the value through definir or refuses it through Recusa::erro,
 * which has to leave the setter because the lines after it assume a good value. The total of hours
 * is taken as typed, not worked out from the two times. gravar adds the employee from the session
 * and then runs the base save.
 */
#include "Classe.Entity.Cadastro.Horas.Trabalhadas.Professor.h"
#include "Numero.Inteiro.h"
#include "Colunas.Montar.h"
#include "Recusa.h"
#include "Classe.Entity.Cadastro.Modulos.h"
#include "Database.h"
#include "Datas.h"
#include "Dialogs.h"
#include "Sessao.h"
#include <QLineEdit>

namespace {

// Shared by the code and name setters, so a missing teacher reads the same whichever of the two is
// empty.
const QString SemProfessor = QStringLiteral("Você precisa informar o professor para este lançamento");
} // namespace

const Colunas::Tabela &TClasseEntityHorasProfessor::colunas()
{
    using Colunas::coluna;
    // The two FUNCIONARIO_LANCAMENTO columns carry no label and are left out of the closing list;
    // gravar fills them.
    static const Colunas::Tabela tabela(QStringLiteral("HORAS_TRABALHADAS_PROF"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            coluna("ID_PROFESSOR", FieldType::Integer, "Cód. Professor(a)"),
            coluna("PROFESSOR", FieldType::String, "Professor(a)", 75, 40),
            coluna("DATA", FieldType::Date, "Data"),
            coluna("HORARIO_ENTRADA", FieldType::Time, "Entrada"),
            coluna("HORARIO_SAIDA", FieldType::Time, "Saída"),
            coluna("TOTAL_DE_HORAS", FieldType::Float, "Total de horas"),
            coluna("ID_FUNCIONARIO_LANCAMENTO", FieldType::Integer, "", 0, 0, false),
            coluna("FUNCIONARIO_LANCAMENTO", FieldType::String, "", 100, 0, false),
            coluna("OBS", FieldType::String, "Observação", 500, 40),
        },
        {QStringLiteral("ID"), QStringLiteral("PROFESSOR"), QStringLiteral("DATA"), QStringLiteral("HORARIO_ENTRADA"),
            QStringLiteral("HORARIO_SAIDA"), QStringLiteral("TOTAL_DE_HORAS")});
    return tabela;
}

TClasseEntityHorasProfessor::TClasseEntityHorasProfessor() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iCadastroHorasTrabalhadasProfessores> TClasseEntityHorasProfessor::New()
{
    return std::make_shared<TClasseEntityHorasProfessor>();
}

// Tries three formats in turn and returns the first valid reading. "08:30:00" fits the first,
// "8:30:00" needs the second and "8:30" the third; "25:00" fits none and comes back as an invalid
// QTime, which callers must test for.
QTime TClasseEntityHorasProfessor::lerHora(const QString &texto)
{
    QTime hora = QTime::fromString(texto.trimmed(), QStringLiteral("HH:mm:ss"));
    if (!hora.isValid())
        hora = QTime::fromString(texto.trimmed(), QStringLiteral("H:mm:ss"));
    if (!hora.isValid())
        hora = QTime::fromString(texto.trimmed(), QStringLiteral("H:mm"));
    return hora;
}

auto TClasseEntityHorasProfessor::getID(int value) -> I &
{
    FID = value;
    return *this;
}

// Deliberately without effect on the record: the control's text is not read.
auto TClasseEntityHorasProfessor::getID(QLineEdit *) -> I & { return *this; }

auto TClasseEntityHorasProfessor::getID_PROFESSOR(QLineEdit *value) -> I &
{
    // Trimmed before the test, so a code made only of blanks counts as missing.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(SemProfessor, value);
    return definir(QStringLiteral("ID_PROFESSOR"), Inteiro::ler(Cadastro::texto(value)));
}

auto TClasseEntityHorasProfessor::getPROFESSOR(QLineEdit *value) -> I &
{
    // Not trimmed, unlike the code above: only truly empty text is refused.
    if (Cadastro::texto(value).isEmpty())
        Recusa::erro(SemProfessor, value);
    return definir(QStringLiteral("PROFESSOR"), Cadastro::texto(value));
}

auto TClasseEntityHorasProfessor::getDATA(QLineEdit *value) -> I &
{
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("Você precisa informar uma data de lançamento"), value);
    const QDate data = Datas::deTexto(Cadastro::texto(value));
    // Text that is present but unreadable gets its own message quoting what was typed, apart from
    // the one for an empty control.
    if (!data.isValid())
        Recusa::erro(QStringLiteral("Você precisa informar uma data de lançamento. '%1' não é uma data válida")
                         .arg(Cadastro::texto(value)),
            value);
    return definir(QStringLiteral("DATA"), data);
}

auto TClasseEntityHorasProfessor::getHORARIO_ENTRADA(QLineEdit *value) -> I &
{
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("Você precisa informar um hora de entrada valida"), value);
    const QTime hora = lerHora(Cadastro::texto(value));
    // Midnight is a valid QTime, so it needs its own test: "00:00" is refused, "00:01" passes.
    if (hora.isValid() && hora == QTime(0, 0))
        Recusa::erro(QStringLiteral("ERRO! Informe um horário de entrada valido"), value);
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("Você precisa informar um hora de entrada valida. '%1' não é um horário válido")
                         .arg(Cadastro::texto(value)),
            value);
    return definir(QStringLiteral("HORARIO_ENTRADA"), hora);
}

auto TClasseEntityHorasProfessor::getHORARIO_SAIDA(QLineEdit *value) -> I &
{
    // An empty control becomes an invalid time, so empty and unreadable text end in the same
    // refusal below, unlike the entry time.
    const QTime hora = Cadastro::vazio(value) ? QTime() : lerHora(Cadastro::texto(value));
    // The exit time follows the same midnight rule: "00:00" is refused although it parses.
    if (hora.isValid() && hora == QTime(0, 0))
        Recusa::erro(QStringLiteral("ERRO! Informe um horário de saída valido"), value);
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("Você precisa informar um hora de saída valida"), value);
    return definir(QStringLiteral("HORARIO_SAIDA"), hora);
}

auto TClasseEntityHorasProfessor::getTOTAL_DE_HORAS(QLineEdit *value) -> I &
{
    const QString texto = Cadastro::texto(value).trimmed();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("Você precisa informar a quantidade de horas trabalhado pelo professor(a)"), value);
    double total = 0;
    // Uses the number reader of the modules entity, so both forms accept the same spellings.
    if (!TClasseEntityCadastroModuloas::lerNumero(texto, &total))
        Recusa::erro(
            QStringLiteral("Informe um valor valido para o total de horas trabalhadas pelo professor(a). '%1' não é "
                           "um número válido")
                .arg(texto),
            value);
    return definir(QStringLiteral("TOTAL_DE_HORAS"), total);
}

auto TClasseEntityHorasProfessor::getID_FUNCIONARIO_LANCAMENTO(QLineEdit *value) -> I &
{
    // Text that is not a number becomes 0 without a refusal; the value is only kept in the member,
    // as gravar takes the employee from the session.
    FID_FUNCIONARIO_LANCAMENTO = Cadastro::texto(value).toInt();
    return *this;
}

auto TClasseEntityHorasProfessor::getFUNCIONARIO_LANCAMENTO(QLineEdit *value) -> I &
{
    FFUNCIONARIO_LANCAMENTO = Cadastro::texto(value);
    return *this;
}

auto TClasseEntityHorasProfessor::getOBS(QLineEdit *value) -> I &
{
    // Optional: empty text is stored like any other.
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

// Stamping here, after the form's setters have run, makes the session's employee the one recorded
// whatever the form's controls held.
auto TClasseEntityHorasProfessor::gravar() -> I &
{
    // Who recorded the shift: the employee signed in when it is saved.
    definir(QStringLiteral("ID_FUNCIONARIO_LANCAMENTO"), Sessao::idFuncionario());
    definir(QStringLiteral("FUNCIONARIO_LANCAMENTO"), Sessao::usuario());
    // Comes last, since both stamps have to be in the record before the base class saves it.
    return TEntidadeCadastro::gravar();
}
