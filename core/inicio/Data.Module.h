#pragma once
#include "Sessao.h"
#include <memory>

class TClasseConfigurarConexao;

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
    std::unique_ptr<TClasseConfigurarConexao> FEntityConexao;
};

// The one data module of the running program (null before start-up).
extern TDataModule1 *DataModule1;
