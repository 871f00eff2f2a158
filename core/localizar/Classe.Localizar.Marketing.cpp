#include "Classe.Localizar.Marketing.h"

const Localizar::Definicao &TClasseEntityLocalizarMarketing::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela tabela(QStringLiteral("MARKETING"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("MARKETING", FieldType::String, 100, "Marketing"),
        });
    static const Colunas::Vista colunas = Colunas::Vista::completa(QStringLiteral("localizarMarketing"), tabela);
    static const Definicao definicao{.tabela = QStringLiteral("MARKETING"),
        .colunas = colunas,
        .descricao = &tabela,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Marketing"), QStringLiteral("MARKETING")}},
        .colunaNome = QStringLiteral("MARKETING"),
        .mensagens = Mensagens::Cadastro};
    return definicao;
}

TClasseEntityLocalizarMarketing::TClasseEntityLocalizarMarketing() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarMarketing> TClasseEntityLocalizarMarketing::New()
{
    return std::make_shared<TClasseEntityLocalizarMarketing>();
}
