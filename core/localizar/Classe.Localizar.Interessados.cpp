#include "Classe.Localizar.Interessados.h"

const Localizar::Definicao &TEntityPesquisarInteressados::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela tabela(QStringLiteral("INTERESSADOS"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("NOME", FieldType::String, 100, "Nome", 60),
            ocultar("DATA_NASCIMENTO", FieldType::Date),
            ocultar("ENDERECO", FieldType::String, 150),
            ocultar("BAIRRO", FieldType::String, 100),
            ocultar("COMPLEMENTO", FieldType::String, 100),
            ocultar("NUMERO", FieldType::Integer),
            ocultar("CEP", FieldType::String, 10),
            ocultar("CIDADE", FieldType::String, 100),
            ocultar("ESTADO", FieldType::String, 30),
            mostrar("CPF", FieldType::String, 20, "CPF", 30),
            ocultar("RG", FieldType::String, 20),
            ocultar("ID_PACOTE", FieldType::Integer),
            ocultar("PACOTE", FieldType::String, 100),
            ocultar("ID_MARKETING", FieldType::Integer),
            ocultar("MARKETING", FieldType::String, 100),
            ocultar("ID_SITUACAO", FieldType::Integer),
            ocultar("SITUACAO", FieldType::String, 100),
            ocultar("TELEFONE", FieldType::String, 20),
            ocultar("CELULAR", FieldType::String, 20),
            ocultar("WHATSAPP", FieldType::String, 20),
            ocultar("EMAIL", FieldType::String, 150),
            ocultar("DATA_CADASTRO", FieldType::Date),
            ocultar("HORA_CADASTRO", FieldType::Time),
            ocultar("GRAU_INTERESSE", FieldType::String, 20),
            ocultar("TURNO_PREFERENCIAL", FieldType::String, 20),
            ocultar("TURMAR_INTERESSE1", FieldType::String, 100),
            ocultar("TURMAR_INTERESSE2", FieldType::String, 100),
            ocultar("TURMAR_INTERESSE3", FieldType::String, 100),
            ocultar("MEIO_PAGAMENTO", FieldType::String, 100),
            ocultar("VALOR_DO_ORCAMENTO", FieldType::Money),
            ocultar("VALOR_DO_ORCAMENTO_DESCONTO", FieldType::Money),
            ocultar("QUANTIDADE_PARCELAS", FieldType::Integer),
            ocultar("VALOR_PARCELADO", FieldType::Money),
            ocultar("RESPONSAVEL", FieldType::String, 100),
            ocultar("ID_FUNCIONARIO", FieldType::Integer),
            ocultar("NOME_FUNCIONARIO", FieldType::String, 100),
            ocultar("OBS", FieldType::String, 500),
        });
    static const Colunas::Vista colunas = Colunas::Vista::completa(QStringLiteral("localizarInteressados"), tabela);
    static const Definicao definicao{.tabela = QStringLiteral("INTERESSADOS"),
        .colunas = colunas,
        .descricao = &tabela,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Nome"), QStringLiteral("NOME")},
            {QStringLiteral("CPF"), QStringLiteral("CPF")}},
        .colunaNome = QStringLiteral("NOME"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarInteressados::TEntityPesquisarInteressados() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarInteressados> TEntityPesquisarInteressados::New()
{
    return std::make_shared<TEntityPesquisarInteressados>();
}
