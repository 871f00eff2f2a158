/*
 * Declares the record class of the booklet message: TEntidadeCadastro does the common work, and
 * this class adds the memo setter and names the procedure for its ID.
 */
#pragma once
#include "Interface.Carne.Mensalidades.h"

// The booklet message (table MENSAGEM_CARNE), listed newest first.
class TClasseMensagemCarne final : public TEntidadeCadastro<iMensagemCarne>
{
public:
    TClasseMensagemCarne();
    static std::shared_ptr<iMensagemCarne> New();
    static const Colunas::Tabela &colunas();

    iMensagemCarne &getID(int value) override;
    iMensagemCarne &getMENSAGEM_CARNE(QPlainTextEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MENSAGEM_CARNE_ID"); }
};
