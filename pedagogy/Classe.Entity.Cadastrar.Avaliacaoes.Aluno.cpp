/*
 * Fills and checks one evaluation record of a student, column by column, on top of the shared
 * TEntidadeCadastro base. The table built by colunas() goes to the base constructor, and the
 * setters that store a value name their column by that table's nome. Despite the get prefix, these
 * methods take a value from a form widget or as a plain number, check it where a rule applies,
 * hand it to the base to be stored and return the object itself, so a form can chain its calls. A
 * refused value must leave the setter before anything is stored, so the column keeps what it held.
 */
#include "Classe.Entity.Cadastrar.Avaliacaoes.Aluno.h"
#include "Money.h"
#include "Numero.Notas.h"
#include "Pacote.Matricula.h"
#include "Recusa.h"
#include <QComboBox>
#include <QLineEdit>
#include <QTime>

namespace {
// A whole number typed in an edit (blanks around it ignored).
QString textoCombo(QComboBox *combo) { return combo ? combo->currentText() : QString(); }
} // namespace

// Static because the constructor needs the table while the base part is still being built, before
// any member could be used. The setters repeat these column names as plain strings, so a name
// changed here must be changed in its setter too; the compiler won't notice a mismatch.
const Colunas::Tabela &TClasseEntityAvaliacoesAluno::colunas()
{
    using FT = FieldType;
    // Built once, on the first call, and then shared by every instance, so the reference returned
    // stays good for the life of the program. Designated initialisers must follow the member order
    // of Colunas::Coluna, so a new attribute can't be slipped in at just any position. ALUNO
    // spells out the type because emMaiusculas() has to be called on an object, and a bare braced
    // list isn't one.
    static const Colunas::Tabela tabela(QStringLiteral("AVALIACOES"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FT::Integer, .rotulo = QStringLiteral("Código"), .visivel = false},
            {.nome = QStringLiteral("ID_ALUNO"), .tipo = FT::Integer, .rotulo = QStringLiteral("Cód. Aluno")},
            {.nome = QStringLiteral("MATRICULA"), .tipo = FT::Integer, .rotulo = QStringLiteral("Matrícula")},
            Colunas::Coluna{.nome = QStringLiteral("ALUNO"),
                .tipo = FT::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Aluno"),
                .largura = 40}
                .emMaiusculas(),
            {.nome = QStringLiteral("ID_CURSO"),
                .tipo = FT::Integer,
                .rotulo = QStringLiteral("Cód. Curso"),
                .visivel = false},
            {.nome = QStringLiteral("CURSO"),
                .tipo = FT::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Curso"),
                .largura = 30},
            {.nome = QStringLiteral("AVALIACAO"),
                .tipo = FT::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Avaliação"),
                .largura = 30},
            {.nome = QStringLiteral("NOTA"),
                .tipo = FT::Money,
                .rotulo = QStringLiteral("Nota"),
                .formato = QStringLiteral("#,##0.00")},
            {.nome = QStringLiteral("DATA_AVALIACAO"), .tipo = FT::Date, .rotulo = QStringLiteral("Data de avaliação")},
            {.nome = QStringLiteral("HORA_AVALIACAO"), .tipo = FT::Time, .rotulo = QStringLiteral("hora de avaliação")},
            {.nome = QStringLiteral("ID_PROFESSOR"),
                .tipo = FT::Integer,
                .rotulo = QStringLiteral("Cód. Professor"),
                .visivel = false},
            {.nome = QStringLiteral("PROFESSOR"),
                .tipo = FT::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Professor"),
                .largura = 40,
                .campo = QStringLiteral("Professor(a)")},
            {.nome = QStringLiteral("BIMESTRE"),
                .tipo = FT::String,
                .tamanho = 50,
                .rotulo = QStringLiteral("Bimestre"),
                .largura = 30,
                .campo = QStringLiteral("Período")},
            {.nome = QStringLiteral("ID_PACOTE"),
                .tipo = FT::Integer,
                .rotulo = QStringLiteral("Cód. Pacote"),
                .visivel = false},
            {.nome = QStringLiteral("PACOTE"),
                .tipo = FT::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Pacote"),
                .largura = 30},
            {.nome = QStringLiteral("ID_FUNCIONARIO"),
                .tipo = FT::Integer,
                .rotulo = QStringLiteral("Cód. Funcionário"),
                .visivel = false},
            {.nome = QStringLiteral("FUNCIONARIO"),
                .tipo = FT::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Funcionário"),
                .visivel = false},
            {.nome = QStringLiteral("SITUACAO"),
                .tipo = FT::String,
                .tamanho = 30,
                .rotulo = QStringLiteral("Situação"),
                .largura = 20},
            {.nome = QStringLiteral("OBSERVACAO"),
                .tipo = FT::String,
                .tamanho = 500,
                .rotulo = QStringLiteral("Observação"),
                .largura = 50},
        },
        {QStringLiteral("ALUNO"), QStringLiteral("CURSO"), QStringLiteral("AVALIACAO"), QStringLiteral("NOTA"),
            QStringLiteral("DATA_AVALIACAO"), QStringLiteral("SITUACAO")});
    return tabela;
}

