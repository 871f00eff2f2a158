/*
 * Describes the columns of CADASTRO_TIPO_SAIDA and puts the typed name of an outflow kind into the
 * entity through definir, after refusing an empty field.
 */
#include "Classe.Contas.Tipo.Saida.h"
#include "Recusa.h"
#include "Dialogs.h"
#include <QLineEdit>

const Colunas::Tabela &TClasseEntityTipoSaida::colunas()
{
    // Built on the first call and kept for the whole run, so the reference handed to the base
    // constructor stays valid for every entity.
    static const Colunas::Tabela tabela(QStringLiteral("CADASTRO_TIPO_SAIDA"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("SAIDA"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Saída"),
                .largura = 50},
        });
    return tabela;
}

TClasseEntityTipoSaida::TClasseEntityTipoSaida() : TEntidadeCadastro(colunas())
{
    FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ");
}

std::shared_ptr<iTipoSaida> TClasseEntityTipoSaida::New() { return std::make_shared<TClasseEntityTipoSaida>(); }

iTipoSaida &TClasseEntityTipoSaida::getID(int value)
{
    FID = value;
    return *this;
}

iTipoSaida &TClasseEntityTipoSaida::getSAIDA(QLineEdit *value)
{
    // The check comes before definir, so the message can point at the field itself.
    if (Cadastro::vazio(value))
        Recusa::erro(QStringLiteral("ERRO! Informe o Tipo da Saída"), value);
    return definir(QStringLiteral("SAIDA"), Cadastro::texto(value));
}
