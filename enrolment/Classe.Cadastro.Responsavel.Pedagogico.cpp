/*
 * Moves the pedagogical guardian's form boxes into column values for the same base the financial
 * guardian uses, with stricter checks on the numbers. Both ids pass through one helper that takes
 * a text for an empty box and another for an unreadable one. The setters count on a refusal not
 * returning: the lines after it store the value without testing it again.
 */
#include "Classe.Cadastro.Responsavel.Pedagogico.h"
#include "Recusa.h"
#include "Responsaveis.Comum.h"
#include <QLineEdit>

namespace {

// An empty box and one that holds no whole number are told apart (their
// texts differ, "aluno(a)" or "aluno").
int idDaCaixa(QLineEdit *value, const QString &vazia, const QString &invalida)
{
    const QString texto = Cadastro::texto(value).trimmed();
    if (texto.isEmpty())
        Recusa::aviso(vazia);
    // toInt gives 0 on failure too, so the flag is what tells "0", which passes as id 0, from
    // "12a", which is refused.
    bool ok = false;
    const int id = texto.toInt(&ok);
    if (!ok)
        Recusa::aviso(invalida);
    return id;
}

const QString kComAluna = QStringLiteral("ATENÇÃO! Selecione o aluno(a) antes de cadastrar o responsável Pedagógico");
const QString kSemAluna = QStringLiteral("ATENÇÃO! Selecione o aluno antes de cadastrar o responsável Pedagógico");

} // namespace

const Colunas::Tabela &TEntityRespPedagogico::colunas()
{
    static const Colunas::Tabela tabela = Responsaveis::tabelaDaMatricula(QStringLiteral("RESPONSAVEL_PEDAGOGICO"),
        {.idAluno = "Çód. Aluno",
            .matricula = "Matrícula aluno",
            .orgao = "Órg. Expedidor",
            .larguras = {{"NOME", 30}, {"PARENTESCO", 20}, {"ENDERECO", 30}, {"BAIRRO", 30}, {"CIDADE", 30},
                {"COMPLEMENTO", 20}, {"EMAIL", 50}, {"OBS", 50}}});
    return tabela;
}

TEntityRespPedagogico::TEntityRespPedagogico()
    : TResponsavelMatricula(colunas(), QStringLiteral("SP_GEN_RESPONSAVEL_PEDAGOGICO_I"),
        QStringLiteral("ERRO! O aluno já possui um responsável pedagógico cadastrado "))
{
    // Assigned here because the member belongs to the base, whose constructor has run by now.
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações do responsável pedagogico. ");
}

std::shared_ptr<iResponsavelPedagogico> TEntityRespPedagogico::New()
{
    return std::make_shared<TEntityRespPedagogico>();
}

iResponsavelPedagogico &TEntityRespPedagogico::getID_ALUNO(QLineEdit *value)
{
    return definir(QStringLiteral("ID_ALUNO"), idDaCaixa(value, kComAluna, kSemAluna));
}

iResponsavelPedagogico &TEntityRespPedagogico::getMATRICULA(QLineEdit *value)
{
    // The two texts go in the opposite order to the student id's: here an empty box gets the
    // "aluno" wording and an unreadable one "aluno(a)". Swapping them changes which message the
    // user sees.
    return definir(QStringLiteral("MATRICULA"), idDaCaixa(value, kSemAluna, kComAluna));
}

iResponsavelPedagogico &TEntityRespPedagogico::getNUMERO(QLineEdit *value)
{
    // Empty text fails toInt as well, so a house number is required here, while the financial
    // guardian may go without one. " 12 " is trimmed and stored as 12.
    bool ok = false;
    const int numero = Cadastro::texto(value).trimmed().toInt(&ok);
    if (!ok)
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe um número valido para o endereço"), value);
    return definir(QStringLiteral("NUMERO"), numero);
}

iResponsavelPedagogico &TEntityRespPedagogico::getNOME(QLineEdit *value)
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o nome do responsável Pedagógico"));
    return texto("NOME", value);
}

iResponsavelPedagogico &TEntityRespPedagogico::getPARENTESCO(QLineEdit *value)
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Informe o parentesco do responsável"), value);
    return texto("PARENTESCO", value);
}
