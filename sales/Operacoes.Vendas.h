#pragma once
// Finishing a sale: one function for the user's "Finalizar venda". The
// request is checked before anything is written; then the sale row, per
// line the stock decrement and the line's row, the instalments and the
// event-log line are written in one operation, committed once: a failure
// anywhere keeps none of it.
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
    // The product may be sold beyond its stock: its stock is left alone.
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
    // apart) and each one's amount.
    int parcelas = 1;
    QDate primeiroVencimento;
    Money valorParcela;
};

// The new sale's id. A refusal (Recusa) or a failed write ends the action
// with its box shown after the operation ended and nothing kept.
int finalizar(const Venda &pedido);

// The event-log line of a finished sale.
QString linhaLog(int venda, int cliente, const QString &nome);

} // namespace OperacoesVendas
