#pragma once
// The shared machinery of register entities: one class per table that
// validates column values through its setters and saves, deletes, lists,
// sorts, searches and exports the table's rows. An entity states only its
// table's definition (Colunas.h), id procedure, setters, and what it does
// differently (texts, extra checks).
#include "Classe.Query.h"
#include "Colunas.h"
#include "DataSet.h"
#include "Errors.h"
#include <QDate>
#include <QTime>
#include <QString>
#include <memory>

class GridModel;
class QLineEdit;

// What the register windows need of any entity, whatever its interface.
class iOperacoesCadastro
{
public:
    virtual ~iOperacoesCadastro() = default;
    virtual SqlDataSet &dados() = 0;
    virtual void opAbrir() = 0;
    virtual void opInserir() = 0;
    virtual void opEditar() = 0;
    virtual void opCancelar() = 0;
    // A delete in two steps, so that no question waits for the user while a
    // transaction is open: the checks and the question first (true: go on),
    // then the delete, inside the caller's operation (true once the row is
    // gone).
    virtual bool opConfirmarExclusao() = 0;
    virtual bool opExcluir() = 0;
    // Both steps: asks, then deletes in an operation of its own.
    virtual bool opDeletar() { return opConfirmarExclusao() && opExcluir(); }
    virtual void opListarGrid(GridModel *dataSource) = 0;
    virtual void opOrdenarGrid(const QString &campo) = 0;
    virtual void opPesquisar(const QString &campo, const QString &valor) = 0;
    virtual void opExportar() = 0;
    // The described column a search over this field reads (its length caps
    // the search box); null when the description does not name it.
    virtual const Colunas::Coluna *opColuna(const QString &campo) const = 0;
};

// The operations every entity interface has, in their order; each returns
// the entity's own interface so calls chain.
template <class I> class iEntidadeCadastro : public iOperacoesCadastro
{
public:
    virtual I &getCampo(const QString &campo) = 0;
    virtual I &getValor(const QString &valor) = 0;
    virtual I &getCampo(QLineEdit *campo) = 0;
    virtual I &getValor(QLineEdit *valor) = 0;
    virtual I &getDataInicial(const QString &data) = 0;
    virtual I &getDataFinal(const QString &data) = 0;
    virtual I &getDataInicial(QLineEdit *data) = 0;
    virtual I &getDataFinal(QLineEdit *data) = 0;
    virtual I &ExecuteSql() = 0;
    I &executeSQL() { return ExecuteSql(); }
    virtual I &sqlPesquisa() = 0;
    virtual I &sqlPesquisaData() = 0;
    virtual I &sqlPesquisaEstatica() = 0;
    virtual I &abrir() = 0;
    virtual I &inserir() = 0;
    virtual I &gravar() = 0;
    virtual I &deletar() = 0;
    virtual I &atualizar() = 0;
    virtual I &editar() = 0;
    virtual I &cancelar() = 0;
    virtual I &fecharQuery() = 0;
    virtual int codigoCadastro() = 0;
    virtual I &listarGrid(GridModel *dataSource) = 0;
    virtual I &ordenarGrid(const QString &campo) = 0;
    virtual I &exportar() = 0;
    virtual I &validarData(QLineEdit *data) = 0;
};

// Helpers shared by every entity, independent of its interface.
namespace Cadastro {
// Asks the entity base to open none of its table's rows, for an entity
// whose constructor gives a statement of its own: the table is not read
// only to be replaced, which on a table of years of rows costs the server
// far more than what replaces it.
struct SemLista
{ };
// Writes the values the setters collected, in the table's column order and
// typed by its definition (the key column excepted: ids come from the id
// procedure), then, when asked, stamps the signed-in employee on tables
// that record who acted.
void escreverValores(
    DataSet &ds, const Colunas::Tabela &tabela, const QHash<QString, QVariant> &valores, bool carimbar);
// The fields an export writes, in their order: every field, hidden ones
// included, in the dataset's own order (a grid may show them otherwise).
// The CSV file and the spreadsheet both take their columns from here.
QList<const Field *> colunasExportadas(const DataSet &ds);
// An entity's export: the CSV file, or the spreadsheet while an
// ExportarPlanilha is alive (the windows' "Exportar Excel" runs the same
// export inside one, so both files hold the same rows and columns). The
// dataset is left on its last row.
void exportar(DataSet &ds);
// Writes the dataset as CSV to a file the user picks: UTF-8 with its byte
// order mark, a header of every field's label, then each row's display
// texts, ";" after every value, CR LF line ends.
void exportarCsv(DataSet &ds);
// Writes the dataset as an .xlsx file the user picks: the labels as the
// header, numbers, money ("R$" #,##0.00) and dates as such, texts as text;
// the sheet named after `titulo`.
void exportarPlanilha(DataSet &ds, const QString &titulo);
// Inside its lifetime, exportar() writes the spreadsheet, its sheet named
// `titulo` (the window's caption).
class ExportarPlanilha
{
public:
    explicit ExportarPlanilha(const QString &titulo);
    ~ExportarPlanilha();
    ExportarPlanilha(const ExportarPlanilha &) = delete;
    ExportarPlanilha &operator=(const ExportarPlanilha &) = delete;

private:
    QString m_titulo;
    const QString *m_anterior;
};
// Sorts by a grid column: ascending, or descending when already ascending on it.
void ordenar(DataSet &ds, const QString &campo);
// Reports a failed save or delete once the running operation has ended (no
// box while it holds locks): another desk's change in the way is a warning
// of its own; anything else an error box, the operation's text before the
// reason.
void relatarFalha(const QString &prefixo, const Exception &erro);
// Raises the error of an empty control: focuses it first.
[[noreturn]] void falharNoControle(QLineEdit *controle, const QString &mensagem);
bool vazio(QLineEdit *controle);
QString texto(QLineEdit *controle);
// A date the row requires: an empty box, or a text that is no date, is
// refused with `mensagem` (the box takes the focus).
QDate dataExigida(QLineEdit *controle, const QString &mensagem);
// A time of day typed "HH:mm:ss" or "HH:mm"; an empty box is the time now.
// Any other text is refused with `mensagem`.
QTime horaOuAgora(QLineEdit *controle, const QString &mensagem);
} // namespace Cadastro

