#pragma once
// The document models (declarations, letters, forms): a description and a
// rich text with the contract's tags, kept in MODELOS_DOCUMENTOS. The list
// holds the ids and descriptions only, never the texts.
#include "Classe.Entity.Cadastro.h"
#include <QString>
#include <QVariant>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

class iModelosDocumentos : public iEntidadeCadastro<iModelosDocumentos>
{
public:
    // The members of every entity come first (iEntidadeCadastro): the
    // search, where the column is not used (descriptions are searched) and
    // an empty value raises "ERRO! Digite qual informação deseja buscar";
    // the record members, which act on the model getID names.

    // The model the record members (editar, gravar, deletar) act on.
    virtual iModelosDocumentos &getID(int id) = 0;
    // The control's plain text, for the next gravar.
    virtual iModelosDocumentos &getDOCUMENTO(QPlainTextEdit *memo) = 0;
    virtual iModelosDocumentos &getDOCUMENTO(QTextEdit *editor) = 0;
    // An empty edit: "ERRO! Informe uma descrição para o documento", the edit
    // focused, a silent stop.
    virtual iModelosDocumentos &getDESCRICAO(QLineEdit *edit) = 0;

    // The model's text into the editor (a model that is gone: empty).
    virtual iModelosDocumentos &selecionarDocumento(int id, QTextEdit *editor) = 0;
    // The description's checks, made before an operation opens: empty
    // ("ATENÇÃO! Informe a descrição para o documento") or longer than its
    // column.
    virtual void conferirDescricao(const QString &descricao) = 0;
    // The model changed / a new model, from the editor's text as RTF, each in
    // one operation joining the caller's; "Operação realizada com sucesso!!!"
    // after commit, "ERRO! Não foi possível salvar as informações" and the
    // error after a failure (then a silent stop).
    virtual iModelosDocumentos &editarDocumento(int id, const QString &descricao, QTextEdit *editor) = 0;
    virtual iModelosDocumentos &salvarDocumento(const QString &descricao, QTextEdit *editor) = 0;
    // The delete question, asked before any operation: false when the model
    // is gone or the answer is no.
    virtual bool perguntarExclusao(int id) = 0;
    // Deletes the model in one operation joining the caller's; "Registro
    // excluido com sucesso" after commit.
    virtual void excluirDocumento(int id) = 0;
};

class TClasseEntityModeloDocumento final : public TEntidadeCadastro<iModelosDocumentos>
{
public:
    TClasseEntityModeloDocumento();
    static std::shared_ptr<iModelosDocumentos> New();
    static const Colunas::Tabela &colunas();

    // The list's own statement: ids and descriptions.
    iModelosDocumentos &abrir() override;
    iModelosDocumentos &sqlPesquisa() override;

    iModelosDocumentos &getID(int id) override;
    iModelosDocumentos &getDOCUMENTO(QPlainTextEdit *memo) override;
    iModelosDocumentos &getDOCUMENTO(QTextEdit *editor) override;
    iModelosDocumentos &getDESCRICAO(QLineEdit *edit) override;
    iModelosDocumentos &selecionarDocumento(int id, QTextEdit *editor) override;
    void conferirDescricao(const QString &descricao) override;
    iModelosDocumentos &editarDocumento(int id, const QString &descricao, QTextEdit *editor) override;
    iModelosDocumentos &salvarDocumento(const QString &descricao, QTextEdit *editor) override;
    bool perguntarExclusao(int id) override;
    void excluirDocumento(int id) override;

    // The model's text into a document: RTF, plain text or broken RTF read
    // as far as it goes; an id that matches no row leaves it empty.
    static void carregar(int id, QTextEdit *editor);

protected:
    QString procedimentoId() const override { return QStringLiteral("SP_GEN_MODELOS_DOCUMENTOS_ID"); }
    // The row getID named, with its text; the list does not carry it.
    SqlDataSet &registro() override { return FRegistro->TQuery(); }

private:
    void abrirLista(const QString &sql, const QVariantHash &parametros);

    std::shared_ptr<iQueryFireDac> FRegistro;
    int FID = 0;
    QString FDESCRICAO;
    QString FDOCUMENTO;
};
