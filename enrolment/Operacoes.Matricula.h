#pragma once
// What a user does to an enrolment, one function per action. Each takes
// plain values, checks them before anything is written (a refusal shows the
// field's own text and ends the action), then does the whole action in one
// operation: its rows, the employee's stamp and the event-log line are kept
// together or not at all; the change notice goes out after the commit.
#include "Money.h"
#include <QByteArray>
#include <QDate>
#include <QHash>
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
    // On an edit, the row as the window read it (DataSet::valoresLidos):
    // another desk's change since then refuses the save.
    QVariantHash lido;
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
    // The materials added or changed, as the page lists them: each replaces
    // the enrolment's stored rows of its product.
    QList<Material> materiaisIncluir;
    QList<int> materiaisRemover; // products taken out of the enrolment
    Money parcelaExtra; // the materials charged as one extra instalment (zero: none)
};

// The refusal of a quantity of a material beyond its stock, naming the
// material and the units left.
QString estoqueInsuficiente(const QString &produto, int estoque);
// The refusal of a material quantity below one.
QString quantidadeInvalida();

// Saves the enrolment with its modules, its materials (and their stock: a
// quantity beyond what the stock holds, read under a lock, refuses the whole
// save) and,
// for a new one, its instalments (the monthly series and the fee); the
// extra instalment of the materials whenever one is asked. Returns the
// enrolment's id.
int gravar(const PedidoMatricula &pedido);

// Deletes an enrolment no other row points to. The question is the
// window's, asked before this runs.
void excluir(int idMatricula, const QString &nomeAluno);

// The student page as the user left it.
struct PedidoAluno
{
    int idAluno = 0; // 0: a new student
    // On an edit, the row as the window read it (DataSet::valoresLidos):
    // another desk's change since then refuses the save.
    QVariantHash lido;
    QString nome;
    Digitado<QDate> dataNascimento;
    Digitado<QDate> dataCadastro;
    Digitado<QTime> horaCadastro; // nothing typed: now
    Digitado<int> numero;
    int idMarketing = 0;
    // Every other column as the page shows it (phone boxes with their
    // literals), by column name; an empty OPTANTE_NFE is "NAO".
    QHash<QString, QString> textos;
    std::optional<QByteArray> foto; // none: the stored photo stays; empty: it goes
};

struct AlunoGravado
{
    int id = 0;
    QString nome;
};

// Saves the student; an edit also rewrites the copies of the name in the
// guardian, enrolment, contract, instalment, material, class and module rows.
AlunoGravado gravarAluno(const PedidoAluno &pedido);

// A class the student window attaches to an enrolment: the class, its room,
// day and time slot as the list of classes shows them.
struct PedidoTurma
{
    int idAluno = 0;
    QString nomeAluno;
    int idMatricula = 0;
    int idTurma = 0;
    QString turma;
    int idSala = 0;
    QString sala;
    int idDia = 0;
    QString dias;
    int idHorario = 0;
    QString horarios;
};

// Takes a place in the class for the enrolment. Counting the places and
// taking one are one operation, the class row locked: two desks never both
// take its last place. Refused when the class is full, already the
// enrolment's, or at a day and time the enrolment already has.
void adicionarTurma(const PedidoTurma &pedido);

enum class Mudanca { Cancelar, Trancar, Finalizar, Reativar };

// An enrolment's ending or reactivation, as its register window or its
// quick dialog gives it.
struct PedidoMudanca
{
    Mudanca mudanca = Mudanca::Cancelar;
    int idAluno = 0;
    QString nomeAluno;
    int idMatricula = 0;
    Digitado<QDate> data;
    Digitado<QTime> hora;
    int idMotivo = 0; // cancelling, locking
    QString motivo;
    QString status; // cancelling: "Cancelada" or "Desistente"
    QString periodoRetorno; // locking
    QString obs;
};

// The change's row (for an enrolment of the student in the state the change
// needs, read under a lock), the enrolment's new status and what the change
// does to its classes (history rows, seats freed) and instalments (open ones
// cancelled, or cancelled ones open again). Returns the new row's id.
int mudar(const PedidoMudanca &pedido);

} // namespace OperacoesMatricula
