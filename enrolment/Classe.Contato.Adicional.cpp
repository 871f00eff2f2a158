#include "Classe.Contato.Adicional.h"
#include "Edit.Telefone.h"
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

// A required box: empty is refused at the box, the rest is its text.
QString exigido(QLineEdit *value, const QString &mensagem)
{
    if (Cadastro::texto(value).isEmpty())
        Recusa::aviso(mensagem, value);
    return Cadastro::texto(value);
}

} // namespace

const Colunas::Tabela &TEntityContatoAdicional::colunas()
{
    const FieldType T = FieldType::String, I = FieldType::Integer;
    static const Colunas::Tabela tabela(QStringLiteral("CONTATO_ADICIONAL"),
        {
            coluna("ID", I, 0, "Código"),
            coluna("ID_ALUNO", I, 0, "Cód. Aluno"),
            coluna("MATRICULA", I, 0, "Matrícula"),
            coluna("NOME", T, 100, "Nome", 30),
            coluna("PARENTESCO", T, 50, "Parentesco", 15),
            coluna("EMAIL", T, 150, "E-mail", 50),
            coluna("TELEFONE", T, 20, "Telefone"),
            coluna("CELULAR", T, 20, "Celular"),
            coluna("WHATSAPP", T, 20, "WhatsApp"),
            coluna("OBS", T, 500, "Observação", 50),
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
    return definir(QStringLiteral("NOME"), exigido(value, QStringLiteral("ATENÇÃO! Informe o nome do contato")));
}

iContatoAdicional &TEntityContatoAdicional::getPARENTESCO(QLineEdit *value)
{
    return definir(QStringLiteral("PARENTESCO"), exigido(value, QStringLiteral("ATENÇÃO! Informe o parentesco")));
}

iContatoAdicional &TEntityContatoAdicional::getEMAIL(QLineEdit *value)
{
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
