#include "Aplicacao.h"
#include "Encerramento.h"
#include "Inicializacao.h"
#include "Registro.Subsistemas.h"

int main(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    Aplicacao::setApplicationName(QStringLiteral("Brenvaldor"));
    Subsistemas::registrar();
    const int codigo = Inicializacao::executar();
    // Every connection is closed by now; the client library's threads end
    // here, once, rather than racing the process's exit.
    Encerramento::desligarCliente();
    return codigo;
}
