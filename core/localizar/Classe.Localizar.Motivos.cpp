#include "Classe.Localizar.Motivos.h"

const Localizar::Definicao &TEntityPesquisarMotivos::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela colunas(QStringLiteral("MOTIVOS_CANC_DESIST"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("MOTIVO", FieldType::String, 200, "Motivo"),
        });
    static const Definicao definicao{.tabela = QStringLiteral("MOTIVOS_CANC_DESIST"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Motivo"), QStringLiteral("MOTIVO")}},
        .colunaNome = QStringLiteral("MOTIVO"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarMotivos::TEntityPesquisarMotivos() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarMotivos> TEntityPesquisarMotivos::New()
{
    return std::make_shared<TEntityPesquisarMotivos>();
}
