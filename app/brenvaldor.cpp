#include "Aplicacao.h"
#include "Inicializacao.h"
#include "Registro.Subsistemas.h"

int main(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    Aplicacao::setApplicationName(QStringLiteral("Brenvaldor"));
    Subsistemas::registrar();
    return Inicializacao::executar();
}
