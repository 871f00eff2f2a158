#pragma once
#include "Classe.Entity.Cadastro.h"

class QPlainTextEdit;

// The text of the reminders of overdue fees (table MENSAGEM_LEMBRETE, one
// row), with the tags the sending fills (MensagemLembrete, core).
class iMensagemLembrete : public iEntidadeCadastro<iMensagemLembrete>
{
public:
    // The text to save; an empty memo is focused and refused.
    virtual iMensagemLembrete &getMENSAGEM(QPlainTextEdit *value) = 0;
};

class TClasseMensagemLembrete final : public TEntidadeCadastro<iMensagemLembrete>
{
public:
    TClasseMensagemLembrete();
    static std::shared_ptr<iMensagemLembrete> New();
    static const Colunas::Tabela &colunas();

    iMensagemLembrete &getMENSAGEM(QPlainTextEdit *value) override;

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MENSAGEM_LEMBRETE_ID"); }
};
