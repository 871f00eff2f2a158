#include "Classe.Localizar.Interessados.h"

const Localizar::Definicao &TEntityPesquisarInteressados::definicao()
{
    using namespace Localizar;
    // The prospects' table is described by their register; the lookup shows
    // three columns and copies the whole row on a pick.
    static const Colunas::Vista colunas(QStringLiteral("localizarInteressados"), QStringLiteral("INTERESSADOS"),
        {
            ver("ID", "Código"),
            ver("NOME", "Nome", 60),
            ver("CPF", "CPF", 30),
        });
    static const Definicao definicao{.tabela = QStringLiteral("INTERESSADOS"),
        .colunas = colunas,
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
