#pragma once
// The lookup classes: one small read-only search class per looked-up table.
// Each opens its table, turns the captions the lookup window offers in its
// field chooser into column names, searches by the beginning of a value and
// gives the grid its titles. The family is written once here; each member
// states its table, its captions, its name column and its grid.
#include "Classe.Query.h"
#include "Colunas.h"
#include "Errors.h"
#include "FieldType.h"
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class GridModel;
class MemDataSet;
class QLineEdit;
class SqlDataSet;

namespace Localizar {

// The two sets of setter messages: the lookups' own, and those of the
// register entities that three members keep.
enum class Mensagens { Localizacao, Cadastro };

struct Definicao
{
    QString tabela; // the table or view searched, as the statements name it
    const Colunas::Vista &colunas; // the grid's columns, titles and widths
    const Colunas::Tabela *descricao = nullptr; // a table described only here
    QList<QPair<QString, QString>> legendas; // caption of the field chooser -> column
    QString colunaNome; // what resultName gives
    Mensagens mensagens = Mensagens::Localizacao;
};

// The whole table, newest first. Its rows are replaced by the first search,
// so the open reads no screenful ahead.
void abrirTabela(iQueryFireDac &query, const QString &tabela);

// A column of a lookup's grid: shown under its title (its own name when it
// has none) and width in characters, or hidden.
Colunas::Coluna mostrar(const char *nome, FieldType tipo, int tamanho = 0, const char *titulo = "", int largura = 0);
Colunas::Coluna ocultar(const char *nome, FieldType tipo, int tamanho = 0);
// A column of a lookup's view of a table described elsewhere: shown under
// its title (its own name when it has none) and width in characters.
Colunas::Vista::Item ver(const char *nome, const char *titulo = "", int largura = 0);

// The setters' work, shared by every member.
void lerData(const QString &texto, QDate &destino, const QString &mensagem);
void lerData(QLineEdit *controle, QDate &destino, const QString &mensagem);
// The caption typed in an edit. An empty edit takes the focus and fails
// with the set's message: raised, or (register set) shown in a box, the
// chain going on with false.
bool legendaDoControle(QLineEdit *controle, Mensagens mensagens, QString &legenda);
const QString &textoValorVazio(Mensagens mensagens);
const QString &textoDataInicial(Mensagens mensagens, bool controle);
const QString &textoDataFinal(Mensagens mensagens, bool controle);
// Labels, widths and visibility of the lookup's grid, then the binding.
void listar(SqlDataSet &dados, const Colunas::Vista &colunas, GridModel *dataSource);
void ordenar(SqlDataSet &dados, const QString &campo);
void fechar(SqlDataSet &dados);
// A column of the current row (0 or empty text without one).
int inteiro(SqlDataSet &dados, const QString &coluna);
QString texto(SqlDataSet &dados, const QString &coluna);
// A lookup of modules (the modules, a package's modules): searched by code
// or module, its name the MODULO column.
Definicao deModulos(const QString &tabela, const Colunas::Vista &colunas);
// Appends each row of the query, in its order, to both lists as a record of
// id_modulo (the row's colunaId) and Modulo (its MODULO). Without rows the
// lists are left as they are, not even opened; they are never emptied.
void copiarModulos(SqlDataSet &modulos, const QString &colunaId, MemDataSet *value1, MemDataSet *value2);
// The edit's text; an empty edit takes the focus and fails with the message.
QString textoObrigatorio(QLineEdit *controle, const QString &mensagem);

} // namespace Localizar

// What the lookup window needs of any lookup, whatever its interface.
class iLocalizacao
{
public:
    virtual ~iLocalizacao() = default;
    virtual SqlDataSet &dados() = 0;
    virtual int resultCodigo() = 0;
    virtual QString resultName() = 0;
    // getCampo with the caption, getValor, sqlPesquisa and listarGrid, chained.
    virtual void pesquisarLegenda(const QString &legenda, const QString &valor, GridModel *dataSource) = 0;
    // The column a caption of the field chooser searches (null: no such caption).
    virtual const Colunas::Coluna *colunaDaLegenda(const QString &legenda) const = 0;
};

// The operations every lookup interface has, in their order; each but the
// results returns the lookup's own interface so calls chain.
template <class I> class iLocalizar : public iLocalizacao
{
public:
    virtual I &getCampo(const QString &value) = 0;
    virtual I &getValor(const QString &value) = 0;
    virtual I &getCampo(QLineEdit *value) = 0;
    virtual I &getValor(QLineEdit *value) = 0;
    virtual I &getDataInicial(const QString &value) = 0;
    virtual I &getDataFinal(const QString &value) = 0;
    virtual I &getDataInicial(QLineEdit *value) = 0;
    virtual I &getDataFinal(QLineEdit *value) = 0;
    virtual I &executeSQL() = 0;
    virtual I &sqlPesquisa() = 0;
    virtual I &sqlPesquisaData() = 0;
    virtual I &sqlPesquisaEstatica() = 0;
    virtual I &abrir() = 0;
    virtual I &fecharQuery() = 0;
    virtual I &listarGrid(GridModel *dataSource) = 0;
    virtual I &ordenarGrid(const QString &campo) = 0;
};

