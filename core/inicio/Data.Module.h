#pragma once
#include "Sessao.h"
#include <memory>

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

private:
    void iniciarFenwarel();
    // Waits for the server to answer a throwaway attachment, keeping the
    // event loop running; returns the failure's text, empty when it answered.
    static QString esperarServidor(const Database::Params &params);
    std::unique_ptr<TClasseConfigurarConexao> FEntityConexao;
};

// The one data module of the running program (null before start-up).
extern TDataModule1 *DataModule1;
