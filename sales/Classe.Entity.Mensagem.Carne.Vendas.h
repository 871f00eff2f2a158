#pragma once
#include "Classe.Entity.Cadastro.h"

// The message printed on the booklets of instalment sales (table
// MENSGEM_CARNE_VENDAS, one row), listed newest first. Its ids come from
// the fee booklet message's procedure.
class iMensagemCarneVendas : public iEntidadeCadastro<iMensagemCarneVendas>
{
public:
    virtual iMensagemCarneVendas &getID(int value) = 0;
    // Empty: "ATENÇÃO! Você deve digitar a mensagem que deseja cadastrar".
    virtual iMensagemCarneVendas &getMENSAGEM(const QString &value) = 0;
};

class TEntityMensagemCarneVendas final : public TEntidadeCadastro<iMensagemCarneVendas>
{
public:
    TEntityMensagemCarneVendas();
    static std::shared_ptr<iMensagemCarneVendas> New();
    static const Colunas::Tabela &colunas();

    iMensagemCarneVendas &getID(int value) override;
    iMensagemCarneVendas &getMENSAGEM(const QString &value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MENSAGEM_CARNE_ID"); }
};
