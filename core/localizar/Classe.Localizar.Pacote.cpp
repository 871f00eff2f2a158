/*
 * Looks up packages in the PACOTE table, listing prices and durations in the grid while searching
 * by code or package name through TLocalizar.
 */
#include "Classe.Localizar.Pacote.h"

const Localizar::Definicao &TClasseEntityLocalizarPacote::definicao()
{
    using namespace Localizar;
    static const Colunas::Vista colunas(QStringLiteral("localizarPacote"), QStringLiteral("PACOTE"),
        {
            ver("ID", "Código"),
            ver("NOME_PACOTE", "Pacote"),
            ver("VALOR_AVISTA", "Valor a vista"),
            ver("VALOR_PARCELADO", "valor parcelado total"),
            ver("VALOR_COM_DESCONTO", "Valor pacote desconto"),
            ver("DURACAO_MESES", "Duração em meses"),
            ver("DURACAO_HORAS", "Duração em horas"),
            ver("VALOR_POR_PARCELA", "Valor por parcela"),
        });
    // With the Cadastro messages, an empty caption edit shows a box and the chain goes on with the
    // column chosen before, where the Localizacao set would raise. Of the eight grid columns, just
    // ID and NOME_PACOTE have a caption to search by.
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
