#include "Classe.Localizar.Professor.h"

const Localizar::Definicao &TEntityPesquisarProfessor::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela colunas(QStringLiteral("CADASTRO_PROFESSORES"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("NOME", FieldType::String, 75, "Nome"),
            mostrar("CPF", FieldType::String, 20, "CPF"),
            ocultar("ENDERECO", FieldType::String, 150),
            ocultar("BAIRRO", FieldType::String, 100),
            ocultar("COMPLEMENTO", FieldType::String, 100),
            ocultar("NUMERO", FieldType::Integer),
            ocultar("CEP", FieldType::String, 10),
            ocultar("CIDADE", FieldType::String, 100),
            ocultar("ESTADO", FieldType::String, 30),
            ocultar("TELEFONE", FieldType::String, 20),
            ocultar("CELULAR", FieldType::String, 20),
            ocultar("WHATSAPP", FieldType::String, 20),
            ocultar("EMAIL", FieldType::String, 150),
            ocultar("VALOR_POR_HORA_AULA", FieldType::Money),
            mostrar("VALOR_POR_ALUNO", FieldType::Money, 0),
            ocultar("ID_FUNCIONARIO", FieldType::Integer),
            ocultar("NOME_FUNCIONARIO", FieldType::String, 100),
            ocultar("OBS", FieldType::String, 500),
            ocultar("DATA_NASCIMENTO", FieldType::Date),
            ocultar("DATA_CADASTRO", FieldType::Date),
            ocultar("FOTO", FieldType::Blob),
        });
    static const Definicao definicao{.tabela = QStringLiteral("CADASTRO_PROFESSORES"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Professor"), QStringLiteral("NOME")}},
        .colunaNome = QStringLiteral("NOME"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarProfessor::TEntityPesquisarProfessor() : TLocalizar(definicao(), false)
{
    // Nothing is listed before the first search: a result without rows that
    // carries only the columns the grid shows.
    FQuery->executeSQL(QStringLiteral("select ID, NOME, CPF from CADASTRO_PROFESSORES where id =0"));
}

std::shared_ptr<iLocalizarProfessor> TEntityPesquisarProfessor::New()
{
    return std::make_shared<TEntityPesquisarProfessor>();
}
