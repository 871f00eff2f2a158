#include "Aplicacao.h"
#include "Classe.Controle.Caixa.h"
#include "Factory.h"
#include "Form.Abertura.Caixa.h"
#include "Inicializacao.h"
#include "Interface.Controle.Caixa.h"
#include "Routes.h"

int main(int argc, char **argv)
{
    Aplicacao app(argc, argv);
    Aplicacao::setApplicationName(QStringLiteral("Brenvaldor"));
    // The services the core hands out but other subsystems provide.
    Rotas::registrar(&TRoutes::New);
    TFactory::registrarControleCaixa(&TClasseEntityContrleCaixa::New);
    AberturaCaixaInicio::registrar(&TFormAberturaCaixa::verificarCaixaNaInicializacao);
    return Inicializacao::executar();
}
