/*
 * Describes the school materials lookup in full, with types and sizes as well as headings, derives
 * the grid's view from that description and hands both to the TLocalizar base.
 */
#include "Classe.Localizar.Materias.Escolares.h"

const Localizar::Definicao &TEntityPesquisarMateriais::definicao()
{
    using namespace Localizar;
    // VALOR_CUSTO is declared hidden, whereas VALOR_VENDA is shown under "Valor".
    static const Colunas::Tabela tabela(QStringLiteral("MATERIAIS_ESCOLARES"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("PRODUTO", FieldType::String, 100, "Produto", 30).emMaiusculas(),
            mostrar("QUANTIDADE", FieldType::Integer, 0, "Qtde Estoque"),
            ocultar("VALOR_CUSTO", FieldType::Money),
            mostrar("VALOR_VENDA", FieldType::Money, 0, "Valor"),
            mostrar("OBS", FieldType::String, 500, "Observação", 30),
        });
    static const Colunas::Vista colunas =
        Colunas::Vista::completa(QStringLiteral("localizarMateriasEscolares"), tabela);
    // The definition keeps a pointer to tabela, which therefore has to be static; a local table
    // would leave it dangling after the first call. The caption "Material" searches PRODUTO,
    // headed "Produto" in the grid.
    static const Definicao definicao{.tabela = QStringLiteral("MATERIAIS_ESCOLARES"),
        .colunas = colunas,
        .descricao = &tabela,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Material"), QStringLiteral("PRODUTO")}},
        .colunaNome = QStringLiteral("PRODUTO"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarMateriais::TEntityPesquisarMateriais() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarMateriaisEscolares> TEntityPesquisarMateriais::New()
{
    return std::make_shared<TEntityPesquisarMateriais>();
}
