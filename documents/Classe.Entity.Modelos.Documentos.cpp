/*
 * Lists, searches, loads and writes the document models of MODELOS_DOCUMENTOS. Two data sets work
 * side by side: the list, with ids and descriptions, and FRegistro, the full row named by getID,
 * which the inherited record members act on. salvarDocumento, editarDocumento and excluirDocumento
 * bypass both and run their own SQL in a transaction, with their messages held back until it ends.
 * An edit or a delete first locks the row, which also proves that it still exists.
 */
#include "Classe.Entity.Modelos.Documentos.h"
#include "Classe.Query.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Database.h"
#include "Dialogs.h"
#include "Errors.h"
#include "FieldType.h"
#include "Recusa.h"
#include "Texto.Rtf.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {
// In key order, so the list's order is total and its first screen is read first.
const QString kLista = u"select ID, DESCRICAO from MODELOS_DOCUMENTOS"_s;
const QString kOrdem = u" order by ID"_s;
} // namespace

const Colunas::Tabela &TClasseEntityModeloDocumento::colunas()
{
    // Built on the first call and shared from then on, so the reference returned stays valid and
    // no global's construction order matters.
    static const Colunas::Tabela tabela(u"MODELOS_DOCUMENTOS"_s,
        {
            {.nome = u"ID"_s, .tipo = FieldType::Integer, .rotulo = u"Código"_s, .visivel = false},
            Colunas::Coluna{.nome = u"DESCRICAO"_s, .tipo = FieldType::String, .tamanho = 100, .rotulo = u"Descrição"_s}
                .emMaiusculas(),
            {.nome = u"DOCUMENTO"_s, .tipo = FieldType::Memo, .rotulo = u"Documento"_s},
        });
    return tabela;
}

TClasseEntityModeloDocumento::TClasseEntityModeloDocumento()
    : TEntidadeCadastro(colunas()), FRegistro(TclasseQuery::New())
{
    FTextoFalhaGravar = u"ERRO! Não foi possível salvar as informações"_s;
    FExporta = false;
    // Construction already queries the database, here and in getID(0) below, so the connection has
    // to be ready before New is called.
    abrir();
    // no model named yet: the columns a new row needs, no row
    getID(0);
}

std::shared_ptr<iModelosDocumentos> TClasseEntityModeloDocumento::New()
{
    return std::make_shared<TClasseEntityModeloDocumento>();
}