template <class I> class TEntidadeCadastro : public I
{
public:
    // --- searches
    I &getCampo(const QString &campo) override
    {
        FCampo = campo;
        return self();
    }
    I &getValor(const QString &valor) override
    {
        if (valor.isEmpty())
            throw Exception(QStringLiteral("ERRO! Digite qual informação deseja buscar"));
        FValor = Colunas::maiusculas(valor);
        return self();
    }
    I &getCampo(QLineEdit *campo) override;
    I &getValor(QLineEdit *valor) override;
    I &getDataInicial(const QString &data) override
    {
        lerData(data, FDataInicial);
        return self();
    }
    I &getDataFinal(const QString &data) override
    {
        lerData(data, FDataFinal);
        return self();
    }
    I &getDataInicial(QLineEdit *data) override
    {
        lerDataControle(data, FDataInicial, QStringLiteral("Digite una data inicial valida"));
        return self();
    }
    I &getDataFinal(QLineEdit *data) override
    {
        lerDataControle(data, FDataFinal, QStringLiteral("Digite uma data final valida"));
        return self();
    }
    I &ExecuteSql() override
    {
        FQuery->executeSQL(FTabela);
        return self();
    }
    I &sqlPesquisa() override
    {
        FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisar(FTabela);
        return self();
    }
    I &sqlPesquisaData() override
    {
        // A period search has no search value (the query refuses an empty one).
        FQuery->getCampo(FCampo).getDataInicial(FDataInicial).getDataFinal(FDataFinal);
        FQuery->sqlPesquisarData(FTabela);
        return self();
    }
    I &sqlPesquisaEstatica() override
    {
        FQuery->getCampo(FCampo).getValor(FValor).sqlPesquisaEstatica(FTabela);
        return self();
    }

    // --- operations
    I &abrir() override
    {
        FQuery->openQuery(FTabela);
        return self();
    }
    I &inserir() override
    {
        registro().append();
        return self();
    }
    I &gravar() override;
    I &deletar() override;
    I &atualizar() override
    {
        dados().refresh();
        return self();
    }
    I &editar() override
    {
        if (!registro().isEmpty())
            registro().edit();
        return self();
    }
    I &cancelar() override
    {
        registro().cancel();
        return self();
    }
    I &fecharQuery() override
    {
        dados().close();
        return self();
    }
    int codigoCadastro() override { return 0; }
    I &listarGrid(GridModel *dataSource) override;
    I &ordenarGrid(const QString &campo) override
    {
        Cadastro::ordenar(dados(), campo);
        return self();
    }
    I &exportar() override
    {
        if (FExporta)
            Cadastro::exportar(dados());
        return self();
    }
    I &validarData(QLineEdit *data) override;

    // --- what the register windows call
    SqlDataSet &dados() override { return FQuery->TQuery(); }
    void opAbrir() override { abrir(); }
    void opInserir() override { inserir(); }
    void opEditar() override { editar(); }
    void opCancelar() override { cancelar(); }
    bool opConfirmarExclusao() override { return confirmarExclusao(); }
    // An entity may still give its delete whole (deletar).
    bool opDeletar() override
    {
        FExcluiu = false;
        deletar();
        return FExcluiu;
    }
    bool opExcluir() override
    {
        excluir();
        return FExcluiu;
    }
    void opListarGrid(GridModel *dataSource) override { listarGrid(dataSource); }
    void opOrdenarGrid(const QString &campo) override { ordenarGrid(campo); }
    void opPesquisar(const QString &campo, const QString &valor) override
    {
        getCampo(campo);
        getValor(valor);
        sqlPesquisa();
    }
    void opExportar() override { exportar(); }
    const Colunas::Coluna *opColuna(const QString &campo) const override { return FColunas.procurar(campo.toUpper()); }

protected:
    // Opens the table newest first (or in stored order) and holds the query.
    explicit TEntidadeCadastro(const Colunas::Tabela &colunas, bool ordemGravada = false)
        : FQuery(TclasseQuery::New()), FTabela(colunas.nome()), FColunas(colunas)
    {
        if (ordemGravada)
            FQuery->openQueryCrud(FTabela);
        else
            FQuery->openQuery(FTabela);
    }
    // The same with nothing opened: for an entity whose constructor opens a
    // statement of its own (the table is not opened first only to be
    // replaced), or an operation whose first search opens the query.
    TEntidadeCadastro(const Colunas::Tabela &colunas, Cadastro::SemLista)
        : FQuery(TclasseQuery::New()), FTabela(colunas.nome()), FColunas(colunas)
    { }
    // The same, its grid shown as the view shows the table.
    explicit TEntidadeCadastro(const Colunas::Vista &vista, bool ordemGravada = false)
        : TEntidadeCadastro(vista.tabela(), ordemGravada)
    {
        FVista = &vista;
    }

    I &self() { return *this; }

    // What each entity supplies.
    virtual QString procedimentoId() const = 0; // id procedure of the table
    // The rows inserir, editar, cancelar, gravar and deletar work on: the
    // listed rows, unless the entity keeps the row being changed in a query
    // of its own (the list then need not carry every column).
    virtual SqlDataSet &registro() { return dados(); }

    // A setter's value for its column, for the next save only: every save,
    // whatever its outcome, starts again from the defaults, so a value typed
    // for one row never reaches the next. A column the table lacks fails at
    // once.
    I &definir(const QString &coluna, const QVariant &valor);
    // A value every save starts from (a new row with nothing typed).
    I &definirPadrao(const QString &coluna, const QVariant &valor);
    // A value the column requires, refused with the entity's own text (the
    // control, when there is one, takes the focus): an empty text (kept as
    // typed otherwise: the entities that refuse blanks say so themselves), a
    // code of 0, a control whose text is no whole number (or, with semZero,
    // is 0).
    I &exigirTexto(const QString &coluna, QLineEdit *controle, const QString &mensagem);
    I &exigirTexto(const QString &coluna, const QString &valor, const QString &mensagem);
    I &exigirCodigo(const QString &coluna, int valor, const QString &mensagem);
    I &exigirInteiro(const QString &coluna, QLineEdit *controle, const QString &mensagem, bool semZero = false);
    // Drops a column's value: the save leaves the column as stored.
    I &descartar(const QString &coluna);
    // Back to the defaults: what gravar does once a save has ended. An
    // entity that writes its rows itself calls it after each save.
    virtual void recomecarValores() { FValores = FPadroes; }
    // The collected values and the stamp, into the row being saved.
    void escreverColunas(DataSet &ds) { Cadastro::escreverValores(ds, FColunas, FValores, FCarimbar); }
    // The grid's captions, widths, formats and hidden columns.
    void rotularGrid(DataSet &ds)
    {
        if (!FRotularGrid)
            return;
        if (FVista)
            FVista->rotular(ds);
        else
            FColunas.rotular(ds);
    }
    // Checks before the delete question (throw or abort to refuse).
    virtual void validarExclusao() { }
    // The row present, the checks, the question: true to delete. Opens no
    // transaction.
    virtual bool confirmarExclusao();
    // Deletes the current row in one operation (joining the caller's);
    // FExcluiu says whether it is gone. Asks nothing.
    virtual void excluir();
    // How a failed delete is told (once the operation has ended).
    virtual void relatarFalhaExclusao(const Exception &erro)
    {
        Cadastro::relatarFalha(QStringLiteral("ERRO! Não foi possível deletar o registro selecionado. "), erro);
    }
    // Extra writes after a successful post (copies of names, stock).
    virtual void aposGravar() { }

    std::shared_ptr<iQueryFireDac> FQuery;
    QString FTabela;
    QString FCampo;
    QString FValor;
    QDate FDataInicial;
    QDate FDataFinal;

    // Variation points of the common texts and behaviour.
    QString FTextoFalhaGravar = QStringLiteral("ERRO! Não foi possível salvar as informações. ");
    QString FTextoSucesso = QStringLiteral("Operação realizada com sucesso!!!");
    QString FTextoExcluido = QStringLiteral("Registro excluido com sucesso");
    bool FExporta = true;
    // Tables whose ID_FUNCIONARIO names someone other than the signed-in
    // employee (the rights of another employee) are not stamped.
    bool FCarimbar = true;
    bool FSucessoInformativo = false; // the success text in an information box
    bool FRotularGrid = true; // false: the grid keeps the column names
    int FUltimoIdGravado = 0;
    bool FExcluiu = false; // deletar sets it once the row is gone

private:
    const Colunas::Tabela &FColunas;
    const Colunas::Vista *FVista = nullptr;
    QHash<QString, QVariant> FValores;
    QHash<QString, QVariant> FPadroes;

    void lerData(const QString &texto, QDate &destino);
    void lerDataControle(QLineEdit *controle, QDate &destino, const QString &mensagem);
};

#include "Classe.Entity.Cadastro.inl"
