/*
 * Turns the boxes of a change window into one plain request, so the operation needs no widgets.
 */
#include "Pedido.Mudanca.h"
#include "Classe.Ciclo.Matricula.h"
#include <QLineEdit>

OperacoesMatricula::PedidoMudanca CicloMatricula::pedido(
    OperacoesMatricula::Mudanca mudanca, const CaixasMudanca &caixas, int idMotivo)
{
    OperacoesMatricula::PedidoMudanca p;
    p.mudanca = mudanca;
    p.idAluno = numero(caixas.codigoAluno);
    p.idMatricula = numero(caixas.matricula);
    p.nomeAluno = caixas.nome->text();
    p.data = dataDigitada(caixas.data);
    p.hora = horaDigitada(caixas.hora);
    p.idMotivo = idMotivo;
    // The motive and note boxes may be null and then leave their texts unset; nome is read without
    // a test and must be given.
    if (caixas.motivo)
        p.motivo = caixas.motivo->text();
    if (caixas.obs)
        p.obs = caixas.obs->text();
    return p;
}
