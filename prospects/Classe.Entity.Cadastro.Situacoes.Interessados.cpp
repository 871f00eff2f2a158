/*
 * Describes the SITUACAO_INTERESSADOS columns once, builds the entity from that description and
 * stops a blank situation text before it is set.
 */
#include "Classe.Entity.Cadastro.Situacoes.Interessados.h"
#include "FieldType.h"
#include "Recusa.h"

const Colunas::Tabela &TClasseEntityCadSituacoesInteressado::colunas()
{
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid.
    static const Colunas::Tabela tabela(QStringLiteral("SITUACAO_INTERESSADOS"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            Colunas::Coluna{.nome = QStringLiteral("SITUACAO"),
                .tipo = FieldType::String,
                .tamanho = 100,
                .rotulo = QStringLiteral("Situação"),
                .largura = 50}
                .emMaiusculas(),
        });
    return tabela;
}

TClasseEntityCadSituacoesInteressado::TClasseEntityCadSituacoesInteressado() : TEntidadeCadastro(colunas())
{
    FExporta = false;
}

std::shared_ptr<iCadastroSituacaoInteressados> TClasseEntityCadSituacoesInteressado::New()
{
    return std::make_shared<TClasseEntityCadSituacoesInteressado>();
}

iCadastroSituacaoInteressados &TClasseEntityCadSituacoesInteressado::getSITUACAO(QLineEdit *value)
{
    // Trimming serves only this test: three spaces count as empty, while a text that passes is
    // handed to definir without being trimmed here.
    if (Cadastro::texto(value).trimmed().isEmpty())
        Recusa::erro(QStringLiteral("Infome um valor para o campo Situação"), value);
    return definir(QStringLiteral("SITUACAO"), Cadastro::texto(value));
}
