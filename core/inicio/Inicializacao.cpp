#include "Inicializacao.h"
#include "Aplicacao.h"
#include "Data.Module.h"
#include "Form.Principal.Quentara.h"
#include "Form.Splash.h"
#include "Segundo.Plano.h"
#include "UClasse.CapturarErro.h"
#include <QApplication>
#include <memory>

bool Inicializacao::preparar(TformPrincialQuentara **principal)
{
    *principal = nullptr;
    TException::instance(); // before any window exists

    auto splash = std::make_unique<TformSplash>();
    splash->show();
    splash->repaint();

    static TDataModule1 dataModule;
    DataModule1 = &dataModule;
    if (!dataModule.DataModuleCreate()) {
        Aplicacao::terminate();
        return false;
    }
    *principal = new TformPrincialQuentara;
    splash->hide();
    splash.reset();
    return true;
}

int Inicializacao::executar()
{
    TformPrincialQuentara *principal = nullptr;
    if (!preparar(&principal))
        return 0;
    std::unique_ptr<TformPrincialQuentara> dono(principal);
    if (Aplicacao::terminated())
        return 0;
    principal->show();
    const int codigo = QApplication::exec();
    // The teardown, in order: the main window and what it owns; then the
    // writes still waiting in the background finish and the worker ends;
    // the data module goes last, with the program.
    dono.reset();
    SegundoPlano::encerrar();
    return codigo;
}
