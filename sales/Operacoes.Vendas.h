#pragma once
// Finishing a sale: one function for the user's "Finalizar venda". The
// request is checked before anything is written, its figures against its
// lines; then, with each product's row locked and its stock read again, the
// sale row, per line the stock decrement and the line's row, the
// instalments and the event-log line are written in one operation,
// committed once: a failure anywhere keeps none of it.
#include "Money.h"
#include <QDate>
#include <QList>
#include <QString>

namespace OperacoesVendas {

// The name a sale without a customer is stored under.
inline QString semCliente() { return QStringLiteral("Não informado"); }

struct Item
{
    int produto = 0;
    QString nome;
    Money valorUnitario;
    int quantidade = 0;
    Money total;
    // As the window listed the product. What the sale does with the stock is
    // decided by the product's row as it stands when the sale is written:
    // "Vender sem estoque ?" = "Nao" takes the units off and refuses more
    // than are left; otherwise the stock is left alone.
    bool venderComEstoqueBaixo = false;
};

struct Venda
{
    // The customer: a student's id, or 0 for a typed or no customer. A blank
    // name is a sale to nobody ("Não informado", id 0).
    int cliente = 0;
    QString nomeCliente;
    QString cpf;
    QList<Item> itens;
    Money valorVenda;
    Money desconto;
    Money acrescimo;
    Money totalAPagar;

    bool parcelada = false;
    // A cash sale: its method and whether the money was received ("Pago")
    // or is still owed.
    QString formaPagamento;
    bool pago = true;
    // An instalment sale: how many, the first due date (the others a month
    // apart) and each one's amount as the window showed it (the total to pay
    // over the count in whole cents; the last instalment takes the cents
    // left over).
    int parcelas = 1;
    QDate primeiroVencimento;
    Money valorParcela;
};

// The most any amount of a sale can be (a unit price, a line, the sale's
// value, its surcharge, its total): the same ceiling the fees have, far
// above any school's sale and far below what the columns and the desk's
// sums of a day hold.
inline constexpr Money kValorMaximo = Money::fromInt(10'000'000) - Money::fromUnits(Money::Scale / 100);

// The instalments of an instalment sale of `total` in `quantidade`.
QList<Money> dividirParcelas(Money total, int quantidade);

// The new sale's id. A refusal (Recusa) or a failed write ends the action
// with its box shown after the operation ended and nothing kept.
int finalizar(const Venda &pedido);

// The event-log line of a finished sale.
QString linhaLog(int venda, int cliente, const QString &nome);

} // namespace OperacoesVendas
