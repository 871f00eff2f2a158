/*
 * Keeps the school's contract template in the newest row of MODELO_CONTRATO as RTF text, and moves
 * it between that row and a rich-text editor. Saving takes two calls: getModeloContrato() hands
 * over the editor and gravar() reads its document. Loading with retornarModeloContrato() writes
 * straight into the editor it is given and leaves the remembered one alone.
 */
#include "Classe.Editor.Contrato.h"
#include "Colunas.h"
#include "FieldType.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "Texto.Rtf.h"
#include <QTextDocument>
#include <QTextEdit>

const Colunas::Tabela &TClasseEntityModeloContrato::colunas()
{
    static const Colunas::Tabela tabela(QStringLiteral("MODELO_CONTRATO"),
        {
            {.nome = QStringLiteral("ID"), .tipo = FieldType::Integer, .rotulo = QStringLiteral("Código")},
            {.nome = QStringLiteral("CONTRATO"), .tipo = FieldType::Memo, .rotulo = QStringLiteral("Contrato")},
        });
    return tabela;
}

std::shared_ptr<iArmazenarContrato> TClasseEntityModeloContrato::New()
{
    return std::make_shared<TClasseEntityModeloContrato>();
}

iArmazenarContrato &TClasseEntityModeloContrato::getModeloContrato(QTextEdit *editor)
{
    // Only the pointer is kept. The text is read when gravar() runs, so later edits are saved too,
    // and the editor must still exist then.
    m_editor = editor;
    return *this;
}

void TClasseEntityModeloContrato::gravar()
{
    // Without an editor nothing is written and no message appears.
    if (!m_editor)
        return;
    // RTF is written in ASCII, so the text column holds it whatever its charset
    const QString rtf = QString::fromLatin1(Rtf::escrever(*m_editor->document()));
    try {
        Database::Transaction operacao;
        // the newest row is the template; with none, the first is inserted
        const QVariant id =
            SqlDataSet::scalar(QStringLiteral("select first 1 ID from MODELO_CONTRATO order by ID desc"));
        // The lookup is inside the transaction, so the choice between insert and update and the
        // write itself belong together.
        if (id.isNull())
            SqlDataSet::execute(QStringLiteral("insert into MODELO_CONTRATO (ID, CONTRATO) "
                                               "values ((select ID from SP_GEN_MODELO_CONTRATO_ID), :contrato)"),
                {{QStringLiteral("contrato"), rtf}});
        else
            SqlDataSet::execute(QStringLiteral("update MODELO_CONTRATO set CONTRATO = :contrato where ID = :id"),
                {{QStringLiteral("contrato"), rtf}, {QStringLiteral("id"), id}});
        Database::Transaction::afterCommit([] { Msg::plain(QStringLiteral("Operação realizada com sucesso!!!")); });
        operacao.commit();
    } catch (const Exception &e) {
        const QString texto =
            QStringLiteral("ERRO! Não foi possível salvar as informações no banco de dados. ") + e.message();
        // The text is captured by value because the handler may run after e is gone.
        Database::Transaction::afterEnd([texto] { Msg::error(texto); });
        Abort();
    }
}

iArmazenarContrato &TClasseEntityModeloContrato::retornarModeloContrato(QTextEdit *editor)
{
    // Same order as the lookup in gravar(), so the row read is the one a save would update.
    const QVariant contrato =
        SqlDataSet::scalar(QStringLiteral("select first 1 CONTRATO from MODELO_CONTRATO order by ID desc"));
    if (editor)
        Rtf::ler(contrato.toString().toUtf8(), *editor->document());
    return *this;
}
