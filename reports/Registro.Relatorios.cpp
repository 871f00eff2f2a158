#include "Registro.Relatorios.h"
#include "Classe.Relatorio.Mensalidades.Atrasadas.h"
#include "Servicos.h"

void Relatorios::registrar()
{
    Servicos::registrar<iRelatorioMensalidadeAtrasada>(&TEntityRelatorioMensalidadesAtrasadas::New);
}
