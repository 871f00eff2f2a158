/*
 * Keeps the booklet message of instalment sales: describes its table, refuses blank text in the
 * setter and hands accepted text on to the shared record base.
 */
#include "Classe.Entity.Mensagem.Carne.Vendas.h"
#include "Colunas.Montar.h"
#include "FieldType.h"
#include "Recusa.h"

const Colunas::Tabela &TEntityMensagemCarneVendas::colunas()
{
    static const Colunas::Tabela tabela(QStringLiteral("MENSGEM_CARNE_VENDAS"), Colunas::mensagemUnica(255));
    return tabela;
}

TEntityMensagemCarneVendas::TEntityMensagemCarneVendas() : TEntidadeCadastro(colunas()) { FExporta = false; }

std::shared_ptr<iMensagemCarneVendas> TEntityMensagemCarneVendas::New()
{
    return std::make_shared<TEntityMensagemCarneVendas>();
}

// The id given is ignored; the call only keeps the chain going.
iMensagemCarneVendas &TEntityMensagemCarneVendas::getID(int) { return *this; }

iMensagemCarneVendas &TEntityMensagemCarneVendas::getMENSAGEM(const QString &value)
{
    if (value.trimmed().isEmpty())
        Recusa::aviso(QStringLiteral("ATENÇÃO! Você deve digitar a mensagem que deseja cadastrar"));
    // Only the test trims; the text goes on exactly as typed.
    return definir(QStringLiteral("MENSAGEM"), value);
}
