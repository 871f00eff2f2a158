#pragma once
// The user actions that change instalments, as every subsystem calls them.
// Each takes what the window collected, refuses a bad value before anything
// is written (with the text the windows always showed), then does the whole
// action in one operation: the rows, the employee's stamp and the event-log
// line are kept together or not at all; after the commit it announces the
// change (Avisos). The fees and cash subsystem provides them
// (Servicos::criar<iOperacoesMensalidades>()).
#include "Money.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

namespace OperacaoMensalidade {

// An amount as typed: empty when the text was no amount (refused).
using Valor = std::optional<Money>;

// The window an action came from: each words its event-log line as it
// always has.
enum class Origem {
    Quitar, // the settle window
    AcessoRapido, // the quick payment window
    Lista, // the list of instalments to pay
    Aluno // the student window's instalments page
};

struct Pagamento
{
    int idParcela = 0; // the instalment the window shows open; 0: none chosen
    Money valorLido; // its amount as the window read it (the charges were worked out on it)
    Valor juros = Money();
    Valor multa = Money();
    Valor desconto = Money();
    Valor acrescimo = Money();
    QString motivoDesconto;
    QString motivoAcrescimo;
    QDate data; // the day paid
    QTime horario;
    QString formaPagamento;
    QString pagoPor;
    QString obs;
    Origem origem = Origem::AcessoRapido;
};

struct Pago
{
    int idMatricula = 0;
    Money valorPago; // the amount plus interest, fine and surcharge, less the discount
};

struct Estorno
{
    int idParcela = 0; // the instalment the window shows paid; 0: none chosen
    Origem origem = Origem::Aluno;
};

// A series added after the instalments an enrolment has.
struct Serie
{
    int idAluno = 0;
    QString nomeAluno;
    int idMatricula = 0;
    int quantidade = 0; // how many are added (at least one)
    int existentes = 0; // how many the enrolment has: the new ones are numbered on
    Valor valor = Money();
    QDate vencimento; // the first due date; one calendar month apart after it
    QString obs;
};

// One open instalment: amount, due date and note.
struct Edicao
{
    int idParcela = 0;
    Valor valor = Money();
    QDate vencimento;
    QString obs;
};

// Amount and note of several instalments of one enrolment; only the open
// ones among them change, each keeping its due date.
struct EdicaoEmMassa
{
    int idMatricula = 0;
    QList<int> parcelas;
    Valor valor = Money();
    QString obs;
};

// The listed open instalments of an enrolment replaced by a new series,
// with the record of the renegotiation.
struct Renegociacao
{
    int idAluno = 0;
    QString nomeAluno;
    int idMatricula = 0;
    QString motivo;
    QList<int> parcelas; // exactly the instalments replaced, as listed
    int quantidadeAnterior = 0;
    Money valorParcelaAnterior;
    Money valorTotalAnterior;
    int quantidade = 0; // the new series (at least one)
    Valor valorParcela = Money(); // each new instalment, when typed (valorDigitado)
    Valor valorTotal = Money(); // the debt the new series adds up to
    // Every new instalment at valorParcela when the desk typed that value
    // itself; otherwise the series is valorTotal over the count.
    bool valorDigitado = false;
    QDate vencimento; // the new series' first due date
};

} // namespace OperacaoMensalidade

class iOperacoesMensalidades
{
public:
    virtual ~iOperacoesMensalidades() = default;
    // Pays an open instalment on today's open desk.
    virtual OperacaoMensalidade::Pago quitar(const OperacaoMensalidade::Pagamento &pedido) = 0;
    // Undoes the payment of a paid instalment on today's open desk.
    virtual void estornar(const OperacaoMensalidade::Estorno &pedido) = 0;
    virtual void adicionar(const OperacaoMensalidade::Serie &pedido) = 0;
    virtual void editar(const OperacaoMensalidade::Edicao &pedido) = 0;
    virtual void editarEmMassa(const OperacaoMensalidade::EdicaoEmMassa &pedido) = 0;
    virtual void renegociar(const OperacaoMensalidade::Renegociacao &pedido) = 0;
};
