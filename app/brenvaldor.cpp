#include "Aplicacao.h"
#include "Inicializacao.h"

int main(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    Aplicacao::setApplicationName(QStringLiteral("Brenvaldor"));
    return Inicializacao::executar();
}
