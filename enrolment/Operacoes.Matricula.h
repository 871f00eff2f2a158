#pragma once
// What a user does to an enrolment, one function per action. Each takes
// plain values, checks them before anything is written (a refusal shows the
// field's own text and ends the action), then does the whole action in one
// operation: its rows, the employee's stamp and the event-log line are kept
// together or not at all; the change notice goes out after the commit.
#include "Money.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <optional>

// A value as the user typed it: nothing, text that is no value of its kind
// (kept, as some refusals quote it), or a value.
template <class T> struct Digitado
{
    std::optional<T> valor;
    QString texto; // what was typed, when it was no value
    bool vazio = true;

    Digitado() = default;
    Digitado(T v) : valor(std::move(v)), vazio(false) { }
    static Digitado invalido(const QString &texto)
    {
        Digitado d;
        d.texto = texto;
        d.vazio = false;
        return d;
    }
    bool valido() const;
    T ou(T padrao) const { return valido() ? *valor : padrao; }
};

template <class T> bool Digitado<T>::valido() const { return valor.has_value(); }
template <> inline bool Digitado<QDate>::valido() const { return valor.has_value() && valor->isValid(); }
template <> inline bool Digitado<QTime>::valido() const { return valor.has_value() && valor->isValid(); }

namespace OperacoesMatricula {

struct Modulo
{
    int idModulo = 0;
    QString modulo;
};

struct Material
{
    int idProduto = 0;
    QString produto;
    Money valor;
    Money total;
    int quantidade = 0;
};

// The enrolment page as the user left it.
struct PedidoMatricula
{
    int idMatricula = 0; // 0: a new enrolment
    int idAluno = 0;
    QString nomeAluno;
    QString tipoMatricula;
    int idPacote = 0;
    QString pacote;
    Digitado<QDate> dataMatricula;
    Digitado<Money> valorTotalPacote;
    Digitado<Money> valorTotalPacoteDesconto;
    Digitado<Money> valorTotalParcelado;
    Digitado<Money> valorPorParcela;
    Digitado<int> quantidadeParcelas;
    Digitado<QDate> dataInicio;
    Digitado<QDate> dataTermino;
    QDate vencimentoAPartir; // the first due date of the monthly series
    Digitado<double> duracaoMediaCurso;
    QString situacao; // empty: active
    int idConsultor = 0;
    QString consultor;
    QString obs;
    Digitado<Money> valorMatricula; // the enrolment fee; zero: no fee instalment
    Digitado<QDate> vencimentoMatricula; // the fee's due date; nothing typed: today
    Digitado<int> qtdeDiasSemana; // nothing typed: 0
    Digitado<int> qtdeHorasSemana;
    QString carneEntregue; // empty: "NAO"

    QList<Modulo> modulosIncluir;
    QList<int> modulosRemover; // MATRICULA_MODULO ids
    QList<Material> materiaisIncluir;
    QList<int> materiaisRemover; // MATERIAIS_ESC_ALUNO ids
    Money parcelaExtra; // the materials charged as one extra instalment (zero: none)
};

// Saves the enrolment with its modules, its materials (and their stock) and,
// for a new one, its instalments (the monthly series and the fee); the
// extra instalment of the materials whenever one is asked. Returns the
// enrolment's id.
int gravar(const PedidoMatricula &pedido);

// Deletes an enrolment no other row points to. The question is the
// window's, asked before this runs.
void excluir(int idMatricula, const QString &nomeAluno);

} // namespace OperacoesMatricula
