#include "Classe.Localizar.Dias.h"

const Localizar::Definicao &TEntityPesquisarDias::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela colunas(QStringLiteral("DIAS"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("DIAS", FieldType::String, 100, "Dias"),
        });
    static const Definicao definicao{.tabela = QStringLiteral("DIAS"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")}, {QStringLiteral("Dia"), QStringLiteral("DIAS")}},
        .colunaNome = QStringLiteral("DIAS"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarDias::TEntityPesquisarDias() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarDias> TEntityPesquisarDias::New() { return std::make_shared<TEntityPesquisarDias>(); }
