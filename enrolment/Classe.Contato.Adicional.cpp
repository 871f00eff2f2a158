/*
 * Builds the row of a student's additional contact from the boxes of a form, one column per
 * setter, and leaves writing and deleting to the TEntidadeCadastro base. The setters return the
 * entity so that calls can be chained, and those for required boxes refuse an empty one before its
 * value reaches definir. The column names they use are the ones listed in colunas(), which the
 * constructor hands to the base.
 */
#include "Classe.Contato.Adicional.h"
#include "Edit.Telefone.h"
#include "Colunas.Montar.h"
#include "Recusa.h"
#include "Responsaveis.Comum.h"
#include <QLineEdit>

namespace {

// A required box: empty is refused at the box, the rest is its text.
QString exigido(QLineEdit *value, const QString &mensagem)
{
    // The test and the returned value read the box the same way, so the text that passes the check
    // is the text saved.
    if (Cadastro::texto(value).isEmpty())
        Recusa::aviso(mensagem, value);
    return Cadastro::texto(value);
}

} // namespace

const Colunas::Tabela &TEntityContatoAdicional::colunas()
{
    using Colunas::coluna;
    const FieldType T = FieldType::String, I = FieldType::Integer;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every entity.
    static const Colunas::Tabela tabela(QStringLiteral("CONTATO_ADICIONAL"),
        {
            coluna("ID", I, "Código"),
            coluna("ID_ALUNO", I, "Cód. Aluno"),
            coluna("MATRICULA", I, "Matrícula"),
            coluna("NOME", T, "Nome", 100, 30),
            coluna("PARENTESCO", T, "Parentesco", 50, 15),
            coluna("EMAIL", T, "E-mail", 150, 50),
            coluna("TELEFONE", T, "Telefone", 20),
            coluna("CELULAR", T, "Celular", 20),
            coluna("WHATSAPP", T, "WhatsApp", 20),
            coluna("OBS", T, "Observação", 500, 50),
        });
    return tabela;
}

TEntityContatoAdicional::TEntityContatoAdicional() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informaçòes do contato adicional. ");
}

std::shared_ptr<iContatoAdicional> TEntityContatoAdicional::New()
{
    return std::make_shared<TEntityContatoAdicional>();
}

iContatoAdicional &TEntityContatoAdicional::deletar()
{
    // Cleared before the base runs, so a delete that is refused or fails cannot leave the true of
    // an earlier one for excluiu() to report.
    FExcluiu = false;
    return TEntidadeCadastro::deletar();
}

iContatoAdicional &TEntityContatoAdicional::verificarContato(int idAluno)
{
    Responsaveis::umPorAluno(
        FTabela, idAluno, QStringLiteral("ERRO! O aluno já possui um contato adicional cadastrado. "));
    return *this;
}

iContatoAdicional &TEntityContatoAdicional::getID(QLineEdit *) { return *this; }

iContatoAdicional &TEntityContatoAdicional::getID_ALUNO(QLineEdit *value)
{
    // Called for its refusal alone, its text is dropped: an empty box gets this message rather
    // than a conversion error from inteiro.
    exigido(value, QStringLiteral("ATENÇÃO! Informe o código do aluno"));
    return definir(QStringLiteral("ID_ALUNO"), Responsaveis::inteiro(value));
}

iContatoAdicional &TEntityContatoAdicional::getMATRICULA(QLineEdit *value)
{
    exigido(value, QStringLiteral("ATENÇÃO! Informe a matrícula do aluno"));
    return definir(QStringLiteral("MATRICULA"), Responsaveis::inteiro(value));
}

iContatoAdicional &TEntityContatoAdicional::getNOME(QLineEdit *value)
{
    // exigido runs while the argument is evaluated, so an empty name is refused before the column
    // is set.
    return definir(QStringLiteral("NOME"), exigido(value, QStringLiteral("ATENÇÃO! Informe o nome do contato")));
}

iContatoAdicional &TEntityContatoAdicional::getPARENTESCO(QLineEdit *value)
{
    return definir(QStringLiteral("PARENTESCO"), exigido(value, QStringLiteral("ATENÇÃO! Informe o parentesco")));
}

iContatoAdicional &TEntityContatoAdicional::getEMAIL(QLineEdit *value)
{
    // Optional, like OBS: an empty box is accepted.
    return definir(QStringLiteral("EMAIL"), Cadastro::texto(value));
}

iContatoAdicional &TEntityContatoAdicional::getTELEFONE(QLineEdit *value)
{
    return definir(QStringLiteral("TELEFONE"), TEditTelefone::paraGravar(value, QStringLiteral("Telefone")));
}

iContatoAdicional &TEntityContatoAdicional::getCELULAR(QLineEdit *value)
{
    return definir(QStringLiteral("CELULAR"), TEditTelefone::paraGravar(value, QStringLiteral("Celular")));
}

iContatoAdicional &TEntityContatoAdicional::getWHATSAPP(QLineEdit *value)
{
    return definir(QStringLiteral("WHATSAPP"), TEditTelefone::paraGravar(value, QStringLiteral("WhatsApp")));
}

iContatoAdicional &TEntityContatoAdicional::getOBS(QLineEdit *value)
{
    return definir(QStringLiteral("OBS"), Cadastro::texto(value));
}
