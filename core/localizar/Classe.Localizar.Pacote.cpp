#include "Classe.Localizar.Pacote.h"

const Localizar::Definicao &TClasseEntityLocalizarPacote::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela colunas(QStringLiteral("PACOTE"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("NOME_PACOTE", FieldType::String, 100, "Pacote"),
            mostrar("VALOR_AVISTA", FieldType::Money, 0, "Valor a vista"),
            mostrar("VALOR_PARCELADO", FieldType::Money, 0, "valor parcelado total"),
            mostrar("VALOR_COM_DESCONTO", FieldType::Money, 0, "Valor pacote desconto"),
            mostrar("DURACAO_MESES", FieldType::Integer, 0, "Duração em meses"),
            mostrar("DURACAO_HORAS", FieldType::Float, 0, "Duração em horas"),
            mostrar("VALOR_POR_PARCELA", FieldType::Money, 0, "Valor por parcela"),
            ocultar("OBS", FieldType::String, 500),
        });
    static const Definicao definicao{.tabela = QStringLiteral("PACOTE"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Pacote"), QStringLiteral("NOME_PACOTE")}},
        .colunaNome = QStringLiteral("NOME_PACOTE"),
        .mensagens = Mensagens::Cadastro};
    return definicao;
}

TClasseEntityLocalizarPacote::TClasseEntityLocalizarPacote() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarPacote> TClasseEntityLocalizarPacote::New()
{
    return std::make_shared<TClasseEntityLocalizarPacote>();
}