template <class I> class TLocalizar : public I
{
public:
    I &getCampo(const QString &value) override
    {
        // Any other text leaves the column as it was (empty on a new object).
        for (const auto &[legenda, coluna] : FDefinicao.legendas)
            if (legenda == value) {
                FCampo = coluna;
                break;
            }
        return *this;
    }
    I &getValor(const QString &value) override
    {
        if (value.isEmpty())
            throw Exception(Localizar::textoValorVazio(FDefinicao.mensagens));
        FValor = Colunas::maiusculas(value);
        return *this;
    }
    I &getCampo(QLineEdit *value) override
    {
        QString legenda;
        if (!Localizar::legendaDoControle(value, FDefinicao.mensagens, legenda))
            return *this;
        return getCampo(legenda);
    }
    I &getValor(QLineEdit *value) override
    {
        return getValor(Localizar::textoObrigatorio(value, Localizar::textoValorVazio(FDefinicao.mensagens)));
    }
    I &getDataInicial(const QString &value) override
    {
        Localizar::lerData(value, FDataInicial, Localizar::textoDataInicial(FDefinicao.mensagens, false));
        return *this;
    }
    I &getDataFinal(const QString &value) override
    {
        Localizar::lerData(value, FDataFinal, Localizar::textoDataFinal(FDefinicao.mensagens, false));
        return *this;
    }
    I &getDataInicial(QLineEdit *value) override
    {
        Localizar::lerData(value, FDataInicial, Localizar::textoDataInicial(FDefinicao.mensagens, true));
        return *this;
    }
    I &getDataFinal(QLineEdit *value) override
    {
        Localizar::lerData(value, FDataFinal, Localizar::textoDataFinal(FDefinicao.mensagens, true));
        return *this;
    }
    I &executeSQL() override
    {
        FQuery->executeSQL(FTabela);
        return *this;
    }
    I &sqlPesquisa() override
    {
        FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
        return *this;
    }
    I &sqlPesquisaData() override
    {
        // A period search has no search value.
        FQuery->getCampo(FCampo).getDataInicial(FDataInicial).getDataFinal(FDataFinal);
        FQuery->sqlPesquisarData(FTabela);
        return *this;
    }
    I &sqlPesquisaEstatica() override
    {
        FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisaEstatica(FTabela);
        return *this;
    }
    I &abrir() override
    {
        FQuery->openQuery(FTabela);
        return *this;
    }
    I &fecharQuery() override
    {
        Localizar::fechar(dados());
        return *this;
    }
    I &listarGrid(GridModel *dataSource) override
    {
        Localizar::listar(dados(), FDefinicao.colunas, dataSource);
        return *this;
    }
    I &ordenarGrid(const QString &campo) override
    {
        Localizar::ordenar(dados(), campo);
        return *this;
    }

    SqlDataSet &dados() override { return FQuery->TQuery(); }
    int resultCodigo() override { return Localizar::inteiro(dados(), QStringLiteral("ID")); }
    QString resultName() override { return Localizar::texto(dados(), FDefinicao.colunaNome); }
    const Colunas::Coluna *colunaDaLegenda(const QString &legenda) const override
    {
        for (const auto &[l, coluna] : FDefinicao.legendas)
            if (l == legenda)
                return FDefinicao.colunas.procurar(coluna);
        return nullptr;
    }
    void pesquisarLegenda(const QString &legenda, const QString &valor, GridModel *dataSource) override
    {
        getCampo(legenda).getValor(valor).sqlPesquisa().listarGrid(dataSource);
    }

protected:
    // Opens the whole table, newest first; abrirTabela false leaves the
    // query closed for a member that opens something else.
    explicit TLocalizar(const Localizar::Definicao &definicao, bool abrirTabela = true)
        : FQuery(TclasseQuery::New()), FTabela(definicao.tabela), FDefinicao(definicao)
    {
        if (abrirTabela)
            Localizar::abrirTabela(*FQuery, FTabela);
    }

    std::shared_ptr<iQueryFireDac> FQuery;
    QString FTabela;
    QString FCampo;
    QString FValor;
    QDate FDataInicial;
    QDate FDataFinal;

private:
    const Localizar::Definicao &FDefinicao;
};