void TClasseEntityModeloDocumento::abrirLista(const QString &sql, const QVariantHash &parametros)
{
    SqlDataSet &lista = dados();
    // The order matters: the old result is closed before its statement changes, parameters follow
    // the statement they belong to, and the labels come after open, when the result's columns
    // exist.
    lista.close();
    lista.setSQL(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        lista.setParam(it.key(), it.value());
    lista.open();
    colunas().rotular(lista);
}

iModelosDocumentos &TClasseEntityModeloDocumento::abrir()
{
    abrirLista(kLista + kOrdem, {});
    return *this;
}

iModelosDocumentos &TClasseEntityModeloDocumento::sqlPesquisa()
{
    // "%" alone lists every model; any other text is a prefix taken as typed
    QVariantHash parametros;
    // condicaoPrefixo fills parametros while the first argument is being built. abrirLista takes
    // the hash by reference and reads it only in its body, so the order in which the arguments are
    // evaluated does not matter.
    if (FValor == QLatin1String("%"))
        abrirLista(kLista + kOrdem, {});
    else
        abrirLista(kLista + u" where "_s
                + TclasseQuery::condicaoPrefixo(u"MODELOS_DOCUMENTOS"_s, u"DESCRICAO"_s, FValor, parametros) + kOrdem,
            parametros);
    return *this;
}

iModelosDocumentos &TClasseEntityModeloDocumento::getID(int id)
{
    FID = id;
    // Runs at once and not at the next record call. An id that matches nothing, like the
    // constructor's 0, leaves an open result with columns and no row.
    FRegistro->executeSQL(u"select * from MODELOS_DOCUMENTOS where ID = :id"_s, {{u"id"_s, id}});
    return *this;
}

iModelosDocumentos &TClasseEntityModeloDocumento::getDOCUMENTO(QPlainTextEdit *memo)
{
    // A null control counts as empty text, which is still stored: it clears the value and does not
    // skip it.
    FDOCUMENTO = memo ? memo->toPlainText() : QString();
    return definir(u"DOCUMENTO"_s, FDOCUMENTO);
}

iModelosDocumentos &TClasseEntityModeloDocumento::getDOCUMENTO(QTextEdit *editor)
{
    // Formatting is lost here, as toPlainText keeps the characters alone. salvarDocumento and
    // editarDocumento keep it, by writing RTF.
    FDOCUMENTO = editor ? editor->toPlainText() : QString();
    return definir(u"DOCUMENTO"_s, FDOCUMENTO);
}

iModelosDocumentos &TClasseEntityModeloDocumento::getDESCRICAO(QLineEdit *edit)
{
    if (Cadastro::vazio(edit))
        Recusa::aviso(u"ERRO! Informe uma descrição para o documento"_s, edit);
    FDESCRICAO = Cadastro::texto(edit);
    return definir(u"DESCRICAO"_s, FDESCRICAO);
}

void TClasseEntityModeloDocumento::carregar(int id, QTextEdit *editor)
{
    if (!editor)
        return;
    const QVariant texto =
        SqlDataSet::scalar(u"select DOCUMENTO from MODELOS_DOCUMENTOS where ID = :id"_s, {{u"id"_s, id}});
    // A missing row and a NULL text both end here, and clearing keeps the previously loaded model
    // from staying on screen under the new id.
    if (texto.isNull()) {
        editor->clear();
        return;
    }
    Rtf::ler(texto.toString().toUtf8(), *editor->document());
}

iModelosDocumentos &TClasseEntityModeloDocumento::selecionarDocumento(int id, QTextEdit *editor)
{
    carregar(id, editor);
    return *this;
}

void TClasseEntityModeloDocumento::conferirDescricao(const QString &descricao)
{
    // Trimming serves this test alone, so a description of spaces counts as empty; the length
    // check below gets the text as typed.
    if (descricao.trimmed().isEmpty())
        Recusa::aviso(u"ATENÇÃO! Informe a descrição para o documento"_s);
    Colunas::conferirTamanho(colunas()[u"DESCRICAO"_s], descricao);
}

namespace {

QString rtfDe(QTextEdit *editor)
{
    // RTF is written in ASCII, so the text column holds it whatever its charset
    return editor ? QString::fromLatin1(Rtf::escrever(*editor->document())) : QString();
}

// The model's row locked for this operation; one deleted on another
// workstation is not written again.
void travar(int id)
{
    // In Firebird "with lock" holds the row until the transaction ends, so this is called inside
    // an open operation and before the write it protects.
    if (SqlDataSet::scalar(u"select ID from MODELOS_DOCUMENTOS where ID = :id with lock"_s, {{u"id"_s, id}}).isNull())
        throw EConcorrencia();
}

// One write of a model: its operation, the message after commit, the error
// box after a failure.
template <class F> void escrever(F &&f)
{
    try {
        Database::Transaction operacao;
        f();
        // Registered before commit but shown after it, so no success is announced for a write that
        // did not last.
        Database::Transaction::afterCommit([] { Msg::plain(u"Operação realizada com sucesso!!!"_s); });
        operacao.commit();
    } catch (const Exception &e) {
        const QString texto = u"ERRO! Não foi possível salvar as informações"_s + e.message();
        // The text is captured by value because the message may run after this block, when e and
        // the local string are gone.
        Database::Transaction::afterEnd([texto] { Msg::error(texto); });
        Abort();
    }
}

} // namespace

iModelosDocumentos &TClasseEntityModeloDocumento::salvarDocumento(const QString &descricao, QTextEdit *editor)
{
    conferirDescricao(descricao);
    escrever([&] {
        SqlDataSet::execute(u"insert into MODELOS_DOCUMENTOS (ID, DESCRICAO, DOCUMENTO) values "
                            "((select ID from SP_GEN_MODELOS_DOCUMENTOS_ID), :descricao, :documento)"_s,
            {{u"descricao"_s, Colunas::maiusculas(descricao)}, {u"documento"_s, rtfDe(editor)}});
    });
    return *this;
}

iModelosDocumentos &TClasseEntityModeloDocumento::editarDocumento(int id, const QString &descricao, QTextEdit *editor)
{
    conferirDescricao(descricao);
    escrever([&] {
        // Without this, an update of a deleted model would change no row, raise nothing and still
        // report success.
        travar(id);
        SqlDataSet::execute(
            u"update MODELOS_DOCUMENTOS set DESCRICAO = :descricao, DOCUMENTO = :documento where ID = :id"_s,
            {{u"descricao"_s, Colunas::maiusculas(descricao)}, {u"documento"_s, rtfDe(editor)}, {u"id"_s, id}});
    });
    return *this;
}

bool TClasseEntityModeloDocumento::perguntarExclusao(int id)
{
    // No lock is taken while the user thinks about the answer, which is why excluirDocumento
    // checks the row again.
    if (SqlDataSet::scalar(u"select ID from MODELOS_DOCUMENTOS where ID = :id"_s, {{u"id"_s, id}}).isNull())
        return false;
    return Msg::ask(u"Deseja realmente excluir este registro?"_s, u"Pergunta do sistema!"_s);
}

void TClasseEntityModeloDocumento::excluirDocumento(int id)
{
    try {
        Database::Transaction operacao;
        travar(id);
        SqlDataSet::execute(u"delete from MODELOS_DOCUMENTOS where ID = :id"_s, {{u"id"_s, id}});
        Database::Transaction::afterCommit([] { Msg::plain(u"Registro excluido com sucesso"_s); });
        operacao.commit();
    } catch (const Exception &e) {
        const QString texto = u"ERRO! Não foi possível deletar o registro selecionado. "_s + e.message();
        Database::Transaction::afterEnd([texto] { Msg::error(texto); });
        Abort();
    }
}
