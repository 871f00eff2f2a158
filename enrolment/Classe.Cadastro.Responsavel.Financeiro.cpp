/*
 * Moves the financial guardian's form boxes into column values, kept by column name in the base
 * shared with the enrolment's other guardians. The column table, the id procedure and the
 * duplicate text go to that base on construction. The setters then check or convert a box, pass
 * the value on and return the entity, so calls can be chained.
 */
#include "Classe.Cadastro.Responsavel.Financeiro.h"
#include "Recusa.h"
#include "Responsaveis.Comum.h"

const Colunas::Tabela &TEntityResponsavelFinanceiro::colunas()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Being static, the method can also be called by the constructor before the base
    // exists.
    static const Colunas::Tabela tabela = Responsaveis::tabelaDaMatricula(QStringLiteral("RESPONSAVEL_FINANCEIRO"),
        {.idAluno = "Cód. Aluno",
            .matricula = "Matrícula",
            .orgao = "Órg. Expdidor",
            .larguras = {{"NOME", 30}, {"PARENTESCO", 20}, {"ENDERECO", 30}, {"BAIRRO", 30}, {"COMPLEMENTO", 30},
                {"CIDADE", 30}, {"EMAIL", 30}, {"OBS", 50}}});
    return tabela;
}

TEntityResponsavelFinanceiro::TEntityResponsavelFinanceiro()
    : TResponsavelMatricula(colunas(), QStringLiteral("SP_GEN_RESPONSAVEL_FINANCEIRO_I"),
        QStringLiteral("ERRO! O aluno já possui um responsável financeiro cadastrado "))
{
    // An inherited member can't stand in the initializer list, so it is set once the base is
    // built.
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações do responsável financeiro. ");
}

std::shared_ptr<iResponsavelFinanceiro> TEntityResponsavelFinanceiro::New()
{
    return std::make_shared<TEntityResponsavelFinanceiro>();
}

iResponsavelFinanceiro &TEntityResponsavelFinanceiro::getID_ALUNO(QLineEdit *value)
{
    return definir(QStringLiteral("ID_ALUNO"), Responsaveis::inteiro(value));
}

iResponsavelFinanceiro &TEntityResponsavelFinanceiro::getMATRICULA(QLineEdit *value)
{
    return definir(QStringLiteral("MATRICULA"), Responsaveis::inteiro(value));
}

iResponsavelFinanceiro &TEntityResponsavelFinanceiro::getNUMERO(QLineEdit *value)
{
    // Not every address has a house number: an empty box is saved without one.
    if (Cadastro::texto(value).trimmed().isEmpty())
        return definir(QStringLiteral("NUMERO"), QVariant());
    // Blank text has already left with a null value, so the conversion sees only typed text: "12"
    // is stored as 12.
    return definir(QStringLiteral("NUMERO"), Responsaveis::inteiro(value));
}

iResponsavelFinanceiro &TEntityResponsavelFinanceiro::getNOME(QLineEdit *value)
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o nome do responsável financeiro"), value);
    return texto("NOME", value);
}

iResponsavelFinanceiro &TEntityResponsavelFinanceiro::getPARENTESCO(QLineEdit *value)
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o parentesco do responsável"), value);
    return texto("PARENTESCO", value);
}
