#pragma once
// The values of a contract and the tags a contract template or a document
// model is written with, in one table: each value's tag, its name, how it is
// written (its kind), what the word-processor generation searches instead,
// the DADOS_CONTRATOS column that keeps it, the setter that gives it, the
// column of the enrolment's reading it comes from and its meaning in the tag
// list window. The contract entity's setters keep a value
// under the name of their row, the rich-text and word-processor generations
// write each row's value in its kind, and the tag list window lists the rows
// that have a meaning. Generation replaces the tags in this order.
#include <QList>
#include <QString>
#include <QVariant>

namespace TagsContrato {

enum class Escrita {
    Texto, // the text as it is; an empty text removes the tag
    Inteiro, // decimal integer, "0" when not given
    Data, // dd/MM/yyyy; a date never given is "30/12/1899"
    Dinheiro, // rich text: "R$" and the amount grouped with two decimals; word processor: plain decimal
    Real, // general decimal notation, up to 15 significant digits
    DiaDoVencimento, // the two-digit day of the first due date
    Funcionario, // rich text: the signed-in employee; word processor: the enrolment's
    DataPorExtenso, // the generation date: day/full month name/year
    Vazio, // always an empty text
};

// A value kept in words: an amount of money ("cento e um reais ...") or a
// number ("três"); made from its column's value by the contract entity, as
// its setter makes it. The dates in words stay with their setters: the two
// windows write a date never given differently (the contract page refuses
// it, the document window writes the old zero date).
enum class PorExtenso {
    Nao,
    Valor,
    Numero,
};

struct Tag
{
    QString tag; // as rich-text generation searches it (ignoring case)
    QString valor; // the contract value's name; empty for the generation date
    Escrita escrita;
    QString processador; // as the word processor searches it; empty: not replaced there
    QString coluna; // the DADOS_CONTRATOS column that keeps the value; empty: not kept
    QString setter; // the entity's member that sets the value; empty: set by no one
    QString descricao; // its meaning in the tag list window; empty: not listed
    bool grupo = false; // the tag list window leaves a blank line before it
    QString seta = QStringLiteral(" -> "); // between the tag and its meaning in the list
    QString tabela; // the table of the enrolment's row the value is read from; empty: given by its setter
    QString campo; // that row's column
    PorExtenso extenso = PorExtenso::Nao; // kept in words, made from the column's value
    // The word processor replaces these (as it searches them) right after
    // this row, in this order, and not at their own place.
    QStringList seguidasNoProcessador = {};
};

// The rows the contract page and the document window read for an
// enrolment, each giving the values whose source it is.
inline const QString kMatricula = QStringLiteral("MATRICULA");
inline const QString kAluno = QStringLiteral("CADASTRO_ALUNO");
inline const QString kResponsavel = QStringLiteral("RESPONSAVEL_ALUNO");
inline const QString kFinanceiro = QStringLiteral("RESPONSAVEL_FINANCEIRO");
inline const QString kPedagogico = QStringLiteral("RESPONSAVEL_PEDAGOGICO");
inline const QString kContato = QStringLiteral("CONTATO_ADICIONAL");
inline const QString kRestricoes = QStringLiteral("RESTRICOES_MEDICAS");
inline const QString kEmpresa = QStringLiteral("DADOS_EMPRESA");

// Every value in tag order (a value without a tag among them changes no
// replacement order).
const QList<Tag> &valores();

// The row of the setter of that name (the first, where a setter gives two
// values); null when no row names it.
const Tag *doSetter(const QString &setter);

// Every tag in replacement order (the values that have one).
const QList<Tag> &todas();

// The values read from a row of that table, in table order; empty for a
// table no value is read from.
const QList<const Tag *> &daTabela(const QString &tabela);

// The row the word processor searches as `processador` (the first); null
// when no row is searched so.
const Tag *doProcessador(const QString &processador);

// Whether the word processor replaces the row right after another row
// (that row's seguidasNoProcessador) rather than at its own place.
bool movidaNoProcessador(const Tag &valor);

// The value as it is held, from its column's value in the row (a missing
// row or column: empty text, 0, no date): a date, a whole number, a decimal
// or money as the row writes it, the due day as "dd", and a text as it is,
// save a date column written as text, which is held as "dd/MM/yyyy" (empty
// when not given). Not for a value in words: the entity makes those.
QVariant lido(const Tag &valor, const QVariant &coluna);

// Replaced by the word processor only: the student's occupation.
inline const QString kProfissao = QStringLiteral("<PROFISSAO>");

} // namespace TagsContrato
