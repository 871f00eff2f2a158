/*
 * Describes the MENSAGEM_LEMBRETE record and fills its one text column from the memo.
 */
#include "Classe.Entity.Cadastro.Mensagem.Lembrete.h"
#include "Recusa.h"
#include <QPlainTextEdit>

const Colunas::Tabela &TClasseMensagemLembrete::colunas()
{
    // Built on the first call; later calls return the same object.
    static const Colunas::Tabela tabela(QStringLiteral("MENSAGEM_LEMBRETE"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("MENSAGEM"),
                .tipo = FieldType::String,
                .tamanho = 2000,
                .rotulo = QStringLiteral("Mensagem"),
                .largura = 50},
        });
    return tabela;
}

TClasseMensagemLembrete::TClasseMensagemLembrete() : TEntidadeCadastro(colunas()) { FExporta = false; }

std::shared_ptr<iMensagemLembrete> TClasseMensagemLembrete::New() { return std::make_shared<TClasseMensagemLembrete>(); }

iMensagemLembrete &TClasseMensagemLembrete::getMENSAGEM(QPlainTextEdit *value)
{
    // Trimmed before the check, so a memo of spaces or line breaks alone is refused and the saved
    // text has no blanks at either end.
    const QString texto = value ? value->toPlainText().trimmed() : QString();
    if (texto.isEmpty())
        Recusa::erro(QStringLiteral("ERRO! Informe um valor para o campo mensagem"), value);
    return definir(QStringLiteral("MENSAGEM"), texto);
}
