#pragma once
// The document models (declarations, letters, forms): a description and a
// rich text with the contract's tags, kept in MODELOS_DOCUMENTOS. The list
// holds the ids and descriptions only, never the texts.
#include <QString>
#include <QVariant>
#include <memory>

class DataSet;
class SqlDataSet;
class QTextEdit;

namespace Colunas {
class Tabela;
}

class iModelosDocumentos
{
public:
    virtual ~iModelosDocumentos() = default;

    // The search: the column is not used (descriptions are searched); an
    // empty value raises "ERRO! Digite qual informação deseja buscar".
    virtual iModelosDocumentos &getCampo(const QString &campo) = 0;
    virtual iModelosDocumentos &getValor(const QString &valor) = 0;
    // The models whose description begins with the value (upper-cased).
    virtual iModelosDocumentos &sqlPesquisa() = 0;
    // Reads the list again with its statement.
    virtual iModelosDocumentos &atualizar() = 0;
    // The list the grid shows, labelled ("Descrição"; the id hidden).
    virtual DataSet &listarGrid() = 0;

    // The model's text into the editor (a model that is gone: empty).
    virtual iModelosDocumentos &selecionarDocumento(int id, QTextEdit *editor) = 0;
    // The description's checks, made before an operation opens: empty
    // ("ATENÇÃO! Informe a descrição para o documento") or longer than its
    // column.
    virtual void conferirDescricao(const QString &descricao) = 0;
    // A new model / the model changed, from the editor's text as RTF, each in
    // one operation joining the caller's; "Operação realizada com sucesso!!!"
    // after commit, "ERRO! Não foi possível salvar as informações" and the
    // error after a failure (then a silent stop).
    virtual iModelosDocumentos &salvarDocumento(const QString &descricao, QTextEdit *editor) = 0;
    virtual iModelosDocumentos &editarDocumento(int id, const QString &descricao, QTextEdit *editor) = 0;
    // The delete question, asked before any operation: false when the model
    // is gone or the answer is no.
    virtual bool confirmarExclusao(int id) = 0;
    // Deletes the model in one operation joining the caller's; "Registro
    // excluido com sucesso" after commit.
    virtual void excluirDocumento(int id) = 0;
};

class TClasseEntityModeloDocumento final : public iModelosDocumentos
{
public:
    TClasseEntityModeloDocumento();
    ~TClasseEntityModeloDocumento() override;
    static std::shared_ptr<iModelosDocumentos> New();
    static const Colunas::Tabela &colunas();

    iModelosDocumentos &getCampo(const QString &campo) override;
    iModelosDocumentos &getValor(const QString &valor) override;
    iModelosDocumentos &sqlPesquisa() override;
    iModelosDocumentos &atualizar() override;
    DataSet &listarGrid() override;
    iModelosDocumentos &selecionarDocumento(int id, QTextEdit *editor) override;
    void conferirDescricao(const QString &descricao) override;
    iModelosDocumentos &salvarDocumento(const QString &descricao, QTextEdit *editor) override;
    iModelosDocumentos &editarDocumento(int id, const QString &descricao, QTextEdit *editor) override;
    bool confirmarExclusao(int id) override;
    void excluirDocumento(int id) override;

    // The model's text into a document: RTF, plain text or broken RTF read
    // as far as it goes; an id that matches no row leaves it empty.
    static void carregar(int id, QTextEdit *editor);

private:
    void abrir(const QString &sql, const QVariantHash &parametros);

    std::unique_ptr<SqlDataSet> FQuery;
    QString FCampo;
    QString FValor;
};
