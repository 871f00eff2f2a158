/*
 * Fills and saves a student's row in RESTRICOES_MEDICAS. The student and enrolment boxes must be
 * filled, while the four descriptions are stored with no check here. The setters put each value
 * under its column name for the inherited save, and verificarRestricoes applies the limit of one
 * row per student.
 */
#include "Classe.Restricoes.Medicas.h"
#include "Colunas.Montar.h"
#include "Recusa.h"
#include "Responsaveis.Comum.h"
#include <QLineEdit>

namespace {

// The student and the enrolment come from the window, not from the user:
// an empty box is refused without moving the focus.
int id(QLineEdit *value)
{
    // The same text serves both boxes, so an empty enrolment box also asks for the student.
    if (Cadastro::texto(value).isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o aluno que deseja inserir as informações"));
    return Responsaveis::inteiro(value);
}

} // namespace

const Colunas::Tabela &TEntityRestricoesMedicas::colunas()
{
    using Colunas::coluna;
    const FieldType T = FieldType::String, I = FieldType::Integer;
    static const Colunas::Tabela tabela(QStringLiteral("RESTRICOES_MEDICAS"),
        {
            coluna("ID", I, "Código"),
            coluna("ID_ALUNO", I, "Cód. Aluno"),
            coluna("ID_MATRICULA", I, "Matrícula"),
            coluna("ALIMENTAR", T, "Alimentar", 500, 30),
            coluna("FISICA", T, "Fisica", 500, 30),
            coluna("MENTAL", T, "Mental", 500, 30),
            coluna("OUTROS", T, "Outros", 500, 30),
        });
    return tabela;
}

TEntityRestricoesMedicas::TEntityRestricoesMedicas() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
    FTextoSucesso.clear(); // saved without a word
}

std::shared_ptr<iRestricoesMedicas> TEntityRestricoesMedicas::New()
{
    return std::make_shared<TEntityRestricoesMedicas>();
}

iRestricoesMedicas &TEntityRestricoesMedicas::deletar()
{
    // Cleared before the base runs, so a delete that is refused or fails cannot leave the flag
    // true from an earlier one.
    FExcluiu = false;
    return TEntidadeCadastro::deletar();
}

// The check takes the student alone, so restrictions saved under one enrolment also block a second
// row under another. It uses the ID passed in, not the stored one, and can therefore run before
// the setters.
iRestricoesMedicas &TEntityRestricoesMedicas::verificarRestricoes(int idAluno)
{
    // "ATENÇÃO!" though it is, the text is shown in an error box.
    Responsaveis::umPorAluno(
        FTabela, idAluno, QStringLiteral("ATENÇÃO! O aluno já possui restrições médicas cadastradas "));
    return *this;
}

// Ignores the box: a code shown there does not reach the row through this setter.
iRestricoesMedicas &TEntityRestricoesMedicas::getID(QLineEdit *) { return *this; }

iRestricoesMedicas &TEntityRestricoesMedicas::getID_ALUNO(QLineEdit *value)
{
    return definir(QStringLiteral("ID_ALUNO"), id(value));
}

iRestricoesMedicas &TEntityRestricoesMedicas::getID_MATRICULA(QLineEdit *value)
{
    return definir(QStringLiteral("ID_MATRICULA"), id(value));
}

// As with the three setters below, an empty box is accepted, so a row may be saved with no
// description at all.
iRestricoesMedicas &TEntityRestricoesMedicas::getALIMENTAR(QLineEdit *value)
{
    return definir(QStringLiteral("ALIMENTAR"), Cadastro::texto(value));
}

iRestricoesMedicas &TEntityRestricoesMedicas::getFISICA(QLineEdit *value)
{
    return definir(QStringLiteral("FISICA"), Cadastro::texto(value));
}

iRestricoesMedicas &TEntityRestricoesMedicas::getMENTAL(QLineEdit *value)
{
    return definir(QStringLiteral("MENTAL"), Cadastro::texto(value));
}

iRestricoesMedicas &TEntityRestricoesMedicas::getOUTROS(QLineEdit *value)
{
    return definir(QStringLiteral("OUTROS"), Cadastro::texto(value));
}
