#pragma once
#include <QString>
#include <memory>

class SqlDataSet;

// The one row of connection settings (table "fenwarel" of Config/config.db)
// that Fenwarel edits and the main program reads at start-up.
class TClasseConfigurarConexao
{
public:
    // Fenwarel writes the location, the host and the port; the main program
    // never changes the location. Neither writes the account columns: the
    // database account lives in Config/instalacao.conf only.
    enum class Variante { Fenwarel, Programa };

    // Opens the settings file; throws EDatabaseError when the Config folder
    // or the file is missing or cannot be opened.
    explicit TClasseConfigurarConexao(Variante variante = Variante::Programa);
    ~TClasseConfigurarConexao();

    // Reads the first row into the properties (empty table: empty strings).
    void abrirTabela();
    // The open dataset over the table.
    SqlDataSet &retornarQuery();

    // Writes the row (inserting it when the table is empty) and reports the
    // outcome; a failure shows the error box and aborts silently.
    void salvar();
    void salvarDados(const QString &localBanco, const QString &hostName);

    QString localBancoDados() const { return FlocalBancoDados; }
    void setLocalBancoDados(const QString &v) { FlocalBancoDados = v; }
    QString hostName() const { return FhostName; }
    void setHostName(const QString &v) { FhostName = v; }
    QString port() const { return Fport; }
    void setPort(const QString &v) { Fport = v; }

    TClasseConfigurarConexao(const TClasseConfigurarConexao &) = delete;
    TClasseConfigurarConexao &operator=(const TClasseConfigurarConexao &) = delete;

private:
    // Column name -> value, in the order they are written.
    void gravar(const QList<QPair<QString, QString>> &colunas);

    Variante FVariante;
    QString FConexao; // this object's own connection to the settings file
    std::unique_ptr<SqlDataSet> FQuery;
    QString FlocalBancoDados, FhostName, Fport;
};
