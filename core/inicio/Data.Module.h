#pragma once
#include "Sessao.h"
#include <QList>
#include <memory>

class EDatabaseError;
class QString;
class TClasseConfigurarConexao;
namespace Database {
struct Params;
}

// Owns the connection to the school database for the life of the program.
class TDataModule1
{
public:
    TDataModule1();
    ~TDataModule1();

    // Reads the connection row and opens the connection. On failure shows
    // the error, starts Fenwarel and returns false: the program must end.
    bool DataModuleCreate();
    void DataModuleDestroy();

    TClasseConfigurarConexao *entityConexao() const { return FEntityConexao.get(); }

    // A failed connection as the desk reads it: what a known engine failure
    // means (the file in use by another program, not a database, the server
    // not answering, the account refused), with the engine's text below as
    // the detail; any other failure in the engine's text alone.
    static QString explicarFalha(const EDatabaseError &e, const Database::Params &params);

private:
    void iniciarFenwarel();
    // Waits for the server to answer a throwaway attachment, keeping the
    // event loop running; returns the failure's text, empty when it
    // answered, and the engine's codes of it.
    static QString esperarServidor(const Database::Params &params, QList<qint64> &codigos);
    std::unique_ptr<TClasseConfigurarConexao> FEntityConexao;
};

// The one data module of the running program (null before start-up).
extern TDataModule1 *DataModule1;
