#pragma once
// Paying, reversing, adding, editing and renegotiating instalments: one
// function per user action (see Interface.Operacoes.Mensalidades.h). The
// windows of this subsystem call them directly; the student window reaches
// them through Servicos::criar<iOperacoesMensalidades>().
#include "Interface.Operacoes.Mensalidades.h"
#include <QList>
#include <memory>

namespace OperacoesMensalidades {

// The most a single amount of an instalment (its value, a charge, what is
// paid) or a renegotiated debt can be.
inline constexpr Money kValorMaximo = Money::fromInt(10'000'000) - Money::fromUnits(Money::Scale / 100);
// The longest renegotiated series: ten years of monthly instalments.
constexpr int kMaximoParcelas = 120;

// What a desk reads when another desk changed or removed the instalment
// since it was read.
const QString &textoAlterada();

// A total split into a series: each the total over the count in whole
// cents, the cents left over on the last one (empty below one instalment).
QList<Money> dividir(Money total, int quantidade);

OperacaoMensalidade::Pago quitar(const OperacaoMensalidade::Pagamento &pedido);
void estornar(const OperacaoMensalidade::Estorno &pedido);
void adicionar(const OperacaoMensalidade::Serie &pedido);
void editar(const OperacaoMensalidade::Edicao &pedido);
void editarEmMassa(const OperacaoMensalidade::EdicaoEmMassa &pedido);
void renegociar(const OperacaoMensalidade::Renegociacao &pedido);

// The functions above behind the interface, for Servicos.
std::shared_ptr<iOperacoesMensalidades> New();

} // namespace OperacoesMensalidades
