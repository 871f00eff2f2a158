#include "Classe.Localizar.Consultor.h"

const Localizar::Definicao &TEntityPesquisarConsultor::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela tabela(QStringLiteral("CONSULTORES"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("NOME", FieldType::String, 100, "Nome"),
            ocultar("CPF", FieldType::String, 20),
            ocultar("ENDERECO", FieldType::String, 150),
            ocultar("BAIRRO", FieldType::String, 100),
            ocultar("NUMERO", FieldType::Integer),
            ocultar("COMPLEMENTO", FieldType::String, 100),
            ocultar("CEP", FieldType::String, 10),
            ocultar("CIDADE", FieldType::String, 100),
            ocultar("ESTADO", FieldType::String, 30),
            ocultar("TELEFONE", FieldType::String, 20),
            ocultar("CELULAR", FieldType::String, 20),
            ocultar("WHATSAPP", FieldType::String, 20),
            ocultar("EMAIL", FieldType::String, 150),
            ocultar("APLICAR_COMISSAO", FieldType::String, 3),
            ocultar("COMISSAO_POR_VENDA", FieldType::Float),
            ocultar("OBS", FieldType::String, 500),
            ocultar("DATA_NASCIMENTO", FieldType::Date),
            ocultar("DATA_CADASTRO", FieldType::Date),
        });
    static const Colunas::Vista colunas = Colunas::Vista::completa(QStringLiteral("localizarConsultor"), tabela);
    static const Definicao definicao{.tabela = QStringLiteral("CONSULTORES"),
        .colunas = colunas,
        .descricao = &tabela,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Nome"), QStringLiteral("NOME")}},
        .colunaNome = QStringLiteral("NOME"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarConsultor::TEntityPesquisarConsultor() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarConsultor> TEntityPesquisarConsultor::New()
{
    return std::make_shared<TEntityPesquisarConsultor>();
}
