#include "Classe.Localizar.Sala.h"

const Localizar::Definicao &TEntityPesquisarSala::definicao()
{
    using namespace Localizar;
    static const Colunas::Tabela colunas(QStringLiteral("SALA"),
        {
            mostrar("ID", FieldType::Integer, 0, "Código"),
            mostrar("SALA", FieldType::String, 100, "Sala"),
            mostrar("VAGAS", FieldType::Integer, 0, "Vagas"),
        });
    static const Definicao definicao{.tabela = QStringLiteral("SALA"),
        .colunas = colunas,
        .legendas = {{QStringLiteral("Código"), QStringLiteral("ID")},
            {QStringLiteral("Sala"), QStringLiteral("SALA")}},
        .colunaNome = QStringLiteral("SALA"),
        .mensagens = Mensagens::Localizacao};
    return definicao;
}

TEntityPesquisarSala::TEntityPesquisarSala() : TLocalizar(definicao()) { }

std::shared_ptr<iLocalizarSala> TEntityPesquisarSala::New() { return std::make_shared<TEntityPesquisarSala>(); }