TClasseEntityAvaliacoesAluno::TClasseEntityAvaliacoesAluno() : TEntidadeCadastro(colunas()) { }

std::shared_ptr<iAvaliacoesAluno> TClasseEntityAvaliacoesAluno::New()
{
    // Each call makes a fresh record object. The caller sees only the interface, and the object is
    // destroyed with the last shared_ptr to it.
    return std::make_shared<TClasseEntityAvaliacoesAluno>();
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID(int value)
{
    FID = value;
    return *this;
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID_ALUNO(QLineEdit *value)
{
    // Tested first so that an empty edit is reported as a missing code, while text that is no
    // number gets the "valido" message from exigirInteiro.
    if (Cadastro::texto(value).isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o código do aluno"), value);
    return exigirInteiro(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Informe o código do aluno valido"));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID_ALUNO(int value)
{
    // The id arrives as a number, so there is no text to parse and one message covers the refusal.
    return exigirCodigo(QStringLiteral("ID_ALUNO"), value, QStringLiteral("ERRO! Informe o código do aluno"));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getMATRICULA(QLineEdit *value)
{
    return exigirInteiro(
        QStringLiteral("MATRICULA"), value, QStringLiteral("ERRO! Informe a matrícula do aluno"), true);
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getMATRICULA(int value)
{
    return exigirCodigo(QStringLiteral("MATRICULA"), value, QStringLiteral("ERRO! Informe a matrícula do aluno"));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getALUNO(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("ALUNO"), value, QStringLiteral("ERRO! Informe o nome do aluno"));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID_CURSO(QLineEdit *value)
{
    return exigirInteiro(QStringLiteral("ID_CURSO"), value, QStringLiteral("ERRO! Informe o código do curso valido"));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID_CURSO(int value)
{
    return exigirCodigo(QStringLiteral("ID_CURSO"), value, QStringLiteral("ERRO! Informe o código do curso valido"));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getCURSO(QLineEdit *value)
{
    return exigirTexto(QStringLiteral("CURSO"), value, QStringLiteral("ERRO! Informe o curso / modulo do aluno"));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getAVALIACAO(QLineEdit *value)
{
    return exigirTexto(
        QStringLiteral("AVALIACAO"), value, QStringLiteral("ERRO! Informe um título para a avaliação do aluno "));
}

// Works in three steps whose order matters: read the text as a number, check the number's range,
// then convert it to Money. Each failure has its own message and points at the same edit.
iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getNOTA(QLineEdit *value)
{
    double nota = 0;
    // The range test below means something only after a successful read: on a failure nota could
    // still hold its initial 0, which would then be judged as if it had been typed.
    if (!NumeroNotas::ler(Cadastro::texto(value), &nota))
        Recusa::erro(QStringLiteral("ERRO! Informe um nota valida para o aluno"), value);
    if (!NumeroNotas::notaValida(nota))
        Recusa::erro(NumeroNotas::foraDaFaixa(QStringLiteral("Nota")), value);
    // Money isn't a type QVariant takes directly, hence fromValue. Money keeps four places while
    // the column's format shows two, so an accepted mark of 7.255 holds a digit the grid doesn't
    // show.
    return definir(QStringLiteral("NOTA"), QVariant::fromValue(Money::fromDouble(nota)));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getDATA_AVALIACAO(QLineEdit *value)
{
    // The date is read and checked while the argument is being worked out, so a refusal happens
    // before definir is reached.
    return definir(QStringLiteral("DATA_AVALIACAO"),
        Cadastro::dataExigida(value, QStringLiteral("ERRO! Informe uma data de avaliação valida")));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getHORA_AVALIACAO(QLineEdit *value)
{
    // The format is strict and wants the seconds: "14:30:00" is read, while "14:30" and "24:00:00"
    // give an invalid time and are refused below.
    const QTime hora = QTime::fromString(Cadastro::texto(value).trimmed(), QStringLiteral("HH:mm:ss"));
    if (!hora.isValid())
        Recusa::erro(QStringLiteral("ERRO! Informe um horário de avliação valido"), value);
    return definir(QStringLiteral("HORA_AVALIACAO"), hora);
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID_PROFESSOR(QLineEdit *value)
{
    return exigirInteiro(
        QStringLiteral("ID_PROFESSOR"), value, QStringLiteral("ERRO! Informe um código para o Professor valido"));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID_PROFESSOR(int value)
{
    // Goes straight to definir rather than through exigirCodigo, because 0 is a legitimate value
    // here.
    return definir(QStringLiteral("ID_PROFESSOR"), value);
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getPROFESSOR(QLineEdit *value)
{
    // The name may be empty, in line with the id above, which may stand for no teacher.
    return definir(QStringLiteral("PROFESSOR"), Cadastro::texto(value));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getBIMESTRE(QComboBox *value)
{
    // Any period typed is kept as typed, listed or not.
    if (textoCombo(value).isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe o periíodo da avaliação do aluno"), value);
    // A null combo never gets this far, since textoCombo turns it into an empty text and the test
    // above refuses that.
    return definir(QStringLiteral("BIMESTRE"), textoCombo(value));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID_PACOTE(QLineEdit *value)
{
    return exigirInteiro(
        QStringLiteral("ID_PACOTE"), value, QStringLiteral("ERRO! Informe um codigo valido para o pacote"));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID_PACOTE(int value)
{
    // Takes 0 as well, which is what retornarPacote gives for an unknown enrolment; exigirCodigo
    // isn't used, so this method raises no refusal of its own.
    return definir(QStringLiteral("ID_PACOTE"), value);
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getPACOTE(QLineEdit *value)
{
    return definir(QStringLiteral("PACOTE"), Cadastro::texto(value));
}

// The edit is ignored on purpose and nothing is stored. The method is there to satisfy the
// interface and keep a chain of calls going, as is the one for the employee's name.
iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getID_FUNCIONARIO(QLineEdit *) { return *this; }

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getFUNCIONARIO(QLineEdit *) { return *this; }

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getOBSERVACAO(QLineEdit *value)
{
    // Optional text: an empty edit is stored as empty. The column is declared with 500 characters,
    // and the length isn't checked at this point.
    return definir(QStringLiteral("OBSERVACAO"), Cadastro::texto(value));
}

iAvaliacoesAluno &TClasseEntityAvaliacoesAluno::getSITUACAO(QComboBox *value)
{
    // An empty choice and a null combo both end here, because textoCombo gives an empty text for
    // either.
    if (textoCombo(value).isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um siatuação para a avaliação do aluno"), value);
    return definir(QStringLiteral("SITUACAO"), textoCombo(value));
}

// A lookup rather than a setter: no column is set here. A caller that wants the package on the
// record passes the returned id to getID_PACOTE and the filled edit to getPACOTE.
int TClasseEntityAvaliacoesAluno::retornarPacote(int matricula, QLineEdit *value)
{
    return Pedagogia::pacoteDaMatricula(matricula, value);
}
