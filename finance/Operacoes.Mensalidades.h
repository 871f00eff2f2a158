#pragma once
// Paying, reversing, adding, editing and renegotiating instalments: one
// function per user action (see Interface.Operacoes.Mensalidades.h). The
// windows of this subsystem call them directly; the student window reaches
// them through Servicos::criar<iOperacoesMensalidades>().
#include "Interface.Operacoes.Mensalidades.h"
#include <memory>

namespace OperacoesMensalidades {

OperacaoMensalidade::Pago quitar(const OperacaoMensalidade::Pagamento &pedido);
void estornar(const OperacaoMensalidade::Estorno &pedido);
void adicionar(const OperacaoMensalidade::Serie &pedido);
void editar(const OperacaoMensalidade::Edicao &pedido);
void editarEmMassa(const OperacaoMensalidade::EdicaoEmMassa &pedido);
void renegociar(const OperacaoMensalidade::Renegociacao &pedido);

// The functions above behind the interface, for Servicos.
std::shared_ptr<iOperacoesMensalidades> New();

} // namespace OperacoesMensalidades
