#include "Inicializacao.h"
#include "Aplicacao.h"
#include "Data.Module.h"
#include "Database.h"
#include "Encerramento.h"
#include "Form.Principal.Quentara.h"
#include "Form.Splash.h"
#include "Segundo.Plano.h"
#include "Verificacao.Banco.h"
#include "UClasse.CapturarErro.h"
#include <QApplication>

Inicializacao::Programa::Programa() = default;

Inicializacao::Programa::~Programa()
{
    // The main window and what it owns go first; then the writes still
    // waiting in the background finish and the worker ends; the data module
    // and the connections go last.
    principal.reset();
    SegundoPlano::encerrar();
    modulo.reset();
    Database::closeAll();
    // Every way out of the program passes here: the database was let go
    // normally, and the next start need not check it.
    VerificacaoBanco::desmarcar();
}

bool Inicializacao::preparar(Programa &programa)
{
    TException::instance(); // before any window exists

    auto splash = std::make_unique<TformSplash>();
    splash->show();
    splash->repaint();

    programa.modulo = std::make_unique<TDataModule1>();
    if (!programa.modulo->DataModuleCreate()) {
        Aplicacao::terminate();
        return false;
    }
    programa.principal = std::make_unique<TformPrincialQuentara>();
    splash->hide();
    splash.reset();
    return true;
}

int Inicializacao::executar()
{
    Aplicacao::encerrarComSinais();
    Encerramento::recusarDesligamentoPorSinal(&Aplicacao::pedirEncerramento);
    Programa programa;
    if (!preparar(programa) || Aplicacao::terminated())
        return 0;
    programa.principal->show();
    return QApplication::exec();
}
