/*
 * Keeps the default printer kind through one settings connection, which the constructor opens on
 * the table and both operations then share.
 */
#include "Classe.Carregar.Impressora.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "Errors.h"
#include "UClasse.Fenwarel.h"

namespace {
const QString kTabela = QStringLiteral("impressora_padrao");
}

TCarregarImpressora::TCarregarImpressora() : FConexao(std::make_unique<TClasseConexaoConfig>())
{
    FConexao->Query(kTabela);
}

TCarregarImpressora::~TCarregarImpressora() = default;

std::shared_ptr<iCarregarImpressoraPadrao> TCarregarImpressora::New()
{
    return std::make_shared<TCarregarImpressora>();
}

QString TCarregarImpressora::impressoraPadrao()
{
    SqlDataSet &q = FConexao->retornarQuery();
    // The empty table is tested before the field is read, as there is no current row then; the
    // empty text returned counts as thermal in ehLaser.
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("impressora")).asString();
}

iCarregarImpressoraPadrao &TCarregarImpressora::salvar(const QString &imp)
{
    try {
        FConexao->gravarPrimeiraLinha(kTabela, {{QStringLiteral("impressora"), imp}});
    } catch (const Exception &) {
        Msg::error(QStringLiteral("ERRO! Não foi possível salvar as alterações"));
        return *this;
    }
    Msg::plain(QStringLiteral("Operação realizada com sucesso"));
    return *this;
}
