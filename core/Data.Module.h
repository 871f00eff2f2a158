#pragma once
#include <QImage>
#include <QString>
#include <memory>

class TClasseConfigurarConexao;

// The sign-in state: set by the login, never cleared while the program runs.
extern int idFuncionarioLogado;
extern QString usuarioLogado;
extern QImage fotoUsuarioLogado;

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
