/*
 * Describes the MENSAGEM_CARNE record and fills its MENSAGEM column from the memo.
 */
#include "Classe.Entity.Cadastro.Mensagem.Carne.h"
#include "Colunas.Montar.h"
#include "Recusa.h"
#include "Database.h"
#include "Dialogs.h"
#include <QPlainTextEdit>

const Colunas::Tabela &TClasseMensagemCarne::colunas()
{
    static const Colunas::Tabela tabela(QStringLiteral("MENSAGEM_CARNE"), Colunas::mensagemUnica(255));
    return tabela;
}

TClasseMensagemCarne::TClasseMensagemCarne() : TEntidadeCadastro(colunas()) { FExporta = false; }

std::shared_ptr<iMensagemCarne> TClasseMensagemCarne::New() { return std::make_shared<TClasseMensagemCarne>(); }

// The number is ignored; the call only keeps the chain going.
iMensagemCarne &TClasseMensagemCarne::getID(int) { return *this; }

iMensagemCarne &TClasseMensagemCarne::getMENSAGEM_CARNE(QPlainTextEdit *value)
{
    // A null control counts as empty. The text isn't trimmed, so a memo of blanks alone passes the
    // check.
    const QString texto = value ? value->toPlainText() : QString();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor para o campo mensagem"), value);
    return definir(QStringLiteral("MENSAGEM"), texto);
}
