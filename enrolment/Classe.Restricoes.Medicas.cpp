#include "Classe.Restricoes.Medicas.h"
#include "Recusa.h"
#include "Responsaveis.Comum.h"
#include <QLineEdit>

namespace {

Colunas::Coluna coluna(const char *nome, FieldType tipo, int tamanho, const char *rotulo, int largura = 0)
{
    return {.nome = QString::fromLatin1(nome),
        .tipo = tipo,
        .tamanho = tamanho,
        .rotulo = QString::fromUtf8(rotulo),
        .largura = largura};
}

// The student and the enrolment come from the window, not from the user:
// an empty box is refused without moving the focus.
int id(QLineEdit *value)
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o aluno que deseja inserir as informações"));
    return Responsaveis::inteiro(value);
}

} // namespace

const Colunas::Tabela &TEntityRestricoesMedicas::colunas()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    static const Colunas::Tabela tabela(QStringLiteral("RESTRICOES_MEDICAS"),
        {
            coluna("ID", I, 0, "Código"),
            coluna("ID_ALUNO", I, 0, "Cód. Aluno"),
            coluna("ID_MATRICULA", I, 0, "Matrícula"),
            coluna("ALIMENTAR", T, 500, "Alimentar", 30),
            coluna("FISICA", T, 500, "Fisica", 30),
            coluna("MENTAL", T, 500, "Mental", 30),
            coluna("OUTROS", T, 500, "Outros", 30),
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
    FExcluiu = false;
    return TEntidadeCadastro::deletar();
}

iRestricoesMedicas &TEntityRestricoesMedicas::verificarRestricoes(int idAluno)
{
    // "ATENÇÃO!" though it is, the text is shown in an error box.
    Responsaveis::umPorAluno(
        FTabela, idAluno, QStringLiteral("ATENÇÃO! O aluno já possui restrições médicas cadastradas "));
    return *this;
}

iRestricoesMedicas &TEntityRestricoesMedicas::getID(QLineEdit *) { return *this; }

iRestricoesMedicas &TEntityRestricoesMedicas::getID_ALUNO(QLineEdit *value)
{
    return definir(QStringLiteral("ID_ALUNO"), id(value));
}

iRestricoesMedicas &TEntityRestricoesMedicas::getID_MATRICULA(QLineEdit *value)
{
    return definir(QStringLiteral("ID_MATRICULA"), id(value));
}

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
