#include "Classe.Localizar.Responsavel.h"

const Localizar::Definicao &TEntityPesquisarResponsavel::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela colunas(QStringLiteral("RESPONSAVEL_ALUNO"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("NOME", FieldType::String, 100, "Nome"),
            ocultar("ID_ALUNO", FieldType::Integer),
            ocultar("NOME_ALUNO", FieldType::String, 100),
            mostrar("CPF", FieldType::String, 20, "CPF"),
            ocultar("RG", FieldType::String, 20),
            ocultar("ORGAO_EXPEDIDOR", FieldType::String, 20),
            mostrar("NACIONALIDADE", FieldType::String, 50),
            mostrar("PROFISSAO", FieldType::String, 100),
            mostrar("ESTADO_CIVIL", FieldType::String, 30),
            ocultar("ENDERECO", FieldType::String, 150),
            ocultar("BAIRRO", FieldType::String, 100),
            ocultar("NUMERO", FieldType::Integer),
            ocultar("COMPLEMENTO", FieldType::String, 100),
            ocultar("CEP", FieldType::String, 10),
            ocultar("CIDADE", FieldType::String, 100),
            ocultar("ESTATO", FieldType::String, 30),
            ocultar("TELEFONE", FieldType::String, 20),
            ocultar("CELULAR", FieldType::String, 20),
            ocultar("WHATSAPP", FieldType::String, 20),
            ocultar("EMAIL", FieldType::String, 150),
            ocultar("OBS", FieldType::String, 500),
            mostrar("PARENTESCO", FieldType::String, 50),
            ocultar("DATA_NASCIMENTO", FieldType::Date),
            ocultar("DATA_CADASTRO", FieldType::Date),
            ocultar("HORA_CADASTRO", FieldType::Time),
            ocultar("FOTO", FieldType::Blob),
        });
    static const Definicao definicao{.tabela = QStringLiteral("responsavel_aluno"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("CPF"), QStringLiteral("CPF")},
            {QStringLiteral("Nome do responsável"), QStringLiteral("NOME")}},
        .colunaNome = QStringLiteral("NOME"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarResponsavel::TEntityPesquisarResponsavel() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarResponsavel> TEntityPesquisarResponsavel::New()
{
    return std::make_shared<TEntityPesquisarResponsavel>();
}
