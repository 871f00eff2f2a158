/*
 * Collects the fields of a class and saves them through the shared register base. Day, slot and
 * room each arrive as a code and a name through separate setters that put them in the pending row
 * at once; nothing here checks that the two belong together, so the caller must pass both from the
 * same choice. The teacher is optional and takes another path: its code and name wait in two
 * fields, and gravar decides whether they enter the row. A refused value ends the chain before the
 * save is reached.
 */
#include "Classe.Entity.Cadastro.Turmas.h"
#include "Numero.Inteiro.h"
#include "Colunas.Montar.h"
#include "Recusa.h"
#include "Database.h"
#include "Dialogs.h"
#include <QComboBox>
#include <QLineEdit>

namespace {


const QString kSemProfessor = QStringLiteral("Informe um valor válido para o campo Código do professor ");

} // namespace

const Colunas::Tabela &TClasseEntityCadastroTurmas::colunas()
{
    using Colunas::coluna;
    // The link codes are needed in the row but not in the grid, where the name column that follows
    // each one is shown instead.
    auto ocultar = [](const char *nome) {
        return Colunas::Coluna{.nome = QString::fromLatin1(nome), .tipo = FieldType::Integer, .visivel = false};
    };
    const FieldType T = FieldType::String;
    // Built on the first call and shared by all objects from then on, so the reference returned
    // stays valid.
    static const Colunas::Tabela tabela(QStringLiteral("TURMAS"),
        {
            coluna("ID", FieldType::Integer, "Código"),
            ocultar("ID_DIAS"),
            coluna("DIAS", T, "Dias", 100, 30),
            ocultar("ID_HORARIO"),
            coluna("HORARIOS", T, "Horários", 30, 30),
            ocultar("ID_SALA"),
            coluna("SALA", T, "Sala", 100, 30),
            coluna("TURNO", T, "Turno", 20),
            coluna("NOME_TURMA", T, "Nome da turma", 100, 30),
            coluna("ATIVA", T, "Ativa", 3),
            coluna("OBS", T, "OBS", 500, 30),
            ocultar("ID_PROFESSOR"),
            coluna("PROFESSOR", T, "Professor", 75, 30),
        },
        {QStringLiteral("ID"), QStringLiteral("NOME_TURMA"), QStringLiteral("DIAS"), QStringLiteral("HORARIOS"),
            QStringLiteral("SALA"), QStringLiteral("PROFESSOR")});
    return tabela;
}

TClasseEntityCadastroTurmas::TClasseEntityCadastroTurmas() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
}

std::shared_ptr<iCadastroTurma> TClasseEntityCadastroTurmas::New()
{
    return std::make_shared<TClasseEntityCadastroTurmas>();
}

iCadastroTurma &TClasseEntityCadastroTurmas::codigo(
    const QString &coluna, const QString &texto, QLineEdit *controle, const QString &mensagem)
{
    // Only a text with no characters is refused here; one made of blanks still goes on to
    // Inteiro::ler.
    if (texto.isEmpty())
        Recusa::erro(mensagem, controle);
    return definir(coluna, Inteiro::ler(texto));
}

