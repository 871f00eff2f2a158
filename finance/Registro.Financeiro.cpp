#include "Registro.Financeiro.h"
#include "Classe.Controle.Caixa.h"
#include "Colunas.h"
#include "Factory.h"
#include "Form.Abertura.Caixa.h"
#include "Interface.Controle.Caixa.h"

void Financeiro::registrar()
{
    TFactory::registrarControleCaixa(&TClasseEntityContrleCaixa::New);
    AberturaCaixaInicio::registrar(&TFormAberturaCaixa::verificarCaixaNaInicializacao);
    Colunas::registrar(TClasseEntityContrleCaixa::colunas());
}
