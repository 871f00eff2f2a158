/*
 * Describes the two columns of the marketing register and checks the name before it is handed on
 * for saving.
 */
#include "Classe.Entity.Cadastro.Marketing.h"
#include "FieldType.h"
#include "Recusa.h"

const Colunas::Tabela &TClasseEntityCadastroMarketing::colunas()
{
    // The second column spells out its type because emMaiusculas() cannot be called on a bare
    // brace list.
    static const Colunas::Tabela tabela(QStringLiteral("MARKETING"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            Colunas::Coluna{.nome = QStringLiteral("MARKETING"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Marketing")}
                .emMaiusculas(),
        });
    return tabela;
}

// FExporta belongs to the base, so it is set in the body, after the base is built.
TClasseEntityCadastroMarketing::TClasseEntityCadastroMarketing() : TEntidadeCadastro(colunas()) { FExporta = false; }

std::shared_ptr<iCadastroMarketing> TClasseEntityCadastroMarketing::New()
{
    return std::make_shared<TClasseEntityCadastroMarketing>();
}

iCadastroMarketing &TClasseEntityCadastroMarketing::getMARKETING(QLineEdit *value)
{
    // Blanks alone are refused, yet " Radio " is handed on untrimmed.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Você deve informar um valor valido para o campo Marketing"), value);
    return definir(QStringLiteral("MARKETING"), Cadastro::texto(value));
}