iCadastroTurma &TClasseEntityCadastroTurmas::nome(const QString &coluna, QLineEdit *controle, const QString &mensagem)
{
    if (Cadastro::vazio(controle))
        Recusa::erro(mensagem, controle);
    return definir(coluna, Cadastro::texto(controle));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getID(QLineEdit *value)
{
    // No refusal on this one: unlike the link codes, the class's own code is passed on without an
    // emptiness check.
    return definir(QStringLiteral("ID"), Inteiro::ler(Cadastro::texto(value)));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getID_DIAS(QLineEdit *value)
{
    return codigo(QStringLiteral("ID_DIAS"), Cadastro::texto(value), value,
        QStringLiteral("Você precisa informar o dia de aula da turma."));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getID_DIAS(const QString &value)
{
    // The text does not come from a control, so there is none to focus; the message is the same as
    // in the overload that takes one.
    return codigo(
        QStringLiteral("ID_DIAS"), value, nullptr, QStringLiteral("Você precisa informar o dia de aula da turma."));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getDias(QLineEdit *value)
{
    return nome(QStringLiteral("DIAS"), value, QStringLiteral("Você precisa informar o dia de aula da turma."));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getID_HORARIO(QLineEdit *value)
{
    return codigo(QStringLiteral("ID_HORARIO"), Cadastro::texto(value), value,
        QStringLiteral("Você deve informar o o horário de aula da turma. "));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getID_HORARIO(const QString &value)
{
    return codigo(QStringLiteral("ID_HORARIO"), value, nullptr,
        QStringLiteral("Você deve informar o o horário de aula da turma. "));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getHORARIOS(QLineEdit *value)
{
    return nome(QStringLiteral("HORARIOS"), value, QStringLiteral("Você precisa informar o horário de aula da turma."));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getID_SALA(QLineEdit *value)
{
    return codigo(QStringLiteral("ID_SALA"), Cadastro::texto(value), value,
        QStringLiteral("Você deve informar qual a sala de aula para a turma "));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getID_SALA(const QString &value)
{
    return codigo(QStringLiteral("ID_SALA"), value, nullptr,
        QStringLiteral("Você deve informar qual a sala de aula para a turma "));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getSala(QLineEdit *value)
{
    return nome(QStringLiteral("SALA"), value, QStringLiteral("Você deve informar uma sala para a turma "));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getID_PROFESSOR(QLineEdit *value)
{
    bool ok = false;
    // The whole text must be a number: " 12 " gives 12, while an empty field or "12a" leaves ok
    // false and is refused. A typed 0 passes, and gravar then treats it as no teacher.
    const int id = Cadastro::texto(value).trimmed().toInt(&ok);
    if (!ok)
        Recusa::erro(kSemProfessor, value);
    // Kept aside instead of going to the row, because gravar stores code and name together or not
    // at all. A refusal above leaves the earlier code in place.
    FID_PROFESSOR = id;
    return *this;
}

iCadastroTurma &TClasseEntityCadastroTurmas::getID_PROFESSOR(const QString &value)
{
    if (value.isEmpty())
        Recusa::erro(kSemProfessor);
    FID_PROFESSOR = Inteiro::ler(value);
    return *this;
}

iCadastroTurma &TClasseEntityCadastroTurmas::getPROFESSOR(QLineEdit *value)
{
    // An empty name is accepted: the teacher is optional, and the name is used only when gravar
    // finds a code other than 0.
    FPROFESSOR = Cadastro::texto(value);
    return *this;
}

iCadastroTurma &TClasseEntityCadastroTurmas::getTURNO(QComboBox *value)
{
    // A missing combo box counts as an empty choice and meets the same refusal.
    const QString turno = value ? value->currentText() : QString();
    if (turno.isEmpty())
        Recusa::erro(QStringLiteral("Você deve informar um turno para a turma "), value);
    return definir(QStringLiteral("TURNO"), turno);
}

iCadastroTurma &TClasseEntityCadastroTurmas::getNOME_TURMA(QLineEdit *value)
{
    return nome(QStringLiteral("NOME_TURMA"), value, QStringLiteral("Você deve informar um nome para a Turma "));
}

iCadastroTurma &TClasseEntityCadastroTurmas::getAtiva(QComboBox *value)
{
    const QString ativa = value ? value->currentText() : QString();
    // An empty choice, or no combo box, is stored as "Sim", so a class is active unless the user
    // says otherwise and this setter refuses nothing.
    return definir(QStringLiteral("ATIVA"), ativa.isEmpty() ? QStringLiteral("Sim") : ativa);
}

iCadastroTurma &TClasseEntityCadastroTurmas::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}

iCadastroTurma &TClasseEntityCadastroTurmas::gravar()
{
    // Code and name go in or stay out as a pair, so the row does not get one without the other.
    // With FID_PROFESSOR at 12, both columns are set; at 0, its starting value, both are dropped
    // from this save even if a name was given. This must be settled before the base save runs.
    if (FID_PROFESSOR != 0) {
        definir(QStringLiteral("ID_PROFESSOR"), FID_PROFESSOR);
        definir(QStringLiteral("PROFESSOR"), FPROFESSOR);
    } else {
        descartar(QStringLiteral("ID_PROFESSOR"));
        descartar(QStringLiteral("PROFESSOR"));
    }
    return TEntidadeCadastro::gravar();
}

void TClasseEntityCadastroTurmas::relatarFalhaExclusao(const Exception &erro)
{
    // Another desk changed or deleted the row first: that is what the user
    // must hear, as on every register; any other failure is the enrolments
    // that still point to the class.
    if (dynamic_cast<const EConcorrencia *>(&erro)) {
        Cadastro::relatarFalha(QString(), erro);
        return;
    }
    const QString texto = QStringLiteral(
        "ERRO! Não foi possível excluir o registro. Esta turma já esta associada a uma ou mais Matrículas");
    // The text is captured by value because the box may be shown after this method has returned
    // and its local variable is gone.
    Database::Transaction::afterEnd([texto] { Msg::error(texto); });
}
