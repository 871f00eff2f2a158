#include "Aplicacao.h"
#include "Inicializacao.h"
#include "Routes.h"

int main(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    Aplicacao::setApplicationName(QStringLiteral("Brenvaldor"));
    Rotas::registrar(&TRoutes::New);
    return Inicializacao::executar();
}
